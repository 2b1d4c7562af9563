/*
 * Runs the message box and the yes/no question on scripted input and checks their drawing, sounds,
 * answers and effect on the pause counters. Input and checks are queued first; harness_run then
 * calls the dialog, which blocks until one of the queued keys closes it. Results come out through
 * globals, because the functions handed to harness_run capture nothing. Tests that loop over cases
 * restart the harness for each one, so that screen and sound counts begin afresh.
 */
#include <allegro5/keycodes.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/grid_draw.h"
#include "platform/pad_fake.h"
#include "runtime/input_keys_script.h"
#include "runtime/sound_backend_fake.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_button.h"
#include "shell/ui_dialog.h"
#include "shell/ui_event.h"
#include "shell_harness.h"
#include "ui_sounds.h"

namespace {

// Becomes true only after the box has returned, so a queued check can tell whether it is still
// open.
bool g_returned = false;
bool g_answer = false;

class DialogTest : public ::testing::Test {
 protected:
  T_SOUND_WAV_DIR sounds_;
  void SetUp() override {
    harness_start();
    ASSERT_TRUE(sound_ready());
    ui_sounds_load(sounds_);
    g_returned = false;
  }
  void TearDown() override { harness_stop(); }
  // Needed between cases: the sound checks expect exact counts, and the box stays on the screen
  // after it closes. The sounds have to be loaded again after every start.
  void restart() {
    harness_stop();
    harness_start();
    ui_sounds_load(sounds_);
    g_returned = false;
  }
};

void message_box() {
  dialog_message_box("Unable to write the save file", "Check the folder permissions of My Games", 42);
  g_returned = true;
}

TEST_F(DialogTest, MessageBoxIsSizedByItsLongerLineAndStaysDrawn) {
  struct Case {
    const char* line1;
    const char* line2;
  };
  const Case cases[] = {{"A first line that is the longer one", "short"},
                        {"short", "A second line longer than the first"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line2);
    restart();
    static const Case* now;
    // A static pointer, because the lambda below takes no captures and could not reach the loop
    // variable.
    now = &c;
    harness_wait(2);
    harness_tap(ALLEGRO_KEY_SPACE);
    ASSERT_FALSE(harness_run([] { dialog_message_box(now->line1, now->line2, -7); }).exited);
    const int half = shell().rows / 2;
    // The box is the longer line plus 8, centred on 80 columns. Both cases have a line of 35
    // characters: width 43, x0 = (80 - 43) / 2 = 18 and x1 = 60.
    const int len = static_cast<int>(std::max(strlen(c.line1), strlen(c.line2))), width = len + 8,
              x0 = (80 - width) / 2, x1 = x0 + width - 1;
    EXPECT_EQ(grid_get_char(shell().screen, x0, half - 2), 201);  // double-line corners
    EXPECT_EQ(grid_get_char(shell().screen, x1, half + 2), 188);
    EXPECT_EQ(grid_get_char(shell().screen, x0 - 1, half), 0);  // nothing drawn left of it
    EXPECT_EQ(grid_get_char(shell().screen, x1 + 1, half), 0);
    EXPECT_EQ(harness_bg(x0 + 1, half + 1), HARNESS_RED);
    const std::string row1 = harness_text(x0 + 1, half - 1, width - 2);
    const std::string row2 = harness_text(x0 + 1, half, width - 2);
    EXPECT_NE(row1.find(c.line1), std::string::npos) << row1;
    EXPECT_NE(row2.find(c.line2), std::string::npos) << row2;
    const std::string code = harness_text(x0 + 1, half + 1, width - 2);
    // Searched for within the row, so the colour check below follows the text wherever it is
    // placed.
    const size_t at = code.find("Debug Code = -7");
    ASSERT_NE(at, std::string::npos) << code;
    EXPECT_EQ(harness_fg(x0 + 1 + static_cast<int>(at), half + 1), HARNESS_YELLOW);
    EXPECT_EQ(harness_fg(x0 + 4, half), HARNESS_WHITE);
    EXPECT_EQ(ui_sound_plays(7), 1);
  }
}

TEST_F(DialogTest, MessageBoxIgnoresHeldKeysAndSticksAndRestoresPauseCounters) {
  // Makes the count 1 before the box opens. The box adds one of its own to both counters, giving 2
  // and 1, and must take back just that, not reset them to 0.
  button_suspend();  // a screen that paused its buttons itself
  pad_fake_plug(0, true);
  harness_key(ALLEGRO_KEY_ENTER, true);  // still down from the press that led here
  harness_wait(40);
  harness_then([] {
    EXPECT_FALSE(g_returned);
    EXPECT_EQ(button_pause_count(), 2);
    EXPECT_EQ(event_pause_count(), 1);
    input_script_key(ALLEGRO_KEY_ENTER, false);
    T_PAD_STATE stick;
    stick.packet = 1;
    // The stick is pushed almost fully along one axis and held there. The box must not take this
    // for a key press.
    stick.thumb_ly = -32767;
    pad_fake_set(0, stick);
  });
  harness_wait(20);
  harness_then([] { EXPECT_FALSE(g_returned); });
  // The first fresh key press, and it is this that closes the box.
  harness_tap(ALLEGRO_KEY_Z);
  harness_then([] {
    T_PAD_STATE idle;
    idle.packet = 2;
    pad_fake_set(0, idle);
  });
  ASSERT_FALSE(harness_run(message_box).exited);
  EXPECT_TRUE(g_returned);
  EXPECT_EQ(button_pause_count(), 1);
  EXPECT_EQ(event_pause_count(), 0);
}

void yes_no() {
  g_answer = dialog_yes_no("Copy this file?", colour_from_rgb_bytes(255, 255, 87), 24, BUTTON_LEFT, BUTTON_RIGHT,
                           BUTTON_CONFIRM, BUTTON_CANCEL);
}

TEST_F(DialogTest, YesNoStartsOnNoAndCancelAlwaysAnswersNo) {
  struct Case {
    std::vector<int> keys;
    bool yes;
  };
  const Case cases[] = {
      {{ALLEGRO_KEY_SPACE}, false},
      {{ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_SPACE}, true},
      {{ALLEGRO_KEY_LEFT, ALLEGRO_KEY_LEFT, ALLEGRO_KEY_SPACE}, false},
      {{ALLEGRO_KEY_LEFT, ALLEGRO_KEY_ESCAPE}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys.size());
    restart();
    for (int k : c.keys) harness_tap(k);
    // Set to the wrong answer first, so a dialog that never gives a result cannot pass by luck.
    g_answer = !c.yes;
    ASSERT_FALSE(harness_run(yes_no).exited);
    EXPECT_EQ(g_answer, c.yes);
    // Sound 1 on opening, 0 for each toggle and once more for a no.
    EXPECT_EQ(ui_sound_plays(1), 1);
    // The last key closes the dialog and all earlier ones toggle. Left, Left, Space goes from no
    // to yes and back: two toggles and one closing no, so sound 0 plays three times.
    const int toggles = static_cast<int>(c.keys.size()) - 1;
    EXPECT_EQ(ui_sound_plays(0), toggles + (c.yes ? 0 : 1));
  }
}

TEST_F(DialogTest, YesNoDrawsTheQuestionAndBlinksTheChoiceOnRed) {
  const int row = shell().rows / 2 + 10;
  // Fills the whole row beforehand, so the check below also proves that the dialog clears it from
  // edge to edge.
  grid_fill_rect(shell().screen, 0, row, 79, row, 'x', colour_from_rgb_bytes(255, 255, 255),
                 colour_from_rgb_bytes(0, 0, 171));
  harness_wait(2);
  harness_then([row] {
    // " Yes   No " ends at column 80 - 24 - 1, mirroring the message's margin.
    EXPECT_EQ(harness_row(row),
              std::string(24, ' ') + "Copy this file?" + std::string(7, ' ') + " Yes   No " + std::string(24, ' '));
    // The question fills columns 24 to 38. After seven blanks, Yes with its margins takes 46 to 50
    // and No takes 52 to 55, with column 51 between them never red.
    EXPECT_EQ(harness_fg(24, row), HARNESS_YELLOW);
    EXPECT_EQ(harness_bg(0, row), HARNESS_BLACK);
    // " No " is chosen at first.
    EXPECT_EQ(harness_fg(47, row), HARNESS_GREY);
    EXPECT_EQ(harness_bg(47, row), HARNESS_BLACK);
    for (int x = 52; x <= 55; ++x) EXPECT_EQ(harness_bg(x, row), HARNESS_RED) << x;
    EXPECT_EQ(harness_bg(51, row), HARNESS_BLACK);
    EXPECT_EQ(harness_bg(56, row), HARNESS_BLACK);
  });
  harness_tap(ALLEGRO_KEY_RIGHT);
  harness_then([row] {
    // The bar is as wide as the word with its margins: five cells for Yes, four for No.
    for (int x = 46; x <= 50; ++x) EXPECT_EQ(harness_bg(x, row), HARNESS_RED) << x;
    EXPECT_EQ(harness_bg(45, row), HARNESS_BLACK);
    EXPECT_EQ(harness_bg(52, row), HARNESS_BLACK);
  });
  // The chosen word is white in the first half of every 0.25 s, red in the second.
  std::vector<unsigned>* seen = new std::vector<unsigned>;
  for (int i = 0; i < 16; ++i) {
    // Column 47 is the first letter of Yes, the word chosen by now. The pointer is captured by
    // value, so all sixteen steps add to the same list.
    harness_then([row, seen] { seen->push_back(harness_fg(47, row)); });
    harness_wait(1);
  }
  harness_tap(ALLEGRO_KEY_ESCAPE);
  ASSERT_FALSE(harness_run(yes_no).exited);
  int white = 0, red = 0;
  // Whatever is not white is counted as red.
  for (unsigned c : *seen) (c == HARNESS_WHITE ? white : red) += 1;
  delete seen;
  // Asks for at least five samples of both colours, not an exact split, so the test does not
  // depend on where in the blink the sampling starts.
  EXPECT_GT(white, 4);
  EXPECT_GT(red, 4);
}

}  // namespace
