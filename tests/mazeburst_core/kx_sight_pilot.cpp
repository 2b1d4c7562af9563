// The sight pilot: gather, fire at a lair wall in sight, back off along the
// lane.
#include "kx_sight_pilot.h"
#include "kx_test_map.h"

#include <algorithm>
#include <deque>

#include "games/mazeburst/core/kx_bots.h"

namespace {

// Cells a line of sight does not cross: a lane's ends, and the arrows too.
constexpr uint32_t SIGHT_STOP =
    KX_TEST_LANE_STOP | KX_CELL_ARROW_UP | KX_CELL_ARROW_DOWN | KX_CELL_ARROW_RIGHT | KX_CELL_ARROW_LEFT;
// Lines are followed this far: a lane reaches beyond its firing cells.
constexpr int32_t SIGHT_SCAN = 24;

// What the sight table depends on: open or not, lair wall or not.
uint8_t sight_key(uint32_t flags) {
  // Packs both facts into a value from 0 to 3, so a changed map shows up as a differing byte per
  // cell and other flag changes leave the table valid.
  return uint8_t(((flags & SIGHT_STOP) ? 1 : 0) | ((flags & KX_CELL_LAIR_WALL) ? 2 : 0));
}

// Takes the first lair whose bounds hold the cell; on -1 build_sight leaves the table entry at its
// default, which firing_facing skips.
int32_t sight_lair_at(const T_KX_LEVEL& lv, int32_t c) {
  for (int32_t i = 0; i < lv.lair_count; ++i)
    if (kx_test_in_lair(lv.lairs[size_t(i)], kx_test_cell_x(c), kx_test_cell_y(c))) return i;
  return -1;
}

// First direction of a shortest way from `from` to a goal cell, or -1.
template <class GOAL>
int32_t sight_first_step(const T_KX_LEVEL& lv, int32_t from, GOAL&& goal) {
  std::vector<int8_t> first(KX_MAP_CELLS, -1);
  std::deque<int32_t> q{from};
  // 4 is no direction: it only marks the start as visited, and it is never returned because the
  // goal test below skips the start.
  first[size_t(from)] = 4;
  while (!q.empty()) {
    const int32_t c = q.front();
    q.pop_front();
    if (c != from && goal(c)) return first[size_t(c)];
    for (int32_t d = 0; d < 4; ++d) {
      const int32_t n = kx_pilot_step(lv, c, d);
      if (n < 0 || first[size_t(n)] >= 0) continue;
      // Neighbours of the start take their own direction and later cells inherit it: after a step
      // 2 and then a step 1, both cells hold 2.
      first[size_t(n)] = int8_t(c == from ? d : first[size_t(c)]);
      q.push_back(n);
    }
  }
  return -1;
}

}  // namespace

void T_KX_SIGHT_PILOT::build_sight(const T_KX_LEVEL& lv) {
  sight.assign(size_t(KX_MAP_CELLS) * 4, SIGHT{});
  sight_keys.resize(KX_MAP_CELLS);
  for (int32_t c = 0; c < KX_MAP_CELLS; ++c) sight_keys[size_t(c)] = sight_key(lv.cells[size_t(c)].flags);
  for (int32_t c = 0; c < KX_MAP_CELLS; ++c) {
    // Such cells keep lair -1 in all four directions, so an arrow cell never counts as a firing
    // cell.
    if (lv.cells[size_t(c)].flags & SIGHT_STOP) continue;
    for (int32_t d = 0; d < 4; ++d) {
      int32_t n = c;
      for (int32_t k = 1; k <= SIGHT_SCAN; ++k) {
        n = kx_test_neighbour(n, d);
        const uint32_t f = lv.cells[size_t(n)].flags;
        // Tested before SIGHT_STOP, so a lair wall that also carries a stop flag is still
        // recorded. Reach counts steps to the wall: an adjacent wall gives 1, which is below the
        // default sight_near.
        if (f & KX_CELL_LAIR_WALL) {
          const int32_t l = sight_lair_at(lv, n);
          if (l >= 0) sight[size_t(c) * 4 + size_t(d)] = {int16_t(l), int16_t(k)};
          break;
        }
        if (f & SIGHT_STOP) break;
      }
    }
  }
}

