// Mazeburst's row in the game table.
#pragma once
#include "games/mazeburst/core/kx_sounds.h"
#include "games/mazeburst/kx_run.h"
#include "shell/system_games.h"

// Holds the game's row for the shell as compile-time constants: a table from named sound slots to
// file names, and the descriptor that combines it with the texts, the control map and the entry
// function. Being inline, both are single objects shared by each source that includes the header.
// The two five-part groups, Tesla and hazard, name their first and last slots and count the three
// between, so the table fits only while each LAST is its FIRST + 4. A new sound needs its constant
// in kx_sounds.h and a line here.
inline constexpr T_GLYX_SOUND_FILE KX_SOUND_FILES[] = {
    {KX_SOUND_BLIP, "glyx_sfx0035"},
    {KX_SOUND_WIN, "glyx_sfx0036"},
    {KX_SOUND_GAME_OVER, "glyx_sfx0037"},
    {KX_SOUND_PELLET, "glyx_sfx0038"},
    {KX_SOUND_TO_PLAY, "glyx_sfx0039"},
    {KX_SOUND_DISSOLVE, "glyx_sfx0040"},
    {KX_SOUND_PANEL_OPEN, "glyx_sfx0041"},
    {KX_SOUND_PANEL_CLOSE, "glyx_sfx0042"},
    {KX_SOUND_GET_READY, "glyx_sfx0043"},
    {KX_SOUND_GO, "glyx_sfx0044"},
    {KX_SOUND_BLAST, "glyx_sfx0045"},
    {KX_SOUND_BOOM, "glyx_sfx0046"},
    {KX_SOUND_TELEPORT, "glyx_sfx0047"},
    {KX_SOUND_FIRE_BLASTER, "glyx_sfx0048"},
    {KX_SOUND_FIRE_FUSION, "glyx_sfx0049"},
    {KX_SOUND_TESLA_FIRST, "glyx_sfx0050_a"},
    {KX_SOUND_TESLA_FIRST + 1, "glyx_sfx0050_b"},
    {KX_SOUND_TESLA_FIRST + 2, "glyx_sfx0050_c"},
    {KX_SOUND_TESLA_FIRST + 3, "glyx_sfx0050_d"},
    {KX_SOUND_TESLA_LAST, "glyx_sfx0050_e"},
    {KX_SOUND_FIRE_ROCKETS, "glyx_sfx0051"},
    {KX_SOUND_FIRE_PLASMA, "glyx_sfx0052"},
    {KX_SOUND_FIRE_LASER, "glyx_sfx0053"},
    {KX_SOUND_FIRE_PROTON, "glyx_sfx0054"},
    {KX_SOUND_FIRE_MAGPULSE, "glyx_sfx0055"},
    {KX_SOUND_STAR, "glyx_sfx0056"},
    {KX_SOUND_DEATH_WIPE, "glyx_sfx0057"},
    {KX_SOUND_REWARD, "glyx_sfx0058"},
    {KX_SOUND_CHRONOSPHERE, "glyx_sfx0059"},
    {KX_SOUND_MAGNETIZER, "glyx_sfx0060"},
    {KX_SOUND_LAIR_ELIMINATOR, "glyx_sfx0061"},
    {KX_SOUND_DEATHMINE, "glyx_sfx0062"},
    {KX_SOUND_TURBOTHRUSTER, "glyx_sfx0063"},
    {KX_SOUND_ELECTROMED, "glyx_sfx0064"},
    {KX_SOUND_HYPERSHIELD, "glyx_sfx0065"},
    {KX_SOUND_STEALTH_CLOAK, "glyx_sfx0066"},
    {KX_SOUND_VENGEANCE_FLASH, "glyx_sfx0067"},
    {KX_SOUND_MEGASHOT, "glyx_sfx0068"},
    {KX_SOUND_ARMOUR_BREAKER, "glyx_sfx0069"},
    {KX_SOUND_SUPERCHARGER, "glyx_sfx0070"},
    {KX_SOUND_ENERGIZING_COIL, "glyx_sfx0071"},
    {KX_SOUND_SWAP, "glyx_sfx0072"},
    {KX_SOUND_HAZARD_FIRST, "glyx_sfx0073_a"},
    {KX_SOUND_HAZARD_FIRST + 1, "glyx_sfx0073_b"},
    {KX_SOUND_HAZARD_FIRST + 2, "glyx_sfx0073_c"},
    {KX_SOUND_HAZARD_FIRST + 3, "glyx_sfx0073_d"},
    {KX_SOUND_HAZARD_LAST, "glyx_sfx0073_e"},
    {KX_SOUND_BANNER_IN, "glyx_sfx0074"},
    {KX_SOUND_BANNER_UP, "glyx_sfx0075"},
    {KX_SOUND_REFUSE, "glyx_sfx0076"},
    {KX_SOUND_BEAST_DEATH, "glyx_sfx0077"},
    {KX_SOUND_PLAYER_DEATH, "glyx_sfx0078"},
};
// The check runs while compiling, so a constant moved out of the games' slot range is caught
// before the game starts.
static_assert(sound_bank_slots_valid(KX_SOUND_FILES, GAME_SOUND_FIRST_SLOT, GAME_SOUND_LAST_SLOT));

// As a constexpr object the row can be used in other constant expressions, which requires
// sound_bank to be constexpr too. The initialisers have to follow the field order of T_GLYX_GAME.
inline constexpr T_GLYX_GAME KX_GAME = {
    .title = "Mazeburst",
    .genre = "Action",
    .description =
        "Battle beasts in elaborate mazes with a variety of weapons and upgrades, all powered by massive "
        "amounts of energy pellets. Destroy the lairs to complete each level!",
    .ctlmap_name = "kx_controls",
    .program_state = PROGRAM_STATE_KX,
    .run = kx_run_game,
    .sounds = sound_bank(KX_SOUND_FILES),
    .manual = "manual_kx",
};
