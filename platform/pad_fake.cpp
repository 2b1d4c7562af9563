/*
 * Plays the part of four controllers from memory. The pad_fake functions edit the ports in g_fake,
 * and the table's functions read the same ports, so a test sets up a pad on one side and sees it
 * through pad_api's interface on the other.
 */
#include "platform/pad_fake.h"

namespace {

struct T_PAD_FAKE {
  T_PAD_FAKE_PORT ports[PAD_PORTS];
  bool enabled = true;
};

T_PAD_FAKE g_fake;

// Null for a bad port, an empty one or a pad told not to answer; the calls below then fail alike.
T_PAD_FAKE_PORT* live(int port) {
  if (port < 0 || port >= PAD_PORTS) return nullptr;
  T_PAD_FAKE_PORT& p = g_fake.ports[port];
  return p.connected && p.answers ? &p : nullptr;
}

void fake_update() {
  for (T_PAD_FAKE_PORT& p : g_fake.ports) {
    if (p.script.empty()) continue;
    // The packet rises on each scripted update, even while the last entry repeats.
    uint32_t packet = p.state.packet + 1;
    p.state = p.script.front();
    p.state.packet = packet;
    if (p.script.size() > 1) p.script.erase(p.script.begin());
  }
}

int fake_get_state(int port, T_PAD_STATE* out) {
  T_PAD_FAKE_PORT* p = live(port);
  if (!p) return 1;
  ++p->state_reads;
  *out = p->state;
  return 0;
}

int fake_set_state(int port, uint16_t left, uint16_t right) {
  T_PAD_FAKE_PORT* p = live(port);
  if (!p) return 1;
  // While disabled, zeros are recorded, but the send still counts.
  p->left = g_fake.enabled ? left : 0;
  p->right = g_fake.enabled ? right : 0;
  ++p->sends;
  return 0;
}

int fake_get_capabilities(int port, T_PAD_CAPS* out) {
  // Counted before the check, so failed queries show up too.
  if (port >= 0 && port < PAD_PORTS) ++g_fake.ports[port].caps_queries;
  T_PAD_FAKE_PORT* p = live(port);
  if (!p) return 1;
  *out = p->caps;
  return 0;
}

int fake_get_battery(int port, T_PAD_BATTERY* out) {
  T_PAD_FAKE_PORT* p = live(port);
  if (!p) return 1;
  *out = p->battery;
  return 0;
}

void fake_enable(bool on) { g_fake.enabled = on; }

const T_PAD_API k_fake = {
    true, fake_update, fake_get_state, fake_set_state, fake_get_capabilities, fake_get_battery, fake_enable};

}  // namespace

const T_PAD_API* pad_fake_api() { return &k_fake; }

void pad_fake_reset() { g_fake = T_PAD_FAKE{}; }

T_PAD_FAKE_PORT& pad_fake_port(int port) { return g_fake.ports[port]; }

void pad_fake_plug(int port, bool wired, uint8_t level) {
  T_PAD_FAKE_PORT& p = g_fake.ports[port];
  p.connected = true;
  // Replugging also ends an earlier refusal to answer.
  p.answers = true;
  p.caps = T_PAD_CAPS{1, 1, uint16_t(wired ? int(PAD_CAPS_RUMBLE) : PAD_CAPS_RUMBLE | PAD_CAPS_WIRELESS)};
  p.battery.type = wired ? PAD_BATTERY_TYPE_WIRED : PAD_BATTERY_TYPE_CELLS;
  p.battery.level = wired ? uint8_t(PAD_BATTERY_FULL) : level;
}

void pad_fake_unplug(int port) {
  T_PAD_FAKE_PORT& p = g_fake.ports[port];
  p.connected = false;
  p.left = p.right = 0;
}

void pad_fake_set(int port, const T_PAD_STATE& state) {
  T_PAD_FAKE_PORT& p = g_fake.ports[port];
  p.script.clear();
  // Continuing the old count makes the new state look changed.
  uint32_t packet = p.state.packet + 1;
  p.state = state;
  p.state.packet = packet;
}

void pad_fake_script(int port, std::vector<T_PAD_STATE> states) { g_fake.ports[port].script = std::move(states); }
