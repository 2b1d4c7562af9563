// Hand-built battle rosters for the rules tests.
#pragma once
#include <cstdio>

#include "games/arenarch/core/vorn_combat.h"
#include "games/arenarch/core/vorn_state.h"
#include "runtime/rng.h"

// A plain fighter: every stat 200, no traits, a normal Dagger-class weapon
// rated 100 / 100 / 100 with no wear, no shield.
inline T_VORN_FIGHTER vorn_test_fighter(int32_t hp = 300) {
  T_VORN_FIGHTER f;
  for (int32_t& s : f.stats) s = 200;
  f.max_hp = f.hp = hp;
  f.base_hp = hp;
  f.weapon.condition = 3;
  f.weapon.damage = 100;
  f.weapon.accuracy = 100;
  f.weapon.speed = 100;
  f.weapon.wear_rate = 0;
  f.weapon_index = -1;
  f.target = -1;
  f.place = -1;
  f.reel_speed = 5;
  f.gauge_length = 100.0f;
  return f;
}

// A fresh state whose battle holds n copies of fighter, all in battle.
inline void vorn_test_battle(int32_t n, const T_VORN_FIGHTER& fighter, int32_t left_to_end = 1) {
  vorn_reset_state();
  rng_reset_all();
  T_VORN_BATTLE& b = vorn().battle;
  b.roster_size = n;
  b.standing = n;
  b.in_battle_count = n;
  b.left_to_end = left_to_end;
  for (int32_t i = 0; i < n; ++i) {
    b.roster[i] = fighter;
    b.in_battle[i] = 1;
    std::snprintf(b.roster[i].name, sizeof b.roster[i].name, "Fighter %d", i);
  }
}
