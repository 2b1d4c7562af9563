// Target and defence cursors of the arena.
#include "games/arenarch/vorn_arena_cursor.h"

#include <algorithm>

#include "games/arenarch/core/vorn_combat.h"

namespace {

// Moves the arena's two cursors by a signed step count, one entry at a time, wrapping at both ends
// and skipping entries that can't be chosen. vorn_target_cursor_start finds the opening place and
// falls back on vorn_target_cursor_step. No state is kept between calls.
constexpr int32_t DEFENCES = 6;

}  // namespace

int32_t vorn_target_cursor_step(const int32_t* order, int32_t k, int32_t position, int32_t steps) {
  const int32_t n = std::clamp(k, 0, VORN_ROSTER_MAX);
  if (n == 0) return position;
  const int32_t dir = steps < 0 ? -1 : 1;
  for (int32_t s = 0; s < (steps < 0 ? -steps : steps); ++s) {
    int32_t p = position;
    for (int32_t tries = 0; tries < n; ++tries) {
      // The added n lifts negatives: from 0 with n 4, a step up gives -1, then 3.
      p = ((p + dir) % n + n) % n;
      if (order[p] != 0) break;
    }
    if (order[p] == 0) return position;
    position = p;
  }
  return position;
}

int32_t vorn_target_cursor_start(const int32_t* order, int32_t k, int32_t target) {
  const int32_t n = std::clamp(k, 0, VORN_ROSTER_MAX);
  for (int32_t p = 0; p < n; ++p)
    if (order[p] == target && target != 0) return p;
  int32_t player = 0;
  for (int32_t p = 0; p < n; ++p)
    if (order[p] == 0) player = p;
  return vorn_target_cursor_step(order, n, player, 1);
}

int32_t vorn_defence_cursor_step(const T_VORN_FIGHTER& fighter, int32_t defence, int32_t steps) {
  const int32_t dir = steps < 0 ? -1 : 1;
  int32_t d = std::clamp(defence, 0, DEFENCES - 1);
  for (int32_t s = 0; s < (steps < 0 ? -steps : steps); ++s) {
    // If nothing is offered, six tries lead back to the starting defence.
    for (int32_t tries = 0; tries < DEFENCES; ++tries) {
      d = ((d + dir) % DEFENCES + DEFENCES) % DEFENCES;
      if (vorn_defence_offered(fighter, d)) break;
    }
  }
  return d;
}
