// The dead-end rule of the level pages (resources/tools/kx_dead_ends.def, read
// by the draft script too): how many of a built level's firing cells lie in
// dead-end branches, and how many each lair keeps outside them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "games/mazeburst/core/kx_level.h"

#define KX_DEAD_END(name, value) constexpr int32_t KX_DEAD_END_##name = value;
#define KX_DEAD_END_ROW(row)
#define KX_DEAD_END_FIGURES(...)
#define KX_DEAD_END_LAIR(n)
#include "resources/tools/kx_dead_ends.def"
#undef KX_DEAD_END
#undef KX_DEAD_END_ROW
#undef KX_DEAD_END_FIGURES
#undef KX_DEAD_END_LAIR

struct T_KX_DEAD_ENDS {
  int32_t open = 0, open_dead = 0, fire = 0, fire_dead = 0;
  std::vector<int32_t> outside;  // per lair, its firing cells outside dead ends
};

// Open cells are every cell but walls and lair areas; the map wraps.
T_KX_DEAD_ENDS kx_dead_ends(const T_KX_LEVEL& lv);
// What breaks the rule, or "".
std::string kx_dead_end_fault(const T_KX_DEAD_ENDS& f);
