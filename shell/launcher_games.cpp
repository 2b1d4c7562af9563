// The game table and the current game id.
#include "shell/launcher.h"

// The tables share one index per game: 1 is Mazeburst with kx_controls and genre Action. A new
// game needs an entry in each.
const char T_GLYX_GAME_INFO::titles[GAME_COUNT][64] = {"Arenarch", "Mazeburst"};
const char T_GLYX_GAME_INFO::ctlmap_names[GAME_COUNT][32] = {"vorn_controls", "kx_controls"};
// Adjacent literals join into one text, which must fit 256 bytes with its terminating zero.
const char T_GLYX_GAME_INFO::descriptions[GAME_COUNT][256] = {
    "Turn-based gladiatorial combat with an audience to appease and procedurally generated weaponry! Fight in "
    "one-on-one battles or in all-out brawls of 32 combatants! Skew the odds to win!",
    "Battle beasts in elaborate mazes with a variety of weapons and upgrades, all powered by massive amounts of "
    "energy pellets. Destroy the lairs to complete each level!"};
const char T_GLYX_GAME_INFO::genres[GAME_COUNT][32] = {"Turn-Based", "Action"};

static int32_t current_game = -1;

int32_t launcher_current_game() { return current_game; }
// Accepts any value; -1 clears the choice.
void launcher_set_current_game(int32_t game) { current_game = game; }
