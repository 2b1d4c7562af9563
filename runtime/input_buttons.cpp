// Logical buttons: bindings, the per-frame poll, presses and auto-repeat.
#include <cmath>
#include <cstdlib>
#include <new>
#include <stdexcept>

#include "runtime/input_pad.h"
#include "runtime/input_state.h"

T_GLYX_INPUT g_input;

namespace {

T_GLYX_INPUT_BUTTON g_no_button;

T_GLYX_INPUT_BUTTON& button_at(int n) {
  if (n < 0 || n >= static_cast<int>(g_input.buttons.size())) {
    g_no_button = T_GLYX_INPUT_BUTTON{};
    return g_no_button;
  }
  return g_input.buttons[n];
}

// Raw reading of an axis control and its full-scale value.
bool axis_raw(const T_PAD_STATE& s, int control, float* raw, float* max) {
  *max = 32767.0f;
  switch (control) {
    case INPUT_PAD_LX: *raw = s.thumb_lx; return true;
    case INPUT_PAD_LY: *raw = s.thumb_ly; return true;
    case INPUT_PAD_RX: *raw = s.thumb_rx; return true;
    case INPUT_PAD_RY: *raw = s.thumb_ry; return true;
    case INPUT_PAD_LT:
      *raw = s.left_trigger;
      *max = 255.0f;
      return true;
    case INPUT_PAD_RT:
      *raw = s.right_trigger;
      *max = 255.0f;
      return true;
    default: return false;
  }
}

bool binding_active(const T_GLYX_INPUT_BINDING& b) {
  if (b.device == INPUT_DEVICE_KEYBOARD) return input_key_down(b.code) && !g_input.taken[b.code];
  if (b.device != INPUT_DEVICE_XINPUT || !input_pad_connected(b.index)) return false;
  const T_PAD_STATE& s = input_pad_record(b.index)->state;
  if (b.control == INPUT_PAD_BUTTONS) return (s.buttons & b.code) != 0;
  float v = input_pad_axis(s, b.control);
  if (b.invert) v = -v;
  if (std::fabs(v) < INPUT_AXIS_HELD) return false;
  return b.direction == 0 || (b.direction < 0 && v < 0) || (b.direction > 0 && v > 0);
}

void add_binding(const T_GLYX_INPUT_BINDING& b) { g_input.bindings.push_back(b); }

bool open_keyboard() {
  const T_GLYX_KEY_SOURCE* src = g_input.source;
  g_input.keyboard = src->install();
  if (!g_input.keyboard) return true;
  src->read(&g_input.keys, 0.0f);
  g_input.keys_last = g_input.keys;
  g_input.queue = src->open_queue();
  return g_input.queue;
}

bool button_bound_active(int button) {
  for (const T_GLYX_INPUT_BINDING& bind : g_input.bindings)
    if (bind.button == button && binding_active(bind)) return true;
  return false;
}

// A button held in this poll that none of its bindings holds any more
// loses its hold and presses.
void drop_lost_holds() {
  for (size_t i = 0; i < g_input.buttons.size(); ++i) {
    T_GLYX_INPUT_BUTTON& b = g_input.buttons[i];
    if (b.held && !button_bound_active(static_cast<int>(i))) b = T_GLYX_INPUT_BUTTON{0, 0, b.held_last, 0, 0, 0, 0};
  }
}

// How long the hold that starts in this poll has already run: from the
// earliest key-down of the button's keys seen since the poll before. An
// input without a key-down time (a pad, a key held since before) counts
// from the poll before.
float hold_start_age(int button, float dt) {
  float age = -1;
  for (const T_GLYX_INPUT_BINDING& bind : g_input.bindings) {
    if (bind.button != button || !binding_active(bind)) continue;
    const bool stamped = bind.device == INPUT_DEVICE_KEYBOARD && g_input.keys.fresh[bind.code];
    const float a = stamped ? g_input.keys.age[bind.code] : dt;
    if (a > age) age = a;
  }
  return age > 0 ? age : 0;
}

}  // namespace

float input_pad_axis(const T_PAD_STATE& s, int control) {
  float raw = 0, max = 1;
  if (!axis_raw(s, control, &raw, &max)) return 0;
  float v = input_axis_remap(raw, INPUT_AXIS_DEAD, INPUT_AXIS_SATURATION, 0, max) / max;
  return v < -1 ? -1 : (v > 1 ? 1 : v);
}

int input_alloc_buttons(int count) {
  try {
    g_input.buttons.assign(count > 0 ? count : 0, T_GLYX_INPUT_BUTTON{});
  } catch (const std::bad_alloc&) {
    return 1;
  } catch (const std::length_error&) {
    return 1;
  }
  return 0;
}

