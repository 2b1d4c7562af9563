// The defence roll and its effect on the time gauge.
#include <algorithm>

#include "games/arenarch/core/vorn_combat_exchange.h"
#include "games/arenarch/core/vorn_tables.h"
#include "runtime/rng.h"

// The gauge change comes first and stays even if the defence fails. The roll follows, and then
// what a successful block or parry brings about.
bool vorn_roll_defence(T_VORN_TURN* turn) {
  T_VORN_BATTLE& battle = vorn().battle;
  T_VORN_EXCHANGE_REPORT& r = turn->report;
  T_VORN_FIGHTER& attacker = battle.roster[turn->actor];
  T_VORN_FIGHTER& defender = battle.roster[turn->target];
  const int32_t defence = r.defence;

  switch (defence) {
    case VORN_DEFENCE_STAND_FAST:
      defender.gauge = std::min(defender.gauge + defender.gauge_length / 2.0f, defender.gauge_length);
      break;
    // Dodge and Roll have no lower limit, so the gauge can go below 0.
    case VORN_DEFENCE_DODGE: defender.gauge -= defender.gauge_length / 10.0f; break;
    case VORN_DEFENCE_ROLL: defender.gauge -= defender.gauge_length / 2.0f; break;
    default: break;
  }

  // The low end favours the defender, so a high governing stat makes it easier to stay within the
  // base chance.
  const int32_t roll = vorn_stat_roll(vorn_defence_stat(defender, defence), 100, VORN_ROLL_LOW);
  bool held = roll <= vorn_defence_base_chance(defender, defence);
  const bool diamond = attacker.weapon.material == VORN_MAT_DIAMOND;
  if (held && defence == VORN_DEFENCE_SHIELD_BLOCK) {
    const int32_t durability = VORN_SHIELDS[std::clamp(defender.shield, 0, VORN_SHIELD_COUNT - 1)].durability;
    // A blocked blow still tests the shield, and a diamond weapon breaks it whatever the draw. A
    // broken shield turns the success into a failure, so the blow lands.
    if (rng_range(1, 100) > durability || diamond) {
      held = false;
      defender.shield = 0;
      defender.shield_broken = 1;
      defender.compute_turn_delay();
      r.shield_broke = 1;
    }
  } else if (held && defence == VORN_DEFENCE_WEAPON_BLOCK) {
    const bool sturdy =
        defender.weapon.material == VORN_MAT_DIAMOND || vorn_weapon_has(defender.weapon, VORN_ENH_BLOCKING);
    // Diamond against a weapon that is not sturdy damages it without a draw. Otherwise the wear
    // rate counts in thousandths, so 15 is 1.5 percent. The block holds either way.
    const bool damaged = (diamond && !sturdy) || rng_range(1, 1000) <= defender.weapon.wear_rate;
    if (damaged) {
      if (vorn_weapon_has(defender.weapon, VORN_ENH_INFINITY)) {
        r.infinity_spared = 1;
      } else {
        vorn_wear_weapon(defender.weapon);
        r.weapon_damaged = 1;
      }
    }
  } else if (held && defence == VORN_DEFENCE_PARRY) {
    // Every gauge in the standing order drops slightly before the defender's is filled, so one
    // that was also full ends just behind it. The reverse order could lower the defender's gauge
    // too. Attacker and defender then swap roles for the counter.
    for (int32_t i = 0; i < turn->standing; ++i) battle.roster[turn->order[i]].gauge -= 0.001f;
    defender.gauge = defender.gauge_length;
    turn->counter_target = turn->actor;
    turn->counter_actor = turn->target;
  }
  r.defence_held = held ? 1 : 0;
  r.defended = r.defence_held;
  return held;
}
