// The arena's two cursors: the target among the first k of the display
// order (never the player), and the defence among the offered ones.
#pragma once
#include <cstdint>

#include "games/arenarch/core/vorn_records.h"

// Moves position (into order) by steps (negative up), wrapping over the
// first k entries and passing over roster entry 0; stays when no other
// fighter is there.
int32_t vorn_target_cursor_step(const int32_t* order, int32_t k, int32_t position, int32_t steps);
// The display position of the rules' target, or the first fighter after
// the player when that target is not among the first k.
int32_t vorn_target_cursor_start(const int32_t* order, int32_t k, int32_t target);
// Moves the defence cursor 0..5 by steps, passing over the defences the
// fighter is not offered.
int32_t vorn_defence_cursor_step(const T_VORN_FIGHTER& fighter, int32_t defence, int32_t steps);
