// Port watching: hot-plug queries, states, activity, battery, suspend.
#include "runtime/input.h"
#include "runtime/input_pad.h"
#include "runtime/pad_ports.h"

T_GLYX_PADS g_pads;

namespace {
bool in_range(int pad) { return pad >= 0 && pad < PAD_PORTS; }
}  // namespace

void input_pads_start() {
  const T_PAD_API* api = pad_api();
  g_pads = T_GLYX_PADS{};
  g_pads.api = api;
  g_pads.enabled = api->present ? 1 : 0;
  api->enable(true);
  input_refresh_devices();
}

void input_pads_stop() {
  // The rumble stop comes first because it returns at once when enabled is 0; in the other order
  // the motors and their requests would be left as they were.
  input_rumble_stop(-1);
  g_pads.enabled = 0;
}

bool input_xinput_enabled() { return g_pads.enabled != 0; }

const T_GLYX_PAD* input_pad_record(int pad) { return in_range(pad) ? &g_pads.pad[pad] : nullptr; }

bool input_pad_connected(int pad) { return g_pads.enabled && in_range(pad) && g_pads.pad[pad].connected; }

// Gives -1 for no reading, 4 for a wired pad and otherwise the stored level, as long as that is no
// higher than PAD_BATTERY_FULL.
int input_pad_battery(int pad) {
  if (!input_pad_connected(pad)) return -1;
  const T_PAD_BATTERY& b = g_pads.pad[pad].battery;
  if (b.type == PAD_BATTERY_TYPE_NONE) return -1;
  if (b.type == PAD_BATTERY_TYPE_WIRED) return 4;
  return b.level <= PAD_BATTERY_FULL ? b.level : -1;
}

bool input_pad_activity() { return g_pads.activity != 0; }
void input_pad_activity_clear() { g_pads.activity = 0; }

bool input_pad_take_disconnect(int pad) {
  if (!in_range(pad) || !g_pads.pad[pad].lost) return false;
  g_pads.pad[pad].lost = 0;
  return true;
}

void input_pad_poll(int pad) {
  if (!g_pads.api || !in_range(pad)) return;
  T_GLYX_PAD& p = g_pads.pad[pad];
  T_PAD_CAPS caps;
  if (g_pads.api->get_capabilities(pad, &caps) != 0) {
    // Set only on the step from connected to gone, and not for a wired pad. It stays set until
    // input_pad_take_disconnect consumes it or the pad comes back.
    if (p.connected && p.battery.type != PAD_BATTERY_TYPE_WIRED) p.lost = 1;
    p.connected = 0;
    return;
  }
  p.caps = caps;
  if (!p.connected) {
    p.connected = 1;
    p.lost = 0;
    T_PAD_STATE s;
    if (g_pads.api->get_state(pad, &s) == 0) p.state = s;
    // With both states equal, a button already down when the pad appears does not look like a
    // fresh press.
    p.previous = p.state;
  }
  T_PAD_BATTERY b;
  if (g_pads.api->get_battery(pad, &b) == 0) p.battery = b;
}

void input_refresh_devices() {
  for (int i = 0; i < PAD_PORTS; ++i) input_pad_poll(i);
  input_rumble_stop(-1);
}

void input_pads_update(float dt) {
  if (!g_pads.enabled) return;
  g_pads.api->update();
  if (g_pads.countdown > 0) --g_pads.countdown;
  if (g_pads.countdown <= 0) {
    // At most one port is queried per update, and next wraps from PAD_PORTS - 1 back to 0.
    input_pad_poll(g_pads.next);
    g_pads.next = (g_pads.next + 1) % PAD_PORTS;
  }
  for (int i = 0; i < PAD_PORTS; ++i) {
    T_GLYX_PAD& p = g_pads.pad[i];
    if (!p.connected) continue;
    // Copied before the new read, so the pair spans one update; if the read fails, the two stay
    // equal and show no change.
    p.previous = p.state;
    T_PAD_STATE s;
    if (g_pads.api->get_state(i, &s) == 0) p.state = s;
    if (p.state.buttons) g_pads.activity = 1;
    uint16_t left = 0, right = 0;
    // A suspended pad is sent zeros without calling pad_motor_update, so its timed requests do not
    // age meanwhile.
    if (!p.suspended) {
      left = pad_motor_update(p, 0, dt);
      right = pad_motor_update(p, 1, dt);
    }
    // The lists have aged by this point, so requests run out even while missing activity keeps the
    // motors still.
    if (!g_pads.activity) left = right = 0;
    g_pads.api->set_state(i, left, right);
  }
}

void input_suspend() {
  if (g_pads.api)
    for (int i = 0; i < PAD_PORTS; ++i) g_pads.api->set_state(i, 0, 0);
  for (T_GLYX_PAD& p : g_pads.pad) p.suspended = 1;
  input_set_frozen(true);
}

void input_resume() {
  input_reinstall_keyboard();
  input_set_frozen(false);
  if (g_pads.enabled)
    for (T_GLYX_PAD& p : g_pads.pad) p.suspended = 0;
}
