// The arena's target and defence cursors.
#include <gtest/gtest.h>

#include "games/arenarch/core/vorn_combat.h"
#include "games/arenarch/vorn_arena_cursor.h"

// Checks that both cursors wrap at either end and pass over entries that cannot be chosen, using
// small hand-made orders and a fighter whose defences are switched off and on.
TEST(VornArenaCursor, TargetWrapsOverTheStandingAndSkipsThePlayer) {
  const int32_t order[5] = {3, 0, 2, 4, 1};  // the first four stand
  struct Case {
    int32_t from, steps, to;
  } cases[] = {{0, 1, 2}, {2, 1, 3}, {3, 1, 0}, {0, -1, 3}, {2, -1, 0}, {0, 4, 2}};
  // The numbers are positions in order: position 1 holds fighter 0, the player, so four steps from
  // 0 visit 2, 3, 0 and 2.
  for (const Case& c : cases)
    EXPECT_EQ(vorn_target_cursor_step(order, 4, c.from, c.steps), c.to) << c.from << " by " << c.steps;
  const int32_t alone[2] = {0, 1};
  EXPECT_EQ(vorn_target_cursor_step(alone, 1, 0, 1), 0);
  EXPECT_EQ(vorn_target_cursor_start(order, 4, 2), 2);
  EXPECT_EQ(vorn_target_cursor_start(order, 4, 1), 2);  // not standing: the first after the player
}

TEST(VornArenaCursor, DefenceCursorPassesOverWhatIsNotOffered) {
  T_VORN_FIGHTER f;
  f.shield = 0;
  f.weapon.condition = 0;
  ASSERT_FALSE(vorn_defence_offered(f, 0));
  ASSERT_FALSE(vorn_defence_offered(f, 1));
  EXPECT_EQ(vorn_defence_cursor_step(f, 4, 1), 5);
  EXPECT_EQ(vorn_defence_cursor_step(f, 5, 1), 2);  // wraps past both blocks
  EXPECT_EQ(vorn_defence_cursor_step(f, 2, -1), 5);
  // With both fields set, the step from 5 that gave 2 above now stops at 0.
  f.shield = 1;
  f.weapon.condition = 3;
  EXPECT_EQ(vorn_defence_cursor_step(f, 5, 1), 0);
}
