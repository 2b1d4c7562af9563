// A match's kind, field, money and item prizes.
#include <algorithm>

#include "games/arenarch/core/vorn_fighter.h"
#include "games/arenarch/core/vorn_tables.h"
#include "runtime/rng.h"

namespace {
// The draw is made whatever p is: 0 or less fails each time, 100 or more succeeds each time.
bool chance(int32_t p) { return rng_range(1, 100) <= p; }

// The roster seed and counter: two draws of 1..65535, computed unsigned
// (the value reaches 4,294,967,295).
uint32_t draw_roster_word() {
  // Neither half can be 0, so the smallest word is 65537. Signed arithmetic would overflow once
  // high reaches 32768.
  const uint32_t high = static_cast<uint32_t>(rng_range(1, 65535));
  return high * 65536u + static_cast<uint32_t>(rng_range(1, 65535));
}
}  // namespace

void T_VORN_MATCH::configure(int32_t kind_, int32_t level, bool allowed) {
  level = std::clamp(level, 0, VORN_RANK_COUNT - 1);
  kind = std::clamp(kind_, 0, VORN_MATCH_KIND_COUNT - 1);
  // The counter is drawn before the seed; swapping the two lines would change both values for the
  // same random stream.
  roster_counter = draw_roster_word();
  roster_seed = draw_roster_word();
  // A place of 0 means no such item, and roll_prize refuses a kind of item whose place is set, so
  // these must be cleared before any prize is rolled. Rounds and the bracket fields are not
  // cleared: they are meaningful just for the kinds that set them below.
  weapon_place = enhancer_place = ingot_place = 0;
  for (int32_t i = 0; i < 4; ++i) money[i] = VORN_PRIZE_MONEY[kind][level][i];

  // Each prize step only while the one before it succeeded.
  auto step = [&](int32_t p, int32_t w, int32_t e, int32_t i, int32_t place) {
    // When allowed is false no number is drawn. A step also fails when roll_prize picks a kind of
    // item already given, and then the money for that place stays whole.
    return allowed && chance(p) && roll_prize(w, e, i, level, place);
  };
  switch (kind) {
    case VORN_MATCH_FREE_FOR_ALL:
      fighters = rng_range(4, 12);
      if (step(20, 20, 75, 100, 1)) {
        money[0] = money[0] * 3 / 4;
        if (step(20, 20, 20, 100, 2)) money[1] = money[1] * 3 / 4;
      }
      break;
    case VORN_MATCH_BATTLE_ROYALE:
      fighters = 4 * rng_range(4, 8);
      if (step(50, 100, 80, 20, 1)) {
        money[0] /= 2;
        if (step(50, 100, 50, 50, 2)) {
          money[1] /= 2;
          if (step(50, 80, 20, 100, 3)) money[2] /= 2;
        }
      }
      break;
    case VORN_MATCH_BRACKET: {
      int32_t g, r;
      // Draws a cell evenly and keeps it with its own chance, so a shape's share is proportional
      // to that chance. The loop needs at least one cell with a chance above 0.
      for (;;) {
        g = rng_range(0, VORN_BRACKET_SETS - 1);
        r = rng_range(0, VORN_BRACKET_ROWS - 1);
        if (rng_range(1, 100) <= VORN_BRACKETS[g][r].chance) break;
      }
      const T_VORN_BRACKET_SHAPE& shape = VORN_BRACKETS[g][r];
      // The table's first index is the group size less 2, so g = 0 means groups of two.
      group_size = g + 2;
      fighters = shape.fighters;
      rounds = shape.rounds;
      eliminated_per_group = shape.out_per_group;
      final_size = shape.final_size;
      if (step(50, 100, 100, 20, 1)) {
        money[0] = money[0] * 4 / 5;
        if (step(50, 60, 60, 100, 2)) money[1] = money[1] * 4 / 5;
      }
      break;
    }
    case VORN_MATCH_BERSERKER:
    case VORN_MATCH_ENDURANCE: {
      const bool berserker = kind == VORN_MATCH_BERSERKER;
      rounds = berserker ? rng_range(3, 5) : rng_range(3, 7);
      fighters = 2 * rng_range(4, 12);
      // More rounds make an item likelier: 3 rounds give 40 in 100 and 5 give 60; an Endurance
      // match of 7 gives 80.
      if (step((5 * rounds + 5) * 2, 100, berserker ? 100 : 40, berserker ? 40 : 60, 1)) {
        money[0] /= 2;
        if (step((3 * rounds + 3) * 2, 20, berserker ? 100 : 80, berserker ? 60 : 100, 2)) money[1] /= 2;
      }
      break;
    }
    case VORN_MATCH_EQUAL_FOOTING:
      fighters = rng_range(4, 12);
      // Called without step, so the weapon is made even when allowed is false.
      roll_prize(100, 0, 0, level, 1);
      break;
    case VORN_MATCH_CHALLENGED:
    case VORN_MATCH_CHALLENGE:
      opponent.generate(kind, rng_range(level - 1, level + 1), VORN_GEN_NAMED);
      fighters = 2;
      if (kind == VORN_MATCH_CHALLENGED) {
        // The opponent may be a level above or below the player's, so win and loss money are taken
        // again from the opponent's rank. A plain challenge keeps the money of the given level.
        const int32_t col = std::clamp(opponent.rank, 0, VORN_RANK_COUNT - 1);
        money[0] = VORN_PRIZE_MONEY[kind][col][0];
        money[3] = VORN_PRIZE_MONEY[kind][col][3];
      }
      break;
    case VORN_MATCH_TOURNAMENT:
      // The tournament tables know ranks 0..4 only.
      fighters = VORN_TOURNAMENT_FIELD[std::min(level, VORN_TOURNAMENT_RANKS - 1)];
      // One level up raises each tier by one: at level 2 the three places roll for tiers 4, 3 and
      // 2.
      roll_prize(100, 0, 0, level + 1, 1);
      roll_prize(0, 100, 0, level + 1, 2);
      roll_prize(0, 0, 100, level + 1, 3);
      break;
    case VORN_MATCH_CHAMPION:
      opponent.generate(kind, level, VORN_GEN_CHAMPION);
      fighters = 2;
      break;
    default: break;
  }
}

