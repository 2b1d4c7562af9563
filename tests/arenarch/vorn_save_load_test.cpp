// Saving by number, loading through the saved-games manager, and the
// messages of a failed save or load.
#include <cstring>
#include <filesystem>
#include <fstream>

#include "games/arenarch/core/vorn_day.h"
#include "vorn_screens_fixture.h"

namespace {

void fixture_career(const char* name, int32_t money) {
  T_VORN_STATE& s = vorn();
  vorn_reset_state();
  std::strcpy(s.player.name, name);
  s.player.roll_stats(1, 1, 1, 1, 1);
  vorn_new_career();
  s.block.money = money;
}

}  // namespace

TEST_F(VornScreens, NewCareersTakeTheNextFreeNumberAndLoadBack) {
  vorn_load_data();
  fixture_career("Rex", 1000);
  ASSERT_TRUE(vorn_save_game(-1));
  EXPECT_EQ(vorn().save_number, 0);
  const auto first_size = std::filesystem::file_size(vorn_documents() + "vorn_0000.sav");
  fixture_career("Zed", 777);
  ASSERT_TRUE(vorn_save_game(-1));
  EXPECT_EQ(vorn().save_number, 1);
  EXPECT_EQ(std::filesystem::file_size(vorn_documents() + "vorn_0000.sav"), first_size);

  // The manager lists both and loads the one chosen.
  std::string listed;
  harness_wait(2);
  harness_then([&] {
    for (int y = 0; y < 50; ++y) listed += harness_row(y);
  });
  vorn_tap(ALLEGRO_KEY_ENTER);
  harness_wait(2);
  vorn_tap(ALLEGRO_KEY_ENTER);  // its menu's Load
  harness_run(vorn_load_game_screen);
  EXPECT_NE(listed.find("Rex"), std::string::npos);
  EXPECT_NE(listed.find("Zed"), std::string::npos);
  EXPECT_EQ(vorn().sub_state, VORN_SUB_GAME_MENU);
  EXPECT_TRUE(vorn().save_number == 0 || vorn().save_number == 1);
  EXPECT_EQ(vorn().block.money, vorn().save_number == 0 ? 1000 : 777);
}

TEST_F(VornScreens, DamagedFileShowsTheLoadErrorAndChangesNothing) {
  vorn_load_data();
  fixture_career("Rex", 1000);
  ASSERT_TRUE(vorn_save_game(-1));
  {
    std::ofstream f(vorn_documents() + "vorn_0001.sav", std::ios::binary);
    f << "not a save file at all";
  }
  vorn().block.money = 4321;
  std::string box;
  harness_wait(1);
  harness_then([&] {
    for (int y = 0; y < 50; ++y) box += harness_row(y) + "\n";
  });
  vorn_tap(ALLEGRO_KEY_ENTER);
  static bool ok;
  ok = true;
  harness_run([] { ok = vorn_load_game(1); });
  EXPECT_FALSE(ok);
  EXPECT_NE(box.find("ERROR - Unable to load game!"), std::string::npos);
  EXPECT_NE(box.find("Debug Code"), std::string::npos);
  EXPECT_EQ(vorn().block.money, 4321);
  EXPECT_EQ(vorn().save_number, 0);
}

TEST_F(VornScreens, SaveIntoAFolderThatCannotBeWrittenShowsTheSaveError) {
  vorn_load_data();
  fixture_career("Rex", 1000);
  al_destroy_path(shell().documents_path);
  shell().documents_path = al_create_path_for_directory("/proc/no-such-folder/");
  std::string box;
  harness_wait(1);
  harness_then([&] {
    for (int y = 0; y < 50; ++y) box += harness_row(y) + "\n";
  });
  vorn_tap(ALLEGRO_KEY_ENTER);
  static bool ok;
  ok = true;
  harness_run([] { ok = vorn_save_game(0); });
  EXPECT_FALSE(ok);
  EXPECT_NE(box.find("ERROR - Unable to save game!"), std::string::npos);
}
