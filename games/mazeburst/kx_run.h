// Mazeburst's program-state entry and the screen of each sub-state.
#pragma once
#include "games/mazeburst/core/kx_game.h"

// The game's program state, its screen function and its row in the game
// table.
constexpr int32_t PROGRAM_STATE_KX = 102;
void kx_run_game();
extern const struct T_GLYX_GAME KX_GAME;
