#include <allegro5/keycodes.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/grid_draw.h"
#include "platform/pad_fake.h"
#include "runtime/input_keys_script.h"
#include "runtime/input.h"
#include "runtime/input_pad.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_button.h"
#include "shell/ui_dialog.h"
#include "shell/ui_event.h"
#include "shell/ui_page_errors.h"
#include "shell/ui_wait.h"
#include "shell_harness.h"

namespace {

// What the screen function under test saw.
T_GLYX_BUTTON* g_button = nullptr;
bool g_wait_returned = false;
int g_frames_before = 0, g_frames_taken = 0;
int g_depth_before = 0;
T_GLYX_TEXTGRID* g_background = nullptr;

class WaitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness_start();
    g_button = nullptr;
    g_wait_returned = false;
    g_background = nullptr;
  }
  void TearDown() override {
    harness_stop();
    delete g_background;
  }

  // Two buttons in a row, ids 1 and 2, the first selected.
  static T_GLYX_BUTTON* two_buttons() {
    button_push_layer(false);
    T_GLYX_BUTTON* a = button_add(new T_GLYX_BUTTON);
    a->id = 1;
    a->set_geometry(0, 0, 0, 0, 0, 0);
    T_GLYX_BUTTON* b = button_add(new T_GLYX_BUTTON);
    b->id = 2;
    b->set_geometry(0, 0, 0, 0, 1, 0);
    a->select();
    return a;
  }

  // Runs fn as the screen under test, noting how many frames it took.
  static void run(void (*fn)()) {
    g_frames_before = harness_frames();
    g_depth_before = screen_mode_depth();
    T_HARNESS_RESULT r = harness_run(fn);
    ASSERT_FALSE(r.exited);
    g_frames_taken = harness_frames() - g_frames_before;
    EXPECT_EQ(screen_mode_depth(), g_depth_before);  // every push popped
  }
};

void wait_button() {
  g_button = ui_wait_button(nullptr, SCREEN_QUIET, nullptr);
  g_wait_returned = true;
}
void wait_button_confirm() {
  g_button = ui_wait_button_confirm(nullptr, SCREEN_QUIET, nullptr);
  g_wait_returned = true;
}

