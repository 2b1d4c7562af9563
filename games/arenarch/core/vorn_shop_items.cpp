// The store's random items: enhancers and the weapons of its three shelves.
#include "games/arenarch/core/vorn_items.h"
#include "games/arenarch/core/vorn_tables.h"
#include "runtime/rng.h"

namespace {

// Rolls random enhancers and the cheap, standard and rare weapons of the store. Materials and
// types are drawn evenly and redrawn until their rarity is accepted, so the odds tables shape what
// turns up. Each weapon then gets a condition, plain fields and computed stats, in that order, and
// the better two kinds may gain a permanent enhancement at the end.
bool chance(int32_t a, int32_t b) { return rng_range(1, b) <= a; }

// A rarity is accepted at once (0), or with odds 1 in n.
bool accept_rarity(const int32_t (&odds)[4], int32_t rarity) {
  const int32_t n = odds[rarity];
  // In the tables 1 accepts without a draw and 0 always refuses; any other n accepts once in n.
  if (n == 1) return true;
  if (n == 0) return false;
  return chance(1, n);
}

// Clears any earlier enhancement, so it must run before enhance_permanently, never after it.
void plain_weapon(T_VORN_WEAPON& w) {
  w.grip = rng_range(0, VORN_GRIP_COUNT - 1);
  w.enhanced = 0;
  w.permanent = 0;
  w.blue_star = 0;
  w.days_left = 0;
  w.enhancer = 0;
}

void enhance_permanently(T_VORN_WEAPON& w) {
  w.enhancer = rng_range(0, VORN_ENHANCER_TYPE_COUNT - 1);
  w.enhanced = 1;
  w.permanent = 1;
  // The earlier stats were computed without the enhancer, so they are worked out again.
  w.recompute_stats();
}

}  // namespace

void vorn_random_enhancer(T_VORN_ENHANCER& enhancer) {
  enhancer.type = rng_range(0, VORN_ENHANCER_TYPE_COUNT - 1);
  for (;;) {
    const int32_t d = rng_range(0, VORN_DURATION_COUNT - 1);
    // Durations 0 and 1 pass at once, 2 once in 4 and 3 once in 16, which weights them 16:16:4:1;
    // anything higher is redrawn.
    if (d <= 1 || (d == 2 && chance(1, 4)) || (d == 3 && chance(1, 16))) {
      enhancer.duration = d;
      break;
    }
  }
  enhancer.compute_price();
}

void vorn_generate_cheap_weapon(T_VORN_WEAPON& weapon, bool low_cap) {
  const int32_t cap = low_cap ? 1000 : 2000;
  do {
    do weapon.material = rng_range(0, VORN_MATERIAL_COUNT - 1);
    while (VORN_MATERIALS[weapon.material].rarity != 0);
    do weapon.type = rng_range(0, VORN_WEAPON_TYPE_COUNT - 1);
    while (VORN_WEAPON_TYPES[weapon.type].rarity != 0);
    weapon.condition = 2;
    // Two separate draws give condition 2 in 9 of 16 cases, 1 in 6 and 0 in 1.
    if (chance(25, 100)) weapon.condition -= 1;
    if (chance(25, 100)) weapon.condition -= 1;
    plain_weapon(weapon);
    // The price must be current before the loop tests it. A weapon above the cap is rolled again
    // from the start; one exactly at the cap is kept.
    weapon.recompute_stats();
  } while (weapon.price > cap);
}

void vorn_generate_standard_weapon(T_VORN_WEAPON& weapon) {
  // Rarity 1 passes once in 8, rarity 2 once in 64 and rarity 3 never.
  static const int32_t odds[4] = {1, 8, 64, 0};
  do weapon.material = rng_range(0, VORN_MATERIAL_COUNT - 1);
  while (!accept_rarity(odds, VORN_MATERIALS[weapon.material].rarity));
  do weapon.type = rng_range(0, VORN_WEAPON_TYPE_COUNT - 1);
  while (!accept_rarity(odds, VORN_WEAPON_TYPES[weapon.type].rarity));
  weapon.condition = 3;
  // Starting from 3, the draws can end anywhere from 2 to 5.
  if (chance(25, 100)) weapon.condition -= 1;
  if (chance(25, 100)) weapon.condition += 1;
  if (chance(5, 100)) weapon.condition += 1;
  plain_weapon(weapon);
  weapon.recompute_stats();
  if (chance(5, 100)) enhance_permanently(weapon);
}

void vorn_generate_rare_weapon(T_VORN_WEAPON& weapon) {
  static const int32_t odds[4] = {1, 1, 8, 64};
  do weapon.material = rng_range(0, VORN_MATERIAL_COUNT - 1);
  while (!accept_rarity(odds, VORN_MATERIALS[weapon.material].rarity));
  const int32_t mrar = VORN_MATERIALS[weapon.material].rarity;
  // Material and type rarity must add up to at least 2: a material of rarity 0 needs a type of 2
  // or more, one of rarity 1 a type of 1 or more.
  const int32_t lowest_type_rarity = mrar == 0 ? 2 : mrar == 1 ? 1 : 0;
  for (;;) {
    weapon.type = rng_range(0, VORN_WEAPON_TYPE_COUNT - 1);
    const int32_t trar = VORN_WEAPON_TYPES[weapon.type].rarity;
    if (trar >= lowest_type_rarity && accept_rarity(odds, trar)) break;
  }
  weapon.condition = 3;
  bool guaranteed = false;
  // The 1 and 1 pair only just meets that minimum, and gets a better condition and a certain
  // enhancement.
  if (mrar == 1 && VORN_WEAPON_TYPES[weapon.type].rarity == 1) {
    weapon.condition = 4;
    guaranteed = true;
  }
  // The limit matters from a start of 4, where two lucky draws would otherwise reach 6.
  if (chance(25, 100) && weapon.condition < 5) weapon.condition += 1;
  if (chance(25, 100) && weapon.condition < 5) weapon.condition += 1;
  plain_weapon(weapon);
  weapon.recompute_stats();
  if (chance(25, 100) || guaranteed) enhance_permanently(weapon);
}
