// The wary pilot: a fourth player for the headless runner, of a design
// fixed and written down here before any of its results were seen. It is a
// judge only: no layout is ever chosen with it, and while it was built it
// was run on the first level and on levels 6-10 alone, never on levels 2-5.
// It plays as a newcomer's hands.
//
// Hands. It decides at irregular moments: each decision draws the gap to
// the next, 36-72 ticks (0.3-0.6 s), from a random stream of its own seeded
// by the run's seed (the game's streams are left alone), so a run plays the
// same every time. At a decision it takes a picture of the screen, and it
// decides from the picture taken at the decision before, never from the
// world as it is; it does not work out where its own presses have taken it
// since. The buttons it chooses, a direction or none and fire or not, are
// held until the next decision. At the first decision it has no picture yet
// and holds nothing. About one decision in 20 (a draw from the same stream)
// its hand slips: it presses a direction a quarter turn from the chosen one
// (either side, drawn) instead.
//
// Sight. The picture holds what the screen shows: the cells (walls,
// pellets, stars, gates, arrows, barriers as they stood), the lairs with
// their life, each living beast's and each visible cyborg's cell and
// facing, and its own cell, facing, life, armour and energy, and whether its
// weapon is ready with energy for a shot. It knows nothing of any layout.
//
// Ways. It finds them by its own cheapest-way search over the pictured
// cells, a bucket queue over whole costs: a gate leads to its partner,
// arrows and closed barriers as the step rules say. A step into a cell costs
// 1, plus 4 when the cell lies on a cyborg's straight open line within 10
// cells, plus 3 when it is within 2 steps of a beast. It follows a way by
// holding a button for it: the way's first step where that is not its
// facing; else the direction of the way's next turn, or its facing while an
// opening that way comes before the turn (a held button turns at the first
// opening).
//
// What it does at a decision, the first that applies:
// 1. Danger. When its life fell by more than 15 % of its full life over the
//    pictures of the last 2 s, it retreats: the cheapest way to the cheapest
//    cell 8 or more steps from every beast and cyborg.
// 2. A cyborg straight ahead along its facing, on an open line within 6
//    cells, when its weapon is ready with energy for a shot: it fires,
//    holding its facing.
// 3. Gathering, from the start until its energy reaches the energy the level
//    message names (the first level's names 2,000; where none is named,
//    2,000), and again once its energy falls below 40 % of that: the cheapest
//    way to the nearest pellet by cost. With no pellet to be reached it
//    attacks, while it has energy for a shot.
// 4. Attack. Over all standing lairs it picks a firing cell: a cell on a
//    straight open line of floor out of a lair's wall, not on the mouth side
//    (the side its beasts leave by), 4-10 cells from the wall, that
//    minimises the cost of its way there plus 2 x the open cells that see
//    the firing cell along a straight line within 10 cells. It keeps that
//    choice until the lair falls or it gathers again. On that lane, 4-10
//    cells from the wall, it faces the wall and fires; elsewhere it takes the
//    cheapest way to the firing cell. It steps back off the lane, the
//    cheapest way to the cheapest cell 3 or more steps from where it stands
//    and not on the lane, when on the lane a beast is within 3 steps of it,
//    or when it fired at the lair at the decision before while the lair's
//    life was under 15 % of its full life; once a picture shows it there, or
//    anywhere off the lane 3 or more steps from where it began, it attacks
//    again.
// 5. With nothing to gather or fire from it holds nothing.
//
// Mended after its first results, seen on level 1 and levels 6-10 only:
// 1. Where a way ended in a straight run it held its facing, so past a goal
//    at a corridor's end it ran into the wall and stood there until the next
//    decision. The direction wanted on the goal now counts as the way's last
//    turn: on from a pellet, the first step of the cheapest way to the next
//    pellet; on the firing cell, the wall's direction.
// 2. With one button for the next turn it stood for a decision in every
//    corner of a winding corridor, and ran back and forth past a side
//    opening it had to reverse to reach. Beside a true turn it now also
//    holds the turn after it, where that way opens nowhere before its cell,
//    the first button does not win on that cell (the buttons are handled up,
//    down, left, right, each turning at once) and would not turn it off the
//    way on the cell after.
// 3. A pellet or firing cell off a one-cell side opening could still be
//    missed from every stale picture, for minutes. A goal whose way's cost
//    has not fallen below its least at 6 decisions in a row (for pellets:
//    with none gathered meanwhile) is passed over for 10 s.
// As designed it still stands at a wall for a decision after many corners,
// and on a short lane its held buttons carry it into its lairblast's reach:
// both follow from acting on the picture of the decision before.
#include "kx_wary_pilot.h"
#include "kx_test_map.h"

