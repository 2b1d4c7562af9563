// The turn steps after the attack: resolve, end of turn, queued events.
#include <algorithm>

#include "games/arenarch/core/vorn_audience.h"
#include "games/arenarch/core/vorn_combat_exchange.h"

namespace {
// Carries a turn from the attack's outcome to its after-effects, with the exchange report passing
// results from step to step. vorn_turn_resolve settles defence, fumble or hit and records falls.
// vorn_turn_end counts down the actor's conditions and stores what is due as bits in the report's
// events. vorn_turn_apply_events then reads those bits, so it must run after vorn_turn_end; it
// takes the HP losses and lists the end-of-turn messages.
int32_t damage_message(const T_VORN_EXCHANGE_REPORT& r, int32_t state_before, int32_t state_after) {
  if (r.mithril_spared != 0) return 11;
  if (r.one_hit_move >= 0) return 10;
  if (r.incinerated != 0) return 9;
  if (r.enhancer_out != VORN_OUT_NONE) return 8;
  if (state_before == VORN_STANDING && state_after != VORN_STANDING) return state_after == VORN_KNOCKED_OUT ? 1 : 2;
  switch (r.status) {
    case VORN_STATUS_BURNED: return 4;
    case VORN_STATUS_BLINDED: return 6;
    case VORN_STATUS_POISONED: return 3;
    case VORN_STATUS_SLOWED: return 5;
    default: break;
  }
  return r.misses_next_turn != 0 ? 7 : 0;
}

// Entries past the fifth are dropped. The five kinds of event below add one entry each, so a full
// turn just fits.
void add_eot(T_VORN_EXCHANGE_REPORT& r, int32_t code, int32_t hp) {
  if (r.eot_count >= 5) return;
  r.eot_codes[r.eot_count] = code;
  r.eot_hp[r.eot_count] = hp;
  ++r.eot_count;
}

// A poison or burn loss; returns true when the actor faints.
bool lose_hp(T_VORN_FIGHTER& actor, int32_t actor_index, int32_t amount) {
  actor.hp -= amount;
  // The whole loss counts for the player, even beyond the HP left: 3 HP and a loss of 10 add 10.
  if (actor_index == 0) vorn_add_total(vorn().block.damage_taken, amount);
  if (actor.hp >= 1) return false;
  vorn_fall(actor, VORN_KNOCKED_OUT, false);
  return true;
}
}  // namespace

int32_t vorn_turn_resolve(T_VORN_TURN* turn) {
  T_VORN_BATTLE& battle = vorn().battle;
  T_VORN_EXCHANGE_REPORT& r = turn->report;
  T_VORN_FIGHTER& defender = battle.roster[turn->target];
  // Kept from before the attack, because both the message and the player's tallies depend on
  // whether the defender fell during this turn.
  const int32_t before = defender.state;

  const bool held = r.defence >= 0 && vorn_roll_defence(turn);
  if (!held) {
    if (r.fumble >= 0) {
      vorn_apply_fumble(turn);
    } else if (r.hit != 0) {
      // Moves from VORN_MOVE_KNOCKOUT upwards skip ordinary damage and work through their effects
      // alone. The fall check follows both, and the message needs the state it leaves.
      if (r.move < VORN_MOVE_KNOCKOUT) vorn_apply_damage(turn);
      vorn_apply_move_effects(turn);
      vorn_check_fall(turn);
      r.damage_message = damage_message(r, before, defender.state);
    }
  }
  if (turn->actor == 0 && before == VORN_STANDING && defender.state != VORN_STANDING) {
    T_VORN_GAME_BLOCK& block = vorn().block;
    vorn_add_total(defender.state == VORN_KNOCKED_OUT ? block.knockouts_dealt : block.kills, 1);
  }
  r.defender_state = defender.state;
  turn->standing = vorn_order_battle_roster(turn->order);
  return VORN_STEP_END;
}

bool vorn_turn_end(T_VORN_TURN* turn) {
  T_VORN_BATTLE& battle = vorn().battle;
  T_VORN_EXCHANGE_REPORT& r = turn->report;
  T_VORN_FIGHTER& actor = battle.roster[turn->actor];
  T_VORN_FIGHTER& defender = battle.roster[turn->target];

  // Spectators see no defence for a miss, a fumble or a lost turn.
  const bool attacked = r.lost_turn == 0 && r.fumble < 0 && r.hit != 0;
  vorn_audience_react(turn->actor, turn->target, r.move, attacked ? r.defence : -1, r.hit != 0, r.defended != 0);

  int32_t events = turn->wear_queued != 0 ? VORN_EVENT_WEAR : 0;
  if (actor.poison > 0) events |= VORN_EVENT_POISON;
  if (actor.blind > 0 && --actor.blind == 0) events |= VORN_EVENT_SIGHT;
  // The event is raised on the last turn too: burn_turns 1 drops to 0 here, and the loss is still
  // taken later, reported as the fire going out.
  if (actor.burn_turns > 0) {
    --actor.burn_turns;
    events |= VORN_EVENT_BURN;
  }
  if (actor.slowed > 0 && --actor.slowed == 0) {
    // The gauge length was doubled while slowed was above zero, so it is worked out again once the
    // count reaches zero.
    actor.compute_turn_delay();
    events |= VORN_EVENT_SPEED;
  }
  r.events = events;
  const bool feint_hit = r.feint != 0;
  // A feint leaves the gauge as it is instead of starting it from zero.
  if (!feint_hit) actor.gauge = 0.0f;
  ++actor.turns;
  defender.target = turn->actor;
  return events != 0;
}

void vorn_turn_apply_events(T_VORN_TURN* turn) {
  if (vorn_battle_over()) return;
  T_VORN_FIGHTER& actor = vorn().battle.roster[turn->actor];
  T_VORN_EXCHANGE_REPORT& r = turn->report;
  const int32_t events = r.events;
  if (events & VORN_EVENT_WEAR) {
    vorn_wear_weapon(actor.weapon);
    add_eot(r, VORN_EOT_WEAR, 0);
  }
  if (events & VORN_EVENT_POISON) {
    const int32_t loss = actor.poison;
    const bool faint = lose_hp(actor, turn->actor, loss);
    add_eot(r, faint ? VORN_EOT_POISON_FAINT : VORN_EOT_POISON, loss);
    // A faint ends the list: no burn loss and no sight or speed message follows.
    if (faint) return;
  }
  if (events & VORN_EVENT_BURN) {
    const int32_t loss = actor.burn_damage;
    const bool faint = lose_hp(actor, turn->actor, loss);
    add_eot(r, faint ? VORN_EOT_BURN_FAINT : (actor.burn_turns > 0 ? VORN_EOT_BURNING : VORN_EOT_FIRE_OUT), loss);
    if (faint) return;
  }
  if (events & VORN_EVENT_SIGHT) add_eot(r, VORN_EOT_SIGHT, 0);
  if (events & VORN_EVENT_SPEED) add_eot(r, VORN_EOT_SPEED, 0);
}
