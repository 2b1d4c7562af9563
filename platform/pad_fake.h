// Scripted controller backend for tests: pads are plugged and unplugged by
// hand, states replay from a per-port script (one entry per update, the last
// one held), and every motor command is recorded.
#pragma once
#include <vector>

#include "platform/pad.h"

struct T_PAD_FAKE_PORT {
  bool connected = false;
  bool answers = true;  // false: a plugged pad whose calls all fail
  T_PAD_CAPS caps;
  T_PAD_BATTERY battery;
  std::vector<T_PAD_STATE> script;  // front entry is the current state
  T_PAD_STATE state;
  uint16_t left = 0, right = 0;  // last motor strengths sent
  int sends = 0;                 // motor commands received
  int state_reads = 0;
  int caps_queries = 0;
};

const T_PAD_API* pad_fake_api();
void pad_fake_reset();  // every port empty, enabled, counters zero
T_PAD_FAKE_PORT& pad_fake_port(int port);
// Plugs a pad in: wired, or on cells at the given level.
void pad_fake_plug(int port, bool wired, uint8_t level = PAD_BATTERY_FULL);
void pad_fake_unplug(int port);
void pad_fake_set(int port, const T_PAD_STATE& state);  // replaces the script
void pad_fake_script(int port, std::vector<T_PAD_STATE> states);