#include <algorithm>
#include <climits>

#include "games/mazeburst/core/kx_bots.h"
#include "runtime/rng.h"

namespace {

constexpr int32_t WARY_NEVER = INT32_MAX;
// Cells a straight line of sight or fire ends at.
constexpr uint32_t WARY_LINE_STOP = KX_TEST_LANE_STOP | KX_CELL_LAIR_WALL;

}  // namespace

T_KX_WARY_PILOT::T_KX_WARY_PILOT(int32_t run_seed) : seed(uint32_t(run_seed) * 2654435761u + 0x5A17u) {}

uint32_t T_KX_WARY_PILOT::draw(uint32_t n) { return rng_mix(seed, draws++) % std::max(n, 1u); }

int32_t T_KX_WARY_PILOT::step(const T_KX_LEVEL& lv, int32_t c, int32_t d) const {
  const int32_t n = kx_test_neighbour(c, d);
  if (seen.cells[size_t(n)].blocks_move(d, false, false)) return -1;
  const int32_t s = lv.find_teleporter(kx_test_cell_x(n), kx_test_cell_y(n));
  if (s >= 0) return kx_test_cell(lv.teleporters[size_t(s)].partner_x, lv.teleporters[size_t(s)].partner_y);
  return n;
}

void T_KX_WARY_PILOT::take_picture(const T_KX_WORLD& world, int64_t tick) {
  const T_KX_LEVEL& lv = *world.level;
  const T_KXBOT_PLAYER* p = world.player;
  seen.taken = true;
  seen.tick = tick;
  if (passed.empty()) passed.assign(KX_MAP_CELLS, 0);
  seen.cells.assign(lv.cells.begin(), lv.cells.end());
  seen.lairs.assign(lv.lairs.begin(), lv.lairs.begin() + std::clamp(lv.lair_count, 0, KX_LAIRS));
  kx_pilot_see_movers(world, seen.beasts, seen.cyborgs);
  seen.cell = kx_test_cell(p->cell.x, p->cell.y);
  seen.facing = p->direction;
  seen.life = p->life;
  seen.max_life = p->max_life;
  seen.armour = p->armour;
  seen.energy = p->energy;
  seen.shot_energy = p->no_weapon ? WARY_NEVER : p->energy_per_shot[p->slot];
  seen.can_fire = !p->no_weapon && p->readiness >= 3000 && p->energy >= seen.shot_energy;
  lives.emplace_back(tick, p->life);
}

// The cost of stepping into each cell, and the steps to the nearest beast
// and to the nearest beast or cyborg.
void T_KX_WARY_PILOT::price(const T_KX_LEVEL& lv) {
  auto spread = [&](std::vector<int16_t>& far, bool cyborgs, int32_t most) {
    far.assign(KX_MAP_CELLS, int16_t(most + 1));
    std::vector<int32_t> q;
    for (const MOVER& m : seen.beasts) q.push_back(m.cell), far[size_t(m.cell)] = 0;
    if (cyborgs)
      for (const MOVER& m : seen.cyborgs) q.push_back(m.cell), far[size_t(m.cell)] = 0;
    for (size_t i = 0; i < q.size(); ++i) {
      const int32_t c = q[i];
      if (far[size_t(c)] >= most) continue;
      for (int32_t d = 0; d < 4; ++d) {
        const int32_t n = step(lv, c, d);
        if (n < 0 || far[size_t(n)] <= far[size_t(c)] + 1) continue;
        far[size_t(n)] = int16_t(far[size_t(c)] + 1);
        q.push_back(n);
      }
    }
  };
  spread(beast_steps, false, std::max(beast_reach, beast_alarm));
  spread(foe_steps, true, safe_steps);
  step_cost.assign(KX_MAP_CELLS, 1);
  for (const MOVER& cy : seen.cyborgs) {
    step_cost[size_t(cy.cell)] = uint8_t(1 + cyborg_cost);
    for (int32_t d = 0; d < 4; ++d) {
      int32_t c = cy.cell;
      for (int32_t k = 1; k <= cyborg_sight; ++k) {
        c = kx_test_neighbour(c, d);
        if (seen.cells[size_t(c)].flags & WARY_LINE_STOP) break;
        step_cost[size_t(c)] = uint8_t(1 + cyborg_cost);
      }
    }
  }
  for (int32_t c = 0; c < KX_MAP_CELLS; ++c)
    if (beast_steps[size_t(c)] <= beast_reach) step_cost[size_t(c)] = uint8_t(step_cost[size_t(c)] + beast_cost);
}

