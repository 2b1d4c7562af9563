#include <deque>

#include "runtime/input_keys_script.h"

namespace {

struct T_KEY_SCRIPT {
  T_GLYX_KEYS keys;
  std::deque<T_GLYX_KEY_EVENT> events;
  bool queue_open = false;
  bool fail_install = false;
  bool fail_queue = false;
};

T_KEY_SCRIPT g_script;

bool sc_install() { return !g_script.fail_install; }
void sc_uninstall() {}
void sc_read(T_GLYX_KEYS* out) { *out = g_script.keys; }
bool sc_open_queue() {
  g_script.queue_open = !g_script.fail_queue;
  return g_script.queue_open;
}
void sc_close_queue() { g_script.queue_open = false; }
void sc_flush() { g_script.events.clear(); }
bool sc_next_event(T_GLYX_KEY_EVENT* out) {
  if (!g_script.queue_open || g_script.events.empty()) return false;
  *out = g_script.events.front();
  g_script.events.pop_front();
  return true;
}

const T_GLYX_KEY_SOURCE k_script = {sc_install, sc_uninstall, sc_read, sc_open_queue,
                                    sc_close_queue, sc_flush, sc_next_event};

}  // namespace

const T_GLYX_KEY_SOURCE* input_script_keys() { return &k_script; }

void input_script_reset() {
  bool open = g_script.queue_open;
  g_script = T_KEY_SCRIPT{};
  g_script.queue_open = open;
}

void input_script_key(int key, bool down) {
  if (key >= 0 && key < INPUT_KEY_SLOTS) g_script.keys.down[key] = down ? 1 : 0;
}

void input_script_type(int character, int keycode) {
  g_script.events.push_back(T_GLYX_KEY_EVENT{true, character, keycode});
}

void input_script_other_event() { g_script.events.push_back(T_GLYX_KEY_EVENT{}); }

void input_script_fail(bool install, bool queue) {
  g_script.fail_install = install;
  g_script.fail_queue = queue;
}

int input_script_queued() { return static_cast<int>(g_script.events.size()); }
