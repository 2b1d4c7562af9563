// Fighter creation helpers beyond the fighter's own operations.
#pragma once
#include <cstdint>

#include "games/arenarch/core/vorn_records.h"

// Generation modes of T_VORN_FIGHTER::generate.
enum { VORN_GEN_RANDOM = 0, VORN_GEN_NAMED, VORN_GEN_NUMBERED, VORN_GEN_CHAMPION };

// The number a numbered fighter carries for a counter value and a day.
int32_t vorn_fighter_number(int32_t counter, int32_t day);