// The cheapest ways from a cell: a bucket queue over the step costs.
void T_KX_WARY_PILOT::search(const T_KX_LEVEL& lv, int32_t from, WAYS& out) const {
  out.from = from;
  out.cost.assign(KX_MAP_CELLS, WARY_NEVER);
  out.came.assign(KX_MAP_CELLS, -1);
  out.way.assign(KX_MAP_CELLS, -1);
  out.steps.assign(KX_MAP_CELLS, 0);
  const int32_t widest = 1 + cyborg_cost + beast_cost;
  std::vector<std::vector<int32_t>> buckets(size_t(widest + 1));
  out.cost[size_t(from)] = 0;
  buckets[0].push_back(from);
  size_t waiting = 1;
  for (int32_t at = 0; waiting > 0; ++at) {
    std::vector<int32_t>& b = buckets[size_t(at % (widest + 1))];
    while (!b.empty()) {
      const int32_t c = b.back();
      b.pop_back();
      waiting -= 1;
      if (out.cost[size_t(c)] != at) continue;
      for (int32_t d = 0; d < 4; ++d) {
        const int32_t n = step(lv, c, d);
        if (n < 0) continue;
        const int32_t k = at + step_cost[size_t(n)];
        if (k >= out.cost[size_t(n)]) continue;
        out.cost[size_t(n)] = k, out.came[size_t(n)] = c, out.way[size_t(n)] = int8_t(d);
        out.steps[size_t(n)] = out.steps[size_t(c)] + 1;
        buckets[size_t(k % (widest + 1))].push_back(n);
        waiting += 1;
      }
    }
  }
}

// The cheapest reached cell other than the search's start that meets the
// goal, or -1.
template <class GOAL>
int32_t T_KX_WARY_PILOT::cheapest(const WAYS& w, GOAL&& goal) const {
  int32_t best = -1;
  for (int32_t c = 0; c < KX_MAP_CELLS; ++c)
    if (c != w.from && w.cost[size_t(c)] != WARY_NEVER && (best < 0 || w.cost[size_t(c)] < w.cost[size_t(best)]) &&
        goal(c))
      best = c;
  return best;
}

// The buttons for the cheapest way to a goal cell, each taken at the first
// opening its way: the way's first turn (its first step where that is not
// the facing), or the facing while an opening that way comes before the
// turn; beside a true turn the next one too, where it cannot be taken early,
// lose to the first button on its cell or be undone on the cell after. At
// the way's end the direction wanted there (onward, -1 for none) counts as a
// turn. No buttons when the goal is not reached.
T_KX_WARY_PILOT::PRESS T_KX_WARY_PILOT::button_to(const T_KX_LEVEL& lv, int32_t goal, int32_t onward) const {
  if (goal < 0 || ways.cost[size_t(goal)] == WARY_NEVER || goal == seen.cell) return {};
  std::vector<int32_t> path{seen.cell};  // the player's cell, then the way's cells to the goal
  for (int32_t c = goal; c != seen.cell; c = ways.came[size_t(c)]) path.push_back(c);
  std::reverse(path.begin() + 1, path.end());
  // The way's turns: (direction, index of the cell it is taken on).
  std::vector<std::pair<int32_t, size_t>> turns;
  int32_t heading = seen.facing;
  for (size_t i = 1; i <= path.size(); ++i) {
    const int32_t d = i < path.size() ? ways.way[size_t(path[i])] : onward;
    if (!kx_is_direction(d) || d == heading) continue;
    turns.emplace_back(d, i - 1);
    heading = d;
  }
  auto opens_before = [&](int32_t d, size_t at) {
    for (size_t j = 0; j < at; ++j)
      if (step(lv, path[j], d) >= 0) return true;
    return false;
  };
  if (turns.empty()) return {seen.facing};
  const auto [first, first_at] = turns[0];
  if (opens_before(first, first_at)) return {seen.facing};
  PRESS out{first};
  if (turns.size() < 2) return out;
  const auto [second, second_at] = turns[1];
  if (opens_before(second, second_at)) return out;
  // On the second turn's cell the button handled last wins (up, down, left,
  // right); on the next cell the first one must not take the player away.
  const int32_t order[4] = {0, 1, 3, 2};
  if (order[first] > order[second] && step(lv, path[second_at], first) >= 0) return out;
  const size_t third_at = turns.size() > 2 ? turns[2].second : path.size() - 1;
  if (second_at < third_at && step(lv, path[second_at + 1], first) >= 0 &&
      !(second_at + 1 == third_at && turns.size() > 2 && turns[2].first == first))
    return out;
  out.second = second;
  return out;
}

