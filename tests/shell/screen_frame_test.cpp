// The mode stack, the frame calls, the battery banner, the shake and the
// helpers screens share, on a running shell.
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/grid_draw.h"
#include "platform/pad_fake.h"
#include "runtime/error_list.h"
#include "runtime/input.h"
#include "runtime/input_keys_script.h"
#include "runtime/input_pad.h"
#include "runtime/input_state.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_keypad.h"
#include "shell_harness.h"

namespace {

const ALLEGRO_COLOR kWhite = colour_from_rgb_bytes(255, 255, 255);
const ALLEGRO_COLOR kBlue = colour_from_rgb_bytes(0, 0, 171);

// Each test gets a freshly started shell, so modes, config changes and queued input do not pass
// from one test to another.
class ScreenFrame : public ::testing::Test {
 protected:
  void SetUp() override { harness_start(); }
  void TearDown() override { harness_stop(); }

  // n frames of a plain screen loop body.
  static void frames(int n, void (*tick)() = nullptr) {
    for (int i = 0; i < n; ++i) {
      screen_begin_frame();
      screen_run_ticks(tick);
      screen_end_frame();
    }
  }
};

TEST_F(ScreenFrame, PushAndPopCarryTheAllowancesOfTheTopMode) {
  T_GLYX_SHELL& sh = shell();
  const int before = harness_frames();
  screen_push_mode(SCREEN_QUIET);
  EXPECT_EQ(harness_frames(), before + 1);  // a push presents once
  EXPECT_EQ(sh.fkeys_allowed, 0);
  EXPECT_EQ(sh.system_menu_allowed, 0);
  // This mode allows both the function keys and the system menu. Popping it brings back the
  // refusals of the quiet mode below.
  screen_push_mode(SCREEN_SYSTEM_MENU | SCREEN_NO_RELEASE_WAIT);
  EXPECT_EQ(sh.fkeys_allowed, 1);
  EXPECT_EQ(sh.system_menu_allowed, 1);
  EXPECT_EQ(screen_mode_depth(), 2);
  EXPECT_EQ(screen_top_mode(), SCREEN_SYSTEM_MENU | SCREEN_NO_RELEASE_WAIT);
  screen_pop_mode();
  EXPECT_EQ(sh.fkeys_allowed, 0);
  EXPECT_EQ(sh.system_menu_allowed, 0);
  screen_push_mode(SCREEN_SYSTEM_MENU);
  screen_pop_mode();
  screen_pop_mode();
  // An empty stack keeps the last allowances; a pop on it does nothing.
  EXPECT_EQ(screen_top_mode(), -1);
  EXPECT_EQ(sh.fkeys_allowed, 0);
  screen_pop_mode();
  EXPECT_EQ(screen_mode_depth(), 0);
}

TEST_F(ScreenFrame, ThirtyTwoModesNestAndTheThirtyThirdIsAFatalError) {
  for (int i = 0; i < SCREEN_MODE_STACK_MAX; ++i) screen_push_mode(SCREEN_NO_RELEASE_WAIT);
  EXPECT_EQ(screen_mode_depth(), 32);
  // The fatal error ends the program, so the push goes through harness_run, which hands the exit
  // back as a result with its code.
  T_HARNESS_RESULT r = harness_run([] { screen_push_mode(SCREEN_QUIET); });
  EXPECT_TRUE(r.exited);
  EXPECT_EQ(r.code, 1);
  ASSERT_FALSE(harness_messages().empty());
  EXPECT_EQ(harness_messages().back().number, ERROR_MODE_STACK_FULL);
  // The message carries the mode that did not fit, and the depth stays at 32: the refused push
  // leaves the stack as it was.
  EXPECT_EQ(harness_messages().back().detail, SCREEN_QUIET);
  EXPECT_NE(harness_messages().back().text.find("screen mode depth"), std::string::npos);
  EXPECT_EQ(screen_mode_depth(), 32);
}

TEST_F(ScreenFrame, TypingIsCollectedOnlyWhileATextEntryModeIsOnTop) {
  // Types one character, runs the start of a frame and returns what was collected, or 0 for
  // nothing.
  auto typed = [](int ch) {
    input_script_type(ch, 0);
    screen_begin_frame();
    int c = 0, k = 0;
    bool got = input_next_char(&c, &k);
    screen_end_frame();
    return got ? c : 0;
  };
  // The keypad is kept out because it would take the place of the keyboard and nothing typed would
  // be collected.
  screen_push_mode(SCREEN_TEXT_ENTRY | SCREEN_NO_KEYPAD);
  EXPECT_EQ(typed('a'), 'a');
  screen_push_mode(SCREEN_NO_RELEASE_WAIT);  // a dialog over the text field
  EXPECT_EQ(typed('b'), 0);
  screen_pop_mode();
  // Getting 'c' here also shows that the 'b' typed under the dialog was dropped and not kept for
  // later.
  EXPECT_EQ(typed('c'), 'c');
  screen_pop_mode();
  EXPECT_FALSE(g_input.text_mode);
}

// Option 2 shows the keypad in any text entry that does not refuse it, 0 does not show it, and 1
// waits for the selected pad to be used.
TEST_F(ScreenFrame, KeypadDecisionFollowsTheOptionAndTheMode) {
  struct Case {
    int32_t option;
    int32_t mode;
    bool shown;
  } cases[] = {
      {2, SCREEN_TEXT_ENTRY, true},
      {2, SCREEN_TEXT_ENTRY | SCREEN_NO_KEYPAD, false},
      {2, 0, false},  // no text entry: never the keypad
      {0, SCREEN_TEXT_ENTRY, false},
      {1, SCREEN_TEXT_ENTRY, false},  // keyboard selected, no pad used
  };
  for (const Case& c : cases) {
    shell().config->input.virtual_keypad_mode = c.option;
    screen_push_mode(c.mode | SCREEN_NO_RELEASE_WAIT);
    frames(2);
    EXPECT_EQ(keypad_is_visible(), c.shown) << c.option << " " << c.mode;
    // The keypad types instead of the keyboard.
    if (c.mode & SCREEN_TEXT_ENTRY) {
      EXPECT_EQ(g_input.text_mode, !c.shown) << c.option << " " << c.mode;
    }
    screen_pop_mode();
  }
}

TEST_F(ScreenFrame, KeypadOnPadInputShowsOnceTheSelectedPadIsUsed) {
  pad_fake_plug(1, true);
  input_refresh_devices();
  // Pads are selected as 5 plus their port: 6 is the pad on port 1.
  shell().config->input.selected_device = 6;
  shell().config->input.virtual_keypad_mode = 1;
  // Being plugged in and selected is not enough. With the activity cleared, the first frame must
  // leave the keypad hidden, and the press of X brings it up within one frame.
  input_pad_activity_clear();
  screen_push_mode(SCREEN_TEXT_ENTRY | SCREEN_NO_RELEASE_WAIT);
  frames(1);
  EXPECT_FALSE(keypad_is_visible());
  T_PAD_STATE pressed;
  pressed.buttons = PAD_BUTTON_X;
  pad_fake_set(1, pressed);
  frames(1);
  EXPECT_TRUE(keypad_is_visible());
  EXPECT_FALSE(g_input.text_mode);
  screen_pop_mode();
}

TEST_F(ScreenFrame, PopWaitsForReleaseUnlessTheModeSaysNot) {
  screen_push_mode(SCREEN_NO_RELEASE_WAIT);
  input_script_key(ALLEGRO_KEY_X, true);
  frames(1);
  const int before = harness_frames();
  screen_pop_mode();
  EXPECT_EQ(harness_frames(), before);  // returned at once, key still down

  // X is still down from the first half. This mode waits on pop, and the frames of that wait play
  // the script, which lets X go after 10 of them.
  screen_push_mode(0);
  frames(1);
  harness_wait(10);
  harness_key(ALLEGRO_KEY_X, false);
  const int start = harness_frames();
  screen_pop_mode();
  EXPECT_GE(harness_frames() - start, 10);
  EXPECT_FALSE(input_key_down(ALLEGRO_KEY_X));
}

// Keys tapped faster than frames come: each tap goes down and up between
// two polls, so every poll finds it down. The wait still ends once the key
// held when it began is let go, and the last tap is a press for the screen
// after it.
TEST_F(ScreenFrame, ReleaseWaitEndsWhileTapsComeBetweenPolls) {
  struct Case {
    const char* what;
    int tapped;  // also tapped between every pair of polls
  };
  const Case cases[] = {{"another key", ALLEGRO_KEY_UP}, {"the held key itself", ALLEGRO_KEY_X}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    screen_push_mode(0);
    frames(1);
    input_script_key(ALLEGRO_KEY_X, true);
    frames(1);
    const int tapped = c.tapped;
    auto tap = [tapped] {
      input_script_key(tapped, true);
      input_script_key(tapped, false);
    };
    for (int i = 0; i < 10; ++i) {  // X still held
      // In the second case a tap of X would end with X up and finish the hold early, so X is left
      // alone for these ten frames.
      if (tapped != ALLEGRO_KEY_X) harness_then(tap);
      harness_wait(1);
    }
    harness_key(ALLEGRO_KEY_X, false);
    // Far more taps than the wait should need. A wait for a poll with no key down would run
    // through all 500, while the right one ends soon after frame 10 with taps still queued.
    for (int i = 0; i < 500; ++i) {
      harness_then(tap);
      harness_wait(1);
    }
    const int start = harness_frames();
    screen_pop_mode();
    const int waited = harness_frames() - start;
    EXPECT_GE(waited, 10);
    EXPECT_LE(waited, 13) << "the wait ran on through the taps";
    EXPECT_FALSE(harness_script_done());
    // The next poll sees the last tap as a new press.
    input_script_key(ALLEGRO_KEY_X, false);
    screen_begin_frame();
    if (tapped == ALLEGRO_KEY_UP) {
      EXPECT_TRUE(input_button_pressed(BUTTON_UP));
    }
    // Down but not held is what tells a new press from a key that was already down at the last
    // poll.
    EXPECT_TRUE(input_key_down(tapped));
    EXPECT_FALSE(input_key_held(tapped));
    // The restart throws away the taps still queued, so the second case begins with an empty
    // script. TearDown stops the shell started last.
    harness_stop();
    harness_start();
  }
}

TEST_F(ScreenFrame, ReleaseWaitSurvivesAltEnter) {
  screen_push_mode(0);
  // Text on the row that the warning will cover, to show afterwards that the row was given back
  // even though the display was made anew.
  grid_print(shell().screen, 0, 12, "ROW TWELVE", kWhite, kBlue, GRID_ALIGN_LEFT);
  frames(1);
  input_script_key(ALLEGRO_KEY_X, true);
  std::string bar;
  harness_wait(2);
  harness_chord(ALLEGRO_KEY_ALT, ALLEGRO_KEY_ENTER);  // full screen: a new display
  harness_wait(200);                                  // past the 3 s warning
  // Nothing runs yet: the pop below starts the wait, and its frames play the queue. 200 frames at
  // 60 per second are 3.3 s, so the bar is up when the row is read.
  harness_then([&] { bar = harness_row(12); });
  harness_key(ALLEGRO_KEY_X, false);
  screen_pop_mode();
  EXPECT_EQ(shell().config->windowed_mode, 0);
  EXPECT_NE(bar.find("may be sticking"), std::string::npos) << bar;
  EXPECT_EQ(harness_text(0, 12, 10), "ROW TWELVE");
}

// A tick is a plain function pointer, so its lambda can't capture and has to count in a global.
int g_ticks = 0;

TEST_F(ScreenFrame, TicksRunOnlyWhileTheClockOwesThem) {
  g_ticks = 0;
  shell().pending_ticks = 0;
  EXPECT_FALSE(screen_run_one_tick([] { g_ticks++; }));
  EXPECT_EQ(g_ticks, 0);
  shell().pending_ticks = 3;
  // Runs all three owed ticks in one call and uses them up, where screen_run_one_tick takes at
  // most one.
  screen_run_ticks([] { g_ticks++; });
  EXPECT_EQ(g_ticks, 3);
  EXPECT_EQ(shell().pending_ticks, 0);
  // A frame of 1/60 s owes two ticks at 120 per second.
  screen_push_mode(SCREEN_NO_RELEASE_WAIT);
  g_ticks = 0;
  frames(30, [] { g_ticks++; });
  // 30 frames owe 60 ticks; the margin of one allows for rounding of the frame time.
  EXPECT_NEAR(g_ticks, 60, 1);
  screen_pop_mode();
}

// The battery banner on a wireless pad, selected and used.
class BatteryBanner : public ScreenFrame {
 protected:
  void SetUp() override {
    ScreenFrame::SetUp();
    pad_fake_plug(0, false, PAD_BATTERY_LOW);
    input_refresh_devices();
    T_PAD_STATE pressed;
    pressed.buttons = PAD_BUTTON_Y;
    pad_fake_set(0, pressed);
    input_poll(0.0f);
    // One polled press is enough to count as used, so the pad is put back at rest. The last
    // assertion of SetUp confirms that the activity outlasts the press.
    pad_fake_set(0, T_PAD_STATE{});
    shell().config->input.selected_device = 5;
    shell().config->input.battery_warnings = 1;
    ASSERT_TRUE(input_pad_activity());
  }

