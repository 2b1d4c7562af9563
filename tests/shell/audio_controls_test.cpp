// The audio and controls windows' settings, cursors and drawing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/pad_fake.h"
#include "runtime/input.h"
#include "runtime/input_keys_script.h"
#include "runtime/input_pad.h"
#include "runtime/sound_backend_fake.h"
#include "runtime/sound_slots.h"
#include "shell/ui_audio.h"
#include "shell/ui_controls.h"
#include "page_fixture.h"

namespace {

// The choices form a ring of 0 (automatic), 44100, 48000 and 96000. A rate outside the ring moves
// to the nearest choice in the direction of the step: 50000 goes down to 48000 or up to 96000.
TEST(AudioSettings, FrequencySteps) {
  struct {
    int32_t from;
    bool up;
    int32_t to;
  } cases[] = {{0, true, 44100},     {44100, true, 48000},  {48000, true, 96000},  {96000, true, 0},
               {0, false, 96000},    {96000, false, 48000}, {48000, false, 44100}, {44100, false, 0},
               {22050, true, 44100}, {22050, false, 0},     {50000, false, 48000}, {50000, true, 96000}};
  for (const auto& c : cases) EXPECT_EQ(audio_frequency_next(c.from, c.up), c.to) << c.from << " " << c.up;
}

TEST(AudioSettings, AStepThatGainsNothingFallsBackToAutomatic) {
  // A device that gives at most 48000.
  EXPECT_EQ(audio_frequency_settle(48000, 96000, 48000, true), 0);
  // The arguments are the old rate, the rate asked for, the rate the device gave and the
  // direction. When the device gives the old rate again, the step changed nothing and the result
  // is 0; otherwise the rate asked for stands. From 0 no real rate can match, so 96000 is kept
  // although the device gave 48000.
  EXPECT_EQ(audio_frequency_settle(44100, 48000, 48000, true), 48000);
  EXPECT_EQ(audio_frequency_settle(0, 44100, 44100, true), 44100);
  EXPECT_EQ(audio_frequency_settle(0, 96000, 48000, false), 96000);  // from automatic: kept
  EXPECT_EQ(audio_frequency_settle(96000, 48000, 48000, false), 48000);
  EXPECT_EQ(audio_frequency_settle(48000, 44100, 48000, false), 0);
}

class AudioWithFakeDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fake goes in before sound_init, so that the sound system opens on it. If the assertion
    // fails, the test body is skipped but TearDown still removes the fake.
    sound_fake_install();
    ASSERT_EQ(sound_init(68, 0, false, 0.8f), 0);
  }
  void TearDown() override { sound_fake_remove(); }
};

// The result of a step tells whether the volume changed, so it is false at 0 and at 100. The scale
// follows the volume as a fraction: 100 gives 1.0 and 0 gives 0.0.
TEST_F(AudioWithFakeDevice, VolumeStepsStopAtTheEnds) {
  T_GLYX_AUDIO_CONFIG a;
  a.volume = 95;
  EXPECT_TRUE(audio_volume_step(&a, 1));
  EXPECT_EQ(a.volume, 100);
  EXPECT_FLOAT_EQ(a.volume_scale, 1.0f);
  EXPECT_FALSE(audio_volume_step(&a, 1));
  a.volume = 3;  // a value from the file between the steps
  EXPECT_TRUE(audio_volume_step(&a, -1));
  EXPECT_EQ(a.volume, 0);
  EXPECT_FLOAT_EQ(a.volume_scale, 0.0f);
  EXPECT_FALSE(audio_volume_step(&a, -1));
  // The toggle must change both the setting and the running sound system, so each side is checked.
  audio_toggle_fx(&a);
  EXPECT_EQ(a.multichannel, 0);
  EXPECT_TRUE(sound_single_channel());
  audio_toggle_fx(&a);
  EXPECT_FALSE(sound_single_channel());
  EXPECT_EQ(audio_item_move(0, -1), AUDIO_ITEM_CLOSE);
  EXPECT_EQ(audio_item_move(AUDIO_ITEM_CLOSE, 1), 0);
}

