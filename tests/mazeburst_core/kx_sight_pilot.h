// A second, simpler player for the headless runner: gather pellets by the
// shortest way, then fire at a lair wall in sight along a row or column and
// back off along that lane when a beast comes close or a hit lands.
#pragma once
#include <cstdint>
#include <vector>

#include "games/mazeburst/core/kx_headless.h"
#include "kx_autopilot.h"

struct T_KX_SIGHT_PILOT {
  int32_t attack_energy = 1600;            // gathering ends here (the level's target when lower)
  int32_t gather_energy = 600;             // below this the pilot gathers again
  int32_t sight_near = 2, sight_far = 10;  // lair wall distances of a firing cell
  int32_t alarm_steps = 3;                 // a beast this close (in steps) sets off a retreat
  int32_t retreat_cells = 6;               // cells backed off along the lane
  int32_t aim_cells = 4;                   // a beast this far ahead is shot

  void operator()(T_KX_WORLD& world, int64_t tick, T_KX_INPUT& input);

 private:
  struct SIGHT {
    int16_t lair = -1, reach = 0;  // the first lair wall along a clear line
  };
  std::vector<SIGHT> sight;         // cell * 4 + direction
  std::vector<uint8_t> sight_keys;  // the cells' sight keys the table was built from
  std::vector<uint8_t> hostile;     // cells holding a beast or cyborg
  bool attacking = false;
  int32_t lane_lair = -1, lane_facing = -1;  // the lane last fired from
  int32_t post = -1, post_reach = 0;         // its firing cell, held while firing
  int32_t retreat_left = 0;                  // cells still to back off
  int32_t last_cell = -1, last_life = -1;
  void build_sight(const T_KX_LEVEL& lv);
  void mark_hostiles(T_KX_WORLD& world);
  int32_t firing_facing(const T_KX_LEVEL& lv, int32_t cell, int32_t prefer) const;
  bool threat_near(const T_KX_LEVEL& lv, int32_t from) const;
  bool target_ahead(const T_KX_LEVEL& lv, int32_t from, int32_t d) const;
};

T_KX_PILOT_RUN kx_sight_pilot_play(int32_t skill, int32_t level, int32_t seed, int64_t tick_limit);
