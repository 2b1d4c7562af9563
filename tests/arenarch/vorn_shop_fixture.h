// Fixture careers for the item screens, with weapons and enhancers made by
// the rules, and a reader of the screen rows a script step saw.
#pragma once
#include <cstring>
#include <string>
#include <vector>

#include "arenarch_core/vorn_item_fixture.h"
#include "games/arenarch/core/vorn_records.h"
#include "vorn_screens_fixture.h"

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
