// Vibration: a short list of timed requests per motor.
#include <algorithm>

#include "runtime/pad_ports.h"

// Walks the list from the front, taking the greatest strength until an exclusive request replaces
// it and settles the result. For 100, then 300 exclusive, then 500, the answer is 300. Later
// entries are still visited so that they age.
uint16_t pad_motor_update(T_GLYX_PAD& pad, int motor, float dt) {
  T_GLYX_RUMBLE* list = pad.rumble[motor];
  int& count = pad.rumble_count[motor];
  uint16_t strength = 0;
  bool decided = false;
  for (int i = 0; i < count;) {
    T_GLYX_RUMBLE& r = list[i];
    if (!decided) {
      if (r.exclusive) {
        strength = r.strength;
        decided = true;
      } else {
        strength = std::max(strength, r.strength);
      }
    }
    if (!r.hold) {
      r.seconds -= dt;
      // A request counts towards the strength in the frame in which it expires. Removal moves the
      // rest down one place, so i stays put to visit the entry that moved in.
      if (r.seconds <= 0) {
        std::copy(list + i + 1, list + count, list + i);
        list[--count] = T_GLYX_RUMBLE{};
        continue;
      }
    }
    ++i;
  }
  return strength;
}

void input_rumble(int pad, int flags, float seconds, float strength) {
  if (!g_pads.enabled || pad < 0 || pad >= PAD_PORTS) return;
  float s = strength * 65535.0f;
  // Written as a negation so that NaN becomes 0 along with negative values; a strength of 0.5 is
  // stored as 32767.
  if (!(s > 0)) s = 0;
  if (s > 65535.0f) s = 65535.0f;
  T_GLYX_RUMBLE r;
  r.strength = static_cast<uint16_t>(s);
  if (flags & RUMBLE_HOLD) {
    r.hold = 1;
  } else {
    r.seconds = seconds;
    r.exclusive = (flags & RUMBLE_EXCLUSIVE) ? 1 : 0;
  }
  T_GLYX_PAD& p = g_pads.pad[pad];
  for (int m = 0; m < 2; ++m) {
    if (!(flags & (m == 0 ? RUMBLE_LEFT : RUMBLE_RIGHT))) continue;
    if (r.hold) std::fill(p.rumble[m], p.rumble[m] + PAD_RUMBLE_SLOTS, T_GLYX_RUMBLE{});
    p.rumble[m][0] = r;
    p.rumble_count[m] = 1;
  }
}

void input_rumble_stop(int pad) {
  if (!g_pads.enabled || pad < -1 || pad >= PAD_PORTS) return;
  for (int i = 0; i < PAD_PORTS; ++i) {
    if (pad >= 0 && i != pad) continue;
    g_pads.api->set_state(i, 0, 0);
    for (auto& motor : g_pads.pad[i].rumble) std::fill(motor, motor + PAD_RUMBLE_SLOTS, T_GLYX_RUMBLE{});
  }
}
