// Mazeburst's row in the game table.
#include "games/mazeburst/kx_run.h"
#include "shell/system_games.h"
#include "shell/ui_page_errors.h"

namespace {

// Describes the game to the shell in one row: its texts, control map, program state, entry
// function, sounds and manual. The sound table pairs the bank slots 16 to 67, without gaps, with
// file names, and KX_GAME takes it in through sound_bank. File numbers do not follow the slots at
// a fixed distance, because two sounds have five lettered variants: slot 30 is 0049, slots 31 to
// 35 are 0050_a to 0050_e, and slot 36 is 0051.
constexpr T_GLYX_SOUND_FILE k_sound_files[] = {
    {16, "glyx_sfx0035"},   {17, "glyx_sfx0036"},   {18, "glyx_sfx0037"},   {19, "glyx_sfx0038"},
    {20, "glyx_sfx0039"},   {21, "glyx_sfx0040"},   {22, "glyx_sfx0041"},   {23, "glyx_sfx0042"},
    {24, "glyx_sfx0043"},   {25, "glyx_sfx0044"},   {26, "glyx_sfx0045"},   {27, "glyx_sfx0046"},
    {28, "glyx_sfx0047"},   {29, "glyx_sfx0048"},   {30, "glyx_sfx0049"},   {31, "glyx_sfx0050_a"},
    {32, "glyx_sfx0050_b"}, {33, "glyx_sfx0050_c"}, {34, "glyx_sfx0050_d"}, {35, "glyx_sfx0050_e"},
    {36, "glyx_sfx0051"},   {37, "glyx_sfx0052"},   {38, "glyx_sfx0053"},   {39, "glyx_sfx0054"},
    {40, "glyx_sfx0055"},   {41, "glyx_sfx0056"},   {42, "glyx_sfx0057"},   {43, "glyx_sfx0058"},
    {44, "glyx_sfx0059"},   {45, "glyx_sfx0060"},   {46, "glyx_sfx0061"},   {47, "glyx_sfx0062"},
    {48, "glyx_sfx0063"},   {49, "glyx_sfx0064"},   {50, "glyx_sfx0065"},   {51, "glyx_sfx0066"},
    {52, "glyx_sfx0067"},   {53, "glyx_sfx0068"},   {54, "glyx_sfx0069"},   {55, "glyx_sfx0070"},
    {56, "glyx_sfx0071"},   {57, "glyx_sfx0072"},   {58, "glyx_sfx0073_a"}, {59, "glyx_sfx0073_b"},
    {60, "glyx_sfx0073_c"}, {61, "glyx_sfx0073_d"}, {62, "glyx_sfx0073_e"}, {63, "glyx_sfx0074"},
    {64, "glyx_sfx0075"},   {65, "glyx_sfx0076"},   {66, "glyx_sfx0077"},   {67, "glyx_sfx0078"},
};
// A slot outside the range set aside for games stops the build here.
static_assert(sound_bank_slots_valid(k_sound_files, GAME_SOUND_FIRST_SLOT, GAME_SOUND_LAST_SLOT));

}  // namespace

// Designated initialisers have to keep the order in which T_GLYX_GAME declares its fields.
const T_GLYX_GAME KX_GAME = {
    .title = "Mazeburst",
    .genre = "Action",
    .description =
        "Battle beasts in elaborate mazes with a variety of weapons and upgrades, all powered by massive "
        "amounts of energy pellets. Destroy the lairs to complete each level!",
    .ctlmap_name = "kx_controls",
    .program_state = PROGRAM_STATE_KX,
    .run = kx_run_game,
    .sounds = sound_bank(k_sound_files),
    .manual = "manual_kx",
    .manual_base = GLYX_PAGES_MANUAL_KX,
};
