/*
 * Runs the wireless notice over a filled text screen and checks when it ends and what it leaves
 * behind. Each test queues waits, taps and checks first, and harness_run then plays that queue
 * while the notice is up, so the lambdas see it on screen and the lines after the run see the
 * state it left. The order of the queued calls is therefore the timeline of the test.
 */
#include <allegro5/keycodes.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/grid_draw.h"
#include "platform/pad_fake.h"
#include "runtime/input_keys_script.h"
#include "runtime/input_pad.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_button.h"
#include "shell/ui_event.h"
#include "shell/ui_keypad.h"
#include "shell_harness.h"

namespace {

class WirelessTest : public ::testing::Test {
 protected:
  void SetUp() override { harness_start(); }
  void TearDown() override { harness_stop(); }

  // A screen with something on every row, and its text.
  static std::vector<std::string> fill_screen() {
    std::vector<std::string> rows;
    for (int y = 0; y < shell().rows; ++y) {
      // One letter per row, from a on row 0 to z on row 25 and then a again, so a row restored to
      // the wrong place shows.
      grid_fill_rect(shell().screen, 0, y, 79, y, 'a' + y % 26, colour_from_rgb_bytes(255, 255, 255),
                     colour_from_rgb_bytes(0, 0, 171));
      rows.push_back(harness_row(y));
    }
    return rows;
  }
};

TEST_F(WirelessTest, NoticeDimsTheScreenThenLeavesItAsItWasOnAKey) {
  const std::vector<std::string> before = fill_screen();
  // Suspended once beforehand: the count must read 2 during the notice and 1 after it, which
  // proves the notice undoes only its own pause.
  button_suspend();
  // Top row of a centred box of 7 rows: with 25 rows it is (25 - 7) / 2 = 9, and the message is
  // looked for on row 11.
  const int top = (shell().rows - 7) / 2;
  harness_wait(3);
  harness_then([top] {
    EXPECT_EQ(button_pause_count(), 2);
    EXPECT_EQ(event_pause_count(), 1);
    EXPECT_NE(harness_text(15, top + 2, 50).find("controller has been disconnected"), std::string::npos);
    EXPECT_EQ(harness_text(0, 0, 3), "aaa");  // dimmed, characters kept
    EXPECT_EQ(harness_fg(0, 0), 0x303030u);
    EXPECT_EQ(harness_bg(0, 0), 0u);
    // Column 14, just left of the 50 columns searched above, still belongs to the dimmed screen.
    EXPECT_EQ(harness_fg(14, top + 2), 0x303030u);
  });
  harness_tap(ALLEGRO_KEY_SPACE);
  ASSERT_FALSE(harness_run(screen_show_wireless_message).exited);
  for (int y = 0; y < shell().rows; ++y) EXPECT_EQ(harness_row(y), before[y]) << y;
  EXPECT_EQ(harness_fg(3, 3), 0xFFFFFFu);
  // 0xAB is the 171 given to fill_screen, so the colours come back as well as the characters.
  EXPECT_EQ(harness_bg(3, 3), 0x0000ABu);
  EXPECT_EQ(button_pause_count(), 1);
  EXPECT_EQ(event_pause_count(), 0);
}

TEST_F(WirelessTest, NoticeEndsWhenTheSelectedPadComesBackAndKeyClearsPadActivity) {
  shell().config->input.selected_device = 5;  // pad 1
  fill_screen();
  harness_wait(20);
  // No key is queued here, so only the pad's return can end the notice. It comes after 20 frames,
  // and the run must finish in fewer than 80.
  harness_then([] { pad_fake_plug(0, true); });
  const int start = harness_frames();
  ASSERT_FALSE(harness_run(screen_show_wireless_message).exited);
  EXPECT_TRUE(input_pad_connected(0));
  EXPECT_LT(harness_frames() - start, 80);

  // A pad that was used, then lost: a key ends the notice and the pad counts
  // as unused again.
  harness_then([] {
    T_PAD_STATE press;
    press.packet = 7;
    press.buttons = PAD_BUTTON_A;
    pad_fake_set(0, press);
  });
  harness_wait(2);
  harness_then([] { pad_fake_unplug(0); });
  harness_wait(40);
  ASSERT_FALSE(harness_run_frames(SCREEN_QUIET).exited);
  // Losing the pad does not clear its activity; the notice that follows does.
  EXPECT_TRUE(input_pad_activity());
  EXPECT_FALSE(input_pad_connected(0));
  harness_tap(ALLEGRO_KEY_SPACE);
  ASSERT_FALSE(harness_run(screen_show_wireless_message).exited);
  EXPECT_FALSE(input_pad_activity());
}

}  // namespace
