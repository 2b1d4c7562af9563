/*
 * Measures how much of a level's firing space lies in dead ends. kx_dead_ends marks the open
 * cells, finds those with a straight line to a lair, cuts away the dead-end branches and then
 * counts firing cells on both sides of the cut; kx_dead_end_fault turns the counts into a message.
 */
#include "kx_dead_ends.h"

#include <deque>

#include "kx_test_map.h"

T_KX_DEAD_ENDS kx_dead_ends(const T_KX_LEVEL& lv) {
  auto lair_at = [&](int32_t x, int32_t y) {
    for (int32_t i = 0; i < lv.lair_count; ++i)
      if (kx_test_in_lair(lv.lairs[size_t(i)], T_KX_LEVEL::wrap_x(x), T_KX_LEVEL::wrap_y(y))) return i;
    return -1;
  };
  std::vector<uint8_t> open(KX_MAP_CELLS, 0);
  for (int32_t c = 0; c < KX_MAP_CELLS; ++c) {
    const int32_t x = kx_test_cell_x(c), y = kx_test_cell_y(c);
    open[size_t(c)] = !(lv.cell_at(x, y).flags & KX_CELL_WALL) && lair_at(x, y) < 0;
  }
  T_KX_DEAD_ENDS f;
  f.outside.assign(size_t(lv.lair_count), 0);
  // Firing cells and the lairs they fire at.
  std::vector<std::vector<int32_t>> fires(KX_MAP_CELLS);
  for (int32_t c = 0; c < KX_MAP_CELLS; ++c) {
    if (!open[size_t(c)]) continue;
    ++f.open;
    for (int32_t d = 0; d < 4; ++d)
      for (int32_t k = 1, e = c; k <= KX_DEAD_END_FIRE_FAR; ++k) {
        // k is the distance to the first cell that isn't open. A lair there counts only from the
        // near to the far limit; a wall ends the line.
        e = kx_test_neighbour(e, d);
        if (open[size_t(e)]) continue;
        const int32_t l = lair_at(kx_test_cell_x(e), kx_test_cell_y(e));
        if (l >= 0 && k >= KX_DEAD_END_FIRE_NEAR) fires[size_t(c)].push_back(l);
        break;
      }
  }
  // Cut the dead ends: again and again an open cell with one open neighbour
  // at most goes.
  std::vector<int32_t> degree(KX_MAP_CELLS, 0);
  std::deque<int32_t> cut;
  for (int32_t c = 0; c < KX_MAP_CELLS; ++c) {
    if (!open[size_t(c)]) continue;
    for (int32_t d = 0; d < 4; ++d) degree[size_t(c)] += open[size_t(kx_test_neighbour(c, d))];
    if (degree[size_t(c)] <= 1) cut.push_back(c);
  }
  std::vector<uint8_t> dead(KX_MAP_CELLS, 0);
  while (!cut.empty()) {
    const int32_t c = cut.front();
    cut.pop_front();
    // A cell can be queued twice, as its degree drops to 1 and then to 0, but must be counted
    // once.
    if (dead[size_t(c)]) continue;
    dead[size_t(c)] = 1;
    ++f.open_dead;
    for (int32_t d = 0; d < 4; ++d) {
      const int32_t n = kx_test_neighbour(c, d);
      // Cells on a loop keep two open neighbours, so the cutting stops there.
      if (open[size_t(n)] && !dead[size_t(n)] && --degree[size_t(n)] <= 1) cut.push_back(n);
    }
  }
  for (int32_t c = 0; c < KX_MAP_CELLS; ++c) {
    const std::vector<int32_t>& at = fires[size_t(c)];
    if (at.empty()) continue;
    ++f.fire;
    f.fire_dead += dead[size_t(c)];
    // A cell that fires at one lair in two directions still counts once for it.
    for (int32_t l = 0; l < lv.lair_count && !dead[size_t(c)]; ++l)
      for (int32_t a : at)
        if (a == l) {
          ++f.outside[size_t(l)];
          break;
        }
  }
  return f;
}

std::string kx_dead_end_fault(const T_KX_DEAD_ENDS& f) {
  // Multiplying instead of dividing keeps a level without firing cells harmless: 0 > 0 is false.
  if (f.fire_dead * 100 > KX_DEAD_END_DEAD_SHARE_MAX * f.fire)
    return std::to_string(f.fire_dead) + " of " + std::to_string(f.fire) + " firing cells in dead ends";
  for (size_t l = 0; l < f.outside.size(); ++l)
    if (f.outside[l] < KX_DEAD_END_LAIR_OUTSIDE_MIN)
      return "lair " + std::to_string(l) + ": " + std::to_string(f.outside[l]) + " firing cells outside dead ends";
  return "";
}
