// Search for any active (or just released) device input.
#include <cmath>

#include "runtime/input_pad.h"
#include "runtime/input_state.h"

namespace {

bool detect_keys(T_GLYX_INPUT_BINDING* out, bool released) {
  if (!g_input.keyboard) return false;
  // Codes are tried in ascending order and the first match ends the search, so with two keys down
  // the lower code is reported.
  for (int k = INPUT_KEY_FIRST; k <= INPUT_KEY_LAST; ++k) {
    bool now = g_input.keys.down[k], before = g_input.keys_last.down[k];
    if (released ? (before && !now) : now) {
      if (out) *out = T_GLYX_INPUT_BINDING{-1, INPUT_DEVICE_KEYBOARD, 0, 0, k, 0, 0};
      return true;
    }
  }
  return false;
}

// The pad must be a valid port, because the record is null outside 0-3 and is read without a
// check. Axes are tried before buttons, so a pushed stick or trigger hides a button pressed with
// it.
bool detect_pad(int pad, T_GLYX_INPUT_BINDING* out, bool released, bool skip_axes) {
  const T_GLYX_PAD* p = input_pad_record(pad);
  static const int k_axes[] = {INPUT_PAD_LX, INPUT_PAD_LY, INPUT_PAD_RX, INPUT_PAD_RY, INPUT_PAD_LT, INPUT_PAD_RT};
  if (!skip_axes)
    for (int control : k_axes) {
      float now = input_pad_axis(p->state, control), before = input_pad_axis(p->previous, control);
      bool on = std::fabs(now) >= INPUT_AXIS_HELD, was = std::fabs(before) >= INPUT_AXIS_HELD;
      if (released ? (was && !on) : on) {
        if (out) {
          // On a release the current reading has already fallen back, so the sign comes from the
          // previous one. The Y axes are then flipped: a reading of -0.8 on INPUT_PAD_LY gives -1,
          // stored as 1.
          int dir = (released ? before : now) < 0 ? -1 : 1;
          if (control == INPUT_PAD_LY || control == INPUT_PAD_RY) dir = -dir;
          out->button = -1;
          out->device = INPUT_DEVICE_XINPUT;
          out->index = pad;
          out->control = control;
          out->direction = dir;
          out->invert = 0;
        }
        return true;
      }
    }
  // Tests one bit at a time from the lowest, so buttons 0x1010 report 0x10.
  for (int bit = 1; bit <= 0x8000; bit <<= 1) {
    bool now = p->state.buttons & bit, before = p->previous.buttons & bit;
    if (released ? (before && !now) : now) {
      if (out) *out = T_GLYX_INPUT_BINDING{-1, INPUT_DEVICE_XINPUT, pad, INPUT_PAD_BUTTONS, bit, 0, 0};
      return true;
    }
  }
  return false;
}

// Shift, Ctrl, Alt, AltGr and the Windows keys (Allegro 215-222).
bool modifier_key(int k) { return k >= 215 && k <= 222; }

// Only the "any input" queries apply this filter; input_detect_any still reports a lone Shift key.
bool counts_as_any(int k, bool quiet) { return !quiet && !modifier_key(k); }

}  // namespace

bool input_any_held() {
  if (!g_input.initialised) return false;
  if (g_input.keyboard)
    for (int k = INPUT_KEY_FIRST; k <= INPUT_KEY_LAST; ++k)
      if (g_input.keys.down[k] && counts_as_any(k, g_input.taken[k] || g_input.spent[k])) return true;
  return input_detect_any(INPUT_DEVICE_XINPUT, nullptr, false, true);
}

bool input_any_released() {
  if (!g_input.initialised) return false;
  // Uses quiet_last because taken and spent last only until the release, which is the very moment
  // tested here.
  if (g_input.keyboard)
    for (int k = INPUT_KEY_FIRST; k <= INPUT_KEY_LAST; ++k)
      if (g_input.keys_last.down[k] && !g_input.keys.down[k] && counts_as_any(k, g_input.quiet_last[k])) return true;
  return input_detect_any(INPUT_DEVICE_XINPUT, nullptr, true, true);
}

// The keyboard goes before the pads and low ports before high ones. When nothing matches, out is
// left untouched; it may be null if only the answer matters.
bool input_detect_any(int device_mask, T_GLYX_INPUT_BINDING* out, bool released, bool skip_axes) {
  if (!g_input.initialised) return false;
  if ((device_mask & INPUT_DEVICE_KEYBOARD) && detect_keys(out, released)) return true;
  if ((device_mask & INPUT_DEVICE_XINPUT) && input_xinput_enabled())
    for (int pad = 0; pad < PAD_PORTS; ++pad)
      if (input_pad_connected(pad) && detect_pad(pad, out, released, skip_axes)) return true;
  return false;
}
