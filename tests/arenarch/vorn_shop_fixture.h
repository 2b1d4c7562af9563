// Fixture careers for the item screens: weapons and enhancers made by the
// rules, and a reader of the screen rows a script step saw.
#pragma once
#include <cstring>
#include <string>
#include <vector>

#include "games/arenarch/core/vorn_records.h"
#include "vorn_screens_fixture.h"

inline T_VORN_WEAPON vorn_fixture_weapon(int32_t type, int32_t material, int32_t condition) {
  T_VORN_WEAPON w;
  w.type = type;
  w.material = material;
  w.condition = condition;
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

inline void vorn_fixture_career(int32_t money) {
  T_VORN_STATE& s = vorn();
  std::strcpy(s.player.name, "Mira");
  s.block.day = 4;
  s.block.money = money;
  s.player.weapon_index = -1;
}

// Every row of the screen at this point of the script, into rows.
inline void vorn_grab_rows(std::vector<std::string>& rows) {
  harness_then([&rows] {
    rows.clear();
    for (int y = 0; y < 50; ++y) rows.push_back(harness_row(y));
  });
}

inline bool vorn_rows_have(const std::vector<std::string>& rows, const std::string& text) {
  for (const std::string& r : rows)
    if (r.find(text) != std::string::npos) return true;
  return false;
}
