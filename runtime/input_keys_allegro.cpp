#include <allegro5/allegro.h>

#include "runtime/input_keys.h"

namespace {

ALLEGRO_EVENT_QUEUE* g_queue = nullptr;
const T_GLYX_KEY_SOURCE* g_source = nullptr;

bool al_keys_install() { return al_is_system_installed() && al_install_keyboard(); }
void al_keys_uninstall() { al_uninstall_keyboard(); }

void al_keys_read(T_GLYX_KEYS* out) {
  ALLEGRO_KEYBOARD_STATE st;
  al_get_keyboard_state(&st);
  for (int k = 0; k < INPUT_KEY_SLOTS && k < ALLEGRO_KEY_MAX; ++k) out->down[k] = al_key_down(&st, k) ? 1 : 0;
}

bool al_keys_open_queue() {
  g_queue = al_create_event_queue();
  if (!g_queue) return false;
  al_register_event_source(g_queue, al_get_keyboard_event_source());
  return true;
}

void al_keys_close_queue() {
  if (g_queue) al_destroy_event_queue(g_queue);
  g_queue = nullptr;
}

void al_keys_flush() {
  if (g_queue) al_flush_event_queue(g_queue);
}

bool al_keys_next_event(T_GLYX_KEY_EVENT* out) {
  ALLEGRO_EVENT ev;
  if (!g_queue || !al_get_next_event(g_queue, &ev)) return false;
  *out = T_GLYX_KEY_EVENT{};
  if (ev.type == ALLEGRO_EVENT_KEY_CHAR) {
    out->typed = true;
    out->character = ev.keyboard.unichar;
    out->keycode = ev.keyboard.keycode;
  }
  return true;
}

const T_GLYX_KEY_SOURCE k_allegro = {al_keys_install, al_keys_uninstall, al_keys_read, al_keys_open_queue,
                                     al_keys_close_queue, al_keys_flush, al_keys_next_event};

}  // namespace

const T_GLYX_KEY_SOURCE* input_allegro_keys() { return &k_allegro; }
void input_set_key_source(const T_GLYX_KEY_SOURCE* source) { g_source = source; }
const T_GLYX_KEY_SOURCE* input_key_source() { return g_source ? g_source : &k_allegro; }
