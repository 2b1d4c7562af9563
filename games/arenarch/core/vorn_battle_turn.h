// One battle turn as a chain of steps: the arena drives them with its
// display and input, the headless battle without; both make the same draws.
#pragma once
#include <cstdint>

// End-of-turn event bits and message codes.
enum { VORN_EVENT_WEAR = 1, VORN_EVENT_POISON = 2, VORN_EVENT_BURN = 4, VORN_EVENT_SPEED = 16, VORN_EVENT_SIGHT = 32 };
enum {
  VORN_EOT_WEAR = 1,
  VORN_EOT_POISON = 2,
  VORN_EOT_BURNING = 4,
  VORN_EOT_FIRE_OUT = 8,
  VORN_EOT_SPEED = 16,
  VORN_EOT_SIGHT = 32,
  VORN_EOT_POISON_FAINT = 64,
  VORN_EOT_BURN_FAINT = 128
};
// The exchange's status (at most one).
enum { VORN_STATUS_NONE = 0, VORN_STATUS_POISONED, VORN_STATUS_BURNED, VORN_STATUS_SLOWED, VORN_STATUS_BLINDED };
// The enhancer that removed the defender.
enum { VORN_OUT_NONE = 0, VORN_OUT_ICE, VORN_OUT_DEATH, VORN_OUT_SLUMBER };

// Everything the arena turns into messages, sounds and rumble.
struct T_VORN_EXCHANGE_REPORT {
  int32_t actor, defender;
  int32_t move, move_class;
  int32_t fumble;  // 19, 20, 21, or -1
  int32_t power;
  int32_t attack_message;   // 0..7
  int32_t defence_message;  // -1 or 0..8
  int32_t defence;          // taken, or -1
  uint8_t defence_held;
  int32_t damage_message;  // -1 or 0..11
  int32_t damage;
  uint8_t hit, defended, shield_broke, weapon_damaged, infinity_spared, status_set, feint;
  int32_t status;            // VORN_STATUS_*
  uint8_t misses_next_turn;  // Wind
  int32_t enhancer_out;      // VORN_OUT_*
  uint8_t incinerated;
  int32_t one_hit_move;  // 15..18, or -1
  uint8_t mithril_spared;
  int32_t defender_state;
  uint8_t player_actor, player_defender;
  uint8_t lost_turn;
  int32_t events;  // VORN_EVENT_* bits
  int32_t eot_count;
  int32_t eot_codes[5];  // VORN_EOT_* in order
  int32_t eot_hp[5];     // HP each lost (0 where none)
};

// What the caller does next.
enum {
  VORN_STEP_ATTACK = 0,        // vorn_turn_attack
  VORN_STEP_PLAYER_TARGET,     // vorn_turn_set_target
  VORN_STEP_PLAYER_REEL,       // scroll, then vorn_turn_stop_reel
  VORN_STEP_COMPUTER_DEFENCE,  // vorn_turn_computer_defence
  VORN_STEP_PLAYER_DEFENCE,    // vorn_turn_player_defence
  VORN_STEP_RESOLVE,           // vorn_turn_resolve
  VORN_STEP_END,               // vorn_turn_end
  VORN_STEP_OVER               // vorn_battle_finish
};

// One turn's working state; the pending counterattack outlives the turn.
struct T_VORN_TURN {
  int32_t order[64];
  int32_t standing;  // k
  int32_t actor, target;
  int32_t counter_target;  // pending counterattack: its target, -1 none
  int32_t counter_actor;   // and the fighter who parried
  uint8_t counterattack;   // this turn is one
  uint8_t attack_hit;
  int32_t attack_damage;
  uint8_t wear_queued;
  T_VORN_EXCHANGE_REPORT report;
};

void vorn_turn_reset(T_VORN_TURN* turn);
int32_t vorn_turn_begin(T_VORN_TURN* turn);
int32_t vorn_turn_set_target(T_VORN_TURN* turn, int32_t roster_index);
int32_t vorn_turn_stop_reel(T_VORN_TURN* turn);
int32_t vorn_turn_attack(T_VORN_TURN* turn);
int32_t vorn_turn_computer_defence(T_VORN_TURN* turn);
// The player's defence; one not offered becomes Dodge.
int32_t vorn_turn_player_defence(T_VORN_TURN* turn, int32_t defence);
int32_t vorn_turn_resolve(T_VORN_TURN* turn);
// Returns whether end-of-turn events are queued.
bool vorn_turn_end(T_VORN_TURN* turn);
void vorn_turn_apply_events(T_VORN_TURN* turn);

// The player's choices in a battle without a screen.
struct T_VORN_PLAYER_POLICY {
  int32_t (*target)(const T_VORN_TURN* turn);      // roster index to attack
  int32_t (*reel_ticks)(const T_VORN_TURN* turn);  // ticks before the stop
  int32_t (*defence)(const T_VORN_TURN* turn);     // defence to take
};
// The rules' own target, an immediate stop, the computer's defence.
const T_VORN_PLAYER_POLICY* vorn_automatic_policy();

// Battle start, the turns until the battle is over, the finish.
void vorn_battle_run_headless(const T_VORN_PLAYER_POLICY* policy);
// The turns from where the battle stands (turn may be null), then the finish.
void vorn_battle_continue_headless(const T_VORN_PLAYER_POLICY* policy, T_VORN_TURN* turn = nullptr);
