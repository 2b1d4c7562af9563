// Weapons and enhancers made by the rules, for the fixtures of both Arenarch
// test programs.
#pragma once
#include <cstdint>

#include "games/arenarch/core/vorn_records.h"

inline T_VORN_WEAPON vorn_fixture_weapon(int32_t type, int32_t material, int32_t condition, int32_t grip = 0) {
  T_VORN_WEAPON w;
  w.type = type;
  w.material = material;
  w.condition = condition;
  w.grip = grip;
  w.recompute_stats();
  return w;
}

inline T_VORN_ENHANCER vorn_fixture_enhancer(int32_t type, int32_t duration) {
  T_VORN_ENHANCER e;
  e.type = type;
  e.duration = duration;
  e.compute_price();
  return e;
}
