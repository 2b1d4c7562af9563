// The windows opened as a player opens them: F2, F3 and F4 over the
// launcher, and the system menu's items.
#include <gtest/gtest.h>

#include <fstream>

#include "program/main_programs.h"
#include "screens_fixture.h"
#include "shell/ui_windows.h"

namespace {

class WindowsOpen : public ScreensTest {
 protected:
  void SetUp() override { start_long_mode(); }
  // A key, then the frames a window takes to come up.
  static void press(int key) {
    harness_tap(key);
    harness_wait(3);
  }
};

TEST_F(WindowsOpen, HotKeysOverTheLauncher) {
  harness_wait(5);
  press(ALLEGRO_KEY_F2);
  harness_then([] { EXPECT_GE(row_with("Audio Settings"), 0); });
  press(ALLEGRO_KEY_ESCAPE);
  harness_then([] {
    EXPECT_LT(row_with("Audio Settings"), 0);
    EXPECT_GE(row_with("Owned Games"), 0);
  });
  press(ALLEGRO_KEY_F3);
  harness_then([] { EXPECT_GE(row_with("Play with:"), 0); });
  press(ALLEGRO_KEY_ESCAPE);
  press(ALLEGRO_KEY_F4);  // no game's map is installed in the launcher
  harness_then([] {
    EXPECT_LT(row_with("Key Mappings"), 0);
    EXPECT_GE(row_with("Owned Games"), 0);
  });
  harness_tap(ALLEGRO_KEY_ESCAPE);  // leaves the launcher
  T_HARNESS_RESULT r = harness_run(launcher_run);
  EXPECT_FALSE(r.exited);
  EXPECT_EQ(shell().program_state, PROGRAM_STATE_EXIT);
}

// The second window's key was pressed in the same frame as the first's; the
// first window's own frames must not make it forget that press.
TEST_F(WindowsOpen, TwoHotKeysInOneFrameOpenTheirWindowsInTurn) {
  harness_wait(5);
  harness_key(ALLEGRO_KEY_F2, true);
  harness_key(ALLEGRO_KEY_F3, true);
  harness_wait(1);
  harness_key(ALLEGRO_KEY_F2, false);
  harness_key(ALLEGRO_KEY_F3, false);
  harness_wait(3);
  harness_then([] { EXPECT_GE(row_with("Audio Settings"), 0); });
  press(ALLEGRO_KEY_ESCAPE);
  harness_then([] {
    EXPECT_LT(row_with("Audio Settings"), 0);
    EXPECT_GE(row_with("Play with:"), 0);
  });
  press(ALLEGRO_KEY_ESCAPE);
  harness_then([] {
    EXPECT_LT(row_with("Play with:"), 0);
    EXPECT_GE(row_with("Owned Games"), 0);
  });
  harness_tap(ALLEGRO_KEY_ESCAPE);  // leaves the launcher
  T_HARNESS_RESULT r = harness_run(launcher_run);
  EXPECT_FALSE(r.exited);
  EXPECT_TRUE(harness_script_done());
  EXPECT_EQ(shell().program_state, PROGRAM_STATE_EXIT);
}

TEST_F(WindowsOpen, SystemMenuItems) {
  static T_GLYX_CTLMAP_ROW rows[1], defaults[1];
  defaults[0].set(19, "Jump", false);
  defaults[0].key[0] = ALLEGRO_KEY_J;
  rows[0] = defaults[0];
  launcher_set_current_game(GAME_KX);
  system_install_game_mappings(1, rows, defaults);
  system_bind_buttons(20);
  harness_wait(3);
  press(ALLEGRO_KEY_DOWN);
  press(ALLEGRO_KEY_DOWN);  // audio
  press(ALLEGRO_KEY_ENTER);
  harness_then([] { EXPECT_GE(row_with("Audio Settings"), 0); });
  press(ALLEGRO_KEY_ESCAPE);
  harness_then([] { EXPECT_GE(row_with("System Menu"), 0); });
  press(ALLEGRO_KEY_DOWN);  // controls
  press(ALLEGRO_KEY_ENTER);
  harness_then([] { EXPECT_GE(row_with("Play with:"), 0); });
  press(ALLEGRO_KEY_ESCAPE);
  press(ALLEGRO_KEY_DOWN);  // mappings
  press(ALLEGRO_KEY_ENTER);
  harness_then([] {
    EXPECT_GE(row_with("Current Game: Mazeburst"), 0);
    EXPECT_GE(row_with("Jump"), 0);
  });
  press(ALLEGRO_KEY_ESCAPE);
  harness_then([] { EXPECT_GE(row_with("System Menu"), 0); });
  harness_tap(ALLEGRO_KEY_ESCAPE);  // resume
  T_HARNESS_RESULT r = harness_run(ui_system_menu);
  EXPECT_FALSE(r.exited);
  EXPECT_TRUE(harness_script_done());
  EXPECT_EQ(screen_mode_depth(), 0);
  EXPECT_TRUE(std::ifstream(system_settings_file("kx_controls.map")).good());
}

}  // namespace
