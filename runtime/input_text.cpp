// Typed characters: the keyboard's character events, the injected slot and
// text entry into a byte buffer.
#include "engine/cp437.h"
#include "runtime/input_state.h"

namespace {
constexpr int KEY_BACKSPACE = 63;

bool accepts(int mode, int c) {
  switch (mode) {
    case 0: return c >= 32;
    case 1: return (c >= '0' && c <= '9') || c == '-' || c == '.';
    case 2: return c >= 32;
    default: return false;
  }
}
}  // namespace

void input_text_mode_on() { g_input.text_mode = true; }
void input_text_mode_off() { g_input.text_mode = false; }

void input_flush_keys() {
  if (g_input.queue) g_input.source->flush();
}

void input_inject_char(int character, int keycode) {
  g_input.injected = true;
  g_input.injected_char = character;
  g_input.injected_key = keycode;
}

bool input_next_char(int* character, int* keycode) {
  if (g_input.injected) {
    g_input.injected = false;
    if (character) *character = g_input.injected_char;
    if (keycode) *keycode = g_input.injected_key;
    return true;
  }
  if (!g_input.text_mode || !g_input.queue) return false;
  T_GLYX_KEY_EVENT ev;
  while (g_input.source->next_event(&ev)) {
    if (!ev.typed) continue;
    if (character) *character = ev.character;
    if (keycode) *keycode = ev.keycode;
    return true;
  }
  return false;
}

int text_entry_update(char* buffer, int max_len, int mode) {
  if (!buffer || max_len < 0) return 0;
  int len = 0;
  while (len < max_len && buffer[len]) ++len;
  int c = 0, key = 0;
  while (input_next_char(&c, &key)) {
    if (key == KEY_BACKSPACE) {
      if (len > 0) buffer[--len] = 0;
      continue;
    }
    // A letter or sign past ASCII takes the font's code for it; one the
    // font has no glyph for is dropped whole.
    if (c > 127) c = cp437_from_unicode(static_cast<uint32_t>(c));
    if (c < 0 || len >= max_len) continue;
    if (mode == 2 && c >= 'a' && c <= 'z') c -= 'a' - 'A';
    if (!accepts(mode, c)) continue;
    buffer[len++] = static_cast<char>(c);
    buffer[len] = 0;
  }
  return len;
}
