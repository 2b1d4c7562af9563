/*
 * Checks what the recycler makes of four items. Four alike, or resists that combine, have a fixed
 * result, listed case by case; other mixes are drawn at random, so those tests run over many seeds
 * and check what must hold for each result. The draws come from the profile's recycler_seed, which
 * moves on with each call, and the caller's random stream is left as it was. The last test feeds
 * in random quadruples to show that the search for a result ends.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "games/mazeburst/core/kx_item_generate.h"
#include "games/mazeburst/core/kx_item_tables.h"
#include "kx_fixture.h"

namespace {

class KxRecyclerTest : public KxTest {};

// The array reference makes the compiler insist on exactly four items; recycle_items itself takes
// pointers to them.
T_KX_ITEM recycle(T_KX_GAME& game, const T_KX_ITEM (&four)[4]) {
  const T_KX_ITEM* ptrs[4] = {&four[0], &four[1], &four[2], &four[3]};
  T_KX_ITEM out;
  game.recycle_items(out, ptrs);
  return out;
}

TEST_F(KxRecyclerTest, MatchingFoursAndMultiResist) {
  struct Case {
    const char* what;
    int level;
    T_KX_ITEM in[4];
    T_KX_ITEM out;
  };
  // kx_item takes class, kind, maker and variant, with classes 0 to 3 for gear, weapon, special
  // and upgrade. For a valued upgrade the last number is its value, so kx_item(3, 1, 0, 5) is
  // Power 5.
  const T_KX_ITEM ab = kx_item(1, 1, 2, 13), plain = kx_item(1, 1, 2, 0), g16 = kx_item(0, 16, 4, 0),
                  g3 = kx_item(0, 3, 0, 0);
  const T_KX_ITEM life100 = kx_item(3, 3, 0, 100), life200 = kx_item(3, 3, 0, 200), power5 = kx_item(3, 1, 0, 5);
  const T_KX_ITEM mine = kx_item(2, 10, 3, 0), goop = kx_item(3, 13, 0, 0), rm = kx_item(3, 11, 0, 0);
  // The Multi-Resist value is the sum of the resists over 8, with a Multi-Resist counted twice: 4
  // x 50 = 200 gives 25, and 3 x 2 x 50 + 100 = 400 gives 50. The small ones add up to 25, which
  // would be 3, and come out as 5.
  const Case cases[] = {
      {"Anti-Blob stays", 30, {ab, ab, ab, ab}, kx_item(1, 1, 2, 13)},
      {"no variant becomes Modified", 30, {plain, plain, plain, plain}, kx_item(1, 1, 2, 1)},
      {"model 16 gives 15", 30, {g16, g16, g16, g16}, kx_item(0, 15, 4, 0)},
      {"model 3 gives 3", 30, {g3, g3, g3, g3}, kx_item(0, 3, 0, 0)},
      {"Life at the cap reaches the top cap", 30, {life100, life100, life100, life100}, kx_item(3, 3, 0, 200)},
      {"Life at the top cap", 30, {life200, life200, life200, life200}, rm},
      {"Power 5 at level 1", 1, {power5, power5, power5, power5}, kx_item(3, 1, 0, 6)},
      {"specials give a Vengeance Flash", 30, {mine, mine, mine, mine}, kx_item(2, 12, 3, 0)},
      {"four unvalued upgrades", 30, {goop, goop, goop, goop}, rm},
      {"four Rarity Maximizers", 30, {rm, rm, rm, rm}, rm},
      {"four resists of 50",
       30,
       {kx_item(3, 6, 0, 50), kx_item(3, 7, 0, 50), kx_item(3, 8, 0, 50), kx_item(3, 9, 0, 50)},
       kx_item(3, 10, 0, 25)},
      {"Multi-Resists count twice",
       30,
       {kx_item(3, 10, 0, 50), kx_item(3, 10, 0, 50), kx_item(3, 10, 0, 50), kx_item(3, 6, 0, 100)},
       kx_item(3, 10, 0, 50)},
      {"small resists",
       30,
       {kx_item(3, 6, 0, 5), kx_item(3, 7, 0, 5), kx_item(3, 8, 0, 5), kx_item(3, 9, 0, 10)},
       kx_item(3, 10, 0, 5)},
  };
  for (const Case& c : cases) {
    // A new game per case keeps the seed moved on by one recycling out of the next.
    KxGameScope game;
    game->profile.level = c.level;
    T_KX_ITEM out = recycle(*game, c.in);
    EXPECT_EQ(out.item_class, c.out.item_class) << c.what;
    EXPECT_EQ(out.kind, c.out.kind) << c.what;
    EXPECT_EQ(out.maker, c.out.maker) << c.what;
    EXPECT_EQ(out.variant, c.out.variant) << c.what;
    EXPECT_STREQ(out.name, c.out.name) << c.what;
    EXPECT_EQ(out.slot, -1);
  }
}

TEST_F(KxRecyclerTest, NearMatchesGoThroughTheMixedRule) {
  // The mixed rule draws its result, so a single seed would show just one of the possible
  // outcomes.
  for (uint32_t seed = 0; seed < 200; ++seed) {
    KxGameScope game;
    game->profile.level = 30;
    game->profile.recycler_seed = int32_t(seed);
    // Two Burn Resists: no Multi-Resist; the result is one of the kinds brought.
    T_KX_ITEM r =
        recycle(*game, {kx_item(3, 6, 0, 50), kx_item(3, 6, 0, 50), kx_item(3, 7, 0, 50), kx_item(3, 8, 0, 50)});
    EXPECT_EQ(r.item_class, KX_CLASS_UPGRADE);
    EXPECT_TRUE(r.kind == 6 || r.kind == 7 || r.kind == 8) << int(r.kind);
    // Lasers of two variants: never the next variant of either.
    T_KX_ITEM w = recycle(*game, {kx_item(1, 1, 2, 1), kx_item(1, 1, 2, 1), kx_item(1, 1, 2, 3), kx_item(1, 1, 2, 3)});
    EXPECT_EQ(w.item_class, KX_CLASS_WEAPON);
    EXPECT_EQ(w.kind, 1);
    EXPECT_EQ(w.maker, 2);
    EXPECT_TRUE(w.variant == 0 || w.variant == 1 || w.variant == 3) << int(w.variant);
  }
}

TEST_F(KxRecyclerTest, RarityMaximizerMakesTheBestAffordableGear) {
  // Level 1: budget 250 plus 10 to 50; candidate makers 0, 1 and 4.
  const std::set<int> best_by_budget = {0, 4, 1, 15};
  for (uint32_t seed = 0; seed < 100; ++seed) {
    KxGameScope game;
    game->profile.level = 1;
    game->profile.recycler_seed = int32_t(seed);
    T_KX_ITEM r =
        recycle(*game, {kx_item(0, 0, 0, 0), kx_item(3, 11, 0, 0), kx_item(0, 4, 1, 0), kx_item(0, 14, 4, 0)});
    ASSERT_EQ(r.item_class, KX_CLASS_GEAR);
    EXPECT_TRUE(best_by_budget.count(r.kind)) << int(r.kind);
  }
}

TEST_F(KxRecyclerTest, SameSeedSameResultAndTheSeedGrows) {
  KxGameScope game;
  game->profile.level = 40;
  game->profile.recycler_seed = 4242;
  const T_KX_ITEM four[4] = {kx_item(0, 9, 2, 0), kx_item(1, 6, 3, 5), kx_item(2, 1, 5, 0), kx_item(3, 0, 0, 4)};
  // Stream 7 stands for whatever the caller was using: the recycler must switch back to it and
  // draw nothing from it. The same seed has to give the same number with and without a recycling
  // in between.
  rng_select(7);
  rng_seed(99);
  const int32_t before = rng_range(0, 1000000);
  rng_seed(99);
  T_KX_ITEM a = recycle(*game, four);
  EXPECT_EQ(rng_stream(), 7);
  EXPECT_EQ(rng_range(0, 1000000), before);  // stream 7 untouched
  EXPECT_EQ(game->profile.recycler_seed, 4242 + 1111);
  // The first call moved the seed on by 1111, so it is set back to repeat the draw.
  game->profile.recycler_seed = 4242;
  T_KX_ITEM b = recycle(*game, four);
  EXPECT_STREQ(a.name, b.name);
  EXPECT_EQ(a.item_class, b.item_class);
  EXPECT_EQ(rng_stream(), 7);
  game->profile.recycler_seed = INT32_MAX;  // as a file may hold it: wraps
  recycle(*game, four);
  // One step past INT32_MAX is INT32_MIN, which leaves 1110 of the 1111 to add.
  EXPECT_EQ(game->profile.recycler_seed, INT32_MIN + 1110);
}

// Level 11 (budget 350): a level-9 Luminessence gear with three valued
// upgrades; when all candidate makers come out 6 no model fits.
TEST_F(KxRecyclerTest, UnfittableGearEndsWithinTheBudget) {
  int gear_results = 0;
  for (uint32_t seed = 0; seed < 12000; ++seed) {
    KxGameScope game;
    game->profile.level = 11;
    game->profile.recycler_seed = int32_t(seed * 7);
    T_KX_ITEM r =
        recycle(*game, {kx_item(0, 22, 6, 0), kx_item(3, 1, 0, 6), kx_item(3, 3, 0, 20), kx_item(3, 2, 0, 6)});
    // The mix may also turn into an upgrade, which has no model rating to check.
    if (r.item_class != KX_CLASS_GEAR) continue;
    ++gear_results;
    EXPECT_LE(KX_GEAR_MODEL_TABLE[r.kind].rating, 350) << int(r.kind);
  }
  // Without this the test would pass even if no seed had produced gear.
  EXPECT_GT(gear_results, 0);
}

// Draws from the selected stream, so the caller's seed fixes the item.
T_KX_ITEM inventory_like(int level) {
  switch (rng_range(0, 4)) {
    case 0: return kx_generate_gear(level, rng_range(0, 1));
    case 1: return kx_generate_weapon(level, rng_range(0, 1));
    case 2: return kx_generate_special(level, rng_range(0, 1));
    case 3: return kx_item(3, 11, 0, 0);
    default: return kx_generate_valued_upgrade(level);
  }
}

TEST_F(KxRecyclerTest, EveryQuadrupleEnds) {
  for (int n = 0; n < 10000; ++n) {
    rng_select(0);
    // The seed is the loop counter, so a failing n can be replayed alone.
    rng_seed(uint32_t(n));
    int level = rng_range(1, 100);
    T_KX_ITEM four[4];
    for (T_KX_ITEM& i : four) i = inventory_like(rng_range(1, level));
    KxGameScope game;
    game->profile.level = level;
    game->profile.recycler_seed = n;
    T_KX_ITEM r = recycle(*game, four);
    ASSERT_GE(r.item_class, 0);
    ASSERT_LE(r.item_class, 3);
    // An empty name would mean that the recycler ended without filling in a result.
    ASSERT_NE(r.name[0], 0) << n;
    EXPECT_EQ(rng_stream(), 0);
  }
}

}  // namespace
