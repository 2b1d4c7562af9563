// The keyboard source behind the input module: Allegro's keyboard in the
// program, a scripted one in tests.
#pragma once
#include <cstdint>

constexpr int INPUT_KEY_SLOTS = 227;  // Allegro key codes 0..226

// One read of the keyboard. A key that went down since the read before
// counts as down in this read even when it is up again, so a tap between
// two reads is seen once.
struct T_GLYX_KEYS {
  uint8_t down[INPUT_KEY_SLOTS] = {};
  uint8_t held[INPUT_KEY_SLOTS] = {};   // down at the read itself (a tap between reads is not)
  uint8_t fresh[INPUT_KEY_SLOTS] = {};  // went down since the read before
  float age[INPUT_KEY_SLOTS] = {};      // with fresh: seconds from that key-down to this read
};

struct T_GLYX_KEY_EVENT {
  bool typed = false;  // a typed-character event
  int character = 0;   // Unicode code point
  int keycode = 0;
};

struct T_GLYX_KEY_SOURCE {
  bool (*install)();
  void (*uninstall)();
  // frame_seconds: the caller's time since the read before (a source with a
  // clock of its own may ignore it).
  void (*read)(T_GLYX_KEYS* out, float frame_seconds);
  bool (*open_queue)();
  void (*close_queue)();
  void (*flush)();  // drops pending typed characters; key-downs stay latched
  bool (*next_event)(T_GLYX_KEY_EVENT* out);
};

// Null selects Allegro's keyboard; takes effect at the next input_init.
void input_set_key_source(const T_GLYX_KEY_SOURCE* source);
const T_GLYX_KEY_SOURCE* input_key_source();
