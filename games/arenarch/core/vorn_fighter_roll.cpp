// The stat roll of a new fighter, the placeholder fighter and the equipped
// weapon's copy.
#include <cstring>

#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_tables.h"
#include "runtime/rng.h"

// Fills in a fighter's stats and traits and keeps the equipped weapon in step with the owned one.
// roll_stats draws five raw values and balances them: a low sum earns trait gifts, a high one
// costs penalties. init_placeholder sets fixed values instead, and refresh_equipped_weapon copies
// the owned weapon at weapon_index, so it is needed again whenever that weapon changes.
void T_VORN_FIGHTER::roll_stats(int32_t tier_str, int32_t tier_con, int32_t tier_agi, int32_t tier_end,
                                int32_t tier_luck) {
  static const int32_t lo[3] = {5, 8, 12};
  static const int32_t hi[3] = {8, 12, 15};
  const int32_t tiers[VORN_STAT_COUNT] = {tier_str, tier_con, tier_agi, tier_end, tier_luck};
  int32_t raw[VORN_STAT_COUNT];
  int32_t sum = 0;
  for (int32_t i = 0; i < VORN_STAT_COUNT; ++i) {
    const int32_t t = tiers[i] < 0 ? 0 : tiers[i] > 2 ? 2 : tiers[i];
    raw[i] = rng_range(lo[t], hi[t]);
    sum += raw[i];
  }
  // Sums within 3 of 50 change no trait. A sum of 40 gives -10, then -7, and so 1 + 7 / 5 = 2
  // gifts; the extremes of 25 and 75 give 5.
  int32_t s = sum - 50;
  if (s < -3) s += 3;
  else if (s > 3) s -= 3;
  else s = 0;
  const bool gifts_due = s < 0;
  const int32_t n = s == 0 ? 0 : 1 + (s < 0 ? -s : s) / 5;
  std::memset(traits, 0, sizeof traits);
  int32_t gifts = 0;
  int32_t penalties = 0;
  for (int32_t i = 0; i < n; ++i) {
    int32_t& t = traits[rng_range(0, VORN_TRAIT_COUNT - 1)];
    if (gifts_due) {
      // A gift that lands on a trait already at 2 is lost but still counted.
      if (t < 2) ++t;
      ++gifts;
    } else {
      if (t > -2) --t;
      ++penalties;
    }
  }
  for (int32_t i = 0; i < 2; ++i) {
    // Twice, with a chance of 1 in 6, a gift is paired with a penalty. Both may hit the same trait
    // and cancel out.
    if (rng_range(0, 5) != 0 || gifts >= 5 || penalties >= 5) continue;
    int32_t& up = traits[rng_range(0, VORN_TRAIT_COUNT - 1)];
    if (up < 2) ++up;
    int32_t& down = traits[rng_range(0, VORN_TRAIT_COUNT - 1)];
    if (down > -2) --down;
    ++gifts;
    ++penalties;
  }
  // Raw values of 5 to 15 become 100 to 300; a raw 10 gives 200, the stat at which vorn_stat_roll
  // neither helps nor hurts.
  for (int32_t i = 0; i < VORN_STAT_COUNT; ++i) stats[i] = raw[i] * 20;
}

void T_VORN_FIGHTER::init_placeholder() {
  stats[VORN_STR] = stats[VORN_CON] = stats[VORN_AGI] = stats[VORN_END] = 100;
  stats[VORN_LUCK] = 300;
  std::memset(traits, 0, sizeof traits);
  for (int32_t t : {VORN_TRAIT_SMITHING, VORN_TRAIT_MERCANTILE, VORN_TRAIT_PERSONALITY, VORN_TRAIT_INTUITION})
    traits[t] = 2;
  for (int32_t t : {VORN_TRAIT_BLADES, VORN_TRAIT_AXES, VORN_TRAIT_BLUNTS, VORN_TRAIT_STAVES}) traits[t] = -2;
  std::memset(name, 0, sizeof name);
  std::strncpy(name, "Y U NO ROLL FIRST??", sizeof name - 1);
}

T_VORN_FIGHTER& T_VORN_FIGHTER::refresh_equipped_weapon() {
  const std::vector<T_VORN_WEAPON>& owned = vorn().holdings.weapons;
  if (weapon_index < 0 || size_t(weapon_index) >= owned.size()) {
    // Without a valid index only the flag is cleared; the old weapon copy stays in place.
    two_handed = 0;
    return *this;
  }
  weapon = owned[size_t(weapon_index)];
  const int32_t t = weapon.type;
  two_handed = (t >= 0 && t < VORN_WEAPON_TYPE_COUNT) ? VORN_WEAPON_TYPES[t].two_handed : 0;
  return *this;
}
