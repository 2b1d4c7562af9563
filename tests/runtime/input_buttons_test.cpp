#include <vector>

#include "input_fixture.h"

using ButtonTest = InputTest;

TEST_F(ButtonTest, HeldKeyCountsFirstPressFirstRepeatAndRepeatRate) {
  struct Case {
    float hz;
    int first_repeat_frame;  // 1-based frame of the 0.25 s repeat
    int presses_in_one_second;
  };
  // One press, one at 0.25 s, then one per 0.025 s that fits the frames,
  // at most one per frame.
  const Case cases[] = {{60, 15, 32}, {120, 30, 32}, {30, 8, 24}, {20, 5, 17}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hz);
    start(4);
    input_script_key(KEY_A, true);
    input_bind_key(0, KEY_A);
    float dt = 1.0f / c.hz;
    std::vector<int> per_frame;
    for (int i = 0; i < int(c.hz); ++i) per_frame.push_back(frames(1, dt));
    EXPECT_EQ(per_frame[0], 1);
    for (int i = 1; i < c.first_repeat_frame - 1; ++i) EXPECT_EQ(per_frame[i], 0) << "frame " << i + 1;
    EXPECT_GE(per_frame[c.first_repeat_frame - 1], 1);
    int total = 0;
    for (int n : per_frame) total += n;
    EXPECT_NEAR(total, c.presses_in_one_second, 1);
  }
}

TEST_F(ButtonTest, TapInASlowFrameCountsOnceAndRepeatsOnlyWhenHeldOn) {
  for (float dt : {0.25f, 0.4f, 1.0f}) {
    SCOPED_TRACE(dt);
    start(4);
    input_bind_key(0, KEY_A);
    input_script_key(KEY_A, true);
    EXPECT_EQ(frames(1, dt), 1);
    EXPECT_GE(frames(1, dt), 1);  // still held a whole slow frame later
    input_script_key(KEY_A, false);
    frames(1, dt);
    input_script_key(KEY_A, true);
    EXPECT_EQ(frames(1, dt), 1);
  }
}

TEST_F(ButtonTest, TapBetweenTwoPollsCountsOnePress) {
  for (float dt : {1.0f / 60, 0.5f}) {
    SCOPED_TRACE(dt);
    start(4);
    input_bind_key(0, KEY_A);
    input_bind_key(1, KEY_A);
    input_poll(dt);
    input_script_key(KEY_A, true);
    input_script_wait(dt / 4);
    input_script_key(KEY_A, false);
    input_poll(dt);
    EXPECT_TRUE(input_button_pressed(0));
    EXPECT_EQ(input_button_take_press(0), 1);
    EXPECT_EQ(input_button_take_press(0), 0);
    EXPECT_TRUE(input_button_pressed(1)) << "every button of the key sees the tap";
    T_GLYX_INPUT_BINDING b;
    EXPECT_TRUE(input_detect_any(INPUT_DEVICE_KEYBOARD, &b, false, false));
    EXPECT_EQ(frames(3, dt), 0);
    EXPECT_FALSE(input_button_held(0));
  }
}

// A key that goes down late in a slow frame has been held only from then:
// its first repeat waits for 0.25 s of real holding, and one frame never
// gives more than one repeat.
TEST_F(ButtonTest, RepeatsFollowTheTimeReallyHeld) {
  struct Case {
    const char* what;
    float frame;         // seconds per frame
    float down_late_by;  // the key goes down this long before the frame's poll
    int frames;
    std::vector<int> presses;  // per frame; frames past the list count 1 each
  };
  // Two seconds at 5 frames a second.
  const Case cases[] = {
      {"5 Hz from the frame's start", 0.2f, 0.2f, 10, {1, 1}},
      {"5 Hz late in the frame", 0.2f, 0.02f, 10, {1, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(4);
    input_bind_key(0, KEY_A);
    input_poll(c.frame);
    input_script_wait(c.frame - c.down_late_by);
    input_script_key(KEY_A, true);
    for (int i = 0; i < c.frames; ++i) {
      const int want = i < int(c.presses.size()) ? c.presses[i] : 1;
      EXPECT_EQ(frames(1, c.frame), want) << "frame " << i + 1;
    }
  }

  // Down 0.04 s before the poll that ends a 0.5 s frame, then held on at
  // 60 Hz: the first repeat comes once 0.04 + 13 / 60 s are held.
  start(4);
  input_bind_key(0, KEY_A);
  input_poll(0.5f);
  input_script_wait(0.46f);
  input_script_key(KEY_A, true);
  EXPECT_EQ(frames(1, 0.5f), 1);
  std::vector<int> per_frame;
  for (int i = 0; i < 16; ++i) per_frame.push_back(frames(1, 1.0f / 60));
  EXPECT_EQ(per_frame, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1}));
  // Let go early in the next slow frame: nothing more.
  input_script_key(KEY_A, false);
  EXPECT_EQ(frames(2, 0.5f), 0);
}

