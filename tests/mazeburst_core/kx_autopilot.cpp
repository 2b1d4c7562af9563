// The lane-firing autopilot and the one-level run it plays.
#include "kx_autopilot.h"
#include "kx_test_map.h"

#include <deque>
#include <memory>

#include "games/mazeburst/core/kx_bots.h"
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_route.h"
#include "runtime/rng.h"

// Cell reached by one step from cell c in direction d (0 up, 1 down, 2 right, 3 left), or -1 when
// the way is blocked. Map edges wrap, and a step onto a teleporter ends at its partner, so the
// searches below take teleporters as ordinary steps.
int32_t kx_pilot_step(const T_KX_LEVEL& lv, int32_t c, int32_t d) {
  const int32_t x = T_KX_LEVEL::wrap_x(kx_test_cell_x(c) + KX_DX[d]),
                y = T_KX_LEVEL::wrap_y(kx_test_cell_y(c) + KX_DY[d]);
  if (lv.cell_at(x, y).blocks_move(d, false, false)) return -1;
  const int32_t s = lv.find_teleporter(x, y);
  if (s >= 0) return kx_test_cell(lv.teleporters[size_t(s)].partner_x, lv.teleporters[size_t(s)].partner_y);
  return kx_test_cell(x, y);
}

void kx_pilot_press(T_KX_INPUT& in, int32_t d) {
  if (d == 0) in.up = 1;
  if (d == 1) in.down = 1;
  if (d == 2) in.right = 1;
  if (d == 3) in.left = 1;
}

// Walks outward from each lair wall cell, up to 8 cells in each direction, and records every cell
// passed. A lane cell faces back towards the wall and its reach is the distance to it: the fifth
// cell to the right of a wall faces left with reach 5. One cell may be recorded several times.
void T_KX_AUTOPILOT::find_lanes(const T_KX_LEVEL& lv) {
  lanes.clear();
  for (int32_t l = 0; l < lv.lair_count; ++l) {
    const T_KX_LAIR& lair = lv.lairs[size_t(l)];
    for (int32_t x = lair.left; x <= lair.right; ++x)
      for (int32_t y = lair.top; y <= lair.bottom; ++y) {
        if (!(lv.cell_at(x, y).flags & KX_CELL_LAIR_WALL)) continue;
        for (int32_t d = 0; d < 4; ++d)
          for (int32_t k = 1; k <= 8; ++k) {
            const int32_t lx = x + KX_DX[d] * k, ly = y + KX_DY[d] * k;
            // An obstacle also shuts off the cells behind it, so the walk ends here instead of
            // skipping one cell.
            if (kx_test_in_lair(lair, lx, ly) || (lv.cell_at(lx, ly).flags & KX_TEST_LANE_STOP)) break;
            lanes.push_back({kx_test_cell(lx, ly), l, KX_REVERSE[d], k});
          }
      }
  }
}

// Fills beast_dist with the number of steps a living beast or other player needs to reach each
// cell, by a breadth-first search from all of them at once. Values are 0 to 8, or 1000 for
// anything farther. It must run before flee and route_to, which read the table.
void T_KX_AUTOPILOT::measure_beasts(T_KX_WORLD& world) {
  beast_dist.assign(KX_MAP_CELLS, 1000);
  std::deque<int32_t> q;
  for (int32_t list : {KX_LIST_BEASTS, KX_LIST_PLAYERS})
    for (T_TBOT* b : world.lists[list].bots) {
      if (b->is_dead() || b == world.player) continue;
      const int32_t c = kx_test_cell(b->cell.x, b->cell.y);
      // Two bots on the same cell queue it only once.
      if (beast_dist[size_t(c)]) beast_dist[size_t(c)] = 0, q.push_back(c);
    }
  const T_KX_LEVEL& lv = *world.level;
  while (!q.empty()) {
    const int32_t c = q.front();
    q.pop_front();
    if (beast_dist[size_t(c)] >= 8) continue;
    for (int32_t d = 0; d < 4; ++d) {
      const int32_t n = kx_pilot_step(lv, c, d);
      if (n >= 0 && beast_dist[size_t(n)] > beast_dist[size_t(c)] + 1) {
        beast_dist[size_t(n)] = beast_dist[size_t(c)] + 1;
        q.push_back(n);
      }
    }
  }
}

