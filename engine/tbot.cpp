// Cell sprite positions, moves, links and collision passes.
#include "engine/tbot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// floor(v) as a cell coordinate, saturated to the 32-bit range (NaN gives 0).
int32_t floor_cell(float v) {
  // The checks come before the cast because casting NaN or an out-of-range value is undefined.
  // Floor takes -0.25 to -1, where a plain cast would give 0.
  const double f = std::floor(double(v));
  if (!(f == f)) return 0;
  if (f <= double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (f >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  return int32_t(f);
}

int32_t add_saturated(int32_t a, int32_t b) {
  const int64_t s = int64_t(a) + int64_t(b);
  return int32_t(std::clamp<int64_t>(s, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Inclusive cell span of a box on one axis: [origin, origin + size - 1].
bool span_has(int32_t origin, int32_t size, int32_t v) {
  // 64-bit sums keep a box near the coordinate limit from overflowing; a size of 0 holds no cell.
  // Origin 5 with size 3 holds 5 to 7.
  return int64_t(origin) <= v && int64_t(v) <= int64_t(origin) + size - 1;
}

bool spans_share_cell(int32_t a, int32_t a_size, int32_t b, int32_t b_size) {
  // The size checks are needed: a box of size 0 inside a larger one would pass both comparisons.
  // Spans 2 to 4 and 4 to 5 share cell 4.
  return a_size > 0 && b_size > 0 && int64_t(a) <= int64_t(b) + b_size - 1 && int64_t(b) <= int64_t(a) + a_size - 1;
}

bool overlaps(const T_TBOT& a, const T_TBOT& b) {
  const bool a_box = a.flags & TBOT_SPRITE, b_box = b.flags & TBOT_SPRITE;
  if (a_box && b_box) {
    // Boxes meet when they share at least one cell.
    return spans_share_cell(a.box_origin.x, a.box_size.x, b.box_origin.x, b.box_size.x) &&
           spans_share_cell(a.box_origin.y, a.box_size.y, b.box_origin.y, b.box_size.y);
  }
  if (a_box || b_box) {
    const T_TBOT& box = a_box ? a : b;
    const T_TBOT& point = a_box ? b : a;
    return span_has(box.box_origin.x, box.box_size.x, point.box_origin.x) &&
           span_has(box.box_origin.y, box.box_size.y, point.box_origin.y);
  }
  return a.box_origin.x == b.box_origin.x && a.box_origin.y == b.box_origin.y;
}

float cell_centre(int32_t c) { return float(c) + 0.5f; }

// Takes out a single entry, since linked_by holds one per link slot and a bot may link another
// twice; the order is not kept.
void drop_one(std::vector<T_TBOT*>& v, const T_TBOT* bot) {
  auto it = std::find(v.begin(), v.end(), bot);
  if (it == v.end()) return;
  *it = v.back();
  v.pop_back();
}

}  // namespace

T_TBOT::~T_TBOT() {
  // Comes first so that a link to itself is gone from linked_by before the loop.
  unlink_all();
  // The slot keeps its place (and link_count stays), so the linker's other
  // slots keep their meaning; get_link gives none for it.
  for (T_TBOT* from : linked_by)
    for (int32_t i = 0; i < from->link_count; ++i)
      if (from->links[i] == this) {
        from->links[i] = nullptr;
        break;
      }
}

void T_TBOT::set_cell_pos(int32_t x, int32_t y) {
  cell.set(x, y);
  pos.set(cell_centre(x), cell_centre(y));
  flags &= ~TBOT_FLOAT;
  box_origin = cell;
  // Called last, so an override sees cell, pos and box_origin in agreement.
  moved();
}

void T_TBOT::set_float_pos(float x, float y) {
  pos.set(x, y);
  cell.set(floor_cell(x), floor_cell(y));
  flags |= TBOT_FLOAT;
  box_origin = cell;
  moved();
}

void T_TBOT::add_layer(T_TBOT_LIST* list) {
  if (list && layer_count < TBOT_MAX_LAYERS) layers[layer_count++] = list;
}

bool T_TBOT::link(T_TBOT* other) {
  if (!other || is_dead() || other->is_dead() || link_count >= TBOT_MAX_LINKS) return false;
  links[link_count++] = other;
  // The target's ref_count and linked_by change together with the slot; unlink_all undoes all
  // three.
  other->ref_count++;
  other->linked_by.push_back(this);
  return true;
}

T_TBOT* T_TBOT::get_link(int32_t i) const { return i >= 0 && i < link_count ? links[i] : nullptr; }

void T_TBOT::unlink_all() {
  for (int32_t i = 0; i < link_count; ++i) {
    if (links[i]) {
      links[i]->ref_count--;
      drop_one(links[i]->linked_by, this);
    }
    links[i] = nullptr;
  }
  link_count = 0;
}

void T_TBOT::kill() {
  unlink_all();
  flags |= TBOT_DEAD;
}

void T_TBOT::collision_pass() {
  if (is_dead()) return;
  if (flags & TBOT_STEP_CHECK) {
    step_check();
    if (is_dead()) return;
  }
  if (layer_count == 0 || (flags & TBOT_NO_PASS)) return;
  for (int32_t l = 0; l < layer_count; ++l) {
    T_TBOT_LIST* list = layers[l];
    // Collide may add bots to the list: its length is read at every step.
    for (size_t j = 0; j < list->bots.size(); ++j) {
      T_TBOT* other = list->bots[j];
      // The test is one-sided: this bot's mask against the other's category; the other's mask has
      // no say.
      if (!(other->category & mask)) continue;
      if (other->flags & (TBOT_DEAD | TBOT_NO_TARGET)) continue;
      if (!overlaps(*this, *other)) continue;
      // The other reacts first. If that kills this bot, its own collide still runs before the pass
      // ends. Both pointers are used after the call, so the hook must not delete either bot.
      other->collide(this);
      collide(other);
      if (is_dead()) return;
    }
  }
}

void T_TBOT::move_cells(int32_t dx, int32_t dy) {
  if (is_dead()) return;
  // Taken once, so after a stepped move these hold the start of the whole move.
  prev_cell = cell;
  prev_pos = pos;
  flags &= ~TBOT_FLOAT;
  // Without TBOT_STEPPED the bot jumps: cells in between are not tested.
  if (!(flags & TBOT_STEPPED)) {
    cell.set(add_saturated(cell.x, dx), add_saturated(cell.y, dy));
    pos.set(cell_centre(cell.x), cell_centre(cell.y));
    box_origin = cell;
    moved();
    collision_pass();
    return;
  }
  // x steps first, then y steps, one cell at a time.
  for (int axis = 0; axis < 2; ++axis) {
    // 64 bits, so that the length of the lowest 32-bit delta fits. A delta of 2, -1 makes passes
    // at (x+1, y), (x+2, y) and (x+2, y-1).
    const int64_t d = axis == 0 ? dx : dy;
    const int32_t step = d < 0 ? -1 : 1;
    for (int64_t i = 0, n = std::llabs(d); i < n; ++i) {
      int32_t& c = axis == 0 ? cell.x : cell.y;
      c = add_saturated(c, step);
      pos.set(cell_centre(cell.x), cell_centre(cell.y));
      box_origin = cell;
      moved();
      collision_pass();
      if (is_dead()) return;
      after_step();
    }
  }
}

void T_TBOT::move_float(float dx, float dy) {
  if (is_dead() || !std::isfinite(dx) || !std::isfinite(dy)) return;
  prev_cell = cell;
  prev_pos = pos;
  flags |= TBOT_FLOAT;
  auto place = [this] {
    cell.set(floor_cell(pos.x), floor_cell(pos.y));
    box_origin = cell;
    moved();
    collision_pass();
  };
  if (!(flags & TBOT_STEPPED)) {
    pos.set(pos.x + dx, pos.y + dy);
    place();
    return;
  }
  // Sub-steps of at most one cell; capped so the count stays an integer.
  const double most = std::ceil(std::max(std::fabs(double(dx)), std::fabs(double(dy))));
  // A delta of 2.5, -1 gives 3 sub-steps of about 0.83 and -0.33.
  const int64_t n = int64_t(std::min(most, double(std::numeric_limits<int32_t>::max())));
  // A zero delta still gets one pass, and the division below never sees 0.
  if (n == 0) {
    place();
    return;
  }
  const float sx = float(double(dx) / double(n)), sy = float(double(dy) / double(n));
  for (int64_t i = 0; i < n; ++i) {
    pos.set(pos.x + sx, pos.y + sy);
    place();
    if (is_dead()) return;
    after_step();
  }
}

// dt is in seconds, as velocity is in cells per second; a product that is not finite moves
// nothing.
void T_TBOT::move_by_velocity(float dt) { move_float(velocity.x * dt, velocity.y * dt); }
