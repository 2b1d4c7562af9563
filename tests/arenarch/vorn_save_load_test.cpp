// Saving by number, loading through the saved-games manager, and the
// messages of a failed save or load.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "games/arenarch/core/vorn_day.h"
#include "shell/savemgr_list.h"
#include "test_user_files.h"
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

namespace {

// Runs a save that must fail: its error box is read and answered. The
// screen's text while the box showed.
std::string failed_save_box(void (*save)()) {
  std::string box;
  harness_wait(1);
  harness_then([&] {
    for (int y = 0; y < 50; ++y) box += harness_row(y) + "\n";
  });
  vorn_tap(ALLEGRO_KEY_ENTER);
  harness_run(save);
  EXPECT_TRUE(harness_script_done()) << "the save showed no box";
  return box;
}

bool g_saved = false;
void start_new_career() { vorn_start_new_game(); }
void town_autosave() { g_saved = vorn_save_game(vorn().save_number); }

std::string save_name(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "vorn_%04d.sav", number);
  return name;
}

}  // namespace

TEST_F(VornScreens, NumbersGoOnPastFourDigits) {
  vorn_load_data();
  for (int n = 0; n <= 9999; ++n) std::ofstream(vorn_documents() + save_name(n)) << "player " << n;
  const auto before = folder_files(vorn_documents());
  fixture_career("Tenk", 1000);
  ASSERT_TRUE(vorn_save_game(-1));
  EXPECT_EQ(vorn().save_number, 10000);
  vorn().block.money = 4242;
  ASSERT_TRUE(vorn_save_game(vorn().save_number));  // the town's autosave
  EXPECT_TRUE(files_changed(before, folder_files(vorn_documents())).empty());
  EXPECT_EQ(folder_files(vorn_documents()).size(), before.size() + 1);

  // The manager lists the five-digit name and the loader reads it.
  T_SAVEMGR_LIST list;
  savemgr_list_build(&list, vorn_documents().c_str(), "vorn_*.sav", "VORN");
  ASSERT_EQ(list.entries.size(), 1u);
  EXPECT_EQ(list.entries[0].number, 10000);
  EXPECT_STREQ(list.entries[0].label, "Tenk");
  fixture_career("Other", 1);
  ASSERT_TRUE(vorn_load_game(10000));
  EXPECT_STREQ(vorn().player.name, "Tenk");
  EXPECT_EQ(vorn().block.money, 4242);
  EXPECT_EQ(vorn().save_number, 10000);
}

// A new career whose first save finds no number holds none: it never writes
// over the career loaded before it, nor over a number it only tried.
TEST_F(VornScreens, ACareerWithoutANumberNeverWritesOverAnother) {
  vorn_load_data();
  for (const T_FOLDER_OUTAGE& outage : FOLDER_OUTAGES) {
    SCOPED_TRACE(outage.what);
    std::filesystem::remove_all(vorn_documents());
    std::filesystem::create_directories(vorn_documents());
    fixture_career("Elder", 500);
    ASSERT_TRUE(vorn_save_game(-1));  // the career played before, number 0
    ASSERT_EQ(vorn().save_number, 0);

    std::strcpy(vorn().player.name, "Newt");
    outage.begin(vorn_documents());
    EXPECT_NE(failed_save_box(start_new_career).find("ERROR - Unable to save game!"), std::string::npos);
    // Every save while the folder is out tells the player again.
    EXPECT_NE(failed_save_box(town_autosave).find("ERROR - Unable to save game!"), std::string::npos);
    EXPECT_FALSE(g_saved);
    outage.end(vorn_documents());

    // Meanwhile another copy of the game saved to the number tried first.
    std::ofstream(vorn_documents() + save_name(1)) << "another player";
    const auto before = folder_files(vorn_documents());
    vorn().block.money = 3131;
    town_autosave();
    EXPECT_TRUE(g_saved);
    EXPECT_EQ(vorn().save_number, 2);
    const auto after = folder_files(vorn_documents());
    EXPECT_EQ(files_changed(before, after), std::vector<std::string>{});
    ASSERT_EQ(after.size(), before.size() + 1);
    fixture_career("Other", 1);
    ASSERT_TRUE(vorn_load_game(2));
    EXPECT_STREQ(vorn().player.name, "Newt");
    EXPECT_EQ(vorn().block.money, 3131);
  }
}
