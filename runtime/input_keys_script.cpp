/*
 * Stands in for a real keyboard by replaying what test calls put into one shared script object.
 * The input_script functions change that object, and the source functions in k_script hand its
 * contents to the input module. Each read closes a frame: it reports the latched taps, clears them
 * and sets the waited time back to zero.
 */
#include <deque>

#include "runtime/input_keys_script.h"

namespace {

struct T_KEY_SCRIPT {
  uint8_t held[INPUT_KEY_SLOTS] = {};
  uint8_t latched[INPUT_KEY_SLOTS] = {};
  float down_at[INPUT_KEY_SLOTS] = {};  // seconds into the frame of the latest key-down
  float waited = 0;                     // seconds passed in this frame so far
  std::deque<T_GLYX_KEY_EVENT> events;
  bool queue_open = false;
  bool fail_install = false;
  bool fail_queue = false;
};

T_KEY_SCRIPT g_script;

bool sc_install() { return !g_script.fail_install; }
void sc_uninstall() {}

// The frame ends at the poll: its length is the caller's frame time, or
// the time waited in it when that is longer.
void sc_read(T_GLYX_KEYS* out, float frame_seconds) {
  // With a wait of 0.2, a key-down, a wait of 0.1 and a frame time of 0.25, the frame ends at 0.3
  // and the key's age is 0.1.
  const float end = frame_seconds > g_script.waited ? frame_seconds : g_script.waited;
  for (int k = 0; k < INPUT_KEY_SLOTS; ++k) {
    const bool fresh = g_script.latched[k] != 0;
    out->down[k] = (g_script.held[k] || fresh) ? 1 : 0;
    out->held[k] = g_script.held[k];
    out->fresh[k] = fresh ? 1 : 0;
    out->age[k] = fresh && end > g_script.down_at[k] ? end - g_script.down_at[k] : 0.0f;
    g_script.latched[k] = 0;
  }
  g_script.waited = 0;
}

bool sc_open_queue() {
  g_script.queue_open = !g_script.fail_queue;
  return g_script.queue_open;
}
void sc_close_queue() { g_script.queue_open = false; }
void sc_flush() { g_script.events.clear(); }
bool sc_next_event(T_GLYX_KEY_EVENT* out) {
  // Events queued while the queue is closed are kept and come out once it is open.
  if (!g_script.queue_open || g_script.events.empty()) return false;
  *out = g_script.events.front();
  g_script.events.pop_front();
  return true;
}

const T_GLYX_KEY_SOURCE k_script = {sc_install,     sc_uninstall, sc_read,      sc_open_queue,
                                    sc_close_queue, sc_flush,     sc_next_event};

}  // namespace

const T_GLYX_KEY_SOURCE* input_script_keys() { return &k_script; }

void input_script_reset() {
  // The open flag survives a reset, so a module that has already opened the queue goes on
  // receiving events.
  bool open = g_script.queue_open;
  g_script = T_KEY_SCRIPT{};
  g_script.queue_open = open;
}

void input_script_key(int key, bool down) {
  if (key < 0 || key >= INPUT_KEY_SLOTS) return;
  // Only a change from up to down latches; repeating down for a held key neither makes it fresh
  // nor moves its time.
  if (down && !g_script.held[key]) {
    g_script.latched[key] = 1;
    g_script.down_at[key] = g_script.waited;
  }
  // Letting go leaves the latch set, which is how a tap within one frame reaches the next read.
  g_script.held[key] = down ? 1 : 0;
}

void input_script_wait(float seconds) {
  // Zero and negative waits are ignored, so time in a frame never runs backwards.
  if (seconds > 0) g_script.waited += seconds;
}

void input_script_type(int character, int keycode) {
  g_script.events.push_back(T_GLYX_KEY_EVENT{true, character, keycode});
}

void input_script_other_event() { g_script.events.push_back(T_GLYX_KEY_EVENT{}); }

// Takes effect at the next install or queue opening; a queue already open stays open.
void input_script_fail(bool install, bool queue) {
  g_script.fail_install = install;
  g_script.fail_queue = queue;
}

// Counts non-character events too, whether or not the queue is open.
int input_script_queued() { return static_cast<int>(g_script.events.size()); }
