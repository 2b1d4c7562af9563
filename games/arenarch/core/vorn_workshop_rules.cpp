// Enhancing and repairing owned weapons.
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/core/vorn_workshop.h"
#include "runtime/rng.h"

namespace {

// Decides whether a weapon may be enhanced or repaired, and carries the work out. The check
// functions change nothing and return a message with an allowed flag; vorn_workshop_apply and
// vorn_workshop_repair rewrite one weapon and recompute its stats. The two _owned functions take
// indexes into the holdings of the shared vorn() state, reject those out of range, do the work,
// refresh the player's equipped weapon and use up the enhancer or the ingots.
constexpr int32_t MESSAGE_ENHANCED = 0, MESSAGE_AS_GOOD = 1, MESSAGE_WORSE = 2, MESSAGE_EXCEPTIONAL = 3;
constexpr int32_t CONDITION_BEST = VORN_CONDITION_COUNT - 1;

int32_t forged_condition(int32_t smithing) { return smithing + VORN_CONDITION_NORMAL; }

}  // namespace

T_VORN_WORKSHOP_CHECK vorn_workshop_enhance_check(const T_VORN_WEAPON& weapon) {
  if (weapon.enhanced) return {MESSAGE_ENHANCED, false};
  return {VORN_WORKSHOP_NO_MESSAGE, true};
}

int32_t vorn_workshop_repair_ingots(const T_VORN_WEAPON& weapon) {
  return VORN_WEAPON_TYPES[vorn_clamp_index(weapon.type, VORN_WEAPON_TYPE_COUNT)].repair_ingots;
}

// The tests run from the best condition downwards, so a weapon at the top gets its own message
// whatever the smithing. A false allowed flag without a message means too few ingots.
T_VORN_WORKSHOP_CHECK vorn_workshop_repair_check(const T_VORN_WEAPON& weapon, int32_t smithing, int32_t owned_ingots) {
  const int32_t c = weapon.condition;
  if (c >= CONDITION_BEST) return {MESSAGE_EXCEPTIONAL, false};
  if (c > forged_condition(smithing)) return {MESSAGE_WORSE, false};
  if (c == forged_condition(smithing)) return {MESSAGE_AS_GOOD, false};
  return {VORN_WORKSHOP_NO_MESSAGE, owned_ingots >= vorn_workshop_repair_ingots(weapon)};
}

void vorn_workshop_apply(T_VORN_WEAPON& weapon, const T_VORN_ENHANCER& enhancer) {
  static const int32_t days[3] = {1, 3, 7};
  if (enhancer.duration < 0 || enhancer.duration > VORN_DURATION_PERMANENT) return;
  int32_t type = enhancer.type;
  if (type == -1) type = rng_range(0, VORN_ENHANCER_TYPE_COUNT - 1);
  weapon.enhanced = 1;
  if (enhancer.duration == VORN_DURATION_PERMANENT) {
    weapon.permanent = 1;
  } else {
    weapon.permanent = 0;
    // Duration 1 gives 3 days. A permanent enhancement leaves days_left unwritten, so permanent
    // has to be read first.
    weapon.days_left = days[enhancer.duration];
  }
  weapon.enhancer = vorn_clamp_index(type, VORN_ENHANCER_TYPE_COUNT);
  weapon.recompute_stats();
}

void vorn_workshop_repair(T_VORN_WEAPON& weapon, int32_t smithing) {
  weapon.condition = vorn_clamp_index(forged_condition(smithing), VORN_CONDITION_COUNT);
  weapon.recompute_stats();
}

bool vorn_workshop_apply_owned(int32_t weapon_index, int32_t enhancer_index) {
  T_VORN_STATE& s = vorn();
  auto& weapons = s.holdings.weapons;
  auto& enhancers = s.holdings.enhancers;
  if (weapon_index < 0 || weapon_index >= int32_t(weapons.size())) return false;
  if (enhancer_index < 0 || enhancer_index >= int32_t(enhancers.size())) return false;
  vorn_workshop_apply(weapons[size_t(weapon_index)], enhancers[size_t(enhancer_index)]);
  s.player.refresh_equipped_weapon();
  // Erased only after use, since vorn_workshop_apply reads it by reference; later enhancers move
  // down one index.
  enhancers.erase(enhancers.begin() + enhancer_index);
  return true;
}

bool vorn_workshop_repair_owned(int32_t weapon_index) {
  T_VORN_STATE& s = vorn();
  auto& weapons = s.holdings.weapons;
  if (weapon_index < 0 || weapon_index >= int32_t(weapons.size())) return false;
  T_VORN_WEAPON& w = weapons[size_t(weapon_index)];
  const int32_t smithing = s.player.traits[VORN_TRAIT_SMITHING];
  const int32_t material = vorn_clamp_index(w.material, VORN_MATERIAL_COUNT);
  if (!vorn_workshop_repair_check(w, smithing, s.block.ingots[material]).allowed) return false;
  // The check compared this same cost with the ingots of this same clamped material, so the
  // payment is covered.
  s.block.ingots[material] -= vorn_workshop_repair_ingots(w);
  vorn_workshop_repair(w, smithing);
  s.player.refresh_equipped_weapon();
  return true;
}