// First direction of a shortest way from `from` to a pellet, or to a firing
// cell of a living lair, around the cells next to a beast.
int32_t T_KX_AUTOPILOT::route_to(const T_KX_LEVEL& lv, int32_t from, bool pellets, bool& found) const {
  std::vector<uint8_t> goal(KX_MAP_CELLS, 0);
  if (pellets) {
    for (int32_t c = 0; c < KX_MAP_CELLS; ++c) goal[size_t(c)] = (lv.cells[size_t(c)].flags & KX_CELL_PELLET) != 0;
  } else {
    for (const LANE_CELL& l : lanes)
      if (l.reach >= 4 && l.reach <= 6 && lv.lairs[size_t(l.lair)].life > 0) goal[size_t(l.cell)] = 1;
  }
  // Holds the first direction taken from the start on the way to each cell, and -1 marks a cell
  // not yet visited.
  std::vector<int16_t> first(KX_MAP_CELLS, -1);
  std::deque<int32_t> q{from};
  // 4 is no direction; it only marks the start as visited.
  first[size_t(from)] = 4;
  found = false;
  while (!q.empty()) {
    const int32_t c = q.front();
    q.pop_front();
    // The start itself never counts as a goal, so a find always comes with a direction to press.
    if (c != from && goal[size_t(c)]) {
      found = true;
      return first[size_t(c)];
    }
    for (int32_t d = 0; d < 4; ++d) {
      const int32_t n = kx_pilot_step(lv, c, d);
      if (n < 0 || first[size_t(n)] >= 0 || beast_dist[size_t(n)] <= 1) continue;
      // Later cells inherit the direction: after right, then up, the second cell still holds
      // right.
      first[size_t(n)] = int16_t(c == from ? d : first[size_t(c)]);
      q.push_back(n);
    }
  }
  return -1;
}

// Looks one step ahead for the neighbour farthest from a beast. It must be strictly farther than
// the current cell, else the result is -1: from distance 2 with neighbours at 1, 3 and 1000, the
// last is chosen.
int32_t T_KX_AUTOPILOT::flee(const T_KX_LEVEL& lv, int32_t from) const {
  int32_t best = -1, best_dist = beast_dist[size_t(from)];
  for (int32_t d = 0; d < 4; ++d) {
    const int32_t n = kx_pilot_step(lv, from, d);
    if (n >= 0 && beast_dist[size_t(n)] > best_dist) best = d, best_dist = beast_dist[size_t(n)];
  }
  return best;
}

