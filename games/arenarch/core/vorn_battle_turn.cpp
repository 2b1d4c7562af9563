// The turn steps up to the attack: actor, target, lost turn, reel, hit.
#include <algorithm>

#include "games/arenarch/core/vorn_combat_exchange.h"
#include "games/arenarch/core/vorn_tables.h"
#include "runtime/rng.h"

namespace {
// The range test must come first because the index may come from a policy or from a stored target,
// and it is used on the roster right after.
bool can_target(const T_VORN_TURN* turn, int32_t index) {
  if (index < 0 || index >= 64 || index == turn->actor) return false;
  const T_VORN_BATTLE& battle = vorn().battle;
  return battle.in_battle[index] != 0 && vorn_standing(battle.roster[index]);
}

// The actor: least remaining time, earliest in display order on a tie.
int32_t choose_actor(T_VORN_TURN* turn) {
  T_VORN_BATTLE& battle = vorn().battle;
  int32_t actor = turn->order[0];
  float least = battle.roster[actor].gauge_length - battle.roster[actor].gauge;
  for (int32_t i = 1; i < turn->standing; ++i) {
    const T_VORN_FIGHTER& f = battle.roster[turn->order[i]];
    const float remaining = f.gauge_length - f.gauge;
    // The strict comparison keeps the earlier fighter on a tie. With 30, 12 and 12 remaining, the
    // second one acts.
    if (remaining < least) {
      least = remaining;
      actor = turn->order[i];
    }
  }
  // Everyone on the field advances by the actor's remaining time, which brings the actor's own
  // gauge to its full length. In the example above each gauge and battle.elapsed grow by 12.
  for (int32_t i = 0; i < turn->standing; ++i) battle.roster[turn->order[i]].gauge += least;
  battle.elapsed += least;
  return actor;
}

// Tries a pending counterattack first, then the target the actor already had. Failing both, the
// player gets the first other fighter in display order and a computer fighter draws one. The
// counterattack counts only if the fighter who parried is the one now acting and its target can
// still be attacked.
int32_t choose_target(T_VORN_TURN* turn) {
  const T_VORN_BATTLE& battle = vorn().battle;
  turn->counterattack = 0;
  if (turn->counter_target >= 0 && turn->counter_actor == turn->actor && can_target(turn, turn->counter_target)) {
    turn->counterattack = 1;
    return turn->counter_target;
  }
  const int32_t own = battle.roster[turn->actor].target;
  if (can_target(turn, own)) return own;
  if (turn->actor == 0) {
    for (int32_t i = 0; i < turn->standing; ++i)
      if (turn->order[i] != 0) return turn->order[i];
  }
  // Draws until a candidate is kept, so it needs another standing fighter besides the actor.
  // Stealth 0 is kept on 4 rolls of 6, stealth 2 on 4 of 8, and stealth -2 on each roll. The roll
  // is tested before c is compared with the actor; swapping the two would change the number of
  // draws.
  for (;;) {
    const int32_t c = turn->order[rng_range(0, turn->standing - 1)];
    const int32_t stealth = std::clamp(battle.roster[c].traits[VORN_TRAIT_STEALTH], -2, 2);
    if (rng_range(1, stealth + 6) <= 4 && c != turn->actor) return c;
  }
}

void clear_report(T_VORN_EXCHANGE_REPORT& r) {
  r = T_VORN_EXCHANGE_REPORT{};
  // Zero is a real code in these five fields, so "none" has to be -1.
  r.fumble = -1;
  r.defence_message = -1;
  r.defence = -1;
  r.damage_message = -1;
  r.one_hit_move = -1;
}
}  // namespace

void vorn_turn_reset(T_VORN_TURN* turn) {
  *turn = T_VORN_TURN{};
  // Roster index 0 is the player, so "no counterattack" is -1.
  turn->counter_target = -1;
  turn->counter_actor = -1;
  clear_report(turn->report);
}

