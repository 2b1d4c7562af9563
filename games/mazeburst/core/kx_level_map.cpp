// Map queries of a level: wrapping, blocked steps, open ways, pellets
// around, line of sight, teleporter lookup and hazard colours.
#include "games/mazeburst/core/kx_level.h"
#include "games/mazeburst/core/kx_route.h"
#include "runtime/rng.h"
#include "runtime/util.h"

namespace {

// Answers questions about a built map: whether a step or a straight walk is blocked, what lies
// around a cell, which teleporter is where and what colour a hazard gets. Directions are 0 up, 1
// down, 2 right and 3 left throughout, and the order of the output arrays relies on it. A step is
// judged by the cell it enters, and a walk repeats that test while following teleporters. Hazard
// colours are drawn at random on each call.
ALLEGRO_COLOR opaque(float r, float g, float b) { return al_map_rgba_f(r, g, b, 1.0f); }

// Blue leads and green reaches at most half of it: with blue at 0.8, green is 0-0.4.
ALLEGRO_COLOR goop_colour() {
  float v = rng_range_float(0.4f, 0.8f, 1000);
  return opaque(0.0f, rng_range_float(0.0f, v / 2.0f, 1000), v);
}

// Red is drawn before blue because it limits it: with green at 0.6, red reaches 0.4 and blue about
// 0.13.
ALLEGRO_COLOR radiation_colour() {
  float v = rng_range_float(0.2f, 0.6f, 1000);
  float r = rng_range_float(0.0f, v / 1.5f, 1000);
  return opaque(r, v, rng_range_float(0.0f, r / 3.0f, 1000));
}

// Red varies around the blue value: 0.5 allows 0.3-0.7, and the largest possible red is 0.84.
ALLEGRO_COLOR corruption_colour() {
  float v = rng_range_float(0.2f, 0.6f, 1000);
  return opaque(rng_range_float(0.6f * v, 1.4f * v, 1000), 0.0f, v);
}

// The mix takes a random share from 0.25 to 0.75, and the alpha is then forced to opaque.
ALLEGRO_COLOR blend(ALLEGRO_COLOR a, ALLEGRO_COLOR b) {
  ALLEGRO_COLOR c = util_colour_pulse(a, b, rng_range_float(0.25f, 0.75f, 1000), true);
  c.a = 1.0f;
  return c;
}

}  // namespace

// Returns the direction an arrow forbids, which is the opposite of where it points: an up arrow
// blocks only moving down. Entering from the side stays possible. -1 means that nothing is
// forbidden.
int32_t kx_arrow_blocks(uint32_t flags) {
  if (!(flags & KX_CELL_ONE_WAY)) return -1;
  if (flags & KX_CELL_ARROW_UP) return 1;
  if (flags & KX_CELL_ARROW_DOWN) return 0;
  if (flags & KX_CELL_ARROW_RIGHT) return 3;
  if (flags & KX_CELL_ARROW_LEFT) return 2;
  return -1;
}

// direction is the way the mover travels into this cell. It must be a real direction, since -1
// would equal the "no arrow" answer and block; the callers here test for that first.
bool T_KX_CELL::blocks_move(int32_t direction, bool ignore_arrows, bool pass_barriers) const {
  if (flags & KX_CELL_WALL) return true;
  if ((flags & KX_CELL_BARRIER_CLOSED) && !pass_barriers) return true;
  return !ignore_arrows && kx_arrow_blocks(flags) == direction;
}

ALLEGRO_COLOR T_KX_CELL::hazard_colour() const {
  bool goop = flags & KX_CELL_GOOP, rad = flags & KX_CELL_RADIATION, corr = flags & KX_CELL_CORRUPTION;
  // Goop, radiation, corruption: each colour drawn, then blended into the ones before.
  ALLEGRO_COLOR c = opaque(0.0f, 0.0f, 0.0f);
  bool any = false;
  const auto add = [&](ALLEGRO_COLOR next) {
    // The first colour is taken as it is; only a second or third one is blended.
    c = any ? blend(c, next) : next;
    any = true;
  };
  if (goop) add(goop_colour());
  if (rad) add(radiation_colour());
  if (corr) add(corruption_colour());
  return c;
}

