/*
 * Dirties fields in several parts of the shared state, calls vorn_reset_state, and expects each of
 * them back at zero or empty, except auto_mode, which comes back as 1.
 */
#include <gtest/gtest.h>

#include "games/arenarch/core/vorn_state.h"

TEST(VornState, ResetZeroesEverythingButAutoMode) {
  vorn().player.stats[VORN_STR] = 7;
  vorn().block.tournament.roster[63].name[0] = 'x';
  vorn().holdings.weapons.resize(3);
  vorn().spectators.resize(VORN_SPECTATOR_COUNT);
  vorn().auto_mode = 0;
  vorn().numbered_counter = 5;
  vorn_reset_state();
  EXPECT_EQ(vorn().player.stats[VORN_STR], 0);
  EXPECT_EQ(vorn().block.tournament.roster[63].name[0], 0);
  EXPECT_TRUE(vorn().holdings.weapons.empty());
  EXPECT_TRUE(vorn().spectators.empty());
  EXPECT_EQ(vorn().numbered_counter, 0);
  EXPECT_EQ(vorn().auto_mode, 1);
}
