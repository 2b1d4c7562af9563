// Module state of the screen framework, shared by its files.
#pragma once
#include <cstdint>

#include "shell/screen.h"

struct T_GLYX_SCREEN_STATE {
  int32_t modes[SCREEN_MODE_STACK_MAX] = {};
  int32_t top = -1;  // index of the top mode, -1 when empty
  // Battery watch of the selected pad.
  int32_t battery_level = -1;
  int32_t battery_countdown = -1;
  uint8_t banner_shown = 0;
  uint8_t wireless_requested = 0;
  int32_t banner_depth = 0;  // banners drawn and not yet taken out (nested frames)
  float shake = 0.0f;
  float offset_x = 0.0f, offset_y = 0.0f;  // of the last present
  void (*present_hook)() = nullptr;
};

T_GLYX_SCREEN_STATE& screen_state();

// The top mode, or 0 when the stack is empty.
int32_t screen_mode_now();
// The selected device is one of the pads (devices 5-8).
bool screen_pad_selected();
