// The level-preparation steps that need no level build: advancing the
// level and rolling its rewards, challenges and targets.
#include <algorithm>

#include "games/mazeburst/core/kx_challenges.h"
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_item_generate.h"
#include "games/mazeburst/core/kx_item_tables.h"
#include "runtime/rng.h"

namespace {

// Moves the profile on to its next level and rolls what that level offers: rewards, challenges and
// targets. Advancing raises the level and stirs the seeds, and at the end of a cycle it shuffles
// the tables of layouts, themes and cyborgs. Rolling then reads the profile's level along with the
// level record's lairs, so the lairs must be in place before the beast target is worked out.
// Random draws drive both.
void swap_entries(int32_t (&table)[KX_CYCLE_LENGTH], int32_t hi) {
  int32_t a = rng_range(0, hi);
  int32_t b = rng_range(0, hi);
  std::swap(table[a], table[b]);
}

// 0 gear, 1 weapon, 2 special for rewards 0-2, by the arrangement drawn.
constexpr int32_t ARRANGEMENTS[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};

T_KX_ITEM main_reward(int32_t what, int32_t budget) {
  switch (what) {
    case 0: return kx_generate_gear(budget, false);
    case 1: return kx_generate_weapon(budget, false);
    default: return kx_draw_reward_special(budget);
  }
}

// Draws until a challenge is open at this level and differs from unlike; passing -1 excludes
// nothing. The range must hold at least one challenge that qualifies, or the loop does not end.
int32_t draw_challenge(int32_t lo, int32_t hi, int32_t level, int32_t unlike) {
  for (;;) {
    int32_t c = rng_range(lo, hi);
    if (std::max(level, 1) < KX_CHALLENGE_TABLE[c].min_level || c == unlike) continue;
    return c;
  }
}

}  // namespace

void T_KX_GAME::advance_level() {
  T_KX_PROFILE& p = profile;
  p.level = std::min(p.level + 1, KX_LEVEL_MAX);
  // Counts on even when the level is already at its maximum, so the cycles keep turning.
  p.cycle_pos += 1;
  p.highest_level = std::max(p.highest_level, p.level);
  p.seed_a = kx_seed_add(p.seed_a, rng_range(0, 100000));
  p.level_seed = kx_seed_add(p.level_seed, rng_range(0, 100000));
  if (p.cycle_pos >= KX_CYCLE_LENGTH) {
    p.cycle_pos = 0;
    // Swapping only reorders the entries, so none is lost or duplicated by the shuffle.
    for (int i = 0; i < 1000; ++i) {
      swap_entries(p.layout, KX_CYCLE_LENGTH - 2);  // the 20th layout stays last
      swap_entries(p.theme, KX_CYCLE_LENGTH - 1);
      swap_entries(p.cyborgs, KX_CYCLE_LENGTH - 1);
    }
  }
}

void T_KX_GAME::roll_rewards() {
  const int32_t lv = profile.level;
  std::array<T_KX_ITEM, KX_REWARDS>& r = level.rewards;

  const int32_t* order = ARRANGEMENTS[rng_range(0, 5)];
  // One each of gear, weapon and special, with the first reward built on five extra levels: at
  // level 12 the budgets are 17, 12 and 12.
  for (int32_t i = 0; i < 3; ++i) r[size_t(i)] = main_reward(order[i], i == 0 ? lv + 5 : lv);

  // Replaces the first reward on even levels from 10 until the recycler is unlocked. It comes
  // after the draws, which happen either way.
  if (lv >= 10 && lv % 2 == 0 && !profile.recycler_unlocked) r[0].set(KX_CLASS_RECYCLER, 0, 0, 0);

  // One challenge from 0-5 and two different ones from 6-13.
  level.challenge_ids[0] = draw_challenge(0, 5, lv, -1);
  level.challenge_ids[1] = draw_challenge(6, 13, lv, -1);
  level.challenge_ids[2] = draw_challenge(6, 13, lv, level.challenge_ids[1]);

  // A weaker spare weapon: level 20 gives a budget of 10-15.
  r[3] = kx_generate_weapon(lv - rng_range(5, 10), false);
  for (int32_t i = 4; i < KX_REWARDS; ++i) {
    // Three times in four the upgrade is a valued one.
    if (rng_range(0, 3) != 0) r[size_t(i)] = kx_generate_valued_upgrade(lv);
    else r[size_t(i)] = kx_generate_plain_upgrade(profile.skill);
  }

  // Level 1 asks for 2000 and level 80 for 9900; from level 81 the cap of 9999 holds.
  level.energy_target = std::min((lv + 19) * 100, 9999);
  // A multiple of 5 from 50 to 85.
  level.accuracy_target = rng_range(10, 17) * 5;
  bool super_lair = false;
  for (int32_t i = 0; i < std::min(level.lair_count, KX_LAIRS); ++i)
    super_lair = super_lair || level.lairs[size_t(i)].super_lair;
  // Four lairs at level 20 give (4 + 4 + 2) * 5 = 50, or 75 with a super lair among them.
  level.beast_target = (level.lair_count + lv / 5 + 2) * 5 + (super_lair ? 25 : 0);

  // A player can own no weapon (unequipped and recycled, or a loaded file):
  // then one draw stands.
  bool marked[KX_WEAPON_KINDS] = {};
  bool any = false;
  // Marks each weapon kind the player owns, so that the target can be met with a weapon at hand.
  for (const T_KX_ITEM* item : inventory.items)
    if (item && item->item_class == KX_CLASS_WEAPON && item->kind >= 0 && item->kind < KX_WEAPON_KINDS)
      marked[item->kind] = any = true;
  int32_t kind = rng_range(0, KX_WEAPON_KINDS - 1);
  while (any && !marked[kind]) kind = rng_range(0, KX_WEAPON_KINDS - 1);
  level.weapon_target = kind;
}
