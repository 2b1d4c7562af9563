// Module state shared by the port watcher and the vibration lists.
#pragma once
#include "runtime/input_pad.h"

struct T_GLYX_PADS {
  const T_PAD_API* api = nullptr;
  uint8_t enabled = 0;
  uint8_t activity = 0;
  int countdown = PAD_HOTPLUG_FRAMES;
  int next = 0;
  T_GLYX_PAD pad[PAD_PORTS];
};

extern T_GLYX_PADS g_pads;

// Strength of one motor this frame; ages and drops its timed requests.
uint16_t pad_motor_update(T_GLYX_PAD& pad, int motor, float dt);
