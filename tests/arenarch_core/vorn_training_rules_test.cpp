// Training's star rules: the rewards, the caps, HP following CON.
#include <gtest/gtest.h>

#include "games/arenarch/core/vorn_training.h"

TEST(VornTrainingRules, StarRewardsAndTheirOptions) {
  // Each row holds a star and the chosen option, then the expected HP, points and trait. Star 4
  // gives 40 HP with option 0 but 20 points with option 1; star 8 gives nothing.
  struct Case {
    int32_t star, option, hp, points;
    bool trait;
  } cases[] = {{0, 0, 5, 0, false},   {1, 0, 0, 50, false},   {2, 0, 0, 0, true},    {3, 0, 0, 10, false},
               {4, 0, 40, 0, false},  {4, 1, 0, 20, false},   {5, 0, 0, 100, false}, {5, 1, 0, 0, true},
               {6, 0, 50, 100, true}, {7, 1, 100, 200, true}, {8, 0, 0, 0, false}};
  for (const Case& c : cases) {
    const T_VORN_STAR_REWARD r = vorn_star_reward(c.star, c.option);
    EXPECT_EQ(r.hp_gain, c.hp) << c.star << "/" << c.option;
    EXPECT_EQ(r.points, c.points) << c.star << "/" << c.option;
    EXPECT_EQ(r.trait, c.trait) << c.star << "/" << c.option;
  }
}

TEST(VornTrainingRules, CapsOnHpAndStatsAndHpFollowsCon) {
  T_VORN_FIGHTER f;
  f.base_hp = 995;
  f.stats[VORN_CON] = 300;
  EXPECT_TRUE(vorn_train_raise_hp(f, 5));
  EXPECT_EQ(f.base_hp, 1000);
  // Maximum HP is base HP plus CON: 1000 + 300.
  EXPECT_EQ(f.max_hp, 1300);
  EXPECT_FALSE(vorn_train_raise_hp(f, 5));
  f.base_hp = 990;
  // 990 + 40 is cut to the cap of 1000 and still counts as a raise; only a fighter already at the
  // cap gets false.
  EXPECT_TRUE(vorn_train_raise_hp(f, 40));
  EXPECT_EQ(f.base_hp, 1000);

  f.hp = 10;
  // The result is the number of points placed: here 5 of the 50 offered, so CON becomes 305. STR
  // at 997 has room for 3, then for none, and stat index 5 takes nothing.
  EXPECT_EQ(vorn_train_place_points(f, VORN_CON, 50), 5);
  EXPECT_EQ(f.max_hp, 1305);
  EXPECT_EQ(f.hp, 1305);  // restored at once
  f.stats[VORN_STR] = 997;
  EXPECT_EQ(vorn_train_place_points(f, VORN_STR, 50), 3);
  EXPECT_EQ(vorn_train_place_points(f, VORN_STR, 50), 0);
  EXPECT_EQ(vorn_train_place_points(f, VORN_AGI, 2), 2);
  EXPECT_EQ(vorn_train_place_points(f, 5, 50), 0);

  for (int32_t& s : f.stats) s = 1000;
  EXPECT_TRUE(vorn_train_stats_maxed(f));
  f.stats[VORN_LUCK] = 999;
  EXPECT_FALSE(vorn_train_stats_maxed(f));
  for (int32_t& t : f.traits) t = 2;
  EXPECT_TRUE(vorn_train_traits_maxed(f));
  f.traits[3] = 1;
  EXPECT_FALSE(vorn_train_traits_maxed(f));
}