// The first direction of the cheapest way on from a pellet to the next one,
// or -1.
int32_t T_KX_WARY_PILOT::onward_from(const T_KX_LEVEL& lv, int32_t pellet) {
  search(lv, pellet, beyond);
  int32_t c = cheapest(beyond, [&](int32_t n) { return (seen.cells[size_t(n)].flags & KX_CELL_PELLET) != 0; });
  if (c < 0) return -1;
  while (beyond.came[size_t(c)] != pellet) c = beyond.came[size_t(c)];
  return beyond.way[size_t(c)];
}

// Cells from a lane's wall outward while the line stays open: k is 1 on the
// cell next to the wall; 0 off the lane.
int32_t T_KX_WARY_PILOT::lane_reach(int32_t c) const {
  if (lane.lair < 0) return 0;
  int32_t at = lane.wall;
  for (int32_t k = 1; k <= fire_far; ++k) {
    at = kx_test_neighbour(at, lane.out);
    if (seen.cells[size_t(at)].flags & WARY_LINE_STOP) return 0;
    if (at == c) return k;
  }
  return 0;
}

// The open cells that see a cell along a straight line within the cyborgs'
// sight.
int32_t T_KX_WARY_PILOT::exposure(int32_t c) const {
  int32_t n = 0;
  for (int32_t d = 0; d < 4; ++d) {
    int32_t at = c;
    for (int32_t k = 1; k <= cyborg_sight; ++k) {
      at = kx_test_neighbour(at, d);
      if (seen.cells[size_t(at)].flags & WARY_LINE_STOP) break;
      n += 1;
    }
  }
  return n;
}

// The attack's firing cell over every standing lair, or no lane.
T_KX_WARY_PILOT::LANE T_KX_WARY_PILOT::pick_lane() const {
  LANE best;
  int64_t best_score = INT64_MAX;
  for (int32_t i = 0; i < int32_t(seen.lairs.size()); ++i) {
    const T_KX_LAIR& l = seen.lairs[size_t(i)];
    if (l.life <= 0) continue;
    for (int32_t x = l.left; x <= l.right; ++x)
      for (int32_t y = l.top; y <= l.bottom; ++y) {
        const int32_t wall = kx_test_cell(x, y);
        if (!(seen.cells[size_t(wall)].flags & KX_CELL_LAIR_WALL)) continue;
        for (int32_t d = 0; d < 4; ++d) {
          if (d == l.direction) continue;  // the mouth side
          int32_t c = wall;
          for (int32_t k = 1; k <= fire_far; ++k) {
            c = kx_test_neighbour(c, d);
            if (kx_test_in_lair(l, kx_test_cell_x(c), kx_test_cell_y(c)) ||
                (seen.cells[size_t(c)].flags & WARY_LINE_STOP))
              break;
            if (k < fire_near || ways.cost[size_t(c)] == WARY_NEVER || passed[size_t(c)] > seen.tick) continue;
            const int64_t score = int64_t(ways.cost[size_t(c)]) + int64_t(exposure_weight) * exposure(c);
            if (score < best_score) best_score = score, best = LANE{i, wall, d, c};
          }
        }
      }
  }
  return best;
}

