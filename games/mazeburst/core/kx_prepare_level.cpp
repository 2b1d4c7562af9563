// Level preparation: the next level, or the saved one when resuming, with
// its route worker and its rewards.
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_route.h"

void T_KX_GAME::prepare_level() {
  // A save taken before the first level has nothing to resume: it starts
  // the run's first level instead.
  if (resume && (profile.level < 1 || profile.cycle_pos < 0 || profile.cycle_pos >= KX_CYCLE_LENGTH)) resume = 0;
  if (!resume) advance_level();
  level.lair_armour = profile.level * 5 + 95;
  const int32_t pos = profile.cycle_pos;
  level.load(profile.level, profile.layout[pos], profile.theme[pos], profile.cyborgs[pos], profile.level_seed);
  kx_route_start(level);
  if (!resume) roll_rewards();
  resume = 0;
}
