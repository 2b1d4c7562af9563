// Hit chance and raw damage of one attack.
#include <algorithm>

#include "games/arenarch/core/vorn_combat.h"
#include "games/arenarch/core/vorn_tables.h"
#include "runtime/rng.h"

namespace {
// Products in 64 bits, truncating toward zero as 32-bit arithmetic does.
int32_t clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// An out-of-range move takes the nearest row, so the table is never read past its ends.
const T_VORN_MOVE& move_row(int32_t move) { return VORN_MOVES[std::clamp(move, 0, VORN_MOVE_COUNT - 1)]; }

// Each level of attacker skill adds a tenth and each level of defender skill takes a tenth off,
// with truncation after each step. For v = 80, attacker skill 2 and defender skill 3, 80 becomes
// 96 and then 67.
int64_t skill_factor(int64_t v, const T_VORN_FIGHTER& attacker, const T_VORN_FIGHTER& defender) {
  v = v * (vorn_weapon_skill(attacker) + 10) * 10 / 100;
  return v * (10 - vorn_weapon_skill(defender)) * 10 / 100;
}
}  // namespace

int32_t vorn_hit_chance(const T_VORN_FIGHTER& attacker, const T_VORN_FIGHTER& defender, int32_t power, int32_t move) {
  // Both branches meet at 100: power 25 gives 60, power 50 gives 100 and power 99 gives 149.
  int64_t h = power <= 50 ? 20 + int64_t{power} * 80 / 50 : int64_t{power} + 50;
  h = h * attacker.weapon.accuracy / 100;
  h = h * move_row(move).hit_pct / 100;
  if (move >= VORN_MOVE_KNOCKOUT && move <= VORN_MOVE_IMPALE && vorn_weapon_has(attacker.weapon, VORN_ENH_GLORY))
    h = h * 3 / 2;
  // The result is not held to 1..100. In vorn_resolve_attack a chance of 100 or more cannot miss,
  // and one of 0 or less cannot hit.
  return clamp32(skill_factor(h, attacker, defender));
}

int32_t vorn_raw_damage(const T_VORN_FIGHTER& attacker, const T_VORN_FIGHTER& defender, int32_t power, int32_t move) {
  int64_t d = power <= 50 ? int64_t{power} + 50 : 100 + (int64_t{power} - 50) * 25 / 100;
  d = d * attacker.weapon.damage / 100;
  // Strength 200 is neutral, and strength 0 halves the damage.
  d = d * (int64_t{attacker.stats[VORN_STR]} + 200) / 400;
  d = d * move_row(move).damage_pct / 100;
  return clamp32(skill_factor(d, attacker, defender));
}

void vorn_resolve_attack(const T_VORN_FIGHTER& attacker, const T_VORN_FIGHTER& defender, int32_t power, int32_t move,
                         uint8_t* hit, int32_t* damage) {
  // Fumbles return before the random draws and count as a hit with no damage.
  if (move >= VORN_MOVE_OOPS) {
    *hit = 1;
    *damage = 0;
    return;
  }
  const int32_t h = vorn_hit_chance(attacker, defender, power, move);
  const int32_t d = vorn_raw_damage(attacker, defender, power, move);
  // A miss takes one draw and a hit takes two, the second spreading the damage by a tenth either
  // way: 50 gives 45..55.
  if (rng_range(1, 100) > h) {
    *hit = 0;
    *damage = 0;
    return;
  }
  *hit = 1;
  *damage = rng_range(clamp32(int64_t{d} * 90 / 100), clamp32(int64_t{d} * 110 / 100));
}