TEST_F(ButtonTest, SixtyHertzRepeatsTwiceInEveryThreeFrames) {
  input_bind_key(0, KEY_A);
  input_script_key(KEY_A, true);
  frames(15, 1.0f / 60);
  EXPECT_EQ(frames(30, 1.0f / 60), 20);
}

TEST_F(ButtonTest, ZeroLengthFrameWhileHeldCountsNoSecondPress) {
  input_bind_key(0, KEY_A);
  input_script_key(KEY_A, true);
  EXPECT_EQ(frames(1, 1.0f / 60), 1);
  EXPECT_EQ(frames(1, 0.0f), 0);
  EXPECT_FALSE(input_button_pressed(0));
  EXPECT_EQ(frames(1, 0.0f), 0);
  // A press that starts in a zero-length frame is still one press.
  input_script_key(KEY_A, false);
  frames(1, 1.0f / 60);
  EXPECT_EQ(frames(1, 0.0f), 0);
  input_script_key(KEY_A, true);
  EXPECT_EQ(frames(1, 0.0f), 1);
  EXPECT_EQ(frames(3, 0.0f), 0);
}

TEST_F(ButtonTest, KeyAndPadButtonOnOneButtonPressOnce) {
  pad_fake_plug(0, true);
  start(4, true);
  input_bind_key(0, KEY_A);
  input_bind_pad_button(0, 0, PAD_BUTTON_A);
  input_script_key(KEY_A, true);
  input_poll(0.016f);
  EXPECT_TRUE(input_button_pressed(0));
  pad_fake_set(0, buttons(PAD_BUTTON_A));
  input_poll(0.016f);
  EXPECT_FALSE(input_button_pressed(0));
  input_script_key(KEY_A, false);
  input_poll(0.016f);
  EXPECT_TRUE(input_button_held(0));  // the pad still holds it
  pad_fake_set(0, buttons(0));
  input_poll(0.016f);
  EXPECT_FALSE(input_button_held(0));
}

TEST_F(ButtonTest, PressesNotTakenAreGoneAfterNextPoll) {
  input_bind_key(2, KEY_A);
  input_script_key(KEY_A, true);
  input_poll(0.016f);
  input_poll(0.016f);
  EXPECT_EQ(input_button_take_press(2), 0);
}

TEST_F(ButtonTest, StickThresholdDeadZoneAndDirection) {
  pad_fake_plug(1, true);
  start(4, true);
  input_bind_pad_axis(0, 1, INPUT_PAD_LY, -1, false);  // up
  input_bind_pad_axis(1, 1, INPUT_PAD_LY, 1, false);   // down
  input_bind_pad_axis(2, 1, INPUT_PAD_LX, 0, true);    // either way, inverted
  input_bind_pad_axis(3, 1, INPUT_PAD_RT, 1, false);
  struct Case {
    int16_t ly, lx;
    uint8_t rt;
    bool up, down, x, trig;
  };
  const Case cases[] = {
      {16384, 0, 0, false, false, false, false},  // 50 % reads 0.4
      {26214, 0, 0, true, false, false, false},   // 80 % reads 0.8, pushed up
      {-26214, 0, 0, false, true, false, false}, {0, -32767, 0, false, false, true, false},
      {0, 6000, 0, false, false, false, false},  // inside the dead zone
      {0, 0, 150, false, false, false, false},   {0, 0, 200, false, false, false, true},
  };
  for (const Case& c : cases) {
    T_PAD_STATE s;
    s.thumb_ly = c.ly;
    s.thumb_lx = c.lx;
    s.right_trigger = c.rt;
    pad_fake_set(1, s);
    input_poll(0.016f);
    SCOPED_TRACE(testing::Message() << c.ly << " " << c.lx << " " << int(c.rt));
    EXPECT_EQ(input_button_held(0), c.up);
    EXPECT_EQ(input_button_held(1), c.down);
    EXPECT_EQ(input_button_held(2), c.x);
    EXPECT_EQ(input_button_held(3), c.trig);
  }
}

