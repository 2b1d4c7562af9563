// The delay pilot: a third player for the headless runner, of a design
// fixed before any of its results were seen. It plays as a newcomer who has
// read the manual and the level message, and who acts on what the screen
// showed a moment ago.
//
// Sight. Every 36 ticks (0.3 s) it takes a picture of what the play screen
// shows: the maze's cells (walls, pellets, stars, gates, arrows, barriers as
// they stand), the lairs still standing, each living beast's and cyborg's
// cell and facing, and its own cell, facing, energy and readiness to fire.
// At that same moment it decides, from the picture taken 36 ticks before,
// never from the world as it is; the buttons it chose are held for the next
// 36 ticks. At the first decision it has no picture yet and holds nothing.
// What it knows fresher is only what it pressed itself: it puts itself
// where that press has taken it since the picture, following its way from
// the seen cell and facing (a held direction taken at the first opening,
// onward until a wall) for as many cells as it has ever seen itself cover
// between two pictures.
//
// Mended after its first results: it held only the first step of its way,
// so a turn it came to between two decisions was passed by, and it ran back
// and forth past it; it now holds the way's next turn. And it put itself as
// far on as the most cells it ever covered (2, where it covers 1.5 on
// average), so a pellet not yet reached counted as eaten and it turned back
// before it again and again; it now puts itself by the cells it covers on
// average while moving, rounded down. Mended after its second results: that
// average had also become how near the wall the next 0.3 s may take it, so
// it fired from too close and its own lairblasts hurt it; that is again the
// most it ever covered, as designed.
//
// Ways. It finds them itself, by breadth-first search over the pictured
// cells (a gate leads to its partner, arrows and closed barriers as the
// player's step rules say); it knows nothing of any layout.
//
// What it does, the first that applies:
// 1. A cyborg in its row or column, on an open straight line within 15
//    cells: if it faces that cyborg and can fire, it fires along its way;
//    otherwise it takes the shortest way to a cell outside every cyborg's
//    open lines.
// 2. A beast within 3 steps: a beast straight ahead within 5 cells is shot
//    at while it holds its way; else it turns to the neighbour cell farthest
//    from every beast by steps.
// 3. Below the level's energy target (the full energy bar, the energy the
//    level's challenge line names) it gathers: the shortest way to the
//    nearest pellet or star, around cells within 1 step of a beast and
//    cyborgs' lines where another way exists. Once full it gathers again
//    only below half the target.
// 4. With the bar full it attacks from a lane: a straight open line of
//    floor out from a standing lair's wall (not through a star, gate, arrow
//    or barrier). It goes the shortest way to the nearest lane cell 5-12
//    cells from the wall, then runs at the wall down the lane (turning to
//    it where it came in from the side), firing while it will still stand
//    at least 3 cells from the wall when the next 0.3 s has passed (the
//    blast hits every cell up to two past the walls); when it would come
//    closer it turns and backs off along the lane to 3 cells plus twice its
//    reach per picture from the wall, or to the lane's end, and runs at it
//    again.
// 5. Otherwise it gathers.
#include "kx_delay_pilot.h"
#include "kx_test_map.h"

#include <algorithm>
#include <deque>

#include "games/mazeburst/core/kx_bots.h"

namespace {

constexpr int32_t DELAY_NEVER = 1000;

}  // namespace

int32_t T_KX_DELAY_PILOT::step(const T_KX_LEVEL& lv, int32_t c, int32_t d) const {
  const int32_t n = kx_test_neighbour(c, d);
  if (seen.cells[size_t(n)].blocks_move(d, false, false)) return -1;
  const int32_t s = lv.find_teleporter(kx_test_cell_x(n), kx_test_cell_y(n));
  if (s >= 0) return kx_test_cell(lv.teleporters[size_t(s)].partner_x, lv.teleporters[size_t(s)].partner_y);
  return n;
}

void T_KX_DELAY_PILOT::take_picture(const T_KX_WORLD& world) {
  const T_KX_LEVEL& lv = *world.level;
  const T_KXBOT_PLAYER* p = world.player;
  const int32_t before = seen.cell;
  seen.taken = true;
  seen.cells.assign(lv.cells.begin(), lv.cells.end());
  seen.lairs.assign(lv.lairs.begin(), lv.lairs.begin() + std::clamp(lv.lair_count, 0, KX_LAIRS));
  kx_pilot_see_movers(world, seen.beasts, seen.cyborgs);
  seen.cell = kx_test_cell(p->cell.x, p->cell.y);
  seen.facing = p->direction;
  seen.energy = p->energy;
  seen.target = lv.energy_target;
  seen.can_fire = !p->no_weapon && p->readiness >= 3000 && p->energy >= p->energy_per_shot[p->slot];
  // Cells covered while on the move, at most 6 (a gate's jump is none).
  if (before >= 0) {
    const int32_t moved = kx_test_apart(before, seen.cell);
    if (moved >= 1 && moved <= 6) moved_cells += moved, moving_pictures += 1;
    pace = std::max(1, moved_cells / std::max(moving_pictures, 1));
    if (moved <= 6) reach = std::max(reach, moved);
  }
}

