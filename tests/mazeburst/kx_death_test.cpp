#include <allegro5/keycodes.h>

#include <filesystem>
#include <string>

#include "games/mazeburst/core/kx_route.h"
#include "kx_fixture.h"
#include "shell/ui_button.h"

namespace {

bool g_game_over = false;
void run_died() { kx_game()->player_died(g_game_over); }

// A lost revive keeps the level; the second loss with none left is game
// over with its choice window.
TEST_F(KxScreens, LostReviveKeepsTheLevelAndTheLastOneIsGameOver) {
  std::filesystem::create_directories(al_path_cstr(shell().documents_path, '/'));
  game_->new_run(1, 0, 1, nullptr);
  kx_route_map_create();
  game_->prepare_level();
  kx_route_join();
  const int32_t level = game_->profile.level;
  const int32_t challenge = game_->level.challenge_ids[0];
  game_->save_slot = 0;

  g_game_over = false;
  std::string reviving;
  harness_wait(40);  // the wipe takes 2.5 s
  harness_wait(120);
  harness_then([&] { reviving = harness_row(21); });
  ASSERT_FALSE(harness_run(run_died).exited);
  EXPECT_NE(reviving.find("Reviving..."), std::string::npos) << reviving;
  EXPECT_EQ(game_->profile.revives, 1);
  EXPECT_EQ(game_->profile.level, level);
  EXPECT_EQ(game_->level.challenge_ids[0], challenge);
  EXPECT_EQ(game_->sub_state, KX_SUBSTATE_PREP);
  EXPECT_GE(kx_sound_plays(KX_SOUND_DEATH_WIPE), 1);

  g_game_over = true;
  std::string choice;
  harness_wait(320);  // the wipe and the message, 5 s
  harness_then([&] { choice = harness_row(39); });
  harness_tap(ALLEGRO_KEY_RIGHT);
  harness_tap(ALLEGRO_KEY_ENTER);  // Quit to Title
  ASSERT_FALSE(harness_run(run_died).exited);
  EXPECT_NE(choice.find("Start Over"), std::string::npos) << choice;
  EXPECT_EQ(game_->profile.game_over, 1);
  EXPECT_EQ(game_->sub_state, KX_SUBSTATE_TITLE);
  EXPECT_GE(kx_sound_plays(KX_SOUND_GAME_OVER), 1);
  EXPECT_EQ(button_top_layer(), -1);
}

}  // namespace
