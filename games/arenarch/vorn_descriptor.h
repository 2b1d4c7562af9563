// Arenarch's row in the game table.
#pragma once
#include "games/arenarch/vorn_game.h"
#include "games/arenarch/vorn_sounds.h"
#include "shell/system_games.h"

// Describes the game to the shell as compile-time data. The first table pairs each sound slot with
// the name of its sound file, a static_assert checks the slots, and VORN_GAME then takes in that
// table along with the texts, the control map name and the entry function. Being inline constexpr,
// both objects are single definitions however many sources include the header.
inline constexpr T_GLYX_SOUND_FILE VORN_SOUND_FILES[] = {
    {VORN_SOUND_TRADE, "glyx_sfx0008"},       {VORN_SOUND_APPLIED, "glyx_sfx0009"},
    {VORN_SOUND_REPAIRED, "glyx_sfx0010"},    {VORN_SOUND_REWARD, "glyx_sfx0011"},
    {VORN_SOUND_OPENING, "glyx_sfx0012"},     {VORN_SOUND_REEL, "glyx_sfx0013"},
    {VORN_SOUND_HIT, "glyx_sfx0014"},         {VORN_SOUND_HIT_LIGHT, "glyx_sfx0015"},
    {VORN_SOUND_HIT_HEAVY, "glyx_sfx0016"},   {VORN_SOUND_MISS, "glyx_sfx0017"},
    {VORN_SOUND_BLOCK, "glyx_sfx0018"},       {VORN_SOUND_PARRY, "glyx_sfx0019"},
    {VORN_SOUND_TUMBLE, "glyx_sfx0020"},      {VORN_SOUND_KNOCKOUT, "glyx_sfx0021"},
    {VORN_SOUND_DEATH, "glyx_sfx0022"},       {VORN_SOUND_SPLATTER, "glyx_sfx0023"},
    {VORN_SOUND_INCINERATED, "glyx_sfx0024"}, {VORN_SOUND_IMPALED, "glyx_sfx0025"},
    {VORN_SOUND_FROZEN, "glyx_sfx0026"},      {VORN_SOUND_AFFLICTED, "glyx_sfx0027"},
    {VORN_SOUND_STING, "glyx_sfx0028"},       {VORN_SOUND_RELIEF, "glyx_sfx0029"},
    {VORN_SOUND_CLANG, "glyx_sfx0030"},       {VORN_SOUND_RESULTS, "glyx_sfx0031"},
    {VORN_SOUND_CHAMPION, "glyx_sfx0032"},    {VORN_SOUND_ENDING, "glyx_sfx0033"},
};
// Evaluated while compiling, so an entry that fails the check against the first and last game
// slots stops the build instead of surfacing at run time.
static_assert(sound_bank_slots_valid(VORN_SOUND_FILES, GAME_SOUND_FIRST_SLOT, GAME_SOUND_LAST_SLOT));

// Designated initialisers must follow the order in which T_GLYX_GAME declares its members, so a
// new field has to go in at its matching place.
inline constexpr T_GLYX_GAME VORN_GAME = {
    .title = "Arenarch",
    .genre = "Turn-Based",
    .description =
        "Turn-based gladiatorial combat with an audience to appease and procedurally generated weaponry! "
        "Fight in one-on-one battles or in all-out brawls of 32 combatants! Skew the odds to win!",
    .ctlmap_name = "vorn_controls",
    .program_state = PROGRAM_STATE_VORN,
    .run = vorn_run_game,
    .sounds = sound_bank(VORN_SOUND_FILES),
    .manual = "manual_vorn",
};
