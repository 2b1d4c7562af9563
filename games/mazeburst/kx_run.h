// Mazeburst's program-state entry and the screen of each sub-state.
#pragma once
#include "games/mazeburst/core/kx_game.h"

// The game's program state and its screen function (its row in the game
// table: kx_descriptor.h).
constexpr int32_t PROGRAM_STATE_KX = 102;
void kx_run_game();
// The screen of each sub-state, the table the game runs.
T_KX_SUBSTATE_TABLE kx_substate_table();
