// Matches: configuring each kind, the item prizes, the money.
#include <gtest/gtest.h>

#include <cstring>

#include "games/arenarch/core/vorn_tables.h"
#include "vorn_battle_fixture.h"

namespace {

// The first three arguments are the chances for a weapon, an enhancer and ingots, followed by
// level and place. Once a kind of prize has a place, a later roll for it returns false and must
// leave both the place and the item alone.
TEST(VornMatch, PlacedPrizeTypesAreNotRolledAgain) {
  vorn_reset_state();
  rng_reset_all();
  T_VORN_MATCH m;
  ASSERT_TRUE(m.roll_prize(100, 0, 0, 2, 1));
  EXPECT_EQ(m.weapon_place, 1);
  const T_VORN_WEAPON before = m.prize_weapon;
  EXPECT_FALSE(m.roll_prize(100, 0, 0, 2, 2));
  EXPECT_EQ(m.weapon_place, 1);
  // Comparing the bytes also catches a weapon that was rolled again and then not placed.
  EXPECT_EQ(std::memcmp(&before, &m.prize_weapon, sizeof before), 0);
  EXPECT_TRUE(m.roll_prize(0, 100, 0, 2, 2));
  EXPECT_EQ(m.enhancer_place, 2);
  EXPECT_TRUE(m.roll_prize(0, 0, 100, 2, 3));
  EXPECT_EQ(m.ingot_place, 3);
  // By now the three kinds are placed and no chance is given, so the roll has nothing to award.
  EXPECT_FALSE(m.roll_prize(0, 0, 0, 2, 3));
}

// A prize's worth follows its tier, level - place + 2: at level 2 the first place is tier 3 and
// the third is tier 1. Over the loops the tier runs from -1 (level 0, place 3) to 6 (level 5,
// place 1).
TEST(VornMatch, PrizesMatchTheirTier) {
  vorn_reset_state();
  rng_reset_all();
  for (int32_t level = 0; level <= 5; ++level) {
    for (int32_t place = 1; place <= 3; ++place) {
      const int32_t tier = level - place + 2;
      for (int32_t type = 0; type < 3; ++type) {
        T_VORN_MATCH m;
        // Exactly one chance is 100 and the others are 0, so the kind of prize is certain and only
        // its quality is random.
        ASSERT_TRUE(m.roll_prize(type == 0 ? 100 : 0, type == 1 ? 100 : 0, type == 2 ? 100 : 0, level, place));
        if (tier < 1 || type == 0) {
          // Below tier 1 a prize is always a weapon of rarity sum 0.
          const T_VORN_WEAPON& w = m.prize_weapon;
          // Condition counts by its distance above normal and an enhancement counts as 1. A tier 3
          // weapon might be type rarity 1, material rarity 1 and one condition step, unenhanced.
          const int32_t sum = VORN_WEAPON_TYPES[w.type].rarity + VORN_MATERIALS[w.material].rarity +
                              (w.condition - VORN_CONDITION_NORMAL) + w.enhanced;
          EXPECT_EQ(sum, tier < 1 ? 0 : tier) << level << "/" << place;
          EXPECT_EQ(m.weapon_place, place);
          if (tier < 1) {
            EXPECT_EQ(w.condition, VORN_CONDITION_NORMAL);
            EXPECT_EQ(w.enhanced, 0);
          }
        } else if (type == 1) {
          // Tier 3 allows durations 0 to 2. At tier 6 the lower bound is 3, the permanent one, and
          // the tier's upper bound of 5 lies past the last duration.
          EXPECT_GE(m.prize_enhancer.duration, tier - 3);
          EXPECT_LE(m.prize_enhancer.duration, tier - 1);
          EXPECT_GT(m.prize_enhancer.price, 0);
        } else {
          EXPECT_LE(VORN_MATERIALS[m.ingot_material].rarity + 1, tier);
          EXPECT_GE(m.ingot_count, 1);
        }
      }
    }
  }
  // Saved levels beyond the table are clamped, so the draws end.
  T_VORN_MATCH m;
  // Level 40 at place 1 would be tier 41 by the formula, whose lowest duration of 38 doesn't
  // exist. The clamp turns it into the best enhancer instead.
  EXPECT_TRUE(m.roll_prize(0, 100, 0, 40, 1));
  EXPECT_EQ(m.prize_enhancer.duration, 3);
}

// Configures every kind with item prizes allowed and not allowed, over 40 seeds, and checks the
// figures that kind promises. Since the content is random, most checks are ranges or multiples.
TEST(VornMatch, KindsGetTheirFigures) {
  vorn_reset_state();
  rng_reset_all();
  vorn().block.day = 5;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    rng_seed(seed);
    for (int32_t kind = 0; kind < VORN_MATCH_KIND_COUNT; ++kind) {
      for (bool allowed : {false, true}) {
        T_VORN_MATCH m;
        // The champion offer is made at level 3 so that its opponent can be compared with row 3 of
        // the champion table below.
        const int32_t level = kind == VORN_MATCH_CHAMPION ? 3 : 2;
        m.configure(kind, level, allowed);
        EXPECT_EQ(m.kind, kind);
        EXPECT_GE(m.roster_counter, 65537u);
        EXPECT_GE(m.roster_seed, 65537u);
        // These two kinds carry item prizes whether or not they are allowed. For the others a sum
        // of 0 means that no prize has a place.
        const bool always = kind == VORN_MATCH_EQUAL_FOOTING || kind == VORN_MATCH_TOURNAMENT;
        if (!allowed && !always) {
          EXPECT_EQ(m.weapon_place + m.enhancer_place + m.ingot_place, 0) << kind;
        }
        switch (kind) {
          case VORN_MATCH_FREE_FOR_ALL:
          case VORN_MATCH_EQUAL_FOOTING:
            EXPECT_GE(m.fighters, 4);
            EXPECT_LE(m.fighters, 12);
            break;
          case VORN_MATCH_BATTLE_ROYALE:
            EXPECT_EQ(m.fighters % 4, 0);
            EXPECT_GE(m.fighters, 16);
            EXPECT_LE(m.fighters, 32);
            break;
          case VORN_MATCH_BERSERKER:
          case VORN_MATCH_ENDURANCE:
            EXPECT_EQ(m.fighters % 2, 0);
            EXPECT_GE(m.rounds, 3);
            EXPECT_LE(m.rounds, kind == VORN_MATCH_BERSERKER ? 5 : 7);
            break;
          case VORN_MATCH_BRACKET: {
            EXPECT_GE(m.group_size, 2);
            EXPECT_LE(m.group_size, 6);
            const T_VORN_BRACKET_SHAPE* row = nullptr;
            // The table's first index is group size minus 2, so sizes 2 to 6 use rows 0 to 4.
            // Fighters, rounds, final size and eliminations must come from one and the same shape;
            // entries without a chance are passed over because they can't be drawn.
            for (const T_VORN_BRACKET_SHAPE& s : VORN_BRACKETS[m.group_size - 2])
              if (s.chance > 0 && s.fighters == m.fighters && s.rounds == m.rounds && s.final_size == m.final_size &&
                  s.out_per_group == m.eliminated_per_group)
                row = &s;
            EXPECT_NE(row, nullptr);
            break;
          }
          case VORN_MATCH_CHALLENGED:
            // The money of the opponent's rank, whatever the offer's level.
            EXPECT_EQ(m.money[0], VORN_PRIZE_MONEY[kind][m.opponent.rank][0]);
            EXPECT_EQ(m.money[3], VORN_PRIZE_MONEY[kind][m.opponent.rank][3]);
            EXPECT_EQ(m.fighters, 2);
            break;
          case VORN_MATCH_CHALLENGE:
            // Unlike the challenged kind above, this money follows the level of the offer.
            EXPECT_EQ(m.money[0], VORN_PRIZE_MONEY[kind][level][0]);
            EXPECT_EQ(m.fighters, 2);
            break;
          case VORN_MATCH_TOURNAMENT:
            EXPECT_EQ(m.fighters, 64);
            EXPECT_EQ(m.weapon_place, 1);
            EXPECT_EQ(m.enhancer_place, 2);
            EXPECT_EQ(m.ingot_place, 3);
            break;
          case VORN_MATCH_CHAMPION:
            EXPECT_EQ(m.fighters, 2);
            EXPECT_STREQ(m.opponent.name, VORN_CHAMPIONS[3].name);
            break;
          default: break;
        }
        if (kind == VORN_MATCH_EQUAL_FOOTING) {
          EXPECT_EQ(m.weapon_place, 1);
        }
      }
    }
  }
}

// Whether an item is won depends on the seed, so seeds are tried until one gives an item. Those
// before it must show the full 10,000 for first place, and the first with an item must show half,
// 5,000.
TEST(VornMatch, MoneyIsCutWhenAnItemIsWon) {
  vorn_reset_state();
  rng_reset_all();
  bool seen = false;
  for (uint32_t seed = 1; seed <= 200 && !seen; ++seed) {
    rng_seed(seed);
    T_VORN_MATCH m;
    m.configure(VORN_MATCH_BATTLE_ROYALE, 1, true);
    if (m.weapon_place + m.enhancer_place + m.ingot_place == 0) {
      EXPECT_EQ(m.money[0], 10000);
      continue;
    }
    EXPECT_EQ(m.money[0], 5000);
    seen = true;
  }
  // Without this the test would pass even if no seed had produced an item.
  EXPECT_TRUE(seen);
}

}  // namespace