int input_init(int button_count) {
  static bool registered = false;
  if (g_input.initialised) return 0;
  if (input_alloc_buttons(button_count) != 0) return 1;
  g_input.source = input_key_source();
  // Taken keys outlive a reinstall of the keyboard, not a new start.
  for (int k = 0; k < INPUT_KEY_SLOTS; ++k) g_input.taken[k] = g_input.spent[k] = g_input.quiet_last[k] = 0;
  g_input.carried = T_GLYX_KEYS{};
  if (!open_keyboard()) {
    g_input.source->uninstall();
    g_input.keyboard = false;
    g_input.buttons.clear();
    return 2;
  }
  input_pads_start();
  g_input.text_mode = false;
  g_input.frozen = false;
  g_input.initialised = true;
  if (!registered) {
    registered = true;
    std::atexit(input_shutdown);
  }
  return 0;
}

int input_reset_buttons(int count) {
  if (!g_input.initialised) return 0;
  g_input.bindings.clear();
  return input_alloc_buttons(count);
}

void input_clear_bindings() {
  g_input.buttons.clear();
  g_input.bindings.clear();
}

void input_shutdown() {
  if (!g_input.initialised) return;
  input_pads_stop();
  input_clear_bindings();
  if (g_input.queue) g_input.source->close_queue();
  if (g_input.keyboard) g_input.source->uninstall();
  g_input.queue = g_input.keyboard = false;
  g_input.injected = false;
  g_input.initialised = false;
}

void input_bind_key(int button, int key) {
  if (key < 0) return;
  T_GLYX_INPUT_BINDING b;
  b.button = button;
  b.device = INPUT_DEVICE_KEYBOARD;
  b.code = key;
  add_binding(b);
}

void input_bind_pad_axis(int button, int pad, int control, int direction, bool invert) {
  if (control < 0) return;
  T_GLYX_INPUT_BINDING b;
  b.button = button;
  b.device = INPUT_DEVICE_XINPUT;
  b.index = pad;
  b.control = control;
  // Callers pass -1 for up on every axis; the Y axes grow upward.
  b.direction = (control == INPUT_PAD_LY || control == INPUT_PAD_RY) ? -direction : direction;
  b.invert = invert ? 1 : 0;
  add_binding(b);
}

void input_bind_pad_button(int button, int pad, int mask) {
  if (mask < 0) return;
  T_GLYX_INPUT_BINDING b;
  b.button = button;
  b.device = INPUT_DEVICE_XINPUT;
  b.index = pad;
  b.control = INPUT_PAD_BUTTONS;
  b.code = mask;
  add_binding(b);
}

void input_unbind(int button, int device_mask) {
  auto& list = g_input.bindings;
  for (size_t i = 0; i < list.size();) {
    if (list[i].button == button && (list[i].device & device_mask)) {
      list[i] = list.back();  // the moved binding is tested on the next pass
      list.pop_back();
    } else {
      ++i;
    }
  }
}

bool input_key_down(int key) { return g_input.keyboard && key >= 0 && key < INPUT_KEY_SLOTS && g_input.keys.down[key]; }
bool input_key_held(int key) { return g_input.keyboard && key >= 0 && key < INPUT_KEY_SLOTS && g_input.keys.held[key]; }
bool input_key_fresh(int key) {
  return g_input.keyboard && key >= 0 && key < INPUT_KEY_SLOTS && g_input.keys.fresh[key];
}

void input_carry_key_downs() {
  if (!g_input.initialised || !g_input.keyboard) return;
  T_GLYX_KEYS& keys = g_input.keys;
  uint8_t moved[INPUT_KEY_SLOTS] = {};
  bool any = false;
  for (int k = 0; k < INPUT_KEY_SLOTS; ++k) {
    if (!keys.fresh[k]) continue;
    if (!g_input.carried.fresh[k] || g_input.carried.age[k] < keys.age[k]) g_input.carried.age[k] = keys.age[k];
    g_input.carried.fresh[k] = 1;
    moved[k] = keys.down[k];
    keys.down[k] = 0;
    any = true;
  }
  if (!any) return;
  drop_lost_holds();  // this poll again without those keys
  for (int k = 0; k < INPUT_KEY_SLOTS; ++k)
    if (moved[k]) keys.down[k] = 1;
}

void input_reinstall_keyboard() {
  if (!g_input.initialised || !g_input.keyboard) return;
  // A key that went down since the last poll is still in the old queue (a
  // key typed in the frame the window got the focus back): read it before
  // the queue goes, so that the next poll sees it.
  T_GLYX_KEYS pending;
  g_input.source->read(&pending, 0.0f);
  for (int k = 0; k < INPUT_KEY_SLOTS; ++k)
    if (pending.fresh[k] && !g_input.carried.fresh[k]) {
      g_input.carried.fresh[k] = 1;
      g_input.carried.age[k] = pending.age[k];
    }
  if (g_input.queue) g_input.source->close_queue();
  g_input.queue = false;
  g_input.source->uninstall();
  open_keyboard();
}

