#include <allegro5/keycodes.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "games/mazeburst/core/kx_route.h"
#include "engine/grid_draw.h"
#include "games/mazeburst/kx_run.h"
#include "kx_fixture.h"
#include "program/main_programs.h"
#include "shell/ui_event.h"

namespace {

void run_next_level() { kx_game()->next_level_state(); }

// Row 0 of the level's layout page: its title.
std::string harness_text_of_layout(const T_KX_GAME& g) {
  // Takes all 80 cells, blanks included, so two results are equal only if the whole row is. It
  // reads the level's page, so a level has to be prepared first.
  std::string s;
  for (int x = 0; x < 80; ++x) s += static_cast<char>(grid_get_char(g.level.layout_page.get(), x, 0));
  return s;
}

TEST_F(KxScreens, NextLevelShowsTheBannerThenTheWipeAndGoesToPreparation) {
  kx_route_map_create();
  game_->new_run(1, 0, 1, nullptr);
  std::string banner;
  // The snapshot has to fall while the banner is still up: 90 frames are 1.5 s, when its text
  // rests on row 24.
  harness_wait(90);  // past the banner's first second
  harness_then([&] { banner = harness_row(24); });
  const T_HARNESS_RESULT r = harness_run(run_next_level);
  kx_route_join();
  ASSERT_FALSE(r.exited);
  EXPECT_NE(banner.find("Level 1"), std::string::npos) << banner;
  EXPECT_EQ(game_->profile.level, 1);
  EXPECT_EQ(game_->sub_state, KX_SUBSTATE_PREP);
  EXPECT_EQ(event_count(), 1);  // the slice wipe, left for the preparation screen
  EXPECT_GE(kx_sound_plays(KX_SOUND_BANNER_IN), 1);
  // Empties the list while the game still exists, since the fixture deletes the game right after
  // the test.
  event_clear_all();
}

// The tap comes after 10 frames, long before the banner ends by itself. The skip flag it raises
// has to be used up by the state, so it reads 0 again and does not skip anything later.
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
  EXPECT_EQ(game_->sub_state, KX_SUBSTATE_PREP);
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

namespace {

void run_continue() { kx_game()->continue_state(); }

// A level-5 run saved, then something else played: Continue and the next
// level screen bring back the same level with its rewards.
TEST_F(KxScreens, ContinueRebuildsTheSavedLevel) {
  std::filesystem::create_directories(al_path_cstr(shell().documents_path, '/'));
  kx_route_set_runner(T_KX_ROUTE_RUNNER::inline_);
  kx_route_map_create();
  game_->new_run(KX_SKILL_NORMAL, 0, 1, nullptr);
  // Each call moves on one level from the new run's 0, so five calls reach level 5.
  for (int i = 0; i < 5; ++i) game_->prepare_level();
  ASSERT_EQ(game_->profile.level, 5);
  game_->save_slot = 0;
  ASSERT_FALSE(harness_run([] { kx_game()->save_game(0); }).exited);
  // Copied out as strings because the next run overwrites the level.
  const std::string reward = game_->level.rewards[0].name;
  const std::string title = harness_text_of_layout(*game_);
  // An Easy run on level 1 replaces everything in memory, so the values expected below can only
  // come from the file.
  game_->new_run(KX_SKILL_EASY, 0, 1, nullptr);
  game_->prepare_level();

  harness_wait(5);
  harness_tap(ALLEGRO_KEY_ENTER);  // the only file's menu
  harness_tap(ALLEGRO_KEY_ENTER);  // Load
  ASSERT_FALSE(harness_run(run_continue).exited);
  EXPECT_EQ(game_->sub_state, KX_SUBSTATE_NEXT_LEVEL);
  ASSERT_FALSE(harness_run(run_next_level).exited);
  // After a load the next-level state shows the saved level again; it does not count on to 6.
  EXPECT_EQ(game_->profile.level, 5);
  EXPECT_EQ(game_->profile.skill, KX_SKILL_NORMAL);
  EXPECT_EQ(game_->level.rewards[0].name, reward);
  EXPECT_EQ(harness_text_of_layout(*game_), title);
  EXPECT_EQ(game_->sub_state, KX_SUBSTATE_PREP);
  event_clear_all();
}

// A finished Normal run continues as a new Normal run from level 1.
TEST_F(KxScreens, ContinuingAFinishedRunStartsANewOne) {
  std::filesystem::create_directories(al_path_cstr(shell().documents_path, '/'));
  kx_route_set_runner(T_KX_ROUTE_RUNNER::inline_);
  kx_route_map_create();
  game_->new_run(KX_SKILL_NORMAL, 0, 1, nullptr);
  for (int i = 0; i < 3; ++i) game_->prepare_level();
  // Set before saving so that the file itself holds a finished run.
  game_->profile.game_over = 1;
  ASSERT_FALSE(harness_run([] { kx_game()->save_game(0); }).exited);
  harness_wait(5);
  harness_tap(ALLEGRO_KEY_ENTER);
  harness_tap(ALLEGRO_KEY_ENTER);
  ASSERT_FALSE(harness_run(run_continue).exited);
  EXPECT_EQ(game_->sub_state, KX_SUBSTATE_NEXT_LEVEL);
  EXPECT_EQ(game_->profile.game_over, 0);
  EXPECT_EQ(game_->profile.skill, KX_SKILL_NORMAL);
  // Level 0 with resume 0 is the state of a fresh run: the next-level screen then moves on to
  // level 1 instead of rebuilding the saved level 3.
  EXPECT_EQ(game_->profile.level, 0);
  EXPECT_EQ(game_->resume, 0);
}

// The shipped table: its sub-states run in turn, each once, to the end.
std::vector<int32_t> g_ran;

TEST(KxSubstateTable, ShippedTableRunsEverySubstateWithAScreen) {
  ASSERT_TRUE(kx_substate_table_complete(kx_substate_table()));
  std::vector<T_KX_SUBSTATE_ROW> recorded;
  std::vector<int32_t> expected;
  for (const T_KX_SUBSTATE_ROW& row : kx_substate_table()) {
    EXPECT_NE(row.screen, nullptr) << row.sub_state;
    // Each real screen is replaced by one that notes its sub-state and moves to the next used
    // number, passing over gaps, or to the end after the last.
    recorded.push_back({row.sub_state, [](T_KX_GAME& g) {
                          g_ran.push_back(g.sub_state);
                          int32_t next = g.sub_state + 1;
                          while (next < KX_SUBSTATE_LIMIT && !kx_substate_used(next)) ++next;
                          g.sub_state = next < KX_SUBSTATE_LIMIT ? next : KX_SUBSTATE_END;
                        }});
  }
  // Built from the numbers alone, not from the table, so a row that is absent, doubled or out of
  // reach shows up as a difference.
  for (int32_t s = 0; s < KX_SUBSTATE_LIMIT; ++s)
    if (kx_substate_used(s)) expected.push_back(s);
  auto game = std::make_unique<T_KX_GAME>();
  game->sub_state = KX_SUBSTATE_LOAD_DATA;
  g_ran.clear();
  game->run_substates(recorded);
  EXPECT_EQ(g_ran, expected);
  EXPECT_EQ(game->sub_state, KX_SUBSTATE_END);
}

}  // namespace
