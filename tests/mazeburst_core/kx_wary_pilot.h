// A fourth player for the headless runner, kept out of every choice of
// layout so that it can judge them: a newcomer's hands that decide every
// 0.3-0.6 s from the picture of the decision before, and find their ways by
// a cost that keeps clear of cyborgs' lines and of beasts.
#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "games/mazeburst/core/kx_headless.h"
#include "kx_autopilot.h"
#include "kx_pilot_picture.h"

struct T_KX_WARY_PILOT {
  explicit T_KX_WARY_PILOT(int32_t run_seed);

  int32_t think_least = 36, think_most = 72;    // ticks between two decisions
  int32_t slip_one_in = 20;                     // decisions per slip of the hand
  int32_t target_energy = 2000;                 // gathered to before the attack
  int32_t regather_percent = 40;                // of it: below, it gathers again
  int32_t cyborg_sight = 10, cyborg_cost = 4;   // a cyborg's open line, and its cost
  int32_t beast_reach = 2, beast_cost = 3;      // steps near a beast, and their cost
  int32_t fire_near = 4, fire_far = 10;         // wall distances of a firing cell
  int32_t exposure_weight = 2;                  // per open cell that sees a firing cell
  int32_t lair_ending_percent = 15;             // of a lair's full life: it backs off
  int32_t beast_alarm = 3;                      // a beast this close (steps) on the lane
  int32_t back_off_steps = 3;                   // least steps of a back-off
  int32_t hurt_percent = 15, hurt_ticks = 240;  // life lost within that: retreat
  int32_t safe_steps = 8;                       // a retreat's distance from every foe
  int32_t cyborg_aim = 6;                       // a faced cyborg this close is shot
  int32_t give_up_decisions = 6;                // decisions without coming nearer a goal: it is passed over
  int32_t pass_over_ticks = 1200;               // for this long

  void operator()(T_KX_WORLD& world, int64_t tick, T_KX_INPUT& input);

 private:
  using MOVER = T_KX_SEEN_MOVER;
  struct LANE {
    int32_t lair = -1, wall = -1, out = -1;  // the wall cell and the way out of it
    int32_t post = -1;                       // the firing cell
  };
  struct PRESS {
    int32_t first = -1, second = -1;  // directions held
  };
  // The cost of a way to a goal over decisions: stalled once it has not
  // fallen below its least at so many decisions in a row.
  struct PROGRESS {
    int32_t least = INT32_MAX, idle = 0;
    bool stalled(int32_t cost, int32_t decisions) {
      if (cost < least) least = cost, idle = 0;
      else idle += 1;
      return idle >= decisions;
    }
  };
  struct PICTURE {
    bool taken = false;
    int64_t tick = 0;
    std::vector<T_KX_CELL> cells;
    std::vector<T_KX_LAIR> lairs;
    std::vector<MOVER> beasts, cyborgs;
    int32_t cell = -1, facing = -1, life = 0, max_life = 0, armour = 0, energy = 0;
    int32_t shot_energy = 0;
    bool can_fire = false;
  };
  uint32_t seed = 0, draws = 0;  // its own random stream
  int64_t next_decision = 0;
  PICTURE seen;                                   // the picture decisions are made from
  std::deque<std::pair<int64_t, int32_t>> lives;  // (tick, life) of recent pictures
  T_KX_INPUT held;                                // the buttons of the last decision
  bool gathering = true;
  int32_t gathered = 0;                         // the energy at the decision before
  PROGRESS gather_way, post_way;                // towards pellets since one was gathered, and to the firing cell
  std::vector<int64_t> passed;                  // the tick until which a goal cell is passed over
  LANE lane;                                    // the attack's choice
  bool fired_at_ending = false;                 // fired at a lair under its ending share
  int32_t back_goal = -1, back_from = -1;       // a back-off's goal and start
  std::vector<uint8_t> step_cost;               // the cost of stepping into each cell
  std::vector<int16_t> beast_steps, foe_steps;  // steps to the nearest beast, beast or cyborg
  struct WAYS {
    int32_t from = -1;
    std::vector<int32_t> cost, came, steps;  // cheapest ways from a cell
    std::vector<int8_t> way;                 // the direction of each way's last step
  };
  WAYS ways;    // from the player's cell
  WAYS beyond;  // from the pellet headed for

  uint32_t draw(uint32_t n);
  void take_picture(const T_KX_WORLD& world, int64_t tick);
  T_KX_INPUT decide(const T_KX_LEVEL& lv);
  int32_t step(const T_KX_LEVEL& lv, int32_t c, int32_t d) const;
  void price(const T_KX_LEVEL& lv);
  void search(const T_KX_LEVEL& lv, int32_t from, WAYS& out) const;
  template <class GOAL>
  int32_t cheapest(const WAYS& w, GOAL&& goal) const;
  PRESS button_to(const T_KX_LEVEL& lv, int32_t goal, int32_t onward) const;
  int32_t onward_from(const T_KX_LEVEL& lv, int32_t pellet);
  int32_t lane_reach(int32_t c) const;
  int32_t exposure(int32_t c) const;
  LANE pick_lane() const;
};

T_KX_PILOT_RUN kx_wary_pilot_play(int32_t skill, int32_t level, int32_t seed, int64_t tick_limit);
