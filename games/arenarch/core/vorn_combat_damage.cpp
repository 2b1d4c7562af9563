// Damage of an undefended hit with its enhancer and material effects.
#include <algorithm>

#include "games/arenarch/core/vorn_combat_exchange.h"
#include "runtime/rng.h"

// The place is taken before the count drops: with five standing, the fighter gets place 5 and four
// remain. A second call for the same fighter would lower the count twice, so callers first test
// that the state is still VORN_STANDING.
void vorn_fall(T_VORN_FIGHTER& fighter, int32_t state, bool zero_hp) {
  T_VORN_BATTLE& battle = vorn().battle;
  fighter.state = state;
  if (zero_hp) fighter.hp = 0;
  fighter.place = battle.standing;
  --battle.standing;
}

void vorn_wear_weapon(T_VORN_WEAPON& weapon) {
  if (weapon.condition > 0) --weapon.condition;
  weapon.recompute_stats();
}

namespace {
// The high end of the roll favours the defender, so a high constitution lifts it above the chance
// and the status is resisted.
bool status_roll(const T_VORN_FIGHTER& defender, int64_t chance) {
  return vorn_stat_roll(defender.stats[VORN_CON], 100, VORN_ROLL_HIGH) <= chance;
}

// Only roster entry 0 feeds the totals in the game block. The attacker's own damage_dealt is added
// separately by the callers.
void add_damage_totals(int32_t attacker, int32_t defender, int32_t amount) {
  T_VORN_GAME_BLOCK& block = vorn().block;
  if (attacker == 0) vorn_add_total(block.damage_dealt, amount);
  if (defender == 0) vorn_add_total(block.damage_taken, amount);
}

// At most one status per exchange, the enhancer's before the material's.
void enhancer_status(T_VORN_FIGHTER& attacker, T_VORN_FIGHTER& defender, int32_t damage, T_VORN_EXCHANGE_REPORT& r) {
  // The weapon can carry an enhancer type that is not applied, so this flag decides before the
  // type is looked at.
  if (attacker.weapon.enhanced == 0) return;
  const int64_t tech = attacker.traits[VORN_TRAIT_TECHNICIAN];
  switch (attacker.weapon.enhancer) {
    case VORN_ENH_FIRE:
      // The chance is 40 at Technician 0 and rises by 10 with each level.
      if (status_roll(defender, (5 * tech + 20) * 2)) {
        // A fighter still burning has a tenth of the new hit added to the old burn: a burn of 6
        // and a hit of 45 give 10. The turns are drawn afresh, not added to those left.
        defender.burn_damage = defender.burn_turns > 0 ? defender.burn_damage + damage / 10 : damage / 10;
        defender.burn_turns = rng_range(3, 5);
        r.status = VORN_STATUS_BURNED;
      }
      break;
    case VORN_ENH_BLINDNESS:
      // A blinded defender is skipped before the roll, so blindness is neither extended nor
      // renewed while it lasts.
      if (defender.blind <= 0 && status_roll(defender, 5 * tech + 25)) {
        defender.blind = rng_range(3, 5);
        r.status = VORN_STATUS_BLINDED;
      }
      break;
    case VORN_ENH_POISON:
      if (status_roll(defender, (5 * tech + 30) * 2)) {
        defender.poison += rng_range(2, 5);
        r.status = VORN_STATUS_POISONED;
      }
      break;
    case VORN_ENH_WIND:
      if (status_roll(defender, 5 * tech + 25)) {
        // The reason is set only when no missed turn is pending, so an earlier reason survives
        // while the count goes on rising.
        if (defender.turns_to_miss <= 0) defender.miss_reason = 2;
        ++defender.turns_to_miss;
        r.misses_next_turn = 1;
      }
      break;
    case VORN_ENH_SOULS: {
      // The hit has not been taken off yet, so this is the HP before it, and no more than that can
      // be drained. A hit of 80 on 30 HP at Technician 1 gives back 6 * 30 * 2 / 100 = 3. No
      // status is set, so the material may still add one.
      const int64_t drained = std::min<int64_t>(damage, defender.hp);
      const int64_t regain = (tech + 5) * drained * 2 / 100;
      attacker.hp = static_cast<int32_t>(std::min<int64_t>(attacker.hp + regain, attacker.max_hp));
      break;
    }
    default: break;
  }
}

// These chances are fixed by the material and ignore Technician. The defender's constitution still
// counts, through status_roll.
void material_status(const T_VORN_FIGHTER& attacker, T_VORN_FIGHTER& defender, T_VORN_EXCHANGE_REPORT& r) {
  switch (attacker.weapon.material) {
    case VORN_MAT_COBALT:
      if (defender.blind <= 0 && status_roll(defender, 10)) {
        defender.blind = rng_range(3, 5);
        r.status = VORN_STATUS_BLINDED;
      }
      break;
    case VORN_MAT_IRADIUM:
      if (status_roll(defender, 25)) {
        defender.poison += rng_range(2, 5);
        r.status = VORN_STATUS_POISONED;
      }
      break;
    case VORN_MAT_CHRONOMITE:
      if (status_roll(defender, 20)) {
        defender.slowed += rng_range(1, 3);
        defender.compute_turn_delay();
        r.status = VORN_STATUS_SLOWED;
      }
      break;
    default: break;
  }
}

// Runs after the hit has been taken off. The defender's HP may already be below 1 while its state
// is still standing, because a fall by damage is settled later, in vorn_check_fall.
void enhancer_out(const T_VORN_FIGHTER& attacker, T_VORN_FIGHTER& defender, T_VORN_EXCHANGE_REPORT& r) {
  if (attacker.weapon.enhanced == 0 || defender.state != VORN_STANDING) return;
  const int64_t tech = attacker.traits[VORN_TRAIT_TECHNICIAN];
  const int64_t max_hp = std::max(defender.max_hp, 1);
  switch (attacker.weapon.enhancer) {
    case VORN_ENH_ICE:
      // No roll is made here; the share of HP left decides. At Technician 2 the limit is 35, so a
      // defender with 70 of 200 HP left is frozen and one with 72 is not.
      if (defender.hp > 0 && int64_t{defender.hp} * 100 / max_hp <= 5 * tech + 25) {
        vorn_fall(defender, VORN_FROZEN, true);
        r.enhancer_out = VORN_OUT_ICE;
      }
      break;
    case VORN_ENH_DEATH:
      if (status_roll(defender, tech + 4)) {
        vorn_fall(defender, VORN_DEAD, true);
        r.enhancer_out = VORN_OUT_DEATH;
      }
      break;
    case VORN_ENH_SLUMBER:
      if (defender.hp == defender.max_hp && status_roll(defender, (5 * tech + 15) * 2)) {
        vorn_fall(defender, VORN_KNOCKED_OUT, true);
        r.enhancer_out = VORN_OUT_SLUMBER;
      }
      break;
    default: break;
  }
}
}  // namespace