  // Seventeen letters from column 63 reach column 79, the very cells that the banner covers, so
  // any cell not given back shows up.
  static void draw_corner() { grid_print(shell().screen, 63, 0, "ABCDEFGHIJKLMNOPQ", kWhite, kBlue, GRID_ALIGN_LEFT); }
  static void set_level(uint8_t level) {
    pad_fake_port(0).battery.level = level;
    input_refresh_devices();
  }
};

TEST_F(BatteryBanner, ShowsOnlyForThePresentAndGivesTheCellsBack) {
  screen_push_mode(SCREEN_NO_RELEASE_WAIT);
  draw_corner();
  std::string during;
  unsigned fg = 0, bg = 0;
  frames(1);  // the first tick of a low battery warns at once
  // Reads the screen while the second frame is being shown, with the banner on it. Once frames
  // returns, the letters must be back.
  harness_then([&] {
    during = harness_text(63, 0, 17);
    fg = harness_fg(63, 0);
    bg = harness_bg(70, 0);
  });
  frames(1);
  EXPECT_EQ(during, "!  BATTERY LOW  !");
  EXPECT_EQ(fg, 0xFFFF57u);
  EXPECT_EQ(bg, 0xAB0000u);
  EXPECT_EQ(harness_text(63, 0, 17), "ABCDEFGHIJKLMNOPQ");
  EXPECT_EQ(harness_bg(70, 0), 0x0000ABu);
  screen_pop_mode();
}

// A window opened from inside the frame: it dims the screen, runs its own
// frames (showing the banner too) and copies the screen back.
void nested_window() {
  T_GLYX_TEXTGRID saved;
  T_GLYX_TEXTGRID* screen = shell().screen;
  saved.create(screen->width, screen->height, 1);
  // This runs while the outer frame is shown, so the copy holds the outer banner as well. Copying
  // it back restores the banner, and the outer frame then has to put the letters over it.
  grid_blit(screen, &saved, 0, 0);
  grid_fill_rect_colours(screen, 0, 0, 79, screen->height - 1, colour_from_rgb_bytes(43, 43, 43),
                         colour_from_rgb_bytes(0, 0, 0));
  screen_push_mode(SCREEN_NO_RELEASE_WAIT);
  for (int i = 0; i < 3; ++i) {
    screen_begin_frame();
    screen_run_ticks(nullptr);
    screen_end_frame();
  }
  screen_pop_mode();
  grid_blit(&saved, shell().screen, 0, 0);
}

TEST_F(BatteryBanner, NestedFramesEachGiveBackTheirOwnCells) {
  screen_push_mode(SCREEN_NO_RELEASE_WAIT);
  draw_corner();
  frames(1);
  // If all frames shared one store for the covered cells, the inner frames would overwrite it with
  // dimmed cells. White on blue at the end shows that the outer frame kept its own.
  harness_then(nested_window);
  frames(1);
  EXPECT_EQ(harness_text(63, 0, 17), "ABCDEFGHIJKLMNOPQ");
  EXPECT_EQ(harness_fg(63, 0), 0xFFFFFFu);
  EXPECT_EQ(harness_bg(63, 0), 0x0000ABu);
  screen_pop_mode();
}

TEST_F(BatteryBanner, LevelsAndModesThatNeverWarn) {
  struct Case {
    const char* what;
    uint8_t type, level;
    int32_t mode;
  } cases[] = {
      {"wired", PAD_BATTERY_TYPE_WIRED, PAD_BATTERY_FULL, 0},
      {"full", PAD_BATTERY_TYPE_CELLS, PAD_BATTERY_FULL, 0},
      {"medium", PAD_BATTERY_TYPE_CELLS, PAD_BATTERY_MEDIUM, 0},
      {"not reported", PAD_BATTERY_TYPE_NONE, PAD_BATTERY_EMPTY, 0},
      {"quiet mode", PAD_BATTERY_TYPE_CELLS, PAD_BATTERY_LOW, SCREEN_QUIET},
  };
  for (const Case& c : cases) {
    // The type is set before set_level because the refresh in there takes up both.
    pad_fake_port(0).battery.type = c.type;
    set_level(c.level);
    screen_push_mode(c.mode | SCREEN_NO_RELEASE_WAIT);
    draw_corner();
    bool seen = false;
    for (int i = 0; i < 20; ++i) {
      // A low battery warns on its first tick, so 20 frames without a "!" at column 63 are enough
      // to rule the banner out.
      harness_then([&] { seen = seen || harness_text(63, 0, 1) == "!"; });
      frames(1);
    }
    EXPECT_FALSE(seen) << c.what;
    screen_pop_mode();
  }
}

TEST_F(BatteryBanner, ADropFromLowToEmptyWarnsAgainAtOnce) {
  screen_push_mode(SCREEN_NO_RELEASE_WAIT);
  draw_corner();
  // 320 frames at two ticks each are 640 ticks, past the 600 of the banner.
  frames(320);  // 5 s of banner (600 ticks) and more: the banner is gone
  std::string text;
  harness_then([&] { text = harness_text(63, 0, 17); });
  frames(1);
  EXPECT_EQ(text, "ABCDEFGHIJKLMNOPQ");
  set_level(PAD_BATTERY_EMPTY);
  frames(1);
  harness_then([&] { text = harness_text(63, 0, 17); });
  frames(1);
  EXPECT_EQ(text, "! BATTERY EMPTY !");
  screen_pop_mode();
}

TEST_F(ScreenFrame, ShakeEndsAfterItsTimeWithWholeOffsets) {
  // Each run adds up to 0.5 s in different steps. The steps are sums of powers of two, so floats
  // hold them exactly and no rounding rest keeps the shake alive.
  const std::vector<std::vector<float>> runs = {
      {0.125f, 0.125f, 0.125f, 0.125f}, {0.25f, 0.25f}, {0.5f}, {0.0625f, 0.1875f, 0.25f}};
  for (const auto& run : runs) {
    screen_set_shake(0.5f);
    bool moved = false;
    for (float dt : run) {
      // screen_present takes its time step from frame_delta, so it is set by hand here without
      // running a whole frame.
      shell().frame_delta = dt;
      screen_present();
      float x, y;
      screen_last_offset(&x, &y);
      EXPECT_EQ(x, std::floor(x));
      EXPECT_EQ(y, std::floor(y));
      // The offset stays within 128 times the strength of 0.5, so 64, with 1 more for rounding to
      // a whole number.
      EXPECT_LE(std::fabs(x), 128.0f * 0.5f + 1.0f);
      moved = moved || x != 0.0f || y != 0.0f;
    }
    EXPECT_TRUE(moved) << run.size();
    EXPECT_LE(screen_shake_time(), 0.0f) << run.size();
    shell().frame_delta = 0.1f;
    screen_present();
    float x, y;
    screen_last_offset(&x, &y);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
  }
}

TEST_F(ScreenFrame, SharedDrawingHelpers) {
  struct Pal {
    int index;
    unsigned rgb;
  } pal[] = {{0, 0x000000}, {1, 0x0000AB},  {6, 0xAB5700},     {7, 0x575757},
             {8, 0xABABAB}, {15, 0xFFFFFF}, {16 + 4, 0xAB0000}};
  for (const Pal& p : pal) EXPECT_EQ(harness_rgb(ui_palette_colour(p.index)), p.rgb) << p.index;
  const ALLEGRO_COLOR a = ui_palette_colour(1), b = ui_palette_colour(2), c = ui_palette_colour(3);
  // The first value is compared with the second: below gives a, equal gives b, above gives c.
  EXPECT_EQ(harness_rgb(ui_compare_colour(1, 2, a, b, c)), harness_rgb(a));
  EXPECT_EQ(harness_rgb(ui_compare_colour(2, 2, a, b, c)), harness_rgb(b));
  EXPECT_EQ(harness_rgb(ui_compare_colour(3, 2, a, b, c)), harness_rgb(c));
  // A period of 0.25 is on for its first 0.125 s. A clock of 10.05 is 0.05 into its period and on;
  // 10.2 is 0.2 into it and off.
  struct Blink {
    float clock;
    bool on;
  } blink[] = {{0.0f, true}, {0.1f, true}, {0.13f, false}, {0.24f, false}, {10.05f, true}, {10.2f, false}};
  for (const Blink& k : blink) {
    shell().clock = k.clock;
    EXPECT_EQ(ui_blink_on(0.25f), k.on) << k.clock;
    EXPECT_EQ(harness_rgb(ui_blink_colour(0.25f, a, b)), harness_rgb(k.on ? a : b)) << k.clock;
  }
}

TEST_F(ScreenFrame, PromptStyleAndRumbleFollowTheSelectedPad) {
  pad_fake_plug(2, true);
  input_refresh_devices();
  input_pad_activity_clear();
  // Port 2 is device 7. The style stays 0 while the pad is only selected and changes once it has
  // been used.
  shell().config->input.selected_device = 7;
  EXPECT_EQ(ui_prompt_style(), 0);
  T_PAD_STATE pressed;
  pressed.buttons = PAD_BUTTON_A;
  pad_fake_set(2, pressed);
  input_poll(0.0f);
  EXPECT_EQ(ui_prompt_style(), 2);
  shell().config->input.vibration = 1;
  ui_rumble(RUMBLE_LEFT, 1.0f, 1.0f);
  // The rumble reaches the pad with the next poll, so the motor is read after it.
  input_poll(0.016f);
  EXPECT_GT(pad_fake_port(2).left, 0);
  // With another device selected the style goes back to 0, although the pad has been used.
  shell().config->input.selected_device = 0;
  EXPECT_EQ(ui_prompt_style(), 0);
}

}  // namespace