bool input_keyboard_present() { return g_input.keyboard; }

void input_set_frozen(bool frozen) { g_input.frozen = frozen; }

void input_poll(float dt) {
  if (!g_input.initialised) return;
  if (g_input.keyboard) {
    g_input.keys_last = g_input.keys;
    g_input.source->read(&g_input.keys, dt);
    if (!g_input.text_mode) g_input.source->flush();
    T_GLYX_KEYS& keys = g_input.keys;
    T_GLYX_KEYS& carried = g_input.carried;
    for (int k = 0; k < INPUT_KEY_SLOTS; ++k) {
      if (g_input.frozen) {
        // Switched out, the key-downs of the last poll are kept: the
        // switch-in may come in the same frame, just after them.
        carried.fresh[k] = keys.fresh[k];
        carried.age[k] = keys.age[k];
      } else if (carried.fresh[k]) {
        const float age = carried.age[k] + dt;
        if (!keys.fresh[k] || keys.age[k] < age) keys.age[k] = age;
        keys.down[k] = keys.fresh[k] = 1;
        carried.fresh[k] = 0;
      }
      g_input.quiet_last[k] = g_input.taken[k] | g_input.spent[k];
      if (!keys.down[k]) g_input.taken[k] = g_input.spent[k] = 0;
    }
  }
  input_pads_update(dt);
  auto& buttons = g_input.buttons;
  for (T_GLYX_INPUT_BUTTON& b : buttons) {
    b.presses = 0;
    b.held_last = b.held;
    b.held = 0;
  }
  if (!g_input.frozen)
    for (const T_GLYX_INPUT_BINDING& bind : g_input.bindings)
      if (bind.button >= 0 && bind.button < static_cast<int>(buttons.size()) && binding_active(bind))
        buttons[bind.button].held = 1;
  for (size_t i = 0; i < buttons.size(); ++i) {
    T_GLYX_INPUT_BUTTON& b = buttons[i];
    if (!b.held) {
      b = T_GLYX_INPUT_BUTTON{0, 0, b.held_last, 0, 0, 0, 0};
      continue;
    }
    // The first frame is told by the previous frame, not by the hold time,
    // so a frame of zero length cannot count a second press.
    if (!b.held_last) {
      b.presses += 1;
      b.pressed = 1;
      b.repeat_state = 1;
      b.repeat_timer = 0;
      b.held_time = hold_start_age(static_cast<int>(i), dt);
      continue;  // a slow first frame must not turn one tap into two
    }
    b.pressed = 0;
    b.held_time += dt;
    // Repeats follow the time really held, at most one per poll: a slow
    // frame gives one step, never a burst.
    if (b.repeat_state == 1) {
      if (b.held_time >= INPUT_REPEAT_FIRST) {
        b.presses += 1;
        b.repeat_timer = b.held_time - INPUT_REPEAT_FIRST;
        b.repeat_state = 2;
      }
    } else if (b.repeat_state == 2) {
      b.repeat_timer += dt;
      if (b.repeat_timer >= INPUT_REPEAT_NEXT) {
        b.presses += 1;
        b.repeat_timer = std::fmod(b.repeat_timer - INPUT_REPEAT_NEXT, INPUT_REPEAT_NEXT);
      }
    }
  }
}

void input_take_keys(int button) {
  if (!g_input.initialised || !g_input.keyboard) return;
  bool any = false;
  for (const T_GLYX_INPUT_BINDING& bind : g_input.bindings)
    if (bind.button == button && bind.device == INPUT_DEVICE_KEYBOARD && binding_active(bind)) {
      g_input.taken[bind.code] = 1;
      any = true;
    }
  if (!any) return;
  drop_lost_holds();  // this frame again without the taken keys
}

void input_spend_keys(int button) {
  if (!g_input.initialised || !g_input.keyboard) return;
  for (const T_GLYX_INPUT_BINDING& bind : g_input.bindings)
    if (bind.button == button && bind.device == INPUT_DEVICE_KEYBOARD && input_key_down(bind.code))
      g_input.spent[bind.code] = 1;
}

bool input_button_held(int button) { return button_at(button).held != 0; }
bool input_button_pressed(int button) { return button_at(button).pressed != 0; }

int input_button_take_press(int button) {
  T_GLYX_INPUT_BUTTON& b = button_at(button);
  if (b.presses <= 0) return 0;
  return b.presses--;
}

float input_axis_remap(float value, float dead, float saturation, float lo, float hi) {
  float sign = value < 0 ? -1.0f : 1.0f;
  float n = (std::fabs(value) - lo) / hi;
  if (n <= dead) return lo * sign;
  if (n >= saturation) return hi * sign;
  return (lo + (n - dead) / (saturation - dead) * (hi - lo)) * sign;
}
