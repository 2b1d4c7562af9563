// The video configuration screen run in-process on scripted keys, over a
// fixed desktop and mode list.
#include <filesystem>
#include <vector>

#include "runtime/display.h"
#include "screens_fixture.h"
#include "shell/videocfg.h"
#include "ui_sounds.h"

namespace {

// A tap and two quiet frames, so that a dialog opening or closing after it
// (with its release wait) has settled before the next key.
void press(int key) {
  harness_tap(key);
  harness_wait(2);
}

// The help box area, rows 16-21.
bool help_has(const std::string& text) {
  for (int y = 16; y <= 21; ++y)
    if (harness_row(y).find(text) != std::string::npos) return true;
  return false;
}

const std::vector<T_GLYX_DISPLAY_MODE> modes = {{1920, 1080, 0, 60}, {1920, 1080, 0, 144}, {1024, 768, 0, 60}};
const T_GLYX_DISPLAY_SOURCE three_mode_desktop = {
    [](int32_t* w, int32_t* h) {
      *w = 1920;
      *h = 1080;
    },
    []() { return int32_t(modes.size()); },
    [](int32_t i, T_GLYX_DISPLAY_MODE* out) {
      *out = modes[size_t(i)];
      return true;
    },
};

class VideoCfg : public ScreensTest {
 protected:
  T_GLYX_CONFIG* saved = nullptr;
  T_SOUND_WAV_DIR sounds;
  void SetUp() override {
    display_modes_free();
    display_set_source(&three_mode_desktop);
    harness_start();  // the first screen: 80 x 25
    ui_sounds_load(sounds);
    saved = shell().saved_config;
  }
  void TearDown() override {
    ScreensTest::TearDown();
    display_modes_free();
    display_set_source(nullptr);
  }
  void run() {
    T_HARNESS_RESULT r = harness_run(videocfg_run);
    EXPECT_FALSE(r.exited);
  }
};

TEST_F(VideoCfg, ConfirmAtOnceAppliesTheLoadedSettings) {
  harness_wait(2);
  harness_then([] {
    EXPECT_EQ(harness_text(34, 4, 3), "Yes");
    EXPECT_EQ(harness_fg(34, 4), 0xFFFF57u);
    EXPECT_EQ(harness_text(34, 6, 26), "Auto (Detected: 1920x1080)");
    EXPECT_EQ(harness_text(34, 12, 19), "Auto (Detected: 60)");
    for (int x = 40; x <= 49; ++x) EXPECT_EQ(harness_bg(x, 23), HARNESS_RED) << x;  // apply
    EXPECT_NE(harness_bg(16, 4), HARNESS_RED);
    EXPECT_TRUE(help_has("Apply"));  // the help box of the bottom items
  });
  harness_tap(ALLEGRO_KEY_ENTER);
  run();
  EXPECT_EQ(shell().program_state, PROGRAM_STATE_RECREATE_DISPLAY);
  EXPECT_EQ(shell().config, saved);  // the edited record is now the one in force
  EXPECT_EQ(shell().saved_config, nullptr);
  EXPECT_TRUE(std::filesystem::exists(settings_file()));
}

TEST_F(VideoCfg, CancelAwayFromApplyExits) {
  struct {
    int key;  // moves the cursor off apply first (0: stay)
    int32_t state;
  } cases[] = {{ALLEGRO_KEY_DOWN, PROGRAM_STATE_EXIT},
               {ALLEGRO_KEY_UP, PROGRAM_STATE_EXIT},
               {ALLEGRO_KEY_RIGHT, PROGRAM_STATE_EXIT},
               {ALLEGRO_KEY_LEFT, PROGRAM_STATE_EXIT},
               {0, PROGRAM_STATE_RECREATE_DISPLAY}};
  for (auto c : cases) {
    SCOPED_TRACE(c.key);
    if (!shell().saved_config) {
      harness_stop();
      display_modes_free();
      display_set_source(&three_mode_desktop);
      harness_start();
      saved = shell().saved_config;
    }
    if (c.key) harness_tap(c.key);
    harness_tap(ALLEGRO_KEY_ESCAPE);
    run();
    EXPECT_EQ(shell().program_state, c.state);
    EXPECT_EQ(shell().saved_config, nullptr);
    EXPECT_EQ(shell().config, saved);
    EXPECT_TRUE(std::filesystem::exists(settings_file()));
  }
}

// Five frames a second: a tap moves the cursor once, wherever it falls
// between two polls; a held key repeats after 0.25 s of holding, at most
// once a frame.
TEST_F(VideoCfg, SlowFramesCountATapOnceAndRepeatOnlyAHeldKey) {
  harness_stop();
  display_modes_free();
  display_set_source(&three_mode_desktop);
  T_HARNESS_OPTIONS slow;
  slow.frame_seconds = 0.2f;
  harness_start(slow);
  ui_sounds_load(sounds);
  auto highlighted = [] {
    for (int y : {4, 6, 8, 10, 12})
      if (harness_bg(16, y) == HARNESS_RED) return y;
    return -1;
  };
  auto moves = [] { return ui_sound_plays(0); };
  // Down and up inside one frame, then on either side of a poll: one move each.
  harness_then([] {
    input_script_key(ALLEGRO_KEY_DOWN, true);
    input_script_wait(0.05f);
    input_script_key(ALLEGRO_KEY_DOWN, false);
  });
  harness_wait(3);
  harness_then([&] {
    EXPECT_EQ(highlighted(), 4);
    EXPECT_EQ(moves(), 1);
  });
  harness_then([] {
    input_script_wait(0.1f);
    input_script_key(ALLEGRO_KEY_DOWN, true);
  });
  harness_wait(1);
  harness_then([] {
    input_script_wait(0.12f);
    input_script_key(ALLEGRO_KEY_DOWN, false);
  });
  harness_wait(3);
  harness_then([&] {
    EXPECT_EQ(highlighted(), 6);
    EXPECT_EQ(moves(), 2);
  });
  // Held across one poll, a whole frame: still below the repeat delay.
  harness_tap(ALLEGRO_KEY_DOWN, 1);
  harness_wait(2);
  harness_then([&] {
    EXPECT_EQ(highlighted(), 8);
    EXPECT_EQ(moves(), 3);
  });
  // Held for five polls (a second): the press, then a repeat on each of the
  // four frames past 0.25 s.
  harness_tap(ALLEGRO_KEY_UP, 5);
  harness_wait(2);
  harness_then([&] { EXPECT_EQ(moves(), 8); });
  harness_tap(ALLEGRO_KEY_ESCAPE);
  run();
  EXPECT_EQ(shell().program_state, PROGRAM_STATE_EXIT);
}

TEST_F(VideoCfg, FullScreenToggleSwitchesTheBlockShown) {
  saved->fullscreen.font_style = 0;
  saved->windowed.font_style = 1;
  harness_tap(ALLEGRO_KEY_DOWN);  // full screen
  harness_then([] {
    for (int x = 16; x <= 63; ++x) EXPECT_EQ(harness_bg(x, 4), HARNESS_RED) << x;
    EXPECT_EQ(harness_text(34, 8, 7), "Classic");
    EXPECT_TRUE(help_has("Full Screen"));
  });
  harness_tap(ALLEGRO_KEY_ENTER);
  harness_then([] {
    EXPECT_EQ(harness_text(34, 4, 3), "No ");
    EXPECT_EQ(harness_text(34, 8, 15), "High Resolution");
    EXPECT_EQ(harness_text(34, 12, 4), "N/A ");
    EXPECT_EQ(harness_text(34, 6, 26), "Auto (Detected: 1280x800) ");
  });
  harness_tap(ALLEGRO_KEY_UP);  // apply
  harness_tap(ALLEGRO_KEY_ENTER);
  run();
  EXPECT_EQ(saved->windowed_mode, 1);
  EXPECT_EQ(shell().program_state, PROGRAM_STATE_RECREATE_DISPLAY);
}

TEST_F(VideoCfg, RefreshInAWindowDoesNothing) {
  saved->windowed_mode = 1;
  harness_tap(ALLEGRO_KEY_UP);  // refresh rate
  std::string before;
  harness_then([&] { before = harness_row(10) + harness_row(14); });
  harness_tap(ALLEGRO_KEY_ENTER);
  harness_wait(2);
  harness_then([&] {
    EXPECT_EQ(harness_row(10) + harness_row(14), before);
    EXPECT_TRUE(help_has("nothing to"));  // the help box for a window
  });
  harness_tap(ALLEGRO_KEY_DOWN);
  harness_tap(ALLEGRO_KEY_ENTER);
  run();
  EXPECT_EQ(shell().program_state, PROGRAM_STATE_RECREATE_DISPLAY);
}

// Plays of the "no" and accept sounds before the entry's Enter.
int no_before = 0, yes_before = 0;

// Resolution item, typed choice, the text replaced by text, Enter.
void type_resolution(const std::string& text) {
  harness_tap(ALLEGRO_KEY_DOWN);
  harness_tap(ALLEGRO_KEY_DOWN);
  // Rows 10 and 15 hold the edges of the two-choice box (rows 10-15), which
  // the smaller entry box (rows 11-14) must not leave behind.
  static std::string edges;
  harness_then([] { edges = harness_row(10) + harness_row(15); });
  press(ALLEGRO_KEY_ENTER);
  press(ALLEGRO_KEY_RIGHT);
  harness_then([] {
    for (int x = 49; x <= 58; ++x) EXPECT_EQ(harness_bg(x, 14), HARNESS_RED) << x;
    EXPECT_NE(harness_row(10) + harness_row(15), edges);
  });
  press(ALLEGRO_KEY_ENTER);
  harness_then([] { EXPECT_EQ(harness_row(10) + harness_row(15), edges) << harness_row(10); });
  ScreensTest::erase(16);
  ScreensTest::type_text(text);
  harness_then([text] {
    EXPECT_EQ(harness_text(17, 13, int(text.size())), text);
    no_before = ui_sound_plays(0);
    yes_before = ui_sound_plays(1);
  });
  press(ALLEGRO_KEY_ENTER);
}

TEST_F(VideoCfg, TypedResolutions) {
  struct {
    uint8_t windowed;
    const char* text;
    bool applied;
    int32_t w, h;
  } cases[] = {
      {1, "1024x600", true, 1024, 600}, {1, "800x300", false, 0, 0},  {1, "2560x1440", false, 0, 0},
      {0, "1024x768", true, 1024, 768}, {0, "1024x600", false, 0, 0},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.text);
    harness_stop();
    display_modes_free();
    display_set_source(&three_mode_desktop);
    harness_start();
    ui_sounds_load(sounds);
    saved = shell().saved_config;
    saved->windowed_mode = c.windowed;
    const T_GLYX_VIDEO_MODE before = saved->active_mode();
    type_resolution(c.text);
    const std::string text = c.text;
    const bool applied = c.applied;
    harness_then([text, applied] {
      // Taken: the accept sound, the entry closed. Refused: the "no" sound,
      // the entry still open with the typed text.
      EXPECT_EQ(ui_sound_plays(1) - yes_before, applied ? 1 : 0);
      EXPECT_EQ(ui_sound_plays(0) - no_before, applied ? 0 : 1);
      EXPECT_EQ(harness_text(17, 13, int(text.size())) == text, !applied);
    });
    if (!c.applied) press(ALLEGRO_KEY_ESCAPE);
    harness_tap(ALLEGRO_KEY_UP);
    harness_tap(ALLEGRO_KEY_UP);  // apply
    press(ALLEGRO_KEY_ENTER);
    run();
    const T_GLYX_VIDEO_MODE& m = saved->active_mode();
    EXPECT_EQ(m.autores, c.applied ? 0 : before.autores);
    EXPECT_EQ(m.xres, c.applied ? c.w : before.xres);
    EXPECT_EQ(m.yres, c.applied ? c.h : before.yres);
  }
}

