// The services the games call: sound banks and installed control maps.
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "program/main_programs.h"
#include "runtime/ctlmap.h"
#include "runtime/input.h"
#include "runtime/sound_backend.h"
#include "runtime/input_keys_script.h"
#include "runtime/sound_slots.h"
#include "shell/launcher.h"
#include "shell/system.h"
#include "shell/system_games.h"
#include "shell_harness.h"

namespace {

// A fresh harness for every test, so settings, mappings and sound state changed by one do not
// reach the next.
class SystemServices : public ::testing::Test {
 protected:
  void SetUp() override { harness_start(); }
  void TearDown() override { harness_stop(); }
};

// A sound device that loads anything and keeps the order of the loads.
std::vector<std::string> g_loaded;
// The entries are matched to the fields of T_SOUND_BACKEND by position, so their order must follow
// that struct.
const T_SOUND_BACKEND g_loader = {
    [] { return true; },
    [] {},
    [] { return true; },
    [](int hz) { return hz; },
    [] {},
    [](int) { return true; },
    [] {},
    [] { return true; },
    [] {},
    [](int) { return true; },
    [](int) {},
    [](int, int, void*, float, float, float, bool) { return true; },
    [](int) {},
    [](int) { return false; },
    [](const char* path) -> void* {
      // The path is noted before the handle is made. The handle is a small heap object, which
      // makes it non-null and distinct, and the next entry deletes it.
      g_loaded.push_back(path);
      return new int(0);
    },
    [](void* s) { delete static_cast<int*>(s); },
    [] { return 0.0; },
};

// Drops the directory, so the checks do not depend on where the resources are installed.
std::string file_name(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// The loop goes one step past both ends of the game table, to -1 and GAME_COUNT, where there is no
// row and just the shell's nine files may load.
TEST_F(SystemServices, SoundBanksLoadTheShellSetThenTheGamesSet) {
  sound_set_backend(&g_loader);
  ASSERT_EQ(sound_init(68, 0, false, 1.0f), 0);
  constexpr size_t SHELL_FILES = 9;
  // Every row's bank after the shell's, in its order; no row: the shell's only.
  for (int32_t game = -1; game <= GAME_COUNT; ++game) {
    const T_GLYX_GAME* row = system_game(game);
    // The list grows with every load, so it is emptied first to make index 0 the first file of
    // this bank.
    g_loaded.clear();
    EXPECT_EQ(system_load_sound_bank(game), 0) << game;
    const int32_t count = row ? row->sounds.count : 0;
    // Has to be an ASSERT: the lines below index the list and would read past its end if files
    // were missing.
    ASSERT_EQ(g_loaded.size(), SHELL_FILES + size_t(count)) << game;
    EXPECT_NE(g_loaded[0].find("/sound/"), std::string::npos);
    for (int32_t i = 0; i < count; ++i)
      EXPECT_EQ(file_name(g_loaded[SHELL_FILES + size_t(i)]), std::string(row->sounds.files[i].file) + ".wav")
          << game << " #" << i;
  }
  // Spot checks by name: load order -> file.
  struct Case {
    int32_t game;
    std::vector<std::pair<size_t, const char*>> names;
  } cases[] = {
      {-1, {{0, "glyx_sfx0000.wav"}, {7, "glyx_sfx0007.wav"}, {8, "glyx_sfx0034.wav"}}},
      {GAME_VORN, {{9, "glyx_sfx0008.wav"}, {34, "glyx_sfx0033.wav"}}},
      {GAME_KX,
       {{9, "glyx_sfx0035.wav"},
        {23, "glyx_sfx0049.wav"},
        {24, "glyx_sfx0050_a.wav"},
        {28, "glyx_sfx0050_e.wav"},
        {29, "glyx_sfx0051.wav"},
        {50, "glyx_sfx0072.wav"},
        {51, "glyx_sfx0073_a.wav"},
        {55, "glyx_sfx0073_e.wav"},
        {56, "glyx_sfx0074.wav"},
        {60, "glyx_sfx0078.wav"}}},
  };
  // Lettered files shift the numbering. For GAME_KX, load 23 is file 0049 (index + 26), loads 24
  // to 28 are 0050_a to 0050_e, and load 29 is 0051 (index + 22). The second lettered group moves
  // it again: load 56 is 0074 (index + 18).
  for (const Case& c : cases) {
    g_loaded.clear();
    EXPECT_EQ(system_load_sound_bank(c.game), 0) << c.game;
    for (const auto& [at, name] : c.names) {
      ASSERT_LT(at, g_loaded.size()) << c.game;
      EXPECT_EQ(file_name(g_loaded[at]), name) << c.game << " #" << at;
    }
  }
  sound_shutdown();
}

// The expected result is worked out from the files on disk, so the test holds with all sounds
// present, some or none. With two files missing the loader must return 4 + 4 = 8.
TEST_F(SystemServices, BankLoadFailuresAddUp) {
  // The harness's recording device loads only files that exist.
  int missing = 0;
  // The shell's nine files: 0 to 7, and 34 out of sequence.
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 34}) {
    char name[32];
    std::snprintf(name, sizeof name, "glyx_sfx%04d", i);
    missing += !std::filesystem::exists(system_resource_file("sound", name, ".wav"));
  }
  // The 26 files of game 0's own bank.
  for (int i = 8; i <= 33; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "glyx_sfx%04d", i);
    missing += !std::filesystem::exists(system_resource_file("sound", name, ".wav"));
  }
  EXPECT_EQ(system_load_sound_bank(0), 4 * missing);  // 4: the sample could not be loaded
}