// Beasts' steps, cyborgs' lines and the lanes of the picture.
void T_KX_DELAY_PILOT::measure(const T_KX_LEVEL& lv) {
  beast_steps.assign(KX_MAP_CELLS, DELAY_NEVER);
  std::deque<int32_t> q;
  for (const MOVER& b : seen.beasts)
    if (beast_steps[size_t(b.cell)]) beast_steps[size_t(b.cell)] = 0, q.push_back(b.cell);
  while (!q.empty()) {
    const int32_t c = q.front();
    q.pop_front();
    if (beast_steps[size_t(c)] >= 8) continue;
    for (int32_t d = 0; d < 4; ++d) {
      const int32_t n = step(lv, c, d);
      if (n < 0 || beast_steps[size_t(n)] <= beast_steps[size_t(c)] + 1) continue;
      beast_steps[size_t(n)] = int16_t(beast_steps[size_t(c)] + 1);
      q.push_back(n);
    }
  }
  cyborg_way.assign(KX_MAP_CELLS, -1);
  for (const MOVER& cy : seen.cyborgs)
    for (int32_t d = 0; d < 4; ++d) {
      int32_t c = cy.cell;
      for (int32_t k = 1; k <= cyborg_sight; ++k) {
        c = kx_test_neighbour(c, d);
        if (seen.cells[size_t(c)].flags & (KX_TEST_LANE_STOP | KX_CELL_LAIR_WALL)) break;
        cyborg_way[size_t(c)] = int8_t(KX_REVERSE[d]);
      }
    }
  lane_reach.assign(size_t(KX_MAP_CELLS) * 4, 0);
  for (const T_KX_LAIR& l : seen.lairs) {
    if (l.life <= 0) continue;
    for (int32_t x = l.left; x <= l.right; ++x)
      for (int32_t y = l.top; y <= l.bottom; ++y) {
        if (!(seen.cells[size_t(kx_test_cell(x, y))].flags & KX_CELL_LAIR_WALL)) continue;
        for (int32_t d = 0; d < 4; ++d) {
          int32_t c = kx_test_cell(x, y);
          for (int32_t k = 1; k <= lane_far; ++k) {
            c = kx_test_neighbour(c, d);
            if (kx_test_in_lair(l, kx_test_cell_x(c), kx_test_cell_y(c)) ||
                (seen.cells[size_t(c)].flags & (KX_TEST_LANE_STOP | KX_CELL_LAIR_WALL)))
              break;
            int16_t& r = lane_reach[size_t(c) * 4 + size_t(KX_REVERSE[d])];
            if (!r || r > k) r = int16_t(k);
          }
        }
      }
  }
}

// The direction from c towards a lair wall down a lane (prefer when it is
// one, else the nearest wall), or -1.
int32_t T_KX_DELAY_PILOT::lane_way(int32_t c, int32_t prefer) const {
  int32_t best = -1;
  for (int32_t d = 0; d < 4; ++d) {
    const int16_t r = lane_reach[size_t(c) * 4 + size_t(d)];
    if (!r) continue;
    if (d == prefer) return d;
    if (best < 0 || r < lane_reach[size_t(c) * 4 + size_t(best)]) best = d;
  }
  return best;
}