bool T_VORN_MATCH::roll_prize(int32_t weapon_pct, int32_t enhancer_pct, int32_t ingot_pct, int32_t level,
                              int32_t place) {
  level = std::clamp(level, 0, VORN_RANK_COUNT - 1);
  // The tier falls by one per place. Level 0 and place 2 give 0, and then type stays 0: the prize
  // is a weapon whatever the percentages say.
  int32_t tier = level - place + 2;
  int32_t type = 0;
  if (tier < 1) {
    tier = 0;
  } else {
    const int32_t pct[3] = {weapon_pct, enhancer_pct, ingot_pct};
    // Without a positive percentage the loop below would not end.
    if (pct[0] <= 0 && pct[1] <= 0 && pct[2] <= 0) return false;
    // Picks a kind evenly and keeps it with its percentage, so the percentages act as weights: 20,
    // 75 and 100 give a weapon 20 times in 195.
    do type = rng_range(0, 2);
    while (rng_range(1, 100) > pct[type]);
  }
  int32_t* const places[3] = {&weapon_place, &enhancer_place, &ingot_place};
  if (*places[type] != 0) return false;

  if (type == 0) {
    T_VORN_WEAPON& w = prize_weapon;
    for (;;) {
      // Starting afresh on each try keeps the enhancement of a rejected weapon out of the next
      // one.
      w = T_VORN_WEAPON{};
      w.grip = rng_range(0, VORN_GRIP_COUNT - 1);
      w.type = rng_range(0, VORN_WEAPON_TYPE_COUNT - 1);
      w.material = rng_range(0, VORN_MATERIAL_COUNT - 1);
      const int32_t c = rng_range(0, 2);
      w.condition = VORN_CONDITION_NORMAL + c;
      int32_t sum = VORN_WEAPON_TYPES[w.type].rarity + VORN_MATERIALS[w.material].rarity + c;
      if (rng_range(0, 1) == 0) {
        w.enhancer = rng_range(0, VORN_ENHANCER_TYPE_COUNT - 1);
        w.enhanced = 1;
        w.permanent = 1;
        ++sum;
      }
      // The rarities, the condition above normal and one point for an enhancer must add up to the
      // tier exactly. Tier 3 accepts rarities 1 and 1, normal condition and an enhancer.
      if (sum == tier) break;
    }
    w.recompute_stats();
  } else if (type == 1) {
    // A duration fits tiers 1..6; the window is clamped so the draw ends.
    const int32_t t = std::clamp(tier, 1, 6);
    // Tier 1 allows duration 0 alone, tier 3 allows 0 to 2, and tier 6 allows 3 alone.
    do prize_enhancer.duration = rng_range(0, VORN_DURATION_COUNT - 1);
    while (prize_enhancer.duration < t - 3 || prize_enhancer.duration > t - 1);
    prize_enhancer.type = rng_range(0, VORN_ENHANCER_TYPE_COUNT - 1);
    prize_enhancer.compute_price();
  } else {
    int32_t rarity;
    do {
      ingot_material = rng_range(0, VORN_MATERIAL_COUNT - 1);
      rarity = VORN_MATERIALS[ingot_material].rarity;
    } while (rarity + 1 > tier);
    // Unused tier turns into a larger count: rarity 1 at tier 4 leaves 2 over, so 3 to 5 ingots.
    ingot_count = rng_range(1, 3) + tier - (rarity + 1);
  }
  *places[type] = place;
  return true;
}
