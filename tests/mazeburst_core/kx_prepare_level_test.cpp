/*
 * Checks what preparing a level leaves in the game: the first level of a run, a level continued
 * from a save, and the start of a second cycle of layouts. Each test calls prepare_level on a
 * freshly started run, which moves on by one level, or rebuilds the saved one when resume is set.
 * The route table is built inline, so it can be checked as soon as the call returns.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "games/mazeburst/core/kx_route.h"
#include "kx_fixture.h"

namespace {

class KxPrepareLevel : public KxTest {
 protected:
  void SetUp() override {
    KxTest::SetUp();
    // The runner must be chosen before prepare_level starts a route build; threaded, the table
    // might not be ready when the tests look at it.
    kx_route_set_runner(T_KX_ROUTE_RUNNER::inline_);
    game->load_catalogue();
    kx_route_map_create();
    game->new_run(KX_SKILL_NORMAL, 0, 1, nullptr);
  }
  void TearDown() override {
    // The pages go, and the route map with them, before the shared runner setting is put back for
    // other tests.
    game->free_resident_pages();
    kx_route_set_runner(T_KX_ROUTE_RUNNER::threaded);
    KxTest::TearDown();
  }
  KxGameScope game;
};

bool same_item(const T_KX_ITEM& a, const T_KX_ITEM& b) {
  return a.item_class == b.item_class && a.kind == b.kind && a.maker == b.maker && a.variant == b.variant &&
         std::strcmp(a.name, b.name) == 0;
}

TEST_F(KxPrepareLevel, FirstLevelOfANewRun) {
  game->prepare_level();
  EXPECT_EQ(game->profile.level, 1);
  EXPECT_EQ(game->profile.cycle_pos, 0);
  EXPECT_EQ(game->profile.layout[0], 1);
  EXPECT_EQ(game->profile.theme[0], 1);
  EXPECT_EQ(game->level.cyborg_count, 1);
  EXPECT_EQ(game->level.lair_armour, 100);
  EXPECT_EQ(game->level.lairs[0].armour, 100);
  EXPECT_EQ(game->level.lair_count, 2);
  EXPECT_TRUE(kx_route_ready());
  EXPECT_GT(kx_route_junctions(), 20);
  EXPECT_NE(game->level.rewards[0].name[0], 0);
  // The flag is used up by the call, so the next one moves on to a new level instead of
  // rebuilding.
  EXPECT_EQ(game->resume, 0);
}

TEST_F(KxPrepareLevel, ContinuingALevelZeroSaveStartsLevelOne) {
  // The new-game screen saves before the first level: level 0, position -1.
  game->resume = 1;
  game->prepare_level();
  EXPECT_EQ(game->profile.level, 1);
  EXPECT_EQ(game->profile.cycle_pos, 0);
  EXPECT_EQ(game->level.lair_count, 2);
  EXPECT_NE(game->level.rewards[0].name[0], 0);
  EXPECT_GT(game->level.energy_target, 0);
  EXPECT_EQ(game->resume, 0);
}

TEST_F(KxPrepareLevel, ContinuingRebuildsTheSavedLevel) {
  for (int32_t i = 0; i < 5; ++i) game->prepare_level();
  ASSERT_EQ(game->profile.level, 5);
  auto before = std::make_unique<T_KX_LEVEL>();
  for (size_t i = 0; i < before->cells.size(); ++i) before->cells[i] = game->level.cells[i];
  before->rewards = game->level.rewards;
  before->challenge_ids = game->level.challenge_ids;
  const int32_t targets[4] = {game->level.energy_target, game->level.beast_target, game->level.accuracy_target,
                              game->level.weapon_target};
  const int32_t seed = game->profile.level_seed;
  // Play wears the level down; the continue rebuilds it.
  game->level.cell(1, 1).flags ^= KX_CELL_PELLET;
  game->level.lairs[0].armour = 1;
  // Stream 0 is put in a different state, so the rebuild can match only if it draws from the saved
  // level_seed.
  rng_seed_on(0, 999);
  game->resume = 1;
  game->prepare_level();
  EXPECT_EQ(game->profile.level, 5);
  EXPECT_EQ(game->profile.level_seed, seed);
  for (size_t i = 0; i < before->cells.size(); ++i) ASSERT_EQ(game->level.cells[i].flags, before->cells[i].flags) << i;
  for (int32_t i = 0; i < KX_REWARDS; ++i)
    EXPECT_TRUE(same_item(game->level.rewards[size_t(i)], before->rewards[size_t(i)])) << i;
  EXPECT_EQ(game->level.challenge_ids, before->challenge_ids);
  EXPECT_EQ(game->level.energy_target, targets[0]);
  EXPECT_EQ(game->level.beast_target, targets[1]);
  EXPECT_EQ(game->level.accuracy_target, targets[2]);
  EXPECT_EQ(game->level.weapon_target, targets[3]);
  // Lair armour is 5 x level + 95: 120 here and 100 on level 1, and not the worn value of 1.
  EXPECT_EQ(game->level.lairs[0].armour, 5 * 5 + 95);
}

TEST_F(KxPrepareLevel, TheReshuffleKeepsLayoutTwentyLast) {
  // A cycle has 20 positions, so the 21st call starts the next one at position 0.
  for (int32_t i = 0; i < 21; ++i) game->prepare_level();
  EXPECT_EQ(game->profile.level, 21);
  EXPECT_EQ(game->profile.cycle_pos, 0);
  EXPECT_EQ(game->profile.layout[19], 20);
  EXPECT_TRUE(kx_route_ready());
}

}  // namespace