// Opens a turn: clears the last one's results, picks actor and target, and returns the step to run
// next. counter_target and counter_actor are not cleared at the top, because choose_target still
// has to read what the previous turn left there.
int32_t vorn_turn_begin(T_VORN_TURN* turn) {
  T_VORN_BATTLE& battle = vorn().battle;
  T_VORN_EXCHANGE_REPORT& r = turn->report;
  clear_report(r);
  turn->attack_hit = 0;
  turn->attack_damage = 0;
  turn->wear_queued = 0;
  turn->standing = vorn_order_battle_roster(turn->order);
  // Checked before every target choice: a target needs two standing fighters.
  if (vorn_battle_over()) return VORN_STEP_OVER;

  turn->actor = choose_actor(turn);
  turn->target = choose_target(turn);
  // Dropped whether or not it was used, so a counterattack can be taken only on the turn right
  // after it was set.
  turn->counter_target = -1;
  turn->counter_actor = -1;
  T_VORN_FIGHTER& actor = battle.roster[turn->actor];
  actor.target = turn->target;
  r.actor = turn->actor;
  r.defender = turn->target;
  r.player_actor = turn->actor == 0 ? 1 : 0;
  r.player_defender = turn->target == 0 ? 1 : 0;

  const bool lost = actor.turns_to_miss > 0;
  if (lost) {
    --actor.turns_to_miss;
    // Without this the actor would keep a full gauge, with no time remaining, and be first in line
    // again.
    actor.gauge = 0.0f;
    r.attack_message = std::clamp(actor.miss_reason, 0, 2);
    r.lost_turn = 1;
  }
  vorn_fill_attack_reel(actor);
  r.move = vorn().reel.move[2];
  r.move_class = VORN_MOVES[std::clamp(r.move, 0, VORN_MOVE_COUNT - 1)].defence_class;
  if (lost) return VORN_STEP_END;
  if (turn->actor == 0) {
    vorn().reel.pending_ticks = 0;
    // A counterattack has its target fixed already, so the player goes straight to the reel.
    if (turn->counterattack != 0) {
      r.attack_message = 6;
      return VORN_STEP_PLAYER_REEL;
    }
    r.attack_message = 3;
    return VORN_STEP_PLAYER_TARGET;
  }
  r.attack_message = turn->counterattack != 0 ? 7 : 5;
  return VORN_STEP_ATTACK;
}

int32_t vorn_turn_set_target(T_VORN_TURN* turn, int32_t roster_index) {
  T_VORN_FIGHTER& actor = vorn().battle.roster[turn->actor];
  // An index that cannot be attacked leaves the target from vorn_turn_begin in place, and the turn
  // goes on with it.
  if (can_target(turn, roster_index)) turn->target = roster_index;
  actor.target = turn->target;
  turn->report.defender = turn->target;
  turn->report.player_defender = turn->target == 0 ? 1 : 0;
  vorn_fill_attack_reel(actor);
  vorn().reel.pending_ticks = 0;
  turn->report.attack_message = 4;
  return VORN_STEP_PLAYER_REEL;
}

int32_t vorn_turn_stop_reel(T_VORN_TURN* turn) {
  vorn_stop_attack_reel(vorn().battle.roster[turn->actor]);
  turn->report.attack_message = turn->counterattack != 0 ? 7 : 5;
  return VORN_STEP_ATTACK;
}

// Takes the power and move from reel entry 2, resolves the hit and decides who may defend. The
// order of the tests matters: a fumble goes to the resolve step even when the attack missed, while
// an ordinary miss ends the exchange.
int32_t vorn_turn_attack(T_VORN_TURN* turn) {
  T_VORN_BATTLE& battle = vorn().battle;
  T_VORN_EXCHANGE_REPORT& r = turn->report;
  const T_VORN_FIGHTER& attacker = battle.roster[turn->actor];
  const T_VORN_FIGHTER& defender = battle.roster[turn->target];
  r.power = vorn().reel.power[2];
  r.move = vorn().reel.move[2];
  r.move_class = VORN_MOVES[std::clamp(r.move, 0, VORN_MOVE_COUNT - 1)].defence_class;
  vorn_resolve_attack(attacker, defender, r.power, r.move, &turn->attack_hit, &turn->attack_damage);
  r.hit = turn->attack_hit;
  if (r.move >= VORN_MOVE_OOPS) {
    r.fumble = r.move;
    r.defence_message = 1;
    return VORN_STEP_RESOLVE;
  }
  if (r.hit == 0) {
    r.defence_message = 0;
    return VORN_STEP_END;
  }
  // A counterattack, a Charge and a defender who is missing turns all go straight to the resolve
  // step, so report.defence stays -1.
  if (turn->counterattack != 0) {
    r.defence_message = 5;
    return VORN_STEP_RESOLVE;
  }
  if (r.move == VORN_MOVE_CHARGE) {
    r.defence_message = 6;
    return VORN_STEP_RESOLVE;
  }
  if (defender.turns_to_miss > 0) {
    // Miss reasons 0, 1 and 2 become messages 2, 3 and 4.
    r.defence_message = 2 + std::clamp(defender.miss_reason, 0, 2);
    return VORN_STEP_RESOLVE;
  }
  if (turn->target == 0) {
    r.defence_message = 7;
    return VORN_STEP_PLAYER_DEFENCE;
  }
  r.defence_message = 8;
  return VORN_STEP_COMPUTER_DEFENCE;
}

int32_t vorn_turn_computer_defence(T_VORN_TURN* turn) {
  const T_VORN_BATTLE& battle = vorn().battle;
  turn->report.defence =
      vorn_computer_defence(battle.roster[turn->actor], battle.roster[turn->target], turn->report.move);
  turn->report.defence_message = 8;
  return VORN_STEP_RESOLVE;
}

int32_t vorn_turn_player_defence(T_VORN_TURN* turn, int32_t defence) {
  if (!vorn_defence_offered(vorn().battle.roster[turn->target], defence)) defence = VORN_DEFENCE_DODGE;
  turn->report.defence = defence;
  turn->report.defence_message = 8;
  return VORN_STEP_RESOLVE;
}