TEST_F(AudioWithFakeDevice, WindowShowsItsValues) {
  auto p = fixture_page("glyx_audiowindow", false);
  T_GLYX_TEXTGRID g;
  ASSERT_EQ(g.create(80, 50, 1), 0);
  T_GLYX_AUDIO_CONFIG a;
  // The window's upper left cell. The positions below are offsets from it, so the drawing is also
  // proved to follow the place it is given.
  const int L = 15, T = 14;
  struct {
    int volume;
    const char* shown;
    int cells;
  } volumes[] = {{0, "OFF", 0}, {100, "MAX", 20}, {35, "35 ", 7}};
  // The bar has 20 cells, one for every 5 points of volume: 35 / 5 = 7. The cell just after the
  // filled part is checked too, which for 100 lies outside the bar. The same grid is drawn again
  // each time, so the space in "35 " also proves that the X of MAX is gone.
  for (const auto& v : volumes) {
    a.volume = v.volume;
    audio_window_draw(p.get(), a, AUDIO_ITEM_VOLUME, &g, L, T);
    EXPECT_EQ(fixture_cells(g, L + 44, T + 2, 3), v.shown);
    int bar = 0;
    for (int x = L + 21; x < L + 41; ++x) bar += grid_get_char(&g, x, T + 2) == 254;
    EXPECT_EQ(bar, v.cells) << v.volume;
    EXPECT_NE(grid_get_char(&g, L + 21 + v.cells, T + 2), 254);
  }
  EXPECT_EQ(fixture_cells(g, L + 23, T + 4, 22), "Auto (Detected: 48000)");
  EXPECT_EQ(fixture_cells(g, L + 32, T + 6, 13), "Multi-Channel");
  EXPECT_EQ(fixture_cells(g, L + 3, T + 10, 10), "Determines");
  // The cursor's red background covers the whole label, 15 cells wide, and the help text at T + 10
  // follows the cursor.
  for (int x = L + 3; x <= L + 17; ++x) EXPECT_EQ(fixture_bg(g, x, T + 2), 0xAB0000u);
  a.frequency = 44100;
  a.multichannel = 0;
  audio_window_draw(p.get(), a, AUDIO_ITEM_CLOSE, &g, L, T);
  // The setting asks for 44100, but the running device is at 48000 and that is what shows. The 17
  // leading spaces prove that the longer automatic text was wiped.
  EXPECT_EQ(fixture_cells(g, L + 23, T + 4, 22), "                 48000");  // the rate in use
  EXPECT_EQ(fixture_cells(g, L + 36, T + 6, 9), "Authentic");
  EXPECT_EQ(fixture_cells(g, L + 3, T + 10, 6), "Closes");
  for (int x = L + 37; x <= L + 44; ++x) EXPECT_EQ(fixture_bg(g, x, T + 18), 0xAB0000u);
  EXPECT_NE(fixture_bg(g, L + 3, T + 2), 0xAB0000u);
}

TEST(ControlsCursor, DevicePage) {
  T_CONTROLS_STATE st;
  T_GLYX_INPUT_CONFIG in;
  EXPECT_EQ(st.cursor, CONTROLS_BUTTON_CLOSE);
  controls_left_right(&st, 1);
  EXPECT_EQ(st.cursor, CONTROLS_BUTTON_FIRST);
  controls_left_right(&st, 1);
  EXPECT_EQ(st.cursor, CONTROLS_BUTTON_CLOSE);
  // Device 0 is the keyboard and 5 to 8 are pads 1 to 4. Left and right go round the ring 0, 5, 6,
  // 7, 8, skipping the numbers between.
  in.selected_device = 7;
  controls_up_down(&st, in, -1);
  EXPECT_EQ(st.cursor, 7);  // up from the buttons lands on the device in use
  in.selected_device = 0;
  st.cursor = 0;
  controls_left_right(&st, -1);
  EXPECT_EQ(st.cursor, 8);  // keyboard, left: pad 4
  controls_left_right(&st, 1);
  EXPECT_EQ(st.cursor, 0);
  controls_left_right(&st, 1);
  EXPECT_EQ(st.cursor, 5);
  // The result of a confirm says whether the window should close, so choosing a device returns
  // false and the Close button returns true.
  EXPECT_FALSE(controls_confirm(&st, &in));  // a pad that is not connected can be chosen
  EXPECT_EQ(in.selected_device, 5);
  controls_up_down(&st, in, 1);
  EXPECT_EQ(st.cursor, CONTROLS_BUTTON_CLOSE);
  EXPECT_TRUE(controls_confirm(&st, &in));
}

