// The keyboard source behind the input module: Allegro's keyboard in the
// program, a scripted one in tests.
#pragma once
#include <cstdint>

constexpr int INPUT_KEY_SLOTS = 227;  // Allegro key codes 0..226

struct T_GLYX_KEYS {
  uint8_t down[INPUT_KEY_SLOTS] = {};
};

struct T_GLYX_KEY_EVENT {
  bool typed = false;  // a typed-character event
  int character = 0;   // Unicode code point
  int keycode = 0;
};

struct T_GLYX_KEY_SOURCE {
  bool (*install)();
  void (*uninstall)();
  void (*read)(T_GLYX_KEYS* out);
  bool (*open_queue)();
  void (*close_queue)();
  void (*flush)();
  bool (*next_event)(T_GLYX_KEY_EVENT* out);
};

const T_GLYX_KEY_SOURCE* input_allegro_keys();
// Null selects Allegro's keyboard; takes effect at the next input_init.
void input_set_key_source(const T_GLYX_KEY_SOURCE* source);
const T_GLYX_KEY_SOURCE* input_key_source();