TEST_F(ButtonTest, AxisRemap) {
  EXPECT_FLOAT_EQ(input_axis_remap(0.5f, 0.2f, 0.95f, 0, 1), 0.4f);
  EXPECT_FLOAT_EQ(input_axis_remap(-0.8f, 0.2f, 0.95f, 0, 1), -0.8f);
  EXPECT_FLOAT_EQ(input_axis_remap(0.1f * 32767, 0.2f, 0.95f, 0, 32767), 0);
  EXPECT_FLOAT_EQ(input_axis_remap(-32767, 0.2f, 0.95f, 0, 32767), -32767);
}

TEST_F(ButtonTest, UnbindByDeviceTestsTheBindingMovedIntoTheGap) {
  input_bind_key(0, KEY_A);
  input_bind_pad_button(0, 0, PAD_BUTTON_A);
  input_bind_key(1, KEY_SPACE);
  input_bind_pad_button(0, 0, PAD_BUTTON_B);  // moved into the first gap
  input_bind_pad_button(0, 0, PAD_BUTTON_X);
  pad_fake_plug(0, true);
  input_refresh_devices();
  input_unbind(0, INPUT_DEVICE_XINPUT);
  for (uint16_t bit : {PAD_BUTTON_A, PAD_BUTTON_B, PAD_BUTTON_X}) {
    pad_fake_set(0, buttons(bit));
    input_poll(0.016f);
    EXPECT_FALSE(input_button_held(0)) << bit;
  }
  input_script_key(KEY_A, true);
  input_script_key(KEY_SPACE, true);
  input_poll(0.016f);
  EXPECT_TRUE(input_button_held(0));
  EXPECT_TRUE(input_button_held(1));
}

TEST_F(ButtonTest, FrozenInputHoldsNothing) {
  input_bind_key(0, KEY_A);
  input_script_key(KEY_A, true);
  input_suspend();
  input_poll(0.016f);
  EXPECT_FALSE(input_button_held(0));
  input_resume();
  input_poll(0.016f);
  EXPECT_TRUE(input_button_pressed(0));
}

TEST_F(ButtonTest, DetectAnyFindsKeysAndPadInputs) {
  T_GLYX_INPUT_BINDING b;
  input_poll(0.016f);
  EXPECT_FALSE(input_detect_any(INPUT_DEVICE_ALL, &b, false, false));
  input_script_key(KEY_SPACE, true);
  input_script_key(KEY_A, true);
  input_poll(0.016f);
  ASSERT_TRUE(input_detect_any(INPUT_DEVICE_ALL, &b, false, false));
  EXPECT_EQ(b.device, INPUT_DEVICE_KEYBOARD);
  EXPECT_EQ(b.code, KEY_A);  // lowest key code first
  EXPECT_EQ(b.button, -1);
  EXPECT_FALSE(input_detect_any(INPUT_DEVICE_KEYBOARD, nullptr, true, false));
  input_script_key(KEY_A, false);
  input_poll(0.016f);
  ASSERT_TRUE(input_detect_any(INPUT_DEVICE_KEYBOARD, &b, true, false));
  EXPECT_EQ(b.code, KEY_A);
  input_poll(0.016f);
  EXPECT_FALSE(input_detect_any(INPUT_DEVICE_KEYBOARD, &b, true, false));

  pad_fake_plug(2, true);
  input_refresh_devices();
  T_PAD_STATE s;
  s.thumb_ry = 30000;  // pushed up
  s.buttons = PAD_BUTTON_Y;
  pad_fake_set(2, s);
  input_poll(0.016f);
  ASSERT_TRUE(input_detect_any(INPUT_DEVICE_XINPUT, &b, false, false));
  EXPECT_EQ(b.index, 2);
  EXPECT_EQ(b.control, INPUT_PAD_RY);
  EXPECT_EQ(b.direction, -1);  // up, as callers bind it
  ASSERT_TRUE(input_detect_any(INPUT_DEVICE_XINPUT, &b, false, true));
  EXPECT_EQ(b.control, INPUT_PAD_BUTTONS);
  EXPECT_EQ(b.code, PAD_BUTTON_Y);
  // A detected stick binding, bound again, holds on the same push.
  input_bind_pad_axis(3, 2, INPUT_PAD_RY, -1, false);
  input_poll(0.016f);
  EXPECT_TRUE(input_button_held(3));
}

TEST_F(ButtonTest, InitFailuresAndMissingKeyboard) {
  input_shutdown();
  input_script_fail(false, true);
  EXPECT_EQ(input_init(4), 2);
  input_script_fail(true, false);
  EXPECT_EQ(input_init(4), 0);
  EXPECT_FALSE(input_keyboard_present());
  input_bind_key(0, KEY_A);
  input_script_key(KEY_A, true);
  input_poll(0.016f);
  EXPECT_FALSE(input_button_held(0));
  EXPECT_EQ(input_init(4), 0);  // already initialised
}