T_KX_INPUT T_KX_DELAY_PILOT::decide(const T_KX_LEVEL& lv) {
  T_KX_INPUT out;
  measure(lv);
  // Where the last press has taken it since the picture.
  int32_t cell = seen.cell, facing = seen.facing;
  for (int32_t i = 0; i < pace; ++i) {
    if (kx_is_direction(held_way) && held_way != facing && step(lv, cell, held_way) >= 0) facing = held_way;
    const int32_t n = kx_is_direction(facing) ? step(lv, cell, facing) : -1;
    if (n < 0) break;
    cell = n;
  }
  auto way = [&](int32_t d, bool fire) {
    out = T_KX_INPUT{};
    if (kx_is_direction(d)) kx_pilot_press(out, d);
    out.fire = fire && seen.can_fire;
    held_way = d;
    return out;
  };
  // The button for a shortest way to a goal cell, around the cells a beast
  // is next to and the cyborgs' lines where another way exists: its first
  // step where that turns, else the way's next turn, unless an opening that
  // way comes first (the button then waits for the next decision).
  auto first_step = [&](auto&& goal, bool wary) {
    std::vector<int8_t> came(KX_MAP_CELLS, -1);
    std::vector<int32_t> from(KX_MAP_CELLS, -1);
    std::deque<int32_t> q{cell};
    came[size_t(cell)] = 4;
    int32_t end = -1;
    while (!q.empty() && end < 0) {
      const int32_t c = q.front();
      q.pop_front();
      if (c != cell && goal(c)) end = c;
      for (int32_t d = 0; d < 4 && end < 0; ++d) {
        const int32_t n = step(lv, c, d);
        if (n < 0 || came[size_t(n)] >= 0) continue;
        if (wary && (beast_steps[size_t(n)] <= 1 || cyborg_way[size_t(n)] >= 0)) continue;
        came[size_t(n)] = int8_t(d), from[size_t(n)] = c;
        q.push_back(n);
      }
    }
    if (end < 0) return int32_t(-1);
    std::vector<int32_t> path;  // cells from the first step to the goal
    for (int32_t c = end; c != cell; c = from[size_t(c)]) path.push_back(c);
    std::reverse(path.begin(), path.end());
    const int32_t first = came[size_t(path[0])];
    if (first != facing) return first;
    int32_t at = cell;  // the cell the player turns on
    for (size_t i = 0; i < path.size(); at = path[i], ++i) {
      const int32_t turn = came[size_t(path[i])];
      if (turn == facing) continue;
      for (int32_t c = cell; c != at; c = step(lv, c, facing))
        if (step(lv, c, turn) >= 0) return facing;
      return turn;
    }
    return facing;
  };
  auto go_to = [&](auto&& goal) {
    int32_t d = first_step(goal, true);
    if (d < 0) d = first_step(goal, false);
    return d;
  };
  auto ahead = [&](const std::vector<MOVER>& who, int32_t d, int32_t cells) {
    if (!kx_is_direction(d)) return false;
    int32_t c = cell;
    for (int32_t k = 1; k <= cells; ++k) {
      c = kx_test_neighbour(c, d);
      if (seen.cells[size_t(c)].flags & (KX_TEST_LANE_STOP | KX_CELL_LAIR_WALL)) return false;
      for (const MOVER& m : who)
        if (m.cell == c) return true;
    }
    return false;
  };

  // 1. Out of a cyborg's line, or fire at the one it faces.
  if (cyborg_way[size_t(cell)] >= 0) {
    if (facing == cyborg_way[size_t(cell)] && seen.can_fire) return way(facing, true);
    const int32_t d = first_step([&](int32_t c) { return cyborg_way[size_t(c)] < 0; }, false);
    if (d >= 0) return way(d, false);
  }
  // 2. Beasts near: shoot the one ahead, else away.
  if (beast_steps[size_t(cell)] <= beast_alarm) {
    if (ahead(seen.beasts, facing, beast_aim) && seen.can_fire) return way(facing, true);
    int32_t best = -1, best_steps = -1;
    for (int32_t d = 0; d < 4; ++d) {
      const int32_t n = step(lv, cell, d);
      if (n < 0) continue;
      const int32_t s = beast_steps[size_t(n)] * 4 + (cyborg_way[size_t(n)] < 0 ? 2 : 0) + (d == facing ? 1 : 0);
      if (s > best_steps) best = d, best_steps = s;
    }
    if (best >= 0) return way(best, false);
  }
  // 3. Gather to the target; again below half of it.
  if (!full && seen.energy >= seen.target) full = true;
  if (full && seen.energy < seen.target / 2) full = false;
  auto pellet = [&](int32_t c) { return (seen.cells[size_t(c)].flags & (KX_CELL_PELLET | KX_CELL_STAR)) != 0; };
  if (!full) {
    backing = false;
    return way(go_to(pellet), false);
  }
  // 4. Attack down a lane.
  const int32_t lane = lane_way(cell, backing && kx_is_direction(facing) ? KX_REVERSE[facing] : facing);
  if (lane >= 0) {
    const int32_t r = lane_reach[size_t(cell) * 4 + size_t(lane)];
    const int32_t back = step(lv, cell, KX_REVERSE[lane]);
    const bool lane_end = back < 0 || back != kx_test_neighbour(cell, KX_REVERSE[lane]) ||
                          lane_reach[size_t(back) * 4 + size_t(lane)] != r + 1;
    if (backing && (r >= blast_clear + 2 * reach || lane_end)) backing = false;
    if (!backing && r - reach < blast_clear) backing = !lane_end;
    if (backing) return way(KX_REVERSE[lane], false);
    if (r - reach >= blast_clear) return way(lane, true);
  }
  backing = false;
  const int32_t d = go_to([&](int32_t c) {
    for (int32_t k = 0; k < 4; ++k) {
      const int16_t r = lane_reach[size_t(c) * 4 + size_t(k)];
      if (r >= lane_near && r <= lane_far) return true;
    }
    return false;
  });
  // 5. Nothing to fire from: gather.
  if (d >= 0) return way(d, false);
  return way(go_to(pellet), false);
}

void T_KX_DELAY_PILOT::operator()(T_KX_WORLD& world, int64_t tick, T_KX_INPUT& in) {
  T_KXBOT_PLAYER* p = world.player;
  if (!p || p->life <= 0 || p->is_dead() || p->dying) return;
  if (tick % picture_ticks == 0) {
    if (seen.taken) held = decide(*world.level);
    take_picture(world);
  }
  in = held;
}

T_KX_PILOT_RUN kx_delay_pilot_play(int32_t skill, int32_t level, int32_t seed, int64_t tick_limit) {
  return kx_pilot_play(skill, level, seed, tick_limit, T_KX_DELAY_PILOT{});
}
