// Helpers for the scenario tests of the title, launcher, credits, video
// configuration, system menu and manual screens (on the shell harness).
#pragma once
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <string>

#include "runtime/config.h"
#include "runtime/input_keys_script.h"
#include "shell/launcher.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell_harness.h"

class ScreensTest : public ::testing::Test {
 protected:
  void TearDown() override { harness_stop(); }

 public:
  // Start-up, then the 80 x 50 text mode every screen after the first uses.
  static void start_long_mode(const std::string& config_text = "") {
    T_HARNESS_OPTIONS options;
    options.config_text = config_text;
    harness_start(options);
    screen_set_text_mode(0, 0);
  }

  // Typed characters, one frame each, as the keyboard's character events.
  static void type_text(const std::string& text) {
    for (char c : text) {
      harness_then([c] { input_script_type(static_cast<unsigned char>(c), 0); });
      harness_wait(1);
    }
  }
  static void erase(int count) {
    for (int i = 0; i < count; ++i) {
      harness_then([] { input_script_type(8, ALLEGRO_KEY_BACKSPACE); });
      harness_wait(1);
    }
  }

  // The first row of the screen grid holding text, or -1.
  static int row_with(const std::string& text) {
    for (int y = 0; y < shell().rows; ++y)
      if (harness_row(y).find(text) != std::string::npos) return y;
    return -1;
  }

  static std::string settings_file() { return harness_settings_dir() + "glyx.cfg"; }

  static int saved_lastgame() {
    T_GLYX_CONFIG c;
    EXPECT_EQ(c.load(settings_file().c_str()), 1);
    return c.lastgame_id;
  }
};
