// The four controller ports: connection, battery, activity and vibration.
#pragma once
#include <cstdint>

#include "platform/pad.h"

enum {
  RUMBLE_LEFT = 1,
  RUMBLE_RIGHT = 2,
  RUMBLE_HOLD = 4,
  RUMBLE_EXCLUSIVE = 8,
};

constexpr int PAD_RUMBLE_SLOTS = 16;
constexpr int PAD_HOTPLUG_FRAMES = 30;

struct T_GLYX_RUMBLE {
  float seconds = 0;
  uint16_t strength = 0;
  uint8_t exclusive = 0;
  uint8_t hold = 0;
};

struct T_GLYX_PAD {
  uint8_t connected = 0;
  T_PAD_CAPS caps;
  T_PAD_STATE state;
  T_PAD_STATE previous;
  T_PAD_BATTERY battery;
  uint8_t lost = 0;  // lost-connection event
  uint8_t suspended = 0;
  T_GLYX_RUMBLE rumble[2][PAD_RUMBLE_SLOTS];
  int rumble_count[2] = {0, 0};
};

bool input_xinput_enabled();
bool input_pad_connected(int pad);
int input_pad_battery(int pad);
bool input_pad_activity();
void input_pad_activity_clear();
bool input_pad_take_disconnect(int pad);
void input_pad_poll(int pad);
void input_refresh_devices();
void input_rumble(int pad, int flags, float seconds, float strength);
void input_rumble_stop(int pad);
void input_suspend();
void input_resume();

// For the input module: start and stop the ports, and the per-frame update.
void input_pads_start();
void input_pads_stop();
void input_pads_update(float dt);
// The record of a port 0-3 (null outside that range).
const T_GLYX_PAD* input_pad_record(int pad);
