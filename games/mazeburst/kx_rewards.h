// What a won level pays.
#pragma once
#include "games/mazeburst/core/kx_level.h"

// Which of the level's eight rewards were earned: the three challenges, the
// weapon always, and the upgrades by the player's beast kills k against the
// cyborgs' c, none of them without a kill (4: k > 0; 5: k >= c / 2;
// 6: k >= 2c; 7: c = 0).
void kx_rewards_earned(const T_KX_LEVEL& level, bool earned[KX_REWARDS]);
