// The arena screen on the harness: a battle without the player is fought
// unseen, a battle with the player runs to the results on key presses.
#include <cstdio>

#include "games/arenarch/core/vorn_fighter.h"
#include "games/arenarch/core/vorn_setup.h"
#include "vorn_screens_fixture.h"

namespace {

void free_for_all() {
  T_VORN_STATE& s = vorn();
  s.player.generate(0, 0, VORN_GEN_RANDOM);
  std::snprintf(s.player.name, sizeof s.player.name, "Rex");
  s.block.current_match.configure(VORN_MATCH_FREE_FOR_ALL, 0, true);
  vorn_battle_setup();
}

}  // namespace

TEST_F(VornScreens, ArenaWithoutThePlayerDrawsNothingAndPlacesEveryone) {
  vorn_load_data();
  free_for_all();
  vorn().battle.in_battle[0] = 0;
  const int frames = harness_frames();
  harness_run(vorn_arena_screen);
  EXPECT_EQ(harness_frames(), frames);
  EXPECT_EQ(vorn().sub_state, VORN_SUB_RESULTS);
  const T_VORN_BATTLE& b = vorn().battle;
  for (int32_t i = 1; i < b.roster_size; ++i) {
    if (b.in_battle[i]) {
      EXPECT_GE(b.roster[i].place, 1) << i;
    }
  }
}

TEST_F(VornScreens, ArenaRunsABattleOnEnterToTheResults) {
  vorn_load_data();
  free_for_all();
  bool arena_drawn = false;
  harness_wait(2);
  harness_then([&] { arena_drawn = harness_text(70, 35, 8) == " [AUTO] "; });
  for (int n = 0; n < 4000; ++n) vorn_tap(ALLEGRO_KEY_ENTER);
  const T_HARNESS_RESULT r = harness_run(vorn_arena_screen);
  EXPECT_FALSE(r.exited);
  EXPECT_TRUE(harness_messages().empty());
  EXPECT_TRUE(arena_drawn);
  EXPECT_EQ(vorn().sub_state, VORN_SUB_RESULTS);
  const T_VORN_BATTLE& b = vorn().battle;
  for (int32_t i = 0; i < b.roster_size; ++i) {
    if (b.in_battle[i]) {
      EXPECT_GE(b.roster[i].place, 1) << i;
    }
  }
}
