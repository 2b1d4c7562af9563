// The rewards of the eight stars and the caps they meet.
#include "games/arenarch/core/vorn_training.h"

namespace {

// Maximum HP is derived from base HP and CON, so it must be rebuilt after either changes; the
// fighter is also fully healed.
void restore_hp(T_VORN_FIGHTER& f) {
  f.max_hp = f.base_hp + f.stats[VORN_CON];
  f.hp = f.max_hp;
}

}  // namespace

bool vorn_star_has_options(int32_t star) { return star == VORN_STAR_BROWN || star == VORN_STAR_CYAN; }

T_VORN_STAR_REWARD vorn_star_reward(int32_t star, int32_t option) {
  T_VORN_STAR_REWARD r;
  switch (star) {
    case VORN_STAR_GREEN: r.hp_gain = 5; break;
    case VORN_STAR_RED: r.points = 50; break;
    case VORN_STAR_BLUE: r.trait = true; break;
    case VORN_STAR_PURPLE: r.points = 10; break;
    case VORN_STAR_BROWN:
      if (option == 0) r.hp_gain = 40;
      else r.points = 20;
      break;
    case VORN_STAR_CYAN:
      if (option == 0) r.points = 100;
      else r.trait = true;
      break;
    // The values follow the field order: HP gain, points, trait.
    case VORN_STAR_GOLD: r = {50, 100, true}; break;
    case VORN_STAR_WHITE: r = {100, 200, true}; break;
    default: break;
  }
  return r;
}

bool vorn_train_raise_hp(T_VORN_FIGHTER& f, int32_t gain) {
  if (f.base_hp >= VORN_TRAIN_CAP) return false;
  // The sum is made in 64 bits so a large gain cannot overflow before the cap; 980 plus 40 ends at
  // 1000.
  const int64_t raised = int64_t(f.base_hp) + gain;
  f.base_hp = raised > VORN_TRAIN_CAP ? VORN_TRAIN_CAP : int32_t(raised);
  restore_hp(f);
  return true;
}

int32_t vorn_train_place_points(T_VORN_FIGHTER& f, int32_t stat, int32_t points_left) {
  if (stat < 0 || stat >= VORN_STAT_COUNT || points_left <= 0) return 0;
  int32_t& value = f.stats[stat];
  if (value >= VORN_TRAIN_CAP) return 0;
  int32_t gain = points_left < VORN_TRAIN_POINT_STEP ? points_left : VORN_TRAIN_POINT_STEP;
  // The step shrinks to the room left: a stat at 998 with 10 points takes 2, and the returned 2 is
  // what the caller has to deduct.
  if (gain > VORN_TRAIN_CAP - value) gain = VORN_TRAIN_CAP - value;
  value += gain;
  // Placing points on any stat refills HP, not just on CON.
  restore_hp(f);
  return gain;
}

bool vorn_train_stats_maxed(const T_VORN_FIGHTER& f) {
  for (int32_t k = 0; k < VORN_STAT_COUNT; ++k)
    if (f.stats[k] < VORN_TRAIN_CAP) return false;
  return true;
}

bool vorn_train_traits_maxed(const T_VORN_FIGHTER& f) {
  int32_t sum = 0;
  for (int32_t t = 0; t < VORN_TRAIT_COUNT; ++t) sum += f.traits[t];
  // The sum stands for every trait being full only while no single trait exceeds the maximum.
  return sum >= VORN_TRAIT_COUNT * VORN_TRAIN_TRAIT_MAX;
}
