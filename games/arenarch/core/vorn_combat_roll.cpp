// The stat roll, the gauge length and the battle start.
#include <algorithm>
#include <cstdlib>

#include "games/arenarch/core/vorn_combat.h"
#include "games/arenarch/core/vorn_tables.h"
#include "runtime/rng.h"

namespace {
// Rolls stat-weighted dice and readies fighters for battle. vorn_stat_roll draws from 1 to n, and
// the further the stat lies from 200, the likelier it draws again and keeps the better or worse
// result; direction says whether high or low is better. vorn_battle_start resets each fighter
// marked in_battle, has compute_turn_delay work out the gauge length, then picks a starting gauge
// within that length and a free cell.
int32_t favour(int32_t a, int32_t b, int32_t direction) {
  return direction == VORN_ROLL_HIGH ? std::max(a, b) : std::min(a, b);
}
int32_t disfavour(int32_t a, int32_t b, int32_t direction) {
  return direction == VORN_ROLL_HIGH ? std::min(a, b) : std::max(a, b);
}
}  // namespace

int32_t vorn_stat_roll(int32_t stat, int32_t n, int32_t direction) {
  int32_t r = rng_range(1, n);
  if (stat == 200) return r;
  if (stat < 200) {
    // The worse of two rolls comes with chance (200 - stat) / 600: 100 in 600 at stat 100, certain
    // at -400 or below.
    const int32_t t = rng_range(-399, 200);
    if (t > stat) r = disfavour(r, rng_range(1, n), direction);
  } else if (stat <= 800) {
    const int32_t t = rng_range(201, 800);
    if (t <= stat) r = favour(r, rng_range(1, n), direction);
  } else {
    // Above 800 the better of two is certain, and a third roll comes with chance (stat - 800) /
    // 600: half at 1100, certain from 1400.
    const int32_t r2 = rng_range(1, n);
    const int32_t t = rng_range(801, 1400);
    r = favour(r, r2, direction);
    if (t <= stat) r = favour(r, rng_range(1, n), direction);
  }
  return r;
}

bool vorn_weapon_has(const T_VORN_WEAPON& weapon, int32_t enhancer) {
  return weapon.enhanced != 0 && weapon.enhancer == enhancer;
}

int32_t vorn_weapon_skill(const T_VORN_FIGHTER& fighter) {
  return fighter.traits[VORN_TRAIT_BLADES + std::clamp(fighter.weapon.weapon_class, 0, 3)];
}

void vorn_add_total(int32_t& total, int64_t amount) {
  total = static_cast<int32_t>(std::clamp<int64_t>(int64_t{total} + amount, INT32_MIN, INT32_MAX));
}

bool vorn_standing(const T_VORN_FIGHTER& fighter) { return fighter.state == VORN_STANDING && fighter.hp > 0; }

void T_VORN_FIGHTER::compute_turn_delay() {
  // AGI + 200 and the speeds divide: a divisor below 1 counts as 1.
  const int32_t agi = std::max(stats[VORN_AGI], -199);
  // AGI 200 gives 1 and AGI 600 gives 0.5. At the floor of -199 the divisor is 1/400; at -200 it
  // would be zero.
  const float base = 1.0f / (1.0f + static_cast<float>(agi - 200) / 400.0f);
  float length;
  if (two_handed != 0 || shield_broken != 0) {
    length = base * 100.0f;
  } else {
    const float shield_speed = static_cast<float>(VORN_SHIELDS[std::clamp(shield, 0, 6)].speed_pct);
    length = base / (shield_speed / 10000.0f);
  }
  length = length / (static_cast<float>(std::max(weapon.speed, 1)) / 100.0f);
  if (slowed > 0) length *= 2.0f;
  gauge_length = length;
}

void vorn_battle_start() {
  T_VORN_BATTLE& battle = vorn().battle;
  battle.elapsed = 0.0f;
  int32_t placed[64];
  int32_t placed_count = 0;
  for (int32_t i = 0; i < 64; ++i) {
    if (battle.in_battle[i] == 0) continue;
    T_VORN_FIGHTER& f = battle.roster[i];
    f.hp = f.max_hp;
    f.damage_rate = 0;
    f.place = -1;
    f.state = VORN_STANDING;
    f.target = -1;
    f.damage_dealt = 0;
    f.turns = 0;
    f.slowed = f.poison = f.burn_turns = f.burn_damage = f.blind = 0;
    f.turns_to_miss = f.miss_reason = f.one_hit_finishes = 0;
    f.shield_broken = 0;
    f.one_hit_finished = 0;
    f.reel_speed = VORN_REEL_SPEED[std::clamp(f.traits[VORN_TRAIT_INTUITION], -2, 2) + 2];
    // Reads slowed and shield_broken, so both are cleared first; the gauge draw below needs the
    // new gauge_length.
    f.compute_turn_delay();
    f.gauge = rng_range_float(0.0f, f.gauge_length, 10000);
    // A cell no earlier fighter stands within one of.
    for (;;) {
      // The area has 46 x 13 = 598 cells and 63 earlier fighters block at most 9 each, 567 in all,
      // so a cell is left even for the 64th.
      f.cell_x = rng_range(2, 47);
      f.cell_y = rng_range(29, 41);
      bool free = true;
      for (int32_t p = 0; p < placed_count && free; ++p) {
        const T_VORN_FIGHTER& o = battle.roster[placed[p]];
        if (std::abs(o.cell_x - f.cell_x) <= 1 && std::abs(o.cell_y - f.cell_y) <= 1) free = false;
      }
      if (free) break;
    }
    placed[placed_count++] = i;
  }
}