TEST(ControlsCursor, ConfigureOpensThePageOfTheDeviceAndCancelComesBack) {
  T_CONTROLS_STATE st;
  T_GLYX_INPUT_CONFIG in;
  in.selected_device = 6;
  st.cursor = CONTROLS_BUTTON_FIRST;
  // The first button opens the page that fits the selected device: 6 leads to the pad page, 0 to
  // the keyboard page. The cursor is put back on Close when the page is left.
  EXPECT_FALSE(controls_confirm(&st, &in));
  EXPECT_EQ(st.page, CONTROLS_PAGE_PAD);
  EXPECT_FALSE(controls_cancel(&st));
  EXPECT_EQ(st.page, CONTROLS_PAGE_DEVICES);
  EXPECT_EQ(st.cursor, CONTROLS_BUTTON_CLOSE);
  EXPECT_TRUE(controls_cancel(&st));  // a second cancel closes the window
  in.selected_device = 0;
  st.cursor = CONTROLS_BUTTON_FIRST;
  controls_confirm(&st, &in);
  EXPECT_EQ(st.page, CONTROLS_PAGE_KEYBOARD);
}

TEST(ControlsCursor, KeyboardPage) {
  T_CONTROLS_STATE st{CONTROLS_PAGE_KEYBOARD, 0};
  T_GLYX_INPUT_CONFIG in;
  in.virtual_keypad_mode = 0;
  // Four confirms are needed to show the whole cycle, 0 to 1 to 2 to 0, and that it starts again.
  int seen[4];
  for (int& v : seen) {
    controls_confirm(&st, &in);
    v = in.virtual_keypad_mode;
  }
  EXPECT_EQ(seen[0], 1);
  EXPECT_EQ(seen[1], 2);
  EXPECT_EQ(seen[2], 0);
  EXPECT_EQ(seen[3], 1);
  controls_up_down(&st, in, 1);
  EXPECT_EQ(st.cursor, CONTROLS_BUTTON_CLOSE);
  controls_left_right(&st, -1);
  // The mode is set away from its default first, so that the return to 1 can only come from the
  // button.
  in.virtual_keypad_mode = 2;
  controls_confirm(&st, &in);  // defaults: On Controller Input
  EXPECT_EQ(in.virtual_keypad_mode, 1);
  controls_up_down(&st, in, -1);
  EXPECT_EQ(st.cursor, 0);
  st.cursor = CONTROLS_BUTTON_CLOSE;
  controls_confirm(&st, &in);  // back
  EXPECT_EQ(st.page, CONTROLS_PAGE_DEVICES);
}

TEST(ControlsCursor, ControllerPage) {
  T_CONTROLS_STATE st{CONTROLS_PAGE_PAD, CONTROLS_BUTTON_CLOSE};
  T_GLYX_INPUT_CONFIG in;
  // The four items and the button row form one vertical ring: up from the buttons gives item 3,
  // and down from them gives item 0.
  controls_up_down(&st, in, -1);
  EXPECT_EQ(st.cursor, 3);
  controls_up_down(&st, in, 1);
  EXPECT_EQ(st.cursor, CONTROLS_BUTTON_CLOSE);
  controls_up_down(&st, in, 1);
  EXPECT_EQ(st.cursor, 0);
  controls_up_down(&st, in, -1);
  EXPECT_EQ(st.cursor, CONTROLS_BUTTON_CLOSE);
  controls_left_right(&st, 1);  // items do not move sideways; buttons do
  EXPECT_EQ(st.cursor, CONTROLS_BUTTON_FIRST);
  // One confirm flips one item. Two of the settings start at 0 and two at 1, which is why the
  // results differ; the first button then restores all four.
  for (int item = 0; item < 4; ++item) {
    st.cursor = item;
    controls_confirm(&st, &in);
  }
  EXPECT_EQ(in.swap_sticks, 1);
  EXPECT_EQ(in.swap_dpad_face, 1);
  EXPECT_EQ(in.battery_warnings, 0);
  EXPECT_EQ(in.vibration, 0);
  st.cursor = 1;
  controls_left_right(&st, 1);
  EXPECT_EQ(st.cursor, 1);
  st.cursor = CONTROLS_BUTTON_FIRST;
  controls_confirm(&st, &in);
  EXPECT_EQ(in.swap_sticks, 0);
  EXPECT_EQ(in.swap_dpad_face, 0);
  EXPECT_EQ(in.battery_warnings, 1);
  EXPECT_EQ(in.vibration, 1);
}

class ControlsDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    // The key source, the pad interface and the plugged pads must be in place before input_init.
    // Ports count from 0, so ports 1 and 2 are devices 6 and 7, while devices 5 and 8 stay
    // disconnected.
    pad_fake_reset();
    input_script_reset();
    input_set_key_source(input_script_keys());
    pad_set_api(pad_fake_api());
    pad_fake_plug(1, false, PAD_BATTERY_LOW);
    pad_fake_plug(2, true);
    ASSERT_EQ(input_init(19), 0);
    ASSERT_EQ(g.create(80, 50, 1), 0);
  }
  void TearDown() override {
    input_shutdown();
    input_set_key_source(nullptr);
    pad_set_api(nullptr);
  }
  std::unique_ptr<T_GLYX_TEXTGRID> pages = fixture_page("glyx_controlwindow", true);
  T_GLYX_TEXTGRID g;
  const int L = 10, T = 17;
};

