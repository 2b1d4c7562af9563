// The release wait run before a screen returns, and the key names it shows.
#pragma once
#include "engine/grid_textgrid.h"

// What the wait needs from the shell and the clock.
struct T_GLYX_WAIT_HOOKS {
  T_GLYX_TEXTGRID* (*screen)() = nullptr;  // the screen grid
  void (*present)() = nullptr;             // present the screen, run the frame service
  float (*frame_seconds)() = nullptr;      // the last frame's duration
  int (*take_ticks)() = nullptr;           // logic ticks due, consumed
};

constexpr int INPUT_WAIT_WARN_TICKS = 360;

void input_set_wait_hooks(const T_GLYX_WAIT_HOOKS& hooks);
// Returns once every key held at its start has been let go and no pad
// input is held (the modifier keys except Alt do not count). Keys that go
// down during the wait do not hold it: the last of them are presses for
// the screen after it.
void input_wait_released();
const char* input_key_name(int key);  // "???" outside 0-226
