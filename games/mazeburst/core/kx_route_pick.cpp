// Directions for hunting and fleeing bots, from the route table and the
// open ways around the bot. Main thread only.
#include "games/mazeburst/core/kx_route.h"
#include "runtime/rng.h"

namespace {

// Chooses a direction for a bot, either toward a target through the route table or away from it by
// chance. Both pickers begin with open_ways; with nothing open, pick_route_direction hands back
// the given direction and pick_random_direction gives -1. The table decides only when two or more
// ways remain, the map is ready and the bot stands on a junction; otherwise such a choice falls to
// random_open.
struct OPEN {
  bool way[KX_DIRECTIONS];
  int32_t count;
};

OPEN open_ways(const T_KX_LEVEL& level, int32_t x, int32_t y, bool ignore_arrows, bool pass_barriers) {
  uint8_t b[KX_DIRECTIONS];
  OPEN o{};
  o.count = level.open_directions(x, y, b[KX_UP], b[KX_DOWN], b[KX_RIGHT], b[KX_LEFT], ignore_arrows, pass_barriers);
  for (int32_t d = 0; d < KX_DIRECTIONS; ++d) o.way[d] = !b[d];
  return o;
}

// Only asked for when some way is open.
int32_t random_open(const OPEN& o) {
  int32_t d;
  do d = rng_range(0, KX_DIRECTIONS - 1);
  while (!o.way[d]);
  return d;
}

// The table's number for a cell value, or -1 for none or out of range.
int32_t route_number(int32_t v, int32_t n) { return v >= 0 && v < n ? v : -1; }

}  // namespace

int32_t T_KX_LEVEL::pick_route_direction(int32_t x, int32_t y, int32_t tx, int32_t ty, int32_t direction,
                                         bool may_reverse, bool ignore_arrows, bool pass_barriers) const {
  OPEN o = open_ways(*this, x, y, ignore_arrows, pass_barriers);
  // In a corridor this leaves a single way, so the bot keeps going without the table. A dead end
  // keeps its only way even if that is the reverse.
  if (!may_reverse && o.count > 1 && kx_is_direction(direction) && o.way[KX_REVERSE[direction]]) {
    o.way[KX_REVERSE[direction]] = false;
    --o.count;
  }
  if (o.count == 0) return direction;
  if (o.count == 1)
    for (int32_t d = 0; d < 4; ++d)
      if (o.way[d]) return d;
  const T_KX_ROUTEMAP* map = kx_route_map();
  if (!map || !map->ready.load(std::memory_order_acquire) || map->overflow) return random_open(o);
  int32_t n = map->junction_count.load(std::memory_order_relaxed);
  x = wrap_x(x);
  y = wrap_y(y);
  tx = wrap_x(tx);
  ty = wrap_y(ty);
  int32_t j1 = route_number(map->junction[x * KX_MAP_H + y], n);
  if ((x == tx && y == ty) || j1 < 0) return random_open(o);
  int32_t t = tx * KX_MAP_H + ty;
  int32_t j2 = route_number(map->junction[t], n);
  if (j2 < 0) j2 = route_number(map->region[t], n);
  if (j2 < 0) return random_open(o);
  // From (5, 9) to (8, 4), way 0 is tried first, and way 2 if 0 is closed.
  if (j1 == j2) {
    // The target is in the bot's own region: straight at it.
    if (y > ty && o.way[0]) return 0;
    if (y < ty && o.way[1]) return 1;
    if (y == ty) {
      if (o.way[0]) return 0;
      if (o.way[1]) return 1;
    }
    if (x < tx && o.way[2]) return 2;
    if (x > tx && o.way[3]) return 3;
    if (x == tx) {
      if (o.way[2]) return 2;
      if (o.way[3]) return 3;
    }
    return random_open(o);
  }
  int32_t d = map->table[j1][j2];
  // The entry can be 255 for a junction no walker reached, or name a way that is closed now or was
  // ruled out as the reverse.
  if (d <= 3 && o.way[d]) return d;
  return random_open(o);
}

int32_t T_KX_LEVEL::pick_random_direction(int32_t x, int32_t y, int32_t tx, int32_t ty, bool ignore_arrows,
                                          bool pass_barriers) const {
  OPEN o = open_ways(*this, x, y, ignore_arrows, pass_barriers);
  if (o.count == 0) return -1;
  // Ways that do not close in on the target. At (5, 9) with the target at (8, 4) these are 1 and
  // 3; if neither is open, any open way ends the loop.
  bool wanted[4] = {y <= ty, y >= ty, x >= tx, x <= tx};
  bool any = false;
  for (int32_t d = 0; d < 4; ++d) any = any || (o.way[d] && wanted[d]);
  int32_t d;
  do d = rng_range(0, 3);
  while (!o.way[d] || (any && !wanted[d]));
  return d;
}