void T_KX_SIGHT_PILOT::mark_hostiles(T_KX_WORLD& world) {
  // Cleared on each call, since hostiles move and die between ticks.
  hostile.assign(KX_MAP_CELLS, 0);
  for (T_TBOT* b : world.lists[KX_LIST_BEASTS].bots) {
    if (b->is_dead() || kx_category(b) != KX_CAT_BEAST || static_cast<T_KXBOT_BEAST*>(b)->dying) continue;
    hostile[size_t(kx_test_cell(b->cell.x, b->cell.y))] = 1;
  }
  for (T_TBOT* b : world.lists[KX_LIST_PLAYERS].bots) {
    if (b->is_dead() || kx_category(b) != KX_CAT_CYBORG || static_cast<T_KXBOT_PLAYER*>(b)->dying) continue;
    hostile[size_t(kx_test_cell(b->cell.x, b->cell.y))] = 1;
  }
}

// The direction to face from a firing cell (prefer when it is one), or -1.
int32_t T_KX_SIGHT_PILOT::firing_facing(const T_KX_LEVEL& lv, int32_t cell, int32_t prefer) const {
  int32_t best = -1, best_reach = 0;
  for (int32_t d = 0; d < 4; ++d) {
    const SIGHT& s = sight[size_t(cell) * 4 + size_t(d)];
    // The lair check comes first because the value indexes lairs. Life is read here, not in
    // build_sight, because a lair's life is not part of the sight keys.
    if (s.lair < 0 || s.reach < sight_near || s.reach > sight_far || lv.lairs[size_t(s.lair)].life <= 0) continue;
    // The preferred direction wins whatever its reach: with walls 3 away in direction 0 and 9 away
    // in direction 2, prefer 2 returns 2, and prefer -1 returns 0.
    if (d == prefer) return d;
    if (best < 0 || s.reach < best_reach) best = d, best_reach = s.reach;
  }
  return best;
}

// Breadth-first over walkable steps, so a hostile behind a wall counts by the way round to it.
// Needs mark_hostiles to have run first.
bool T_KX_SIGHT_PILOT::threat_near(const T_KX_LEVEL& lv, int32_t from) const {
  std::vector<int8_t> dist(KX_MAP_CELLS, -1);
  std::deque<int32_t> q{from};
  dist[size_t(from)] = 0;
  while (!q.empty()) {
    const int32_t c = q.front();
    q.pop_front();
    if (hostile[size_t(c)]) return true;
    // A cell at the limit has been tested but is not expanded, so with alarm_steps 3 a hostile
    // exactly 3 steps away still counts. Distances are int8_t, which limits alarm_steps to 127.
    if (dist[size_t(c)] >= alarm_steps) continue;
    for (int32_t d = 0; d < 4; ++d) {
      const int32_t n = kx_pilot_step(lv, c, d);
      if (n < 0 || dist[size_t(n)] >= 0) continue;
      dist[size_t(n)] = int8_t(dist[size_t(c)] + 1);
      q.push_back(n);
    }
  }
  return false;
}

bool T_KX_SIGHT_PILOT::target_ahead(const T_KX_LEVEL& lv, int32_t from, int32_t d) const {
  if (!kx_is_direction(d)) return false;
  int32_t c = from;
  for (int32_t k = 1; k <= aim_cells; ++k) {
    c = kx_test_neighbour(c, d);
    // Comes before the hostile test, so a hostile standing on an arrow cell is not a target.
    if (lv.cells[size_t(c)].flags & SIGHT_STOP) return false;
    if (hostile[size_t(c)]) return true;
  }
  return false;
}