TEST_F(WaitTest, ButtonWaitsEndOnTheirButtonStates) {
  struct Case {
    const char* what;
    void (*fn)();
    std::vector<int> keys;
    int id;  // 0: null
  };
  const Case cases[] = {
      {"confirm", wait_button, {ALLEGRO_KEY_SPACE}, 1},
      {"cancel", wait_button, {ALLEGRO_KEY_ESCAPE}, 0},
      {"move then confirm", wait_button, {ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_SPACE}, 2},
      {"confirm-only ignores cancel", wait_button_confirm, {ALLEGRO_KEY_ESCAPE, ALLEGRO_KEY_SPACE}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness_stop();
    harness_start();
    two_buttons();
    for (int k : c.keys) harness_tap(k);
    g_wait_returned = false;
    run(c.fn);
    ASSERT_TRUE(g_wait_returned);
    if (c.id == 0) {
      EXPECT_EQ(g_button, nullptr);
    } else {
      ASSERT_NE(g_button, nullptr);
      EXPECT_EQ(g_button->id, c.id);
    }
    EXPECT_GE(g_frames_taken, 2 * static_cast<int>(c.keys.size()));  // it waited for its keys
  }
}

TEST_F(WaitTest, ButtonWaitWithNothingSelectedReturnsNullAtOnce) {
  button_push_layer(false);
  button_add(new T_GLYX_BUTTON);  // present, but never selected
  for (void (*fn)() : {wait_button, wait_button_confirm}) {
    g_button = button_add(new T_GLYX_BUTTON);
    g_wait_returned = false;
    run(fn);
    EXPECT_TRUE(g_wait_returned);
    EXPECT_EQ(g_button, nullptr);
    EXPECT_EQ(g_frames_taken, 0);  // not even the mode was pushed
  }
}

// A tick function that pops the layer under the wait.
void pop_on_tick() {
  if (button_top_layer() >= 0) button_pop_layer();
}
void wait_button_popping() {
  g_button = ui_wait_button(nullptr, SCREEN_QUIET, pop_on_tick);
  g_wait_returned = true;
}

TEST_F(WaitTest, ButtonWaitEndsWithNullWhenItsLayerGoes) {
  two_buttons();
  run(wait_button_popping);
  EXPECT_TRUE(g_wait_returned);
  EXPECT_EQ(g_button, nullptr);
  EXPECT_LT(g_frames_taken, 10);
}

void wait_events() { ui_wait_events(nullptr, SCREEN_QUIET, nullptr); }
void wait_any() {
  ui_wait_any_input(nullptr, SCREEN_QUIET, nullptr);
  g_wait_returned = true;
}

TEST_F(WaitTest, QuitRequestEndsEveryWaitButAnyInputAndIsConsumed) {
  // Confirmed in the same frame as the quit: still null, so the caller leaves.
  two_buttons();
  harness_wait(3);
  harness_then([] {
    shell().quit_request = 1;
    input_script_key(ALLEGRO_KEY_SPACE, true);
  });
  harness_wait(1);
  harness_key(ALLEGRO_KEY_SPACE, false);
  run(wait_button);
  EXPECT_EQ(g_button, nullptr);
  EXPECT_EQ(shell().quit_request, 0);
  EXPECT_LT(g_frames_taken, 10);
  harness_stop();

  struct Holder : T_GLYX_EVENT {};
  harness_start();
  event_add(new Holder);
  harness_then([] { shell().quit_request = 1; });
  run(wait_events);
  EXPECT_EQ(shell().quit_request, 0);
  EXPECT_EQ(event_count(), 1);  // ended by the request, not by the list
  EXPECT_LT(g_frames_taken, 10);
  harness_stop();

  harness_start();
  g_wait_returned = false;
  harness_then([] { shell().quit_request = 1; });
  harness_wait(20);
  harness_then([] {
    EXPECT_FALSE(g_wait_returned);
    EXPECT_EQ(shell().quit_request, 0);
  });
  harness_tap(ALLEGRO_KEY_X);
  run(wait_any);
  EXPECT_TRUE(g_wait_returned);
}

// Ends itself after 30 ticks and writes its tick count into the screen.
struct Countdown : T_GLYX_EVENT {
  void update() override {
    if (ticks >= 30) finished = 1;
  }
};

TEST_F(WaitTest, EventWaitRunsTheListDownAndDrawsTheBackground) {
  g_background = new T_GLYX_TEXTGRID;
  ASSERT_EQ(g_background->create(80, shell().rows, 1), 0);
  grid_clear(g_background, 'B', colour_from_rgb_bytes(255, 255, 255), colour_from_rgb_bytes(0, 0, 171));
  event_add(new Countdown);
  run([] { ui_wait_events(g_background, SCREEN_QUIET, nullptr); });
  EXPECT_EQ(event_count(), 0);
  // 30 ticks of 1/120 s at 60 frames a second.
  EXPECT_GE(g_frames_taken, 15);
  EXPECT_LE(g_frames_taken, 18);
  EXPECT_EQ(harness_row(shell().rows - 1), std::string(80, 'B'));
}

float g_seconds = 0;
void wait_seconds() { ui_wait_seconds(nullptr, g_seconds, SCREEN_QUIET, nullptr); }

TEST_F(WaitTest, SecondsWaitCountsFrameTime) {
  g_seconds = 0;
  run(wait_seconds);
  const int zero = g_frames_taken;
  g_seconds = 0.5f;
  run(wait_seconds);
  EXPECT_NEAR(g_frames_taken - zero, 29, 1);  // 30 frames of 1/60 s, one of them already in the first
  // An empty event list ends the same way after one frame.
  run(wait_events);
  EXPECT_EQ(g_frames_taken, zero);
}

TEST_F(WaitTest, AnyInputWaitIgnoresSticksAndEndsOnPadButtonOrKey) {
  pad_fake_plug(0, true);
  harness_wait(40);  // the pad is found
  harness_then([] {
    EXPECT_TRUE(input_pad_connected(0));
    T_PAD_STATE stick;
    stick.packet = 1;
    stick.thumb_lx = 32767;
    stick.left_trigger = 255;
    pad_fake_set(0, stick);
  });
  harness_wait(20);
  harness_then([] {
    EXPECT_FALSE(g_wait_returned);
    T_PAD_STATE press;
    press.packet = 2;
    press.buttons = PAD_BUTTON_X;
    pad_fake_set(0, press);
  });
  harness_wait(2);
  harness_then([] {
    T_PAD_STATE idle;
    idle.packet = 3;
    pad_fake_set(0, idle);
  });
  harness_wait(100);
  run(wait_any);
  EXPECT_TRUE(g_wait_returned);
  EXPECT_FALSE(harness_script_done());  // it ended on the button, not later
}

std::vector<std::string> g_windows_opened;
const T_GLYX_HOTKEY_WINDOWS g_recording_windows = {
    [] { g_windows_opened.push_back("menu"); },     [] { g_windows_opened.push_back("manual"); },
    [] { g_windows_opened.push_back("audio"); },    [] { g_windows_opened.push_back("controls"); },
    [] { g_windows_opened.push_back("mappings"); },
};

// The keys of a hot key the frame service acts on (Alt+Enter, an F-key
// window) and a modifier alone pass no "press any key" wait: the wait is
// still up after them, and the next ordinary key ends it.
TEST_F(WaitTest, HotKeysAndLoneModifiersPassNoAnyInputWait) {
  struct Wait {
    const char* what;
    void (*fn)();
  } const waits[] = {
      // Mode 0: the F-key windows act inside it.
      {"modal", [] { ui_wait_any_input(nullptr, 0, nullptr), g_wait_returned = true; }},
      {"plain", [] { ui_wait_any_input_plain(), g_wait_returned = true; }},
      {"message box", [] { dialog_message_box("Line one", "Line two", 3), g_wait_returned = true; }},
  };
  struct Input {
    const char* what;
    int modifier, key;
    const char* window;  // the window it opens, if any
  } const inputs[] = {
      {"Alt+Enter", ALLEGRO_KEY_ALT, ALLEGRO_KEY_ENTER, nullptr},
      {"lone Alt", 0, ALLEGRO_KEY_ALT, nullptr},
      {"lone AltGr", 0, ALLEGRO_KEY_ALTGR, nullptr},
      {"lone right Shift", 0, ALLEGRO_KEY_RSHIFT, nullptr},
      {"lone left Ctrl", 0, ALLEGRO_KEY_LCTRL, nullptr},
      {"F2 in the modal wait", 0, ALLEGRO_KEY_F2, "audio"},
  };
  for (const Wait& w : waits)
    for (const Input& in : inputs) {
      const bool fkey = in.window != nullptr;
      if (fkey && std::string(w.what) != "modal") continue;  // the others are quiet or outside the stack
      SCOPED_TRACE(std::string(w.what) + ", " + in.what);
      harness_start();
      system_set_hotkey_windows(&g_recording_windows);
      g_windows_opened.clear();
      g_wait_returned = false;
      const int windowed = shell().config->windowed_mode;
      bool up_after = false;
      harness_wait(3);
      if (in.modifier) harness_chord(in.modifier, in.key);
      else harness_tap(in.key);
      harness_wait(5);
      harness_then([&] { up_after = !g_wait_returned; });
      harness_tap(ALLEGRO_KEY_Q);
      run(w.fn);
      EXPECT_TRUE(up_after);
      EXPECT_TRUE(g_wait_returned);
      EXPECT_TRUE(harness_script_done());
      if (in.key == ALLEGRO_KEY_ENTER) {
        EXPECT_NE(shell().config->windowed_mode, windowed) << "no toggle ran";
      }
      EXPECT_EQ(g_windows_opened, fkey ? std::vector<std::string>{in.window} : std::vector<std::string>{});
    }
}

// Counts ticks: the plain waits must run none.
struct TickCounter : T_GLYX_EVENT {};

TEST_F(WaitTest, PlainWaitsRunNoTicksAndEndOnTheirInput) {
  T_GLYX_BUTTON* a = two_buttons();
  TickCounter* counter = new TickCounter;
  event_add(counter);
  harness_wait(2);              // idle frames end nothing
  harness_tap(ALLEGRO_KEY_UP);  // not one of the two
  harness_tap(ALLEGRO_KEY_RIGHT);
  harness_tap(ALLEGRO_KEY_DOWN);
  run([] {
    ui_wait_either_button_plain(BUTTON_LEFT, BUTTON_DOWN);
    g_wait_returned = true;
  });
  EXPECT_TRUE(g_wait_returned);
  EXPECT_EQ(a->ticks, 0);
  EXPECT_EQ(counter->ticks, 0);
  EXPECT_EQ(button_selected(), a);  // the up and right presses moved nothing
  EXPECT_GE(g_frames_taken, 8);

  harness_wait(2);  // the first frames belong to the release wait
  harness_tap(ALLEGRO_KEY_Q);
  g_wait_returned = false;
  run([] {
    ui_wait_any_input_plain();
    g_wait_returned = true;
  });
  EXPECT_TRUE(g_wait_returned);
  EXPECT_EQ(counter->ticks, 0);
}

bool g_step_reached = false;  // a script step ran before the wait ended

void wait_left_or_down() {
  ui_wait_either_button_plain(BUTTON_LEFT, BUTTON_DOWN);
  g_wait_returned = true;
}

// Five frames a second. The press wait takes a key tapped inside the first
// frame that shows its box; a key held since the frame before it is no
// press, however long it stays down.
TEST_F(WaitTest, SlowPlainPressWaitTakesATapInItsFirstFrameButNoKeyHeldFromBefore) {
  T_HARNESS_OPTIONS slow;
  slow.frame_seconds = 0.2f;
  harness_start(slow);
  harness_then([] {
    input_script_key(ALLEGRO_KEY_DOWN, true);
    input_script_wait(0.05f);
    input_script_key(ALLEGRO_KEY_DOWN, false);
  });
  harness_wait(5);
  g_step_reached = false;
  harness_then([] { g_step_reached = true; });
  harness_tap(ALLEGRO_KEY_LEFT);  // ends the wait should the tap be lost
  run(wait_left_or_down);
  EXPECT_TRUE(g_wait_returned);
  EXPECT_FALSE(g_step_reached) << "the tap in the first frame was lost";

  harness_start(slow);
  g_wait_returned = g_step_reached = false;
  harness_wait(5);
  harness_key(ALLEGRO_KEY_DOWN, false);
  harness_wait(1);
  harness_then([] { g_step_reached = true; });
  harness_tap(ALLEGRO_KEY_DOWN);
  run([] {
    input_script_key(ALLEGRO_KEY_DOWN, true);
    input_poll(shell().frame_delta);  // the frame that opened the wait saw Down go down
    wait_left_or_down();
  });
  EXPECT_TRUE(g_wait_returned);
  EXPECT_TRUE(g_step_reached) << "Down held from before ended the wait";
}

TEST_F(WaitTest, PageLoadReturnsThePageOrIsFatalWithBasePlusReaderCode) {
  T_HARNESS_RESULT r = harness_run([] {
    T_GLYX_TEXTGRID* g = ui_load_page("glyx_keypad", false, {ERROR_VORN_PAGES, 500});
    EXPECT_EQ(g->width, 48);
    delete g;
    g = ui_load_page("glyx_deckanim", true, GLYX_PAGES_DECK);
    EXPECT_GT(g->page_count, 1);
    delete g;
  });
  EXPECT_FALSE(r.exited);
  r = harness_run([] { (void)ui_load_page("no_such_page", false, {ERROR_KX_PAGES, 4200}); });  // fatal, no page
  EXPECT_TRUE(r.exited);
  ASSERT_FALSE(harness_messages().empty());
  EXPECT_EQ(harness_messages().back().number, ERROR_KX_PAGES);
  EXPECT_EQ(harness_messages().back().detail, 4201);  // 1: the file cannot be opened
  harness_stop();
  harness_start();
  r = harness_run([] { (void)ui_load_page("no_such_page", false, {ERROR_SHELL_PAGES, 3100}); });  // fatal, no page
  EXPECT_TRUE(r.exited);
  EXPECT_EQ(harness_messages().back().number, ERROR_SHELL_PAGES);
  EXPECT_EQ(harness_messages().back().detail, 3101);
}

}  // namespace