// Works in a fixed order: scale the damage, set a status, take off the HP, then try the effects
// that put the defender out at once. The damage itself fells nobody here; vorn_check_fall does
// that.
void vorn_apply_damage(T_VORN_TURN* turn) {
  T_VORN_BATTLE& battle = vorn().battle;
  T_VORN_EXCHANGE_REPORT& r = turn->report;
  T_VORN_FIGHTER& attacker = battle.roster[turn->actor];
  T_VORN_FIGHTER& defender = battle.roster[turn->target];
  int64_t damage = turn->attack_damage;

  // Doubling comes before the endurance scaling. Technician 2 gives 30 in 100, and the draw is
  // made only when the enhancer is applied.
  if (vorn_weapon_has(attacker.weapon, VORN_ENH_LIGHTNING) &&
      rng_range(1, 100) <= 5 * attacker.traits[VORN_TRAIT_TECHNICIAN] + 20)
    damage *= 2;
  // Endurance 200 is neutral: 50 damage stays 50 there, becomes 40 at 300 and 100 at 0. The floor
  // of 1 keeps the divisor positive for very low stats.
  damage = damage * 400 / std::max<int64_t>(int64_t{defender.stats[VORN_END]} + 200, 1);
  // The cap at half the i32 range leaves room for taking the damage off HP.
  const int32_t dmg = static_cast<int32_t>(std::clamp<int64_t>(damage, 0, INT32_MAX / 2));

  // Must come before the HP is lowered, since the Souls drain is limited by what the defender had
  // before the hit.
  enhancer_status(attacker, defender, dmg, r);
  if (r.status == VORN_STATUS_NONE) material_status(attacker, defender, r);
  r.status_set = r.status != VORN_STATUS_NONE ? 1 : 0;

  defender.hp -= dmg;
  // The totals take the whole hit, even the part beyond the defender's remaining HP.
  vorn_add_total(attacker.damage_dealt, dmg);
  add_damage_totals(turn->actor, turn->target, dmg);
  r.damage = dmg;

  enhancer_out(attacker, defender, r);
  // Ashes need a defender with HP left whom the enhancer has not already put out; this also keeps
  // vorn_fall from running twice. A high luck of the attacker pulls the roll down toward the 5.
  if (defender.state == VORN_STANDING && defender.hp > 0 && attacker.weapon.material == VORN_MAT_WHITE &&
      vorn_stat_roll(attacker.stats[VORN_LUCK], 100, VORN_ROLL_LOW) <= 5) {
    vorn_fall(defender, VORN_ASHES, true);
    r.incinerated = 1;
  }
  // Wear is counted in ten-thousandths, so a rate of 150 is 1.5 percent. The weapon is only marked
  // here and keeps its stats for the rest of this function.
  if (!vorn_weapon_has(attacker.weapon, VORN_ENH_INFINITY) && rng_range(1, 10000) <= attacker.weapon.wear_rate)
    turn->wear_queued = 1;
}

