// A player for the headless runner that plays as the first level's message
// teaches: gather pellets until the energy bar is well filled, keep away from
// beasts, then fire at a lair wall from a straight lane and stay out of the
// lairblast's reach.
#pragma once
#include <cstdint>
#include <vector>

#include "games/mazeburst/core/kx_headless.h"

struct T_KX_AUTOPILOT {
  int32_t fire_energy = 2000;    // gathering ends here (the level's target when lower)
  int32_t resume_energy = 1200;  // below this the pilot gathers again
  int32_t beast_radius = 3;      // a beast this close (in steps) is fled from

  void operator()(T_KX_WORLD& world, int64_t tick, T_KX_INPUT& input);

 private:
  struct LANE_CELL {
    int32_t cell, lair, facing, reach;  // reach: steps from the cell to the wall
  };
  bool firing = false;
  int32_t last_cell = -1;
  int32_t plan = -1;  // direction chosen at last_cell
  std::vector<LANE_CELL> lanes;
  std::vector<int32_t> beast_dist;
  void find_lanes(const T_KX_LEVEL& lv);
  void measure_beasts(T_KX_WORLD& world);
  int32_t route_to(const T_KX_LEVEL& lv, int32_t from, bool pellets, bool& found) const;
  int32_t flee(const T_KX_LEVEL& lv, int32_t from) const;
};

// The cell a player's step from cell c in direction d lands on (a teleporter's
// partner for a teleporter), or -1; and the held button of a direction.
int32_t kx_pilot_step(const T_KX_LEVEL& lv, int32_t c, int32_t d);
void kx_pilot_press(T_KX_INPUT& in, int32_t d);

// One level played by the pilot from a new run's profile; the seed picks the
// run and the start (seed % 4). Each call is given a fresh pilot.
struct T_KX_PILOT_RUN {
  bool won = false;
  double seconds = 0.0;
};
T_KX_PILOT_RUN kx_pilot_play(int32_t skill, int32_t level, int32_t seed, int64_t tick_limit, T_KX_POLICY pilot);
T_KX_PILOT_RUN kx_autopilot_play(int32_t skill, int32_t level, int32_t seed, int64_t tick_limit);