TEST_F(VideoCfg, TypedRefreshRateAndTheAutomaticChoices) {
  saved->windowed_mode = 0;
  harness_tap(ALLEGRO_KEY_UP);  // refresh rate
  press(ALLEGRO_KEY_ENTER);
  press(ALLEGRO_KEY_RIGHT);
  press(ALLEGRO_KEY_ENTER);
  erase(4);
  type_text("144");
  press(ALLEGRO_KEY_ENTER);
  harness_wait(1);
  harness_then([] { EXPECT_EQ(harness_text(34, 12, 4), "144 "); });
  // Automatic again, then Max: the detected maximum is shown.
  press(ALLEGRO_KEY_ENTER);
  press(ALLEGRO_KEY_LEFT);
  press(ALLEGRO_KEY_ENTER);
  press(ALLEGRO_KEY_RIGHT);
  press(ALLEGRO_KEY_ENTER);
  harness_wait(1);
  harness_then([] { EXPECT_EQ(harness_text(34, 12, 19), "Max (Detected: 144)"); });
  harness_tap(ALLEGRO_KEY_DOWN);
  press(ALLEGRO_KEY_ENTER);
  run();
  EXPECT_EQ(saved->fullscreen.autorefresh, 1);
  EXPECT_EQ(saved->fullscreen.saferefresh, 0);
  EXPECT_EQ(saved->fullscreen.refresh, 144);
}

TEST_F(VideoCfg, DefaultsResetTheVideoBlocksAndKeepTheCursor) {
  saved->windowed_mode = 1;
  saved->windowed.syncmode = 0;
  saved->fullscreen.font_style = 0;
  harness_tap(ALLEGRO_KEY_RIGHT);  // defaults
  harness_tap(ALLEGRO_KEY_ENTER);
  harness_then([] {
    for (int x = 54; x <= 62; ++x) EXPECT_EQ(harness_bg(x, 23), HARNESS_RED) << x;
    EXPECT_EQ(harness_text(34, 4, 3), "Yes");
  });
  harness_tap(ALLEGRO_KEY_LEFT);
  harness_tap(ALLEGRO_KEY_ENTER);
  run();
  EXPECT_EQ(saved->windowed_mode, 0);
  EXPECT_EQ(saved->windowed.syncmode, 2);
  EXPECT_EQ(saved->fullscreen.font_style, 1);
}

}  // namespace
