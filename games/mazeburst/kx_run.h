// Mazeburst's program-state entry and the screen of each sub-state.
#pragma once
#include "games/mazeburst/core/kx_game.h"

// Program state 102.
void kx_run_game();
// The sub-state table the game runs.
const T_KX_SUBSTATE_TABLE& kx_substate_table();