int32_t T_KX_LEVEL::wrap_x(int32_t x) {
  // The C++ remainder keeps the sign of x, so -1 stays -1 and needs the map width added to land on
  // the last column.
  int32_t r = x % KX_MAP_W;
  return r < 0 ? r + KX_MAP_W : r;
}

int32_t T_KX_LEVEL::wrap_y(int32_t y) {
  int32_t r = y % KX_MAP_H;
  return r < 0 ? r + KX_MAP_H : r;
}

bool T_KX_LEVEL::step_blocked(int32_t x, int32_t y, int32_t direction, bool ignore_arrows, bool pass_barriers) const {
  // An invalid direction counts as blocked and never reaches the offset tables.
  if (!kx_is_direction(direction)) return true;
  return cell_at(x + KX_DX[direction], y + KX_DY[direction]).blocks_move(direction, ignore_arrows, pass_barriers);
}

int32_t T_KX_LEVEL::open_directions(int32_t x, int32_t y, uint8_t& blocked_up, uint8_t& blocked_down,
                                    uint8_t& blocked_right, uint8_t& blocked_left, bool ignore_arrows,
                                    bool pass_barriers) const {
  uint8_t* out[4] = {&blocked_up, &blocked_down, &blocked_right, &blocked_left};
  int32_t open = 0;
  for (int32_t d = 0; d < 4; ++d) {
    *out[d] = step_blocked(x, y, d, ignore_arrows, pass_barriers) ? 1 : 0;
    // The outputs hold 1 for blocked, while the return value counts the open ways, so the two run
    // opposite to each other.
    open += !*out[d];
  }
  return open;
}

// Sets 1 for each side that has a pellet now and returns their number, 0-4. A bare pellet spot
// does not count.
int32_t T_KX_LEVEL::pellet_neighbours(int32_t x, int32_t y, uint8_t& up, uint8_t& down, uint8_t& right,
                                      uint8_t& left) const {
  uint8_t* out[4] = {&up, &down, &right, &left};
  int32_t n = 0;
  for (int32_t d = 0; d < 4; ++d) {
    *out[d] = (cell_at(x + KX_DX[d], y + KX_DY[d]).flags & KX_CELL_PELLET) ? 1 : 0;
    n += *out[d];
  }
  return n;
}

int32_t T_KX_LEVEL::find_teleporter(int32_t x, int32_t y) const {
  // The x >= 0 test keeps a search for (-1, -1) from matching an unused slot.
  for (int32_t i = 0; i < KX_TELEPORTERS; ++i)
    if (teleporters[size_t(i)].x == x && teleporters[size_t(i)].y == y && x >= 0) return i;
  return -1;
}

bool T_KX_LEVEL::path_blocked(int32_t x, int32_t y, int32_t tx, int32_t ty, int32_t direction, bool ignore_arrows,
                              bool pass_barriers) const {
  if (!kx_is_direction(direction)) return true;
  // The target is found by equality, so both ends must be in wrapped form.
  x = wrap_x(x);
  y = wrap_y(y);
  tx = wrap_x(tx);
  ty = wrap_y(ty);
  // A deterministic walk that has been in every (cell, direction) state
  // without meeting the target never will.
  for (int32_t steps = 0; steps < 4 * KX_MAP_CELLS; ++steps) {
    // Tested before moving, so a walk that starts on its target is open whatever that cell holds.
    if (x == tx && y == ty) return false;
    x = wrap_x(x + KX_DX[direction]);
    y = wrap_y(y + KX_DY[direction]);
    if (cell(x, y).flags & KX_CELL_TELEPORTER) {
      int32_t slot = find_teleporter(x, y);
      if (slot >= 0) {
        // Stepping onto a teleporter moves the walk to the partner within the same step and may
        // turn it. The block test below then applies to the partner cell with the new direction. A
        // walk that merely starts on a teleporter is not moved.
        const T_KX_TELEPORTER& t = teleporters[size_t(slot)];
        if (kx_is_direction(t.exit_direction)) direction = t.exit_direction;
        x = t.partner_x;
        y = t.partner_y;
      }
    }
    if (cell(x, y).blocks_move(direction, ignore_arrows, pass_barriers)) return true;
  }
  return true;
}