// Each tick refreshes the sight table and hostiles, updates the gather or attack mode, then picks
// one move by priority: retreat, return to the post, face a lair wall, walk to a firing cell, walk
// to a pellet.
void T_KX_SIGHT_PILOT::operator()(T_KX_WORLD& world, int64_t, T_KX_INPUT& in) {
  T_KXBOT_PLAYER* p = world.player;
  if (!p || p->life <= 0 || p->is_dead() || p->dying) return;
  const T_KX_LEVEL& lv = *world.level;
  bool stale = sight.empty();
  for (int32_t c = 0; c < KX_MAP_CELLS && !stale; ++c)
    stale = sight_keys[size_t(c)] != sight_key(lv.cells[size_t(c)].flags);
  if (stale) build_sight(lv);
  mark_hostiles(world);

  const int32_t cell = kx_test_cell(p->cell.x, p->cell.y);
  const bool moved = cell != last_cell;
  // last_life starts at -1, so the first tick never reads as a hit.
  const bool hurt = last_life >= 0 && p->life < last_life;
  last_cell = cell, last_life = p->life;
  const bool ready = !p->no_weapon && p->readiness >= 3000 && p->energy >= p->energy_per_shot[p->slot];

  // Two thresholds keep the mode from flickering: with the defaults and a level target of 1000,
  // attacking starts at 1000 and lasts until energy drops below 600.
  if (!attacking && p->energy >= std::min(attack_energy, lv.energy_target)) attacking = true;
  if (attacking && p->energy < gather_energy) attacking = false;
  if (!attacking || (lane_lair >= 0 && lv.lairs[size_t(lane_lair)].life <= 0)) {
    lane_lair = lane_facing = post = -1;
    retreat_left = 0;
  }

  int32_t go = -1;
  bool fire = false;
  if (attacking) {
    // Back along the lane while its next cell keeps the line open.
    if (lane_facing >= 0) {
      const int32_t back = KX_REVERSE[lane_facing];
      const SIGHT& s = sight[size_t(cell) * 4 + size_t(lane_facing)];
      const bool on_lane = s.lair == lane_lair;
      const int32_t behind = kx_test_neighbour(cell, back);
      const bool open_behind =
          kx_pilot_step(lv, cell, back) == behind && !(lv.cells[size_t(behind)].flags & SIGHT_STOP);
      // Counts cells actually left, not ticks, since crossing one cell can take several ticks.
      if (retreat_left > 0 && moved) retreat_left -= 1;
      // A new hit during a retreat does not lengthen it; the count is only set again once it has
      // reached 0.
      if (retreat_left == 0 && on_lane && (hurt || threat_near(lv, cell))) retreat_left = retreat_cells;
      if (retreat_left > 0 && on_lane && open_behind) go = back;
      else retreat_left = 0;
    }
    // A step past the firing cell towards the wall is taken back: the
    // player cannot stand still, so it holds its cell by turning round.
    const SIGHT* on_post_lane = lane_facing >= 0 ? &sight[size_t(cell) * 4 + size_t(lane_facing)] : nullptr;
    // With post_reach 5, standing at reach 4 on the same lane turns the player back.
    if (go < 0 && post >= 0 && on_post_lane && on_post_lane->lair == lane_lair && on_post_lane->reach < post_reach &&
        kx_pilot_step(lv, cell, KX_REVERSE[lane_facing]) >= 0)
      go = KX_REVERSE[lane_facing];
    if (go < 0) {
      const int32_t facing = firing_facing(lv, cell, p->direction);
      if (facing >= 0) {
        const SIGHT& s = sight[size_t(cell) * 4 + size_t(facing)];
        // The post changes only with the lair or the facing, so firing from another cell of the
        // same lane keeps the old one.
        if (post < 0 || s.lair != lane_lair || facing != lane_facing) post = cell, post_reach = s.reach;
        lane_lair = s.lair, lane_facing = facing;
        go = facing;
        fire = ready;
      } else {
        go = sight_first_step(lv, cell, [&](int32_t c) { return firing_facing(lv, c, -1) >= 0; });
      }
    }
  }
  // Also reached while attacking, when no firing cell can be walked to.
  if (go < 0)
    go = sight_first_step(lv, cell, [&](int32_t c) { return (lv.cells[size_t(c)].flags & KX_CELL_PELLET) != 0; });

  // A beast straight ahead of the way the player will face is shot.
  const int32_t ahead = go >= 0 && kx_pilot_step(lv, cell, go) >= 0 ? go : p->direction;
  if (ready && target_ahead(lv, cell, ahead)) fire = true;
  if (go >= 0) kx_pilot_press(in, go);
  if (fire) in.fire = 1;
}

// Passes a freshly constructed pilot, so no lane, post or mode carries over from an earlier run.
T_KX_PILOT_RUN kx_sight_pilot_play(int32_t skill, int32_t level, int32_t seed, int64_t tick_limit) {
  return kx_pilot_play(skill, level, seed, tick_limit, T_KX_SIGHT_PILOT{});
}
