// A third player for the headless runner, which acts on the picture the
// screen showed 0.3 s before: it gathers to the level's energy target, fires
// from a lane, keeps out of cyborgs' lines and flees beasts.
#pragma once
#include <cstdint>
#include <vector>

#include "games/mazeburst/core/kx_headless.h"
#include "kx_autopilot.h"
#include "kx_pilot_picture.h"

struct T_KX_DELAY_PILOT {
  int32_t picture_ticks = 36;            // 0.3 s between pictures, and the delay
  int32_t cyborg_sight = 15;             // a cyborg's open line, in cells
  int32_t beast_alarm = 3;               // a beast this close (in steps) is fled from
  int32_t beast_aim = 5;                 // a beast this far ahead is shot
  int32_t lane_near = 5, lane_far = 12;  // wall distances of a lane's first cell
  int32_t blast_clear = 3;               // nearest wall distance after the next 0.3 s

  void operator()(T_KX_WORLD& world, int64_t tick, T_KX_INPUT& input);

 private:
  using MOVER = T_KX_SEEN_MOVER;
  struct PICTURE {
    bool taken = false;
    std::vector<T_KX_CELL> cells;
    std::vector<T_KX_LAIR> lairs;
    std::vector<MOVER> beasts, cyborgs;
    int32_t cell = -1, facing = -1, energy = 0, target = 0;
    bool can_fire = false;
  };
  PICTURE seen;           // the picture decisions are made from
  T_KX_INPUT held;        // the buttons of the last decision
  int32_t held_way = -1;  // its direction
  int32_t pace = 1;       // cells it covers between two pictures
  int32_t reach = 1;      // most cells it ever covered between two
  int32_t moved_cells = 0, moving_pictures = 0;
  bool full = false;                 // gathered to the target, not yet below half
  bool backing = false;              // backing off along a lane
  std::vector<int16_t> beast_steps;  // steps to the nearest beast
  std::vector<int8_t> cyborg_way;    // direction to a cyborg in open line, or -1
  std::vector<int16_t> lane_reach;   // cell * 4 + direction: cells to a standing lair's wall, or 0

  void take_picture(const T_KX_WORLD& world);
  T_KX_INPUT decide(const T_KX_LEVEL& lv);
  int32_t step(const T_KX_LEVEL& lv, int32_t c, int32_t d) const;
  void measure(const T_KX_LEVEL& lv);
  int32_t lane_way(int32_t c, int32_t prefer) const;
};

T_KX_PILOT_RUN kx_delay_pilot_play(int32_t skill, int32_t level, int32_t seed, int64_t tick_limit);
