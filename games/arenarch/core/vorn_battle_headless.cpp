// A battle fought without a screen, the player's choices made by a policy.
#include "games/arenarch/core/vorn_battle_turn.h"
#include "games/arenarch/core/vorn_combat.h"

namespace {
// Hands back the target that vorn_turn_begin stored in turn->target, so vorn_turn_set_target keeps
// the rules' own choice.
int32_t auto_target(const T_VORN_TURN* turn) { return turn->target; }
// Zero skips the scroll in play_exchange, and the reel is stopped just as it was last filled.
int32_t auto_reel_ticks(const T_VORN_TURN*) { return 0; }
int32_t auto_defence(const T_VORN_TURN* turn) {
  const T_VORN_BATTLE& battle = vorn().battle;
  return vorn_computer_defence(battle.roster[turn->actor], battle.roster[turn->target], turn->report.move);
}
const T_VORN_PLAYER_POLICY AUTOMATIC = {auto_target, auto_reel_ticks, auto_defence};

// One turn from its first step to the end of its exchange.
void play_exchange(T_VORN_TURN* turn, int32_t step, const T_VORN_PLAYER_POLICY* policy) {
  // Each step function returns the next step, so the loop follows the chain, for example target,
  // reel, attack, defence, resolve. A lost turn arrives here already at VORN_STEP_END and plays
  // nothing.
  while (step != VORN_STEP_END) {
    switch (step) {
      case VORN_STEP_PLAYER_TARGET: step = vorn_turn_set_target(turn, policy->target(turn)); break;
      case VORN_STEP_PLAYER_REEL: {
        const int32_t ticks = policy->reel_ticks(turn);
        if (ticks > 0) {
          vorn().reel.pending_ticks += ticks;
          vorn_scroll_attack_reel(vorn().battle.roster[turn->actor]);
        }
        step = vorn_turn_stop_reel(turn);
        break;
      }
      case VORN_STEP_ATTACK: step = vorn_turn_attack(turn); break;
      case VORN_STEP_COMPUTER_DEFENCE: step = vorn_turn_computer_defence(turn); break;
      case VORN_STEP_PLAYER_DEFENCE: step = vorn_turn_player_defence(turn, policy->defence(turn)); break;
      case VORN_STEP_RESOLVE: step = vorn_turn_resolve(turn); break;
      default: return;
    }
  }
}
}  // namespace

const T_VORN_PLAYER_POLICY* vorn_automatic_policy() { return &AUTOMATIC; }

void vorn_battle_continue_headless(const T_VORN_PLAYER_POLICY* policy, T_VORN_TURN* turn) {
  if (policy == nullptr) policy = &AUTOMATIC;
  T_VORN_TURN local;
  if (turn == nullptr) {
    // T_VORN_TURN has no default values, and a counter_target of 0 would mean the player, so a
    // local turn must be reset before use. A turn passed in is left as it is, which keeps its
    // pending counterattack.
    vorn_turn_reset(&local);
    turn = &local;
  }
  for (;;) {
    const int32_t step = vorn_turn_begin(turn);
    if (step == VORN_STEP_OVER) break;
    play_exchange(turn, step, policy);
    // The end of the turn comes before the check for the end of the battle, so events queued by
    // the deciding turn are not applied.
    const bool events = vorn_turn_end(turn);
    if (vorn_battle_over()) break;
    if (events) vorn_turn_apply_events(turn);
  }
  vorn_battle_finish();
}

void vorn_battle_run_headless(const T_VORN_PLAYER_POLICY* policy) {
  vorn_battle_start();
  vorn_battle_continue_headless(policy);
}