TEST_F(ControlsDraw, DevicePage) {
  T_CONTROLS_STATE st;
  T_GLYX_INPUT_CONFIG in;
  in.selected_device = 6;  // pad 2, on cells, low
  // The cursor is on a different device from the one in use, so that both highlights can be seen
  // at once in their own colours.
  st.cursor = 8;
  controls_window_draw(pages.get(), st, in, &g, L, T);
  EXPECT_EQ(fixture_cells(g, L + 35, T + 9, 20), "XInput Controller #2");
  EXPECT_EQ(fixture_cells(g, L + 38, T + 10, 17), "Battery Low [*..]");
  EXPECT_EQ(fixture_bg(g, L + 27, T + 4), 0x00ABABu);  // the device in use
  EXPECT_NE(fixture_bg(g, L + 18, T + 4), 0x00ABABu);
  EXPECT_EQ(fixture_bg(g, L + 45, T + 4), 0xAB0000u);  // the cursor
  // Present devices in white, the others in light grey: pad 1 (port 0) is not plugged.
  EXPECT_EQ(grid_get_fg(&g, L + 7, T + 4).r, 1.0f);
  EXPECT_NEAR(grid_get_fg(&g, L + 20, T + 4).r, 171 / 255.0f, 1e-6);
  EXPECT_EQ(grid_get_fg(&g, L + 29, T + 4).r, 1.0f);
  EXPECT_EQ(grid_get_fg(&g, L + 38, T + 4).r, 1.0f);
  in.selected_device = 8;
  controls_window_draw(pages.get(), st, in, &g, L, T);
  EXPECT_EQ(fixture_cells(g, L + 43, T + 10, 12), "Disconnected");
  in.selected_device = 7;
  controls_window_draw(pages.get(), st, in, &g, L, T);
  // The leading space matters: this cell held the s of "Disconnected" in the drawing before.
  EXPECT_EQ(fixture_cells(g, L + 45, T + 10, 10), " Connected");
}

TEST_F(ControlsDraw, KeyboardAndControllerPages) {
  T_GLYX_INPUT_CONFIG in;
  in.virtual_keypad_mode = 1;
  controls_window_draw(pages.get(), T_CONTROLS_STATE{CONTROLS_PAGE_KEYBOARD, 0}, in, &g, L, T);
  EXPECT_EQ(fixture_cells(g, L + 36, T + 6, 19), "On Controller Input");
  EXPECT_EQ(fixture_bg(g, L + 3, T + 6), 0xAB0000u);
  in.selected_device = 6;
  in.swap_sticks = 1;
  in.vibration = 0;
  controls_window_draw(pages.get(), T_CONTROLS_STATE{CONTROLS_PAGE_PAD, CONTROLS_BUTTON_FIRST}, in, &g, L, T);
  EXPECT_EQ(fixture_cells(g, L + 36, T + 2, 1), "2");
  // The values are aligned to the right and end at column L + 54, so a longer word starts further
  // left: "Right" at L + 50, "Yes" at L + 52.
  EXPECT_EQ(fixture_cells(g, L + 50, T + 4, 5), "Right");
  EXPECT_EQ(fixture_cells(g, L + 53, T + 5, 2), "No");
  EXPECT_EQ(fixture_cells(g, L + 52, T + 6, 3), "Yes");
  EXPECT_EQ(fixture_cells(g, L + 47, T + 7, 8), "Disabled");
  EXPECT_EQ(fixture_cells(g, L + 46, T + 9, 9), "Low [*..]");
  // The highlight covers the selected button only. The first spans L + 33 to L + 43 and the other
  // L + 46 to L + 54, as the last drawing shows.
  for (int x = L + 33; x <= L + 43; ++x) EXPECT_EQ(fixture_bg(g, x, T + 13), 0xAB0000u);
  EXPECT_NE(fixture_bg(g, L + 46, T + 13), 0xAB0000u);
  in.selected_device = 5;
  controls_window_draw(pages.get(), T_CONTROLS_STATE{CONTROLS_PAGE_PAD, CONTROLS_BUTTON_CLOSE}, in, &g, L, T);
  EXPECT_EQ(fixture_cells(g, L + 37, T + 9, 18), "Disconnected [...]");
  for (int x = L + 46; x <= L + 54; ++x) EXPECT_EQ(fixture_bg(g, x, T + 13), 0xAB0000u);
}

}  // namespace
