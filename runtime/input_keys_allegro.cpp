/*
 * Reads the real keyboard by joining Allegro's event queue with its snapshot of held keys, so a
 * tap that ends before the next read is still reported. Reading, flushing and fetching a character
 * all drain the one queue into shared state first, so none of them loses what another needs.
 * Without an open queue, held keys are still read, but taps and typed characters are not.
 */
#include <allegro5/allegro.h>

#include <deque>

#include "runtime/input_keys.h"

namespace {

// The keyboard event queue is emptied into two places: key-downs latch
// their key until the next read, typed characters wait for next_event.
struct T_AL_KEYS {
  ALLEGRO_EVENT_QUEUE* queue = nullptr;
  uint8_t latched[INPUT_KEY_SLOTS] = {};
  // Meaningful only while the key is latched; forget_events leaves old times behind.
  double down_at[INPUT_KEY_SLOTS] = {};
  std::deque<T_GLYX_KEY_EVENT> typed;
};

T_AL_KEYS g_keys;
const T_GLYX_KEY_SOURCE* g_source = nullptr;

void take_events() {
  ALLEGRO_EVENT ev;
  while (g_keys.queue && al_get_next_event(g_keys.queue, &ev)) {
    const int k = ev.keyboard.keycode;
    if (ev.type == ALLEGRO_EVENT_KEY_DOWN && k >= 0 && k < INPUT_KEY_SLOTS) {
      g_keys.latched[k] = 1;
      // A second key-down before the read overwrites the time, so the age counts from the latest
      // press.
      g_keys.down_at[k] = ev.keyboard.timestamp;
    } else if (ev.type == ALLEGRO_EVENT_KEY_CHAR) {
      g_keys.typed.push_back(T_GLYX_KEY_EVENT{true, static_cast<int>(ev.keyboard.unichar), k});
    }
  }
}

void forget_events() {
  g_keys.typed.clear();
  for (uint8_t& l : g_keys.latched) l = 0;
}

bool al_keys_install() { return al_is_system_installed() && al_install_keyboard(); }
void al_keys_uninstall() { al_uninstall_keyboard(); }

void al_keys_read(T_GLYX_KEYS* out, float) {
  take_events();
  ALLEGRO_KEYBOARD_STATE st;
  al_get_keyboard_state(&st);
  // Taken after the events are drained, so the age covers them. A key pressed at 10.00, released,
  // and read at 10.02 gives down 1, held 0, fresh 1 and age 0.02.
  const double now = al_get_time();
  for (int k = 0; k < INPUT_KEY_SLOTS; ++k) {
    const bool fresh = g_keys.latched[k] != 0;
    const bool held = k < ALLEGRO_KEY_MAX && al_key_down(&st, k);
    out->down[k] = (held || fresh) ? 1 : 0;
    out->held[k] = held ? 1 : 0;
    out->fresh[k] = fresh ? 1 : 0;
    out->age[k] = fresh && now > g_keys.down_at[k] ? static_cast<float>(now - g_keys.down_at[k]) : 0.0f;
    // Clearing the latch here makes each key-down fresh in one read only.
    g_keys.latched[k] = 0;
  }
}

bool al_keys_open_queue() {
  // Drops leftovers, so a new queue does not start with old taps or characters.
  forget_events();
  g_keys.queue = al_create_event_queue();
  if (!g_keys.queue) return false;
  al_register_event_source(g_keys.queue, al_get_keyboard_event_source());
  return true;
}

void al_keys_close_queue() {
  if (g_keys.queue) al_destroy_event_queue(g_keys.queue);
  g_keys.queue = nullptr;
  forget_events();
}

void al_keys_flush() {
  // Characters still in Allegro's queue must be pulled out first, or they would turn up after the
  // flush.
  take_events();
  g_keys.typed.clear();
}

bool al_keys_next_event(T_GLYX_KEY_EVENT* out) {
  take_events();
  if (g_keys.typed.empty()) return false;
  *out = g_keys.typed.front();
  g_keys.typed.pop_front();
  return true;
}

const T_GLYX_KEY_SOURCE k_allegro = {al_keys_install,     al_keys_uninstall, al_keys_read,      al_keys_open_queue,
                                     al_keys_close_queue, al_keys_flush,     al_keys_next_event};

}  // namespace

void input_set_key_source(const T_GLYX_KEY_SOURCE* source) { g_source = source; }
const T_GLYX_KEY_SOURCE* input_key_source() { return g_source ? g_source : &k_allegro; }