void vorn_apply_move_effects(T_VORN_TURN* turn) {
  T_VORN_BATTLE& battle = vorn().battle;
  T_VORN_EXCHANGE_REPORT& r = turn->report;
  T_VORN_FIGHTER& attacker = battle.roster[turn->actor];
  T_VORN_FIGHTER& defender = battle.roster[turn->target];
  switch (r.move) {
    case VORN_MOVE_FEINT: r.feint = 1; break;
    case VORN_MOVE_CLEAVE:
    case VORN_MOVE_SLAM:
      // Cleave and Slam cost the attacker a later turn, whatever became of the defender.
      ++attacker.turns_to_miss;
      attacker.miss_reason = 0;
      break;
    case VORN_MOVE_FOCUSSED: defender.gauge = defender.gauge_length; break;
    case VORN_MOVE_KNOCKOUT:
    case VORN_MOVE_DECAP:
    case VORN_MOVE_SPLATTER:
    case VORN_MOVE_IMPALE: {
      // A defender already out keeps its state and place, and the standing count is not lowered
      // again.
      if (defender.state != VORN_STANDING) break;
      r.one_hit_move = r.move;
      // A mithril weapon with condition left takes one point of wear in the fighter's stead.
      // Leaving here also spares the attacker the turn lost to Impale and adds nothing to the
      // totals.
      if (defender.weapon.material == VORN_MAT_MITHRIL && defender.weapon.condition > 0) {
        vorn_wear_weapon(defender.weapon);
        r.mithril_spared = 1;
        break;
      }
      // Indexed by move minus VORN_MOVE_KNOCKOUT, so the order must follow moves 15 to 18.
      static const int32_t STATES[4] = {VORN_KNOCKED_OUT, VORN_DEAD, VORN_SPLAT, VORN_DEAD};
      if (r.move == VORN_MOVE_IMPALE) {
        ++attacker.turns_to_miss;
        attacker.miss_reason = 1;
      }
      // The HP still left counts as damage dealt. It is read before vorn_fall sets HP to 0, and a
      // negative value adds nothing.
      const int32_t rest = std::max(defender.hp, 0);
      defender.one_hit_finished = 1;
      vorn_add_total(attacker.damage_dealt, rest);
      add_damage_totals(turn->actor, turn->target, rest);
      ++attacker.one_hit_finishes;
      vorn_fall(defender, STATES[r.move - VORN_MOVE_KNOCKOUT], true);
      break;
    }
    default: break;
  }
}

// Only Broken and Slip have an effect here; VORN_MOVE_OOPS passes through unchanged.
void vorn_apply_fumble(T_VORN_TURN* turn) {
  T_VORN_FIGHTER& attacker = vorn().battle.roster[turn->actor];
  T_VORN_EXCHANGE_REPORT& r = turn->report;
  if (r.move == VORN_MOVE_BROKEN) {
    if (vorn_weapon_has(attacker.weapon, VORN_ENH_INFINITY)) r.infinity_spared = 1;
    else vorn_wear_weapon(attacker.weapon);
  } else if (r.move == VORN_MOVE_SLIP) {
    ++attacker.turns_to_miss;
    attacker.miss_reason = 2;
  }
}

void vorn_check_fall(T_VORN_TURN* turn) {
  T_VORN_BATTLE& battle = vorn().battle;
  T_VORN_FIGHTER& defender = battle.roster[turn->target];
  // Fighters put out by an earlier effect are passed over, so each fall is counted once.
  if (defender.state == VORN_STANDING && defender.hp < 1) {
    // The overshoot as a percentage of maximum HP decides the outcome: with a maximum of 100, -29
    // HP is a knockout and -30 is death. HP keeps its value below 1, as zero_hp is false.
    const int64_t over = -int64_t{defender.hp} * 100 / std::max(defender.max_hp, 1);
    vorn_fall(defender, over < 30 ? VORN_KNOCKED_OUT : VORN_DEAD, false);
  }
}
