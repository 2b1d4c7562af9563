// The game table the program installs: the launcher's rows, the way back
// from a program state to its game, and each game's sound bank.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "program/main_programs.h"
#include "shell/system_games.h"

namespace {

TEST(GameTable, PlayableGamesComeFirstAndMapBackFromTheirStates) {
  ASSERT_EQ(system_playable_game_count(), 2);
  std::set<int32_t> states;
  std::set<std::string> ctlmaps;
  for (int32_t id = 0; id < system_playable_game_count(); ++id) {
    const T_GLYX_GAME* game = system_playable_game(id);
    ASSERT_NE(game, nullptr) << id;
    EXPECT_NE(game->run, nullptr) << id;
    EXPECT_GT(game->sounds.count, 0) << id;
    EXPECT_NE(game->manual, nullptr) << id;
    EXPECT_EQ(system_game_of_state(game->program_state), id);
    states.insert(game->program_state);
    ctlmaps.insert(game->ctlmap_name);
  }
  EXPECT_EQ(states.size(), 2u);
  EXPECT_EQ(ctlmaps.size(), 2u);
  // The announced game has a manual but no program and no launcher row.
  ASSERT_NE(system_game(GAME_TIDE), nullptr);
  EXPECT_EQ(system_playable_game(GAME_TIDE), nullptr);
  EXPECT_EQ(system_game_of_state(0), -1);
  for (int32_t id : {-1, 3}) EXPECT_EQ(system_game(id), nullptr) << id;
}

TEST(GameTable, EveryBankFileIsBuilt) {
  for (int32_t id = 0; id < system_playable_game_count(); ++id) {
    const T_GLYX_SOUND_BANK& bank = system_game(id)->sounds;
    for (int32_t i = 0; i < bank.count; ++i)
      EXPECT_TRUE(std::filesystem::exists(std::string(GLYX_BIN_DIR) + "/sound/" + bank.files[i].file + ".wav"))
          << bank.files[i].file;
  }
}

}  // namespace
