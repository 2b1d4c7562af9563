// The frame service: sleeps by sync mode, hot keys, the full-screen toggle,
// the text mode and display re-creation, on a running shell.
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/grid_draw.h"
#include "runtime/display.h"
#include "runtime/error_list.h"
#include "runtime/input.h"
#include "runtime/input_keys_script.h"
#include "runtime/texture.h"
#include "runtime/tick.h"
#include "shell/launcher.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell_harness.h"

namespace {

// Names of the windows opened so far, in order. It is shared by the callbacks below, so it must be
// cleared before each check.
std::vector<std::string> g_opened;

// The entries are matched by position: menu, manual, audio, controls, mappings. A change in the
// order of the struct's fields must be repeated here.
const T_GLYX_HOTKEY_WINDOWS g_recording = {
    [] { g_opened.push_back("menu"); },     [] { g_opened.push_back("manual"); },   [] { g_opened.push_back("audio"); },
    [] { g_opened.push_back("controls"); }, [] { g_opened.push_back("mappings"); },
};

class FrameService : public ::testing::Test {
 protected:
  void SetUp() override {
    harness_start();
    g_opened.clear();
    // The recording windows go in after the shell has started, so that a hot key adds a name to
    // the list instead of opening a real window.
    system_set_hotkey_windows(&g_recording);
  }
  void TearDown() override { harness_stop(); }
};

TEST_F(FrameService, SleepsBySyncMode) {
  struct Case {
    int32_t sync;
    unsigned ms;
  } cases[] = {{SYNC_FULL_SPEED, 0}, {SYNC_IDLE, 5}, {SYNC_VERTICAL, 0}, {SYNC_LOW_POWER, 25}};
  for (const Case& c : cases) {
    // The mode is changed on the running shell, so the frame service has to read it anew each
    // frame. A sleep of 0 must be recorded as well, or the last entry would belong to the case
    // before.
    shell().config->active_mode().syncmode = c.sync;
    screen_service_frame();
    ASSERT_FALSE(harness_sleeps().empty());
    EXPECT_EQ(harness_sleeps().back(), c.ms) << c.sync;
  }
}

TEST_F(FrameService, ClockAndTicksAreTakenEveryFrame) {
  const float clock = shell().clock;
  harness_wait(10);
  harness_run_frames(0);
  // Ten waiting frames and the one that ends the run make 11 frames, about 0.183 seconds at 60
  // frames a second. The frame delta covers the last frame alone.
  EXPECT_NEAR(shell().clock - clock, 11.0f / 60.0f, 0.02f);
  EXPECT_NEAR(shell().frame_delta, 1.0f / 60.0f, 1e-4f);
}

struct HotKeyCase {
  const char* what;
  int32_t mode;
  // -1 means no game. 0 is a valid game, so a test for zero would be wrong here.
  int32_t game;   // current game id
  bool mappings;  // a game's control map installed
  int modifier;   // held around the key (0 none)
  int key;
  std::vector<std::string> opened;
};

TEST_F(FrameService, HotKeysOpenTheirWindowsOnlyWhereAllowed) {
  const HotKeyCase cases[] = {
      {"escape in a shell screen", 0, -1, false, 0, ALLEGRO_KEY_ESCAPE, {}},
      {"escape in a game screen", SCREEN_SYSTEM_MENU, -1, false, 0, ALLEGRO_KEY_ESCAPE, {"menu"}},
      {"F1 without a game", 0, -1, false, 0, ALLEGRO_KEY_F1, {}},
      {"F1 with a game", 0, 1, false, 0, ALLEGRO_KEY_F1, {"manual"}},
      {"F2", 0, -1, false, 0, ALLEGRO_KEY_F2, {"audio"}},
      {"F3", 0, -1, false, 0, ALLEGRO_KEY_F3, {"controls"}},
      {"F4 without mappings", 0, 0, false, 0, ALLEGRO_KEY_F4, {}},
      {"F4 with mappings", 0, 0, true, 0, ALLEGRO_KEY_F4, {"mappings"}},
      {"F2 in a quiet mode", SCREEN_QUIET, -1, false, 0, ALLEGRO_KEY_F2, {}},
      {"F1 in a quiet mode", SCREEN_QUIET, 0, false, 0, ALLEGRO_KEY_F1, {}},
  };
  T_GLYX_CTLMAP_ROW rows[1], defaults[1];
  defaults[0].set(19, "Act", false);
  rows[0] = defaults[0];
  for (const HotKeyCase& c : cases) {
    g_opened.clear();
    launcher_set_current_game(c.game);
    // The count decides whether mappings exist: with 0 the F4 key must stay silent although the
    // same rows are passed. Each case sets the game and the mappings again, so nothing carries
    // over from the one before.
    system_install_game_mappings(c.mappings ? 1 : 0, rows, defaults);
    harness_wait(1);
    if (c.modifier) harness_chord(c.modifier, c.key);
    else harness_tap(c.key);
    T_HARNESS_RESULT r = harness_run_frames(c.mode | SCREEN_NO_RELEASE_WAIT);
    EXPECT_FALSE(r.exited) << c.what;
    EXPECT_EQ(g_opened, c.opened) << c.what;
  }
}

TEST_F(FrameService, AltF4ExitsWithoutOpeningTheMappings) {
  T_GLYX_CTLMAP_ROW rows[1], defaults[1];
  defaults[0].set(19, "Act", false);
  rows[0] = defaults[0];
  launcher_set_current_game(0);
  // Mappings are installed on purpose: F4 alone would open their window here, so an empty list
  // proves that Alt+F4 was taken as an exit first.
  system_install_game_mappings(1, rows, defaults);
  harness_wait(1);
  harness_chord(ALLEGRO_KEY_ALT, ALLEGRO_KEY_F4);
  T_HARNESS_RESULT r = harness_run_frames(SCREEN_NO_RELEASE_WAIT);
  EXPECT_TRUE(r.exited);
  EXPECT_EQ(r.code, 0);
  EXPECT_FALSE(r.abandoned);
  EXPECT_EQ(harness_exit_calls(), 1);
  EXPECT_TRUE(g_opened.empty());
  // The emptiness test comes first because back() may not be called on an empty list.
  EXPECT_TRUE(harness_messages().empty() || !harness_messages().back().fatal);
}

TEST_F(FrameService, AltEnterTogglesTheDisplayAndKeepsTheTextModeAndCells) {
  grid_print(shell().screen, 10, 5, "KEEP ME", colour_from_rgb_bytes(255, 255, 87), colour_from_rgb_bytes(0, 0, 171),
             GRID_ALIGN_LEFT);
  struct Seen {
    int windowed, width, rows;
    std::string text;
  };
  std::vector<Seen> seen;
  // Runs as a step of the queued script, after each toggle, because the state between the two
  // toggles is gone once the run returns. It reads the display afresh, since a toggle may replace
  // it.
  auto look = [&] {
    seen.push_back({shell().config->windowed_mode, al_get_display_width(display_get()), shell().screen->height,
                    harness_text(10, 5, 7)});
  };
  harness_wait(1);
  harness_chord(ALLEGRO_KEY_ALT, ALLEGRO_KEY_ENTER);
  harness_then(look);
  harness_chord(ALLEGRO_KEY_ALT, ALLEGRO_KEY_ENTER);
  harness_then(look);
  T_HARNESS_RESULT r = harness_run_frames(SCREEN_NO_RELEASE_WAIT);
  ASSERT_FALSE(r.exited) << (harness_messages().empty() ? "" : harness_messages().back().text);
  // This must stop the test on failure, as the lines below index both entries.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].windowed, 0);
  EXPECT_EQ(seen[0].width, display_desktop_width());
  EXPECT_EQ(seen[1].windowed, 1);
  EXPECT_EQ(seen[1].width, 640);
  for (const Seen& s : seen) {
    EXPECT_EQ(s.rows, 25);
    EXPECT_EQ(s.text, "KEEP ME");
  }
  // The renderer must still point at the shell's own grid; otherwise the kept cells would be in
  // one grid and the drawing would come from another.
  EXPECT_EQ(shell().renderer->grid, shell().screen);
  EXPECT_EQ(harness_bg(10, 5), 0x0000ABu);
  // The flag reaches glyx.cfg only with the next save.
  EXPECT_FALSE(std::filesystem::exists(harness_settings_dir() + "glyx.cfg"));
}

// A key typed in the frame in which the window gets the focus back: the
// switch-in reinstalls the keyboard before the next poll, and that poll
// still sees the key, as a tap and as a key kept down. A key that a poll
// read while the display still counted as switched out (the switch-in came
// just after it) is kept the same way.
TEST_F(FrameService, KeyTypedInTheFrameOfASwitchInReachesTheScreen) {
  // A user event source on the shell's display queue lets the test place focus events at an exact
  // point in a frame, without a real window change.
  ALLEGRO_EVENT_SOURCE focus;
  al_init_user_event_source(&focus);
  al_register_event_source(shell().display_events, &focus);
  // Allegro copies the event into the queue, so a local variable is enough.
  auto emit = [&focus](unsigned type) {
    ALLEGRO_EVENT event = {};
    event.type = type;
    al_emit_user_event(&focus, &event, nullptr);
  };
  struct Case {
    const char* what;
    bool tap;
    bool read_while_out;
  } const cases[] = {{"tapped", true, false}, {"held", false, false}, {"read while switched out", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The starting values are chosen to fail: if a step never ran, before would stay true or the
    // frame numbers would not be one apart.
    bool pressed = false, before = true;
    int resumed_frame = -1, seen_frame = -1;
    harness_wait(2);
    if (c.read_while_out) {
      harness_then([&] { emit(ALLEGRO_EVENT_DISPLAY_SWITCH_OUT); });
      harness_wait(2);
    }
    harness_then([&] {
      // Sampled before the key goes down, to show that the button was not still held from the
      // previous case.
      before = input_button_held(BUTTON_CONFIRM);
      input_script_key(ALLEGRO_KEY_SPACE, true);
      if (c.tap) input_script_key(ALLEGRO_KEY_SPACE, false);
      if (c.read_while_out) return;  // the next poll reads it, still switched out
      // The switch-in this frame's service drains, after the key went down.
      emit(ALLEGRO_EVENT_DISPLAY_SWITCH_IN);
      resumed_frame = harness_frames();
    });
    if (c.read_while_out) {
      // One frame passes first, so that a poll reads the key while the display is still switched
      // out. Only then does the switch-in arrive.
      harness_wait(1);
      harness_then([&] {
        emit(ALLEGRO_EVENT_DISPLAY_SWITCH_IN);
        resumed_frame = harness_frames();
      });
    }
    harness_wait(1);
    // A press is visible for a single poll, so it is sampled in the frame right after the
    // switch-in. The frame numbers compared below confirm that timing.
    harness_then([&] {
      pressed = input_button_pressed(BUTTON_CONFIRM);
      seen_frame = harness_frames();
    });
    // In the held case the key is still down, and it must be up before the next case begins.
    harness_key(ALLEGRO_KEY_SPACE, false);
    harness_wait(2);
    ASSERT_FALSE(harness_run_frames(SCREEN_NO_RELEASE_WAIT).exited);
    EXPECT_FALSE(before);
    EXPECT_EQ(seen_frame, resumed_frame + 1);
    EXPECT_TRUE(pressed) << "the key of the switch-in frame was lost";
  }
  al_destroy_user_event_source(&focus);
}

TEST_F(FrameService, TextModesPickRowsAndFontAndRejectBadValues) {
  struct Case {
    int32_t mode, style, xres, yres;
    int rows, texture, fatal;
  } cases[] = {
      {0, 0, 640, 400, 50, TEXTURE_FONT50_LOW, 0},
      {1, 0, 640, 400, 25, TEXTURE_FONT25_LOW, 0},
      {0, 1, 640, 400, 50, TEXTURE_FONT50_LOW, 0},  // the fine font needs 1280 x 800
      {0, 1, 1280, 799, 50, TEXTURE_FONT50_LOW, 0},
      {0, 1, 1280, 800, 50, TEXTURE_FONT50_HI, 0},
      {1, 1, 1920, 1080, 25, TEXTURE_FONT25_HI, 0},
      {0, 7, 640, 400, 50, TEXTURE_FONT50_LOW, 0},  // a small display never sees the bad style
      {0, 7, 1920, 1080, 0, 0, ERROR_FONT_MODE},
      {2, 0, 640, 400, 0, 0, ERROR_TEXT_MODE},
  };
  for (const Case& c : cases) {
    T_GLYX_VIDEO_MODE& m = shell().config->active_mode();
    // The size decides which font is allowed, so it is set before the text mode. Both limits must
    // be met: 1280 x 799 still gets the low font.
    m.xres = c.xres;
    m.yres = c.yres;
    // Static variables can be used in the lambda without a capture, so it stays a plain function
    // without state.
    static int32_t s_mode, s_style;
    s_mode = c.mode;
    s_style = c.style;
    T_HARNESS_RESULT r = harness_run([] { screen_set_text_mode(s_mode, s_style); });
    if (c.fatal) {
      EXPECT_TRUE(r.exited) << c.mode << "/" << c.style;
      EXPECT_EQ(harness_messages().back().number, c.fatal);
      // The message carries the rejected value itself: the style 7 for a font error, the mode 2
      // for a text mode error.
      EXPECT_EQ(harness_messages().back().detail, c.fatal == ERROR_FONT_MODE ? c.style : c.mode);
      // The fatal error ended the shell, so the next case needs a new one.
      harness_stop();
      harness_start();
      continue;
    }
    ASSERT_FALSE(r.exited) << c.mode << "/" << c.style;
    EXPECT_EQ(shell().rows, c.rows);
    EXPECT_EQ(shell().half_rows, c.rows / 2);
    EXPECT_EQ(shell().screen->width, 80);
    EXPECT_EQ(shell().screen->height, c.rows);
    EXPECT_EQ(shell().renderer->rows, c.rows);
    EXPECT_EQ(shell().renderer->texture, texture_get(c.texture)) << c.mode << "/" << c.style << " " << c.xres;
    // The last column of the last row is read to show that the grid reaches its full size.
    EXPECT_EQ(grid_get_char(shell().screen, 79, c.rows - 1), 0);  // a fresh grid is blank
  }
}

TEST_F(FrameService, RecreatingTheDisplayUsesTheSettingsInForce) {
  T_GLYX_CONFIG& cfg = *shell().config;
  cfg.windowed_mode = 1;
  // Automatic resolution is turned off, so that the size given below is the one used.
  cfg.windowed.autores = 0;
  cfg.windowed.xres = 960;
  cfg.windowed.yres = 600;
  cfg.windowed.syncmode = SYNC_IDLE;
  system_recreate_display();
  EXPECT_EQ(shell().program_state, PROGRAM_STATE_TITLE);
  ASSERT_NE(display_get(), nullptr);
  EXPECT_EQ(al_get_display_width(display_get()), 960);
  EXPECT_EQ(al_get_display_height(display_get()), 600);
  EXPECT_EQ(shell().rows, 50);
  EXPECT_NE(display_video_buffer(), nullptr);
  // The timer follows the sync mode too: 5 matches the sleep that SYNC_IDLE gets in the first
  // test.
  EXPECT_EQ(tick_timer_period(), 5u);
}

TEST_F(FrameService, PresentDrawsTheGridIntoTheLetterbox) {
  // The fixture has started the shell with default options. Drawing has to be asked for at the
  // start, so the shell is stopped and started again.
  harness_stop();
  T_HARNESS_OPTIONS o;
  o.draw = true;
  harness_start(o);
  system_set_hotkey_windows(&g_recording);
  // A 640 x 400 window is all letterbox: the grid's background fills it.
  grid_clear(shell().screen, 0, colour_from_rgb_bytes(255, 255, 255), colour_from_rgb_bytes(171, 0, 0));
  screen_present();
  // The centre of the 640 x 400 window. Character 0 draws nothing, so the background colour is
  // what is read.
  ALLEGRO_COLOR c = al_get_pixel(al_get_backbuffer(display_get()), 320, 200);
  EXPECT_EQ(harness_rgb(c), 0xAB0000u);
}

// The shaken grid leaves part of the buffer uncovered: it shows black, not
// the cells of the frame before.
TEST_F(FrameService, ShakenPresentClearsWhatTheShiftUncovers) {
  harness_stop();
  T_HARNESS_OPTIONS o;
  o.draw = true;
  harness_start(o);
  ALLEGRO_BITMAP* buffer = display_video_buffer();
  ASSERT_NE(buffer, nullptr);
  const int w = al_get_bitmap_width(buffer), h = al_get_bitmap_height(buffer);
  const ALLEGRO_COLOR white = colour_from_rgb_bytes(255, 255, 255), red = colour_from_rgb_bytes(171, 0, 0);
  float x = 0.0f, y = 0.0f;
  // A shift under 2 pixels is too small to sample reliably, so up to 20 tries are made until one
  // axis reaches it.
  for (int tries = 0; tries < 20 && std::fabs(x) < 2.0f && std::fabs(y) < 2.0f; ++tries) {
    screen_set_shake(0.0f);
    grid_clear(shell().screen, 0, white, white);
    screen_present();
    // White fills the buffer before the red frame is drawn, so cells left from the old frame would
    // show white, distinct from both red and black.
    ASSERT_EQ(harness_rgb(al_get_pixel(buffer, w / 2, h / 2)), 0xFFFFFFu);
    grid_clear(shell().screen, 0, white, red);
    screen_set_shake(0.5f);
    shell().frame_delta = 0.01f;
    screen_present();
    screen_last_offset(&x, &y);
  }
  // The loop can also end by running out of tries, so the size of the shift is checked again.
  ASSERT_TRUE(std::fabs(x) >= 2.0f || std::fabs(y) >= 2.0f);
  // A pixel of the strip the shift uncovered, and one the grid still covers.
  const int ux = x >= 2.0f ? 0 : x <= -2.0f ? w - 1 : w / 2;
  // With x = 3 the grid moves right and column 0 is uncovered; with x = -3 it is column w - 1. The
  // row is then the middle one. Only when x is too small does y choose the top or bottom row.
  const int uy = std::fabs(x) >= 2.0f ? h / 2 : y >= 2.0f ? 0 : h - 1;
  EXPECT_EQ(harness_rgb(al_get_pixel(buffer, ux, uy)), 0x000000u);
  EXPECT_EQ(harness_rgb(al_get_pixel(buffer, w / 2, h / 2)), 0xAB0000u);
  screen_set_shake(0.0f);
}

}  // namespace
