// Arenarch's combat rules over the battle roster of vorn().battle.
//
// Chances: "chance a in b" is one draw d(1..b) <= a; d(a..b) is one
// rng_range(a, b) on the stream selected at that moment.
#pragma once
#include <cstdint>

#include "games/arenarch/core/vorn_state.h"

// Moves, defences, materials and enhancers the rules name.
enum {
  VORN_MOVE_FEINT = 7,
  VORN_MOVE_CLEAVE = 8,
  VORN_MOVE_SLAM = 9,
  VORN_MOVE_FOCUSSED = 12,
  VORN_MOVE_CHARGE = 13,
  VORN_MOVE_KNOCKOUT = 15,
  VORN_MOVE_DECAP = 16,
  VORN_MOVE_SPLATTER = 17,
  VORN_MOVE_IMPALE = 18,
  VORN_MOVE_OOPS = 19,
  VORN_MOVE_BROKEN = 20,
  VORN_MOVE_SLIP = 21
};
enum {
  VORN_DEFENCE_SHIELD_BLOCK = 0,
  VORN_DEFENCE_WEAPON_BLOCK,
  VORN_DEFENCE_STAND_FAST,
  VORN_DEFENCE_PARRY,
  VORN_DEFENCE_DODGE,
  VORN_DEFENCE_ROLL
};
enum {
  VORN_MAT_GOLD = 3,
  VORN_MAT_MITHRIL = 4,
  VORN_MAT_COBALT = 6,
  VORN_MAT_IRADIUM = 8,
  VORN_MAT_DEMONITE = 9,
  VORN_MAT_CHRONOMITE = 10,
  VORN_MAT_DIAMOND = 12,
  VORN_MAT_WHITE = 13
};

// Direction of vorn_stat_roll: which end of 1..n favours the stat's owner.
constexpr int VORN_ROLL_LOW = 0;
constexpr int VORN_ROLL_HIGH = 1;

// d(1..n) moved toward the favourable end by stat (200 is neutral).
int32_t vorn_stat_roll(int32_t stat, int32_t n, int32_t direction);

// True while the weapon's enhancer is applied and of type enhancer.
bool vorn_weapon_has(const T_VORN_WEAPON& weapon, int32_t enhancer);
// The fighter's skill in the class of its own weapon.
int32_t vorn_weapon_skill(const T_VORN_FIGHTER& fighter);
// Adds to a running total, stopping at the ends of the i32 range (career
// totals of hand-made saves can be anywhere).
void vorn_add_total(int32_t& total, int64_t amount);
// Standing: state 0 and HP above 0.
bool vorn_standing(const T_VORN_FIGHTER& fighter);

// Battle start for every entry in battle; the battle's elapsed time to 0.
void vorn_battle_start();
// Display order of the fighters in battle; returns the standing count k.
int32_t vorn_order_battle_roster(int32_t order[64]);
// The battle is over: forfeit, the standing count no longer above
// fighters-left-to-end, or fewer than two fighters left to fight.
bool vorn_battle_over();
// Every fighter in battle still standing gets place 1.
void vorn_battle_finish();

// The attack reel of vorn().reel.
void vorn_fill_attack_reel(const T_VORN_FIGHTER& fighter);
void vorn_scroll_attack_reel(const T_VORN_FIGHTER& fighter);
void vorn_stop_attack_reel(const T_VORN_FIGHTER& fighter);

// Hit chance and raw damage before the draws of vorn_resolve_attack.
int32_t vorn_hit_chance(const T_VORN_FIGHTER& attacker, const T_VORN_FIGHTER& defender, int32_t power, int32_t move);
int32_t vorn_raw_damage(const T_VORN_FIGHTER& attacker, const T_VORN_FIGHTER& defender, int32_t power, int32_t move);
void vorn_resolve_attack(const T_VORN_FIGHTER& attacker, const T_VORN_FIGHTER& defender, int32_t power, int32_t move,
                         uint8_t* hit, int32_t* damage);

// Defences: offered at all, the base chance, the chance the screen shows
// (0 when not offered) and the computer's choice.
bool vorn_defence_offered(const T_VORN_FIGHTER& fighter, int32_t defence);
int32_t vorn_defence_base_chance(const T_VORN_FIGHTER& fighter, int32_t defence);
int32_t vorn_defence_shown_chance(const T_VORN_FIGHTER& fighter, int32_t defence);
// The stat that governs a defence roll.
int32_t vorn_defence_stat(const T_VORN_FIGHTER& fighter, int32_t defence);
int32_t vorn_computer_defence(const T_VORN_FIGHTER& attacker, const T_VORN_FIGHTER& defender, int32_t move);
