// Module state of the input module, shared by its files.
#pragma once
#include <vector>

#include "runtime/input.h"
#include "platform/pad.h"
#include "runtime/input_keys.h"

struct T_GLYX_INPUT {
  std::vector<T_GLYX_INPUT_BUTTON> buttons;
  std::vector<T_GLYX_INPUT_BINDING> bindings;
  T_GLYX_KEYS keys;
  T_GLYX_KEYS keys_last;
  uint8_t taken[INPUT_KEY_SLOTS] = {};       // held by no button until released (input_take_keys)
  uint8_t spent[INPUT_KEY_SLOTS] = {};       // no "any input" until released (input_spend_keys)
  uint8_t quiet_last[INPUT_KEY_SLOTS] = {};  // taken or spent before this poll: its release is no input either
  // Key-downs the next poll still owes the buttons: read just before the
  // keyboard was reinstalled, or by the last poll while switched out.
  T_GLYX_KEYS carried;
  const T_GLYX_KEY_SOURCE* source = nullptr;
  bool initialised = false;
  bool keyboard = false;
  bool queue = false;
  bool text_mode = false;
  bool frozen = false;
  bool injected = false;
  int injected_char = 0;
  int injected_key = 0;
};

extern T_GLYX_INPUT g_input;

// Reading of an axis control 0-5 scaled to -1..1 through the dead zone.
float input_pad_axis(const T_PAD_STATE& state, int control);