T_KX_INPUT T_KX_WARY_PILOT::decide(const T_KX_LEVEL& lv) {
  T_KX_INPUT out;
  price(lv);
  search(lv, seen.cell, ways);
  auto hold = [&](PRESS press, bool fire) {
    // A slip of the hand: a quarter turn from the chosen direction instead.
    if (kx_is_direction(press.first) && draw(uint32_t(slip_one_in)) == 0)
      press = {press.first <= KX_DOWN ? KX_RIGHT + int32_t(draw(2)) : KX_UP + int32_t(draw(2))};
    out = T_KX_INPUT{};
    if (kx_is_direction(press.first)) kx_pilot_press(out, press.first);
    if (kx_is_direction(press.second)) kx_pilot_press(out, press.second);
    out.fire = fire ? 1 : 0;
    return out;
  };
  const bool was_fired_at_ending = fired_at_ending;
  fired_at_ending = false;

  // 1. Danger: life lost over the last pictures.
  while (!lives.empty() && lives.front().first < seen.tick - hurt_ticks) lives.pop_front();
  int32_t most = seen.life;
  for (const auto& [t, life] : lives) most = std::max(most, life);
  if (int64_t(most - seen.life) * 100 > int64_t(hurt_percent) * seen.max_life) {
    back_goal = -1;
    const int32_t safe = cheapest(ways, [&](int32_t c) { return foe_steps[size_t(c)] >= safe_steps; });
    return hold(button_to(lv, safe, -1), false);
  }
  // 2. A cyborg faced within aim.
  if (kx_is_direction(seen.facing) && seen.can_fire) {
    int32_t c = seen.cell;
    for (int32_t k = 1; k <= cyborg_aim; ++k) {
      c = kx_test_neighbour(c, seen.facing);
      if (seen.cells[size_t(c)].flags & WARY_LINE_STOP) break;
      for (const MOVER& m : seen.cyborgs)
        if (m.cell == c) return hold({seen.facing}, true);
    }
  }
  // 3. Gathering.
  if (seen.energy > gathered) gather_way = {};
  gathered = seen.energy;
  if (!gathering && int64_t(seen.energy) * 100 < int64_t(target_energy) * regather_percent) gathering = true;
  if (gathering && seen.energy >= target_energy) gathering = false;
  auto pellet = [&](int32_t c) { return (seen.cells[size_t(c)].flags & KX_CELL_PELLET) != 0; };
  if (gathering) {
    lane = LANE{};
    back_goal = -1;
    int32_t p = cheapest(ways, [&](int32_t c) { return pellet(c) && passed[size_t(c)] <= seen.tick; });
    if (p >= 0 && gather_way.stalled(ways.cost[size_t(p)], give_up_decisions)) {
      passed[size_t(p)] = seen.tick + pass_over_ticks, gather_way = {};
      p = cheapest(ways, [&](int32_t c) { return pellet(c) && passed[size_t(c)] <= seen.tick; });
    }
    if (p >= 0) return hold(button_to(lv, p, onward_from(lv, p)), false);
    if (seen.energy < seen.shot_energy) return hold({}, false);
  }
  // 4. Attack.
  if (lane.lair >= 0 && seen.lairs[size_t(lane.lair)].life <= 0) lane = LANE{}, back_goal = -1;
  if (lane.lair >= 0 && ways.cost[size_t(lane.post)] == WARY_NEVER) lane = LANE{}, back_goal = -1;
  if (lane.lair >= 0 && lane_reach(seen.cell)) post_way = {};
  if (lane.lair >= 0 && !lane_reach(seen.cell) && post_way.stalled(ways.cost[size_t(lane.post)], give_up_decisions))
    passed[size_t(lane.post)] = seen.tick + pass_over_ticks, lane = LANE{}, back_goal = -1;
  if (lane.lair < 0) lane = pick_lane(), post_way = {};
  if (lane.lair < 0) return hold(button_to(lv, cheapest(ways, pellet), -1), false);
  if (back_goal >= 0) {
    const bool there = seen.cell == back_goal || (!lane_reach(seen.cell) && kx_test_apart(seen.cell, back_from) >= 3);
    if (there || ways.cost[size_t(back_goal)] == WARY_NEVER) back_goal = -1;
    else return hold(button_to(lv, back_goal, -1), false);
  }
  const int32_t k = lane_reach(seen.cell);
  if (was_fired_at_ending || (k > 0 && beast_steps[size_t(seen.cell)] <= beast_alarm)) {
    back_from = seen.cell;
    back_goal = cheapest(ways, [&](int32_t c) { return ways.steps[size_t(c)] >= back_off_steps && !lane_reach(c); });
    if (back_goal >= 0) return hold(button_to(lv, back_goal, -1), false);
  }
  if (k >= fire_near) {
    const T_KX_LAIR& l = seen.lairs[size_t(lane.lair)];
    fired_at_ending = int64_t(l.life) * 100 < int64_t(lair_ending_percent) * l.life_start;
    return hold({KX_REVERSE[lane.out]}, true);
  }
  return hold(button_to(lv, lane.post, KX_REVERSE[lane.out]), false);
}

void T_KX_WARY_PILOT::operator()(T_KX_WORLD& world, int64_t tick, T_KX_INPUT& in) {
  T_KXBOT_PLAYER* p = world.player;
  if (!p || p->life <= 0 || p->is_dead() || p->dying) return;
  if (tick >= next_decision) {
    if (seen.taken) held = decide(*world.level);
    take_picture(world, tick);
    next_decision = tick + think_least + int64_t(draw(uint32_t(think_most - think_least + 1)));
  }
  in = held;
}

T_KX_PILOT_RUN kx_wary_pilot_play(int32_t skill, int32_t level, int32_t seed, int64_t tick_limit) {
  return kx_pilot_play(skill, level, seed, tick_limit, T_KX_WARY_PILOT{seed});
}
