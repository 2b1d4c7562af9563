// The inventory's summary: what the player owns and what it is worth.
#pragma once
#include <cstdint>

struct T_VORN_INVENTORY_SUMMARY {
  int64_t weapons = 0, enhancers = 0, ingots = 0, stars = 0, items = 0;
  int64_t weapon_value = 0, enhancer_value = 0, ingot_value = 0, star_value = 0, total_value = 0;
};

// The figures of the live state, summed in 64 bits.
T_VORN_INVENTORY_SUMMARY vorn_inventory_summary();
// A figure as the screen prints it: clamped to the 32-bit range.
int32_t vorn_inventory_shown(int64_t figure);