TEST_F(ButtonTest, ResetButtonsDropsEveryBinding) {
  input_bind_key(0, KEY_A);
  input_script_key(KEY_A, true);
  ASSERT_EQ(input_reset_buttons(28), 0);
  input_poll(0.016f);
  EXPECT_FALSE(input_button_held(0));
  input_bind_key(27, KEY_A);
  input_poll(0.016f);
  EXPECT_TRUE(input_button_held(27));
}

TEST_F(ButtonTest, TakenKeysHoldNothingUntilReleased) {
  constexpr float dt = 1.0f / 60;
  input_bind_key(0, KEY_A);  // the button whose keys are taken
  input_bind_key(1, KEY_A);  // another button on the same key
  input_bind_key(1, KEY_SPACE);
  input_bind_key(2, KEY_SPACE);
  input_script_key(KEY_SPACE, true);
  input_poll(dt);
  input_script_key(KEY_A, true);
  input_poll(dt);
  ASSERT_TRUE(input_button_pressed(0));
  input_take_keys(0);
  EXPECT_FALSE(input_button_held(0));
  EXPECT_EQ(input_button_take_press(0), 0);
  EXPECT_TRUE(input_button_held(1)) << "still held by Space";
  EXPECT_TRUE(input_button_held(2));
  input_script_key(KEY_SPACE, false);
  EXPECT_EQ(frames(40, dt, 1), 0) << "A stays taken while it is down";
  EXPECT_FALSE(input_button_held(0));
  EXPECT_FALSE(input_button_held(1));
  T_GLYX_INPUT_BINDING b;
  EXPECT_TRUE(input_detect_any(INPUT_DEVICE_KEYBOARD, &b, false, false)) << "the key itself is still down";
  input_script_key(KEY_SPACE, true);
  EXPECT_EQ(frames(1, dt, 1), 1);
  input_script_key(KEY_SPACE, false);
  input_script_key(KEY_A, false);
  frames(1, dt);
  input_script_key(KEY_A, true);
  input_poll(dt);
  EXPECT_TRUE(input_button_pressed(0)) << "released keys are free again";
  EXPECT_TRUE(input_button_pressed(1));
}

// "Press any key": a modifier alone is no key, a key with a modifier is;
// the same for the key let go (the released form of the test).
TEST_F(ButtonTest, AnyInputSkipsModifiersAlone) {
  constexpr float dt = 1.0f / 60;
  constexpr int KEY_ALTGR = 220, KEY_RCTRL = 218, KEY_LWIN = 221, KEY_MENU = 223, KEY_CAPSLOCK = 226;
  struct Case {
    const char* what;
    std::vector<int> keys;
    bool counts;
  } const cases[] = {
      {"left Alt", {KEY_LALT}, false},
      {"AltGr", {KEY_ALTGR}, false},
      {"left Shift", {KEY_LSHIFT}, false},
      {"right Ctrl", {KEY_RCTRL}, false},
      {"left Windows", {KEY_LWIN}, false},
      {"Shift and Ctrl", {KEY_LSHIFT, KEY_RCTRL}, false},
      {"Alt and A", {KEY_LALT, KEY_A}, true},
      {"Space", {KEY_SPACE}, true},
      {"Menu", {KEY_MENU}, true},
      {"Caps Lock", {KEY_CAPSLOCK}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int k : c.keys) input_script_key(k, true);
    input_poll(dt);
    EXPECT_EQ(input_any_held(), c.counts);
    EXPECT_FALSE(input_any_released());
    for (int k : c.keys) input_script_key(k, false);
    input_poll(dt);
    EXPECT_FALSE(input_any_held());
    EXPECT_EQ(input_any_released(), c.counts);
    input_poll(dt);
    EXPECT_FALSE(input_any_released()) << "only in the poll that saw it go";
  }
  // A pad button counts, held and let go; a stick does not.
  pad_fake_plug(0, true);
  input_refresh_devices();
  T_PAD_STATE stick;
  stick.packet = 1;
  stick.thumb_lx = 32767;
  pad_fake_set(0, stick);
  input_poll(dt);
  EXPECT_FALSE(input_any_held());
  T_PAD_STATE press = buttons(PAD_BUTTON_A);
  press.packet = 2;
  pad_fake_set(0, press);
  input_poll(dt);
  EXPECT_TRUE(input_any_held());
  T_PAD_STATE idle;
  idle.packet = 3;
  pad_fake_set(0, idle);
  input_poll(dt);
  EXPECT_TRUE(input_any_released());
}