// Picks at most one key per tick, in order of urgency: shoot or turn to a near target, flee, fire
// at a lair, collect pellets. Each choice returns at once, so a later one cannot add a second key.
void T_KX_AUTOPILOT::operator()(T_KX_WORLD& world, int64_t tick, T_KX_INPUT& in) {
  T_KXBOT_PLAYER* p = world.player;
  if (!p || p->life <= 0 || p->is_dead()) return;
  const T_KX_LEVEL& lv = *world.level;
  // Lanes are kept between ticks; lairs that have died since are filtered out where lanes are
  // used.
  if (tick == 0 || lanes.empty()) find_lanes(lv);
  measure_beasts(world);
  const int32_t cell = kx_test_cell(p->cell.x, p->cell.y);
  const int32_t cost = p->energy_per_shot[p->slot];
  const int32_t full = std::min(fire_energy, lv.energy_target);
  // Between the two thresholds the earlier state stays, so the pilot does not swap between firing
  // and collecting after every shot.
  if (!firing && p->energy >= full) firing = true;
  if (firing && p->energy < resume_energy) firing = false;
  const bool ready = p->readiness >= 3000 && p->energy >= cost;
  const int32_t dir = p->direction;

  // A beast or cyborg near and in line is faced and shot at.
  if (ready && p->energy >= 2 * cost)
    for (int32_t d = 0; d < 4; ++d) {
      T_TBOT* t = world.find_target_in_line(p->cell.x, p->cell.y, d, false, true, true, false, false);
      if (!t || std::abs(t->cell.x - p->cell.x) + std::abs(t->cell.y - p->cell.y) > 6) continue;
      if (d == dir) {
        in.fire = 1;
        return;
      }
      // Turning is done by pressing the direction, so a blocked one is passed over and the next is
      // tried.
      if (kx_pilot_step(lv, cell, d) >= 0) {
        kx_pilot_press(in, d);
        return;
      }
    }
  if (beast_dist[size_t(cell)] <= beast_radius) {
    const int32_t d = flee(lv, cell);
    if (d >= 0) {
      kx_pilot_press(in, d);
      return;
    }
  }
  if (firing) {
    for (const LANE_CELL& l : lanes) {
      if (l.cell != cell || lv.lairs[size_t(l.lair)].life <= 0) continue;
      if (dir == l.facing) {
        // Facing the lair, reach 1 or 2 backs out, reach 3 fires when ready and otherwise backs
        // out, and reach 4 or more fires or stands waiting.
        if (l.reach >= 3 && ready) {
          in.fire = 1;
        } else if (l.reach <= 3) {
          kx_pilot_press(in, KX_REVERSE[l.facing]);
        }
        return;
      }
      const int32_t back = kx_pilot_step(lv, cell, KX_REVERSE[l.facing]);
      if (dir == KX_REVERSE[l.facing] && l.reach < 5 && back >= 0) return;  // backing out
      if (l.reach < 3) {
        // Come in from the side too close to fire: back out along the lane.
        if (back < 0) continue;
        kx_pilot_press(in, KX_REVERSE[l.facing]);
        return;
      }
      kx_pilot_press(in, l.facing);
      return;
    }
    bool found = false;
    const int32_t d = route_to(lv, cell, false, found);
    if (found) {
      kx_pilot_press(in, d);
      return;
    }
  }
  // Also reached while firing, when no lane can be used or reached.
  bool found = false;
  const int32_t d = route_to(lv, cell, true, found);
  if (found) kx_pilot_press(in, d);
}

T_KX_PILOT_RUN kx_pilot_play(int32_t skill, int32_t level, int32_t seed, int64_t tick_limit, T_KX_POLICY pilot) {
  auto game = std::make_unique<T_KX_GAME>();
  kx_set_current_game(game.get());
  rng_reset_all();
  // Seeded before the level is prepared, so a seed repeats its run: seed 5 gives 5 * 7919 + 17 =
  // 39612 and start index 1.
  rng_seed(uint32_t(seed) * 7919u + 17u);
  game->load_catalogue();
  game->new_run(skill, 0, 1, nullptr);
  // Level 5 is entered as level 4 with cycle position 3. Both must be set after new_run and before
  // prepare_level.
  game->profile.level = level - 1;
  game->profile.cycle_pos = level - 2;
  game->prepare_level();
  T_KX_PILOT_RUN out;
  if (kx_route_ready()) {
    T_KX_HEADLESS_OPTIONS opt;
    opt.tick_limit = tick_limit;
    opt.start_index = seed % 4;
    const T_KX_HEADLESS_RESULT r = kx_run_headless(*game, pilot, opt);
    out.won = r.outcome == T_KX_PLAY::over_won;
    // At 120 ticks a second, 7200 ticks are 60 s.
    out.seconds = double(r.ticks) / 120.0;
  }
  // The game is freed on return, so the global pointer must be dropped first.
  kx_set_current_game(nullptr);
  return out;
}

// A new pilot for each run, so no lanes or firing state carry over.
T_KX_PILOT_RUN kx_autopilot_play(int32_t skill, int32_t level, int32_t seed, int64_t tick_limit) {
  return kx_pilot_play(skill, level, seed, tick_limit, T_KX_AUTOPILOT{});
}
