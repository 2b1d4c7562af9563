// The audience of vorn().spectators: seating, reactions, leaving.
#pragma once
#include <cstdint>

#include "games/arenarch/core/vorn_state.h"

// Makes the 616 spectators when there are none, clears every present byte
// and seats size of them (clamped to 0..616) for the battle roster.
void vorn_place_audience(int32_t size);
// Frees the spectators.
void vorn_free_audience();
// Every present spectator reacts to one turn.
void vorn_audience_react(int32_t attacker, int32_t defender, int32_t move, int32_t defence, bool hit, bool defended);
