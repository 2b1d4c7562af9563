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

// The line of an entry box below its top edge: from the frame on the left to
// the frame on the right.
std::string help_line(int x, int width) { return harness_text(x, 12, width); }

// A refusal in an entry box: the reason on its help line in light red on
// the box's ground, the frame whole on both sides.
void expect_refusal(int x, int width, const std::string& why) {
  const std::string line = help_line(x, width);
  EXPECT_EQ(line.substr(3, why.size()), why) << line;
  EXPECT_EQ(harness_fg(x + 3, 12), 0xFF5757u);
  EXPECT_EQ(harness_bg(x + 3, 12), harness_bg(x + width - 1, 12));  // on the box's own ground
  EXPECT_EQ(uint8_t(line.front()), 186);
  EXPECT_EQ(uint8_t(line.back()), 186);
}

TEST_F(VideoCfg, TypedResolutions) {
  struct {
    uint8_t windowed;
    const char* text;
    const char* refusal;  // nullptr: applied
    int32_t w, h;
  } cases[] = {
      {1, "1024x600", nullptr, 1024, 600},
      {1, "800x300", "800x300 is below the least size, 640x400", 0, 0},
      {1, "2560x1440", "2560x1440 is larger than the desktop, 1920x1080", 0, 0},
      {0, "1024x768", nullptr, 1024, 768},
      {0, "1024x600", "This display lists no 1024x600 mode", 0, 0},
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
    std::string help;
    harness_then([&help] { help = help_line(10, 60); });
    type_resolution(c.text);
    const std::string text = c.text;
    const bool applied = !c.refusal;
    const std::string why = applied ? "" : c.refusal;
    harness_then([text, applied, why] {
      // Taken: the accept sound, the entry closed. Refused: the "no" sound,
      // the entry still open with the typed text and the reason in its box.
      EXPECT_EQ(ui_sound_plays(1) - yes_before, applied ? 1 : 0);
      EXPECT_EQ(ui_sound_plays(0) - no_before, applied ? 0 : 1);
      EXPECT_EQ(harness_text(17, 13, int(text.size())) == text, !applied);
      if (!applied) expect_refusal(10, 60, why);
    });
    if (!c.refusal) {
      harness_then([&help] { EXPECT_NE(help_line(10, 60), help); });  // the screen under it again
    } else {
      // Editing the text brings the help line back.
      harness_then([] { input_script_type('0', 0); });
      harness_wait(2);
      harness_then([why] { EXPECT_EQ(help_line(10, 60).find(why), std::string::npos) << help_line(10, 60); });
      press(ALLEGRO_KEY_ESCAPE);
    }
    harness_tap(ALLEGRO_KEY_UP);
    harness_tap(ALLEGRO_KEY_UP);  // apply
    press(ALLEGRO_KEY_ENTER);
    run();
    const T_GLYX_VIDEO_MODE& m = saved->active_mode();
    EXPECT_EQ(m.autores, applied ? 0 : before.autores);
    EXPECT_EQ(m.xres, applied ? c.w : before.xres);
    EXPECT_EQ(m.yres, applied ? c.h : before.yres);
  }
}

// The refresh item, typed choice, its text erased.
void open_refresh_entry() {
  harness_tap(ALLEGRO_KEY_UP);  // refresh rate
  press(ALLEGRO_KEY_ENTER);
  press(ALLEGRO_KEY_RIGHT);
  press(ALLEGRO_KEY_ENTER);
  ScreensTest::erase(4);
}

TEST_F(VideoCfg, TypedRefreshRateAndTheAutomaticChoices) {
  saved->windowed_mode = 0;
  open_refresh_entry();
  // A rate the display does not list for the size, then one too low: each
  // is refused with its reason and the entry stays open for another try.
  type_text("75");
  press(ALLEGRO_KEY_ENTER);
  harness_then([] {
    expect_refusal(16, 47, "No 75 Hz is listed for 1920x1080");
    EXPECT_EQ(harness_text(23, 13, 2), "75");
  });
  erase(2);
  type_text("23");
  press(ALLEGRO_KEY_ENTER);
  harness_then([] { expect_refusal(16, 47, "Type a rate of 24 Hz or more"); });
  erase(2);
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

// A display that lists its modes without a rate: a typed rate of 24 or
// more is taken.
TEST_F(VideoCfg, TypedRateOnADisplayListingNoRates) {
  static const std::vector<T_GLYX_DISPLAY_MODE> rateless = {{1920, 1080, 0, 0}, {1024, 768, 0, 0}};
  static const T_GLYX_DISPLAY_SOURCE source = {
      [](int32_t* w, int32_t* h) {
        *w = 1920;
        *h = 1080;
      },
      []() { return int32_t(rateless.size()); },
      [](int32_t i, T_GLYX_DISPLAY_MODE* out) {
        *out = rateless[size_t(i)];
        return true;
      },
  };
  harness_stop();
  display_modes_free();
  display_set_source(&source);
  harness_start();
  ui_sounds_load(sounds);
  saved = shell().saved_config;
  saved->windowed_mode = 0;
  open_refresh_entry();
  type_text("85");
  press(ALLEGRO_KEY_ENTER);
  harness_wait(1);
  harness_then([] {
    EXPECT_EQ(ui_sound_plays(1), 1);
    EXPECT_EQ(harness_text(34, 12, 3), "85 ");
  });
  harness_tap(ALLEGRO_KEY_DOWN);
  press(ALLEGRO_KEY_ENTER);
  run();
  EXPECT_EQ(saved->fullscreen.autorefresh, 0);
  EXPECT_EQ(saved->fullscreen.refresh, 85);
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