// The keys a hot key took (no button sees them) or spent (the buttons do)
// are no "any input" until let go, nor in the poll that sees them go; the
// same key pressed again counts.
TEST_F(ButtonTest, KeysOfAHotKeyAreNoAnyInputUntilLetGo) {
  constexpr float dt = 1.0f / 60;
  input_bind_key(0, KEY_ENTER);
  input_bind_key(1, KEY_F11);
  input_bind_key(2, KEY_F11);  // another button on the spent key
  struct Case {
    const char* what;
    int key;
    void (*use)();
    bool buttons_see_it;
  } const cases[] = {
      {"taken", KEY_ENTER, [] { input_take_keys(0); }, false},
      {"spent", KEY_F11, [] { input_spend_keys(1); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int button = c.key == KEY_ENTER ? 0 : 1;
    input_script_key(c.key, true);
    input_poll(dt);
    ASSERT_TRUE(input_any_held());
    c.use();
    EXPECT_FALSE(input_any_held());
    EXPECT_EQ(input_button_held(button), c.buttons_see_it);
    if (c.buttons_see_it) {
      EXPECT_TRUE(input_button_pressed(1));
      EXPECT_TRUE(input_button_held(2));
    }
    for (int i = 0; i < 20; ++i) {
      input_poll(dt);
      EXPECT_FALSE(input_any_held()) << "poll " << i;
    }
    input_script_key(c.key, false);
    input_poll(dt);
    EXPECT_FALSE(input_any_released());
    input_script_key(c.key, true);
    input_poll(dt);
    EXPECT_TRUE(input_any_held()) << "pressed again";
    EXPECT_TRUE(input_button_pressed(button));
    input_script_key(c.key, false);
    input_poll(dt);
    EXPECT_TRUE(input_any_released());
    input_poll(dt);
  }
  // A key that another key was spent beside still counts.
  input_script_key(KEY_F11, true);
  input_poll(dt);
  input_spend_keys(1);
  input_script_key(KEY_A, true);
  input_poll(dt);
  EXPECT_TRUE(input_any_held());
}

// The keyboard reinstalled (the window got the focus back) right after a
// key went down and before the next poll: that poll still sees the key,
// once, whether it is still down or was only tapped.
TEST_F(ButtonTest, KeyDownJustBeforeAKeyboardReinstallReachesTheNextPoll) {
  constexpr float dt = 1.0f / 60;
  input_bind_key(0, KEY_A);
  input_poll(dt);
  struct Case {
    const char* what;
    bool stays_down;
  } const cases[] = {{"tapped", false}, {"held", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    input_script_key(KEY_A, true);
    if (!c.stays_down) input_script_key(KEY_A, false);
    input_reinstall_keyboard();
    input_poll(dt);
    EXPECT_TRUE(input_button_pressed(0));
    EXPECT_EQ(input_button_take_press(0), 1);
    EXPECT_EQ(input_button_take_press(0), 0);
    EXPECT_TRUE(input_any_held());
    EXPECT_EQ(frames(5, dt), 0) << "one press, no second one";
    EXPECT_EQ(input_button_held(0), c.stays_down);
    input_script_key(KEY_A, false);
    frames(2, dt);
  }
  // Nothing went down: the reinstall brings nothing.
  input_reinstall_keyboard();
  EXPECT_EQ(frames(3, dt), 0);
  EXPECT_FALSE(input_any_held());
}

// A key tapped while the display counts as switched out is kept only when
// the switch-in follows that very poll; one poll later it is gone, so a key
// that reached the window as it lost the focus is no press when it returns.
TEST_F(ButtonTest, KeyReadWhileSwitchedOutCountsOnlyWhenTheSwitchInFollows) {
  constexpr float dt = 1.0f / 60;
  input_bind_key(0, KEY_A);
  for (const int polls_out : {1, 2}) {
    SCOPED_TRACE(polls_out);
    input_suspend();
    input_script_key(KEY_A, true);
    input_script_key(KEY_A, false);
    for (int i = 0; i < polls_out; ++i) {
      input_poll(dt);
      EXPECT_FALSE(input_button_held(0));
    }
    input_resume();
    EXPECT_EQ(frames(1, dt), polls_out == 1 ? 1 : 0);
    EXPECT_EQ(frames(3, dt), 0);
  }
}
