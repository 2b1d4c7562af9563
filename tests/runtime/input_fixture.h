// Input on the scripted keyboard and the fake pads.
#pragma once
#include <gtest/gtest.h>

#include "platform/pad_fake.h"
#include "runtime/input.h"
#include "runtime/input_keys_script.h"
#include "runtime/input_pad.h"

// Allegro key codes the tests press.
constexpr int KEY_A = 1, KEY_W = 23, KEY_F11 = 57, KEY_BACKSPACE = 63, KEY_ENTER = 67, KEY_SPACE = 75, KEY_UP = 84,
              KEY_LSHIFT = 215, KEY_LALT = 219;

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { start(8); }
  void TearDown() override {
    input_shutdown();
    input_set_key_source(nullptr);
    pad_set_api(nullptr);
  }

  // Fresh input with the given button count; pads plugged before this are
  // found by the start-up refresh.
  void start(int buttons, bool keep_pads = false) {
    input_shutdown();
    if (!keep_pads) pad_fake_reset();
    input_script_reset();
    input_set_key_source(input_script_keys());
    pad_set_api(pad_fake_api());
    ASSERT_EQ(input_init(buttons), 0);
  }

  // Polls n frames of dt; returns the presses counted over them for button b.
  static int frames(int n, float dt, int b = 0) {
    int total = 0;
    for (int i = 0; i < n; ++i) {
      input_poll(dt);
      while (input_button_take_press(b)) ++total;
    }
    return total;
  }

  static T_PAD_STATE buttons(uint16_t bits) {
    T_PAD_STATE s;
    s.buttons = bits;
    return s;
  }
};
