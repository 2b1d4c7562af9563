#include <allegro5/keycodes.h>

#include <string>

#include "games/mazeburst/core/kx_route.h"
#include "games/mazeburst/kx_run.h"
#include "kx_fixture.h"
#include "shell/ui_event.h"

namespace {

void run_next_level() { kx_game()->next_level_state(); }

TEST_F(KxScreens, NextLevelShowsTheBannerThenTheWipeAndGoesToPreparation) {
  kx_route_map_create();
  game_->new_run(1, 0, 1, nullptr);
  std::string banner;
  harness_wait(90);  // past the banner's first second
  harness_then([&] { banner = harness_row(24); });
  const T_HARNESS_RESULT r = harness_run(run_next_level);
  kx_route_join();
  ASSERT_FALSE(r.exited);
  EXPECT_NE(banner.find("Level 1"), std::string::npos) << banner;
  EXPECT_EQ(game_->profile.level, 1);
  EXPECT_EQ(game_->sub_state, 4);
  EXPECT_EQ(event_count(), 1);  // the slice wipe, left for the preparation screen
  EXPECT_GE(kx_sound_plays(63), 1);
  event_clear_all();
}

TEST_F(KxScreens, SkippedBannerLeavesNoWipe) {
  kx_route_map_create();
  game_->new_run(1, 0, 1, nullptr);
  harness_wait(10);
  harness_tap(ALLEGRO_KEY_SPACE);
  const T_HARNESS_RESULT r = harness_run(run_next_level);
  kx_route_join();
  ASSERT_FALSE(r.exited);
  EXPECT_EQ(event_count(), 0);
  EXPECT_EQ(game_->skip, 0);
  EXPECT_EQ(game_->sub_state, 4);
}

// The table the launcher runs: Mazeburst's title, then a quit request
// leaves it and the launcher's Cancel leaves the program.
TEST(KxProgram, InstalledTableRunsMazeburstToItsTitleAndBack) {
  harness_start();
  screen_set_text_mode(0, 0);
  launcher_set_current_game(GAME_KX);
  shell().program_state = PROGRAM_STATE_KX;
  bool title_seen = false;
  harness_wait(5);
  harness_then([&] {
    title_seen = harness_row(43).find("Continue") != std::string::npos;
    shell().quit_request = 1;
  });
  harness_wait(5);
  harness_tap(ALLEGRO_KEY_ESCAPE);
  const T_HARNESS_RESULT r = harness_run([] { system_main(); });
  EXPECT_FALSE(r.exited);
  EXPECT_TRUE(title_seen);
  EXPECT_TRUE(harness_messages().empty());
  EXPECT_EQ(kx_game(), nullptr);
  harness_stop();
}

}  // namespace
