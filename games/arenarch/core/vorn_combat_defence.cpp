// The six defences: which are offered, their chances, the computer's choice.
#include <algorithm>
#include <cmath>

#include "games/arenarch/core/vorn_combat.h"
#include "games/arenarch/core/vorn_tables.h"

namespace {
// Indexed by the VORN_DEFENCE_ values, so the order must match that enum.
const int32_t GOVERNING_STAT[VORN_DEFENCE_COUNT] = {VORN_STR, VORN_STR, VORN_END, VORN_STR, VORN_AGI, VORN_AGI};

// Divides by 4 because one of the five stats is left out; left_out must therefore be in 0..4.
int32_t average_of_others(const T_VORN_FIGHTER& f, int32_t left_out) {
  int64_t sum = 0;
  for (int32_t s = 0; s < 5; ++s)
    if (s != left_out) sum += f.stats[s];
  return static_cast<int32_t>(sum / 4);
}
}  // namespace

int32_t vorn_defence_stat(const T_VORN_FIGHTER& fighter, int32_t defence) {
  return fighter.stats[GOVERNING_STAT[std::clamp(defence, 0, VORN_DEFENCE_COUNT - 1)]];
}

bool vorn_defence_offered(const T_VORN_FIGHTER& fighter, int32_t defence) {
  switch (defence) {
    // A two-handed grip rules out the shield even when one is carried.
    case VORN_DEFENCE_SHIELD_BLOCK: return fighter.shield > 0 && fighter.two_handed == 0;
    case VORN_DEFENCE_WEAPON_BLOCK: return fighter.weapon.condition > 0;
    default: return defence >= 0 && defence < VORN_DEFENCE_COUNT;
  }
}

// Does not ask whether the defence is offered; vorn_defence_shown_chance tests that first. A
// one-handed weapon block with Blocking 2 and an applied blocking enhancer at Technician 1 gives
// 10 + 20 + 25 = 55.
int32_t vorn_defence_base_chance(const T_VORN_FIGHTER& fighter, int32_t defence) {
  const int32_t blocking = fighter.traits[VORN_TRAIT_BLOCKING];
  switch (defence) {
    case VORN_DEFENCE_SHIELD_BLOCK:
      return 5 * blocking + VORN_SHIELDS[std::clamp(fighter.shield, 0, VORN_SHIELD_COUNT - 1)].rating;
    case VORN_DEFENCE_WEAPON_BLOCK: {
      int32_t c = 5 * blocking + (fighter.two_handed != 0 ? 40 : 20);
      if (vorn_weapon_has(fighter.weapon, VORN_ENH_BLOCKING)) c += 5 * fighter.traits[VORN_TRAIT_TECHNICIAN] + 20;
      return c;
    }
    case VORN_DEFENCE_STAND_FAST: return 10;
    case VORN_DEFENCE_PARRY: return 10;
    case VORN_DEFENCE_DODGE: return 20;
    case VORN_DEFENCE_ROLL: return 40;
    default: return 0;
  }
}

int32_t vorn_defence_shown_chance(const T_VORN_FIGHTER& fighter, int32_t defence) {
  if (!vorn_defence_offered(fighter, defence)) return 0;
  const float c = static_cast<float>(std::clamp(vorn_defence_base_chance(fighter, defence), 0, 100));
  const float s = static_cast<float>(vorn_defence_stat(fighter, defence));
  // The exponent is 1 at stat 200, where the base chance is shown unchanged. A base of 20 at stat
  // 800 has exponent 2 and shows 36. Stats below -400 turn the exponent negative and the result
  // falls to 0 or less.
  const float shown = 100.0f * (1.0f - std::pow(1.0f - c / 100.0f, (s + 400.0f) / 600.0f));
  // Written as a negated test so that a NaN also gives 0.
  if (!(shown > 0.0f)) return 0;
  return std::min(99, static_cast<int32_t>(std::min(shown, 99.0f)));
}

int32_t vorn_computer_defence(const T_VORN_FIGHTER& attacker, const T_VORN_FIGHTER& defender, int32_t move) {
  const int32_t c = VORN_MOVES[std::clamp(move, 0, VORN_MOVE_COUNT - 1)].defence_class;
  // The gauge as a whole percentage, or 0 when its length is not positive, which avoids a division
  // by zero.
  const int32_t g =
      defender.gauge_length > 0.0f ? static_cast<int32_t>(defender.gauge * 100.0f / defender.gauge_length) : 0;
  // Only defenders of rank 2 and up heed a diamond weapon, which in vorn_roll_defence breaks any
  // shield that blocks it and damages most blocking weapons.
  const bool diamond_threat = defender.rank >= 2 && attacker.weapon.material == VORN_MAT_DIAMOND;
  const int32_t str = defender.stats[VORN_STR];
  const int32_t end = defender.stats[VORN_END];

  // Against class 2 a block is preferred, the shield first. With no block, or under a diamond
  // threat, the rules below do not match class 2 and the choice ends at Roll.
  if (c == 2) {
    int32_t choice = -1;
    if (defender.two_handed == 0 && defender.shield > 0) choice = VORN_DEFENCE_SHIELD_BLOCK;
    else if (vorn_weapon_has(defender.weapon, VORN_ENH_BLOCKING) && defender.weapon.condition > 0)
      choice = VORN_DEFENCE_WEAPON_BLOCK;
    if (!diamond_threat && choice >= 0) return choice;
  }
  bool skip_rule3 = false;
  // A gauge above 80 percent and strength above the average of the other stats favour a weapon
  // block against class 0.
  if (g > 80 && c == 0 && str > average_of_others(defender, VORN_STR) && defender.weapon.condition > 0) {
    if (!diamond_threat) return VORN_DEFENCE_WEAPON_BLOCK;
    skip_rule3 = true;
  }
  // With the gauge under 20 percent, strength or endurance must beat the average of the others.
  // The larger of the two then picks Parry or Stand Fast, a tie going to Stand Fast.
  if (!skip_rule3 && g < 20 && c <= 1) {
    if (str > average_of_others(defender, VORN_STR) || end > average_of_others(defender, VORN_END))
      return str > end ? VORN_DEFENCE_PARRY : VORN_DEFENCE_STAND_FAST;
  }
  return c == 2 ? VORN_DEFENCE_ROLL : VORN_DEFENCE_DODGE;
}