// Pad codes after install with the swap options (single rows, then a group row).
TEST_F(SystemServices, InstallSwapsPadCodesOfTheDefaultRows) {
  // In a single row the stick option exchanges codes 0 to 3 with 4 to 7, so 0 becomes 4 and 7
  // becomes 3. The other option exchanges 10 to 13 with 17, 14, 16 and 15. A group row has its own
  // small codes: the first option swaps 0 with 1, the second 2 with 3.
  struct Case {
    uint8_t sticks, dpad;
    bool group;
    int32_t in[3], out[3];
  } cases[] = {
      {0, 0, false, {0, 10, 14}, {0, 10, 14}},   {1, 0, false, {0, 3, 7}, {4, 7, 3}},
      {1, 0, false, {8, 9, -1}, {8, 9, -1}},  // triggers and none stay
      {0, 1, false, {10, 11, 12}, {17, 14, 16}}, {0, 1, false, {13, 17, 15}, {15, 10, 13}},
      {1, 1, false, {2, 14, 19}, {6, 11, 19}},   {1, 0, true, {0, 1, 2}, {1, 0, 2}},
      {0, 1, true, {2, 3, 0}, {3, 2, 0}},        {1, 1, true, {0, 2, -1}, {1, 3, -1}},
  };
  for (const Case& c : cases) {
    shell().config->input.swap_sticks = c.sticks;
    shell().config->input.swap_dpad_face = c.dpad;
    T_GLYX_CTLMAP_ROW rows[1], defaults[1];
    defaults[0].set(20, "Move", c.group);
    for (int i = 0; i < 3; ++i) defaults[0].pad[i] = c.in[i];
    // Both arrays start out equal, so a difference after the install shows which of them was
    // rewritten.
    rows[0] = defaults[0];
    system_install_game_mappings(1, rows, defaults);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(defaults[0].pad[i], c.out[i]) << int(c.sticks) << int(c.dpad) << c.group << " slot " << i;
      EXPECT_EQ(rows[0].pad[i], c.in[i]);  // the rows in force are the game's
    }
  }
  // Installing zero rows clears the table. The arrays used above were locals of the loop body and
  // no longer exist here.
  system_install_game_mappings(0, nullptr, nullptr);
  EXPECT_EQ(shell().mapping_count, 0);
  EXPECT_EQ(ctlmap_count(), 0);
}

TEST_F(SystemServices, ControlMapFileIsNamedByTheCurrentGame) {
  T_GLYX_CTLMAP_ROW rows[2], defaults[2];
  defaults[0].set(20, "Weapon Glance", false);
  defaults[0].key[0] = ALLEGRO_KEY_TAB;
  defaults[1].set(21, "Auto Mode", false);
  defaults[1].key[0] = ALLEGRO_KEY_M;
  rows[0] = defaults[0];
  rows[1] = defaults[1];
  // The game has to be set before the install and the save, since the file name comes from its
  // ctlmap_name. The mapping installed last, for game 1, is the one bound below.
  for (int game : {0, 1}) {
    launcher_set_current_game(game);
    system_install_game_mappings(2, rows, defaults);
    ASSERT_TRUE(ctlmap_save());
    EXPECT_TRUE(std::filesystem::exists(harness_settings_dir() + system_game(game)->ctlmap_name + ".map")) << game;
  }
  // Binding applies the rows after the shell's own buttons.
  system_bind_buttons(22);
  // A scripted key counts only after a poll. M is the key of button 21, so button 20, which is on
  // Tab, must stay up.
  input_script_key(ALLEGRO_KEY_M, true);
  input_poll(0.016f);
  EXPECT_TRUE(input_button_held(21));
  EXPECT_FALSE(input_button_held(20));
  // Lets the key go, so it is not left down in the script.
  input_script_key(ALLEGRO_KEY_M, false);
}

}  // namespace
