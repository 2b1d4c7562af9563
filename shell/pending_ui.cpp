// Stand-ins for the event list, the button layers and the keypad until
// their own files land; they keep the frame loop linking and do nothing.
#include "engine/grid_draw.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_button.h"
#include "shell/ui_event.h"
#include "shell/ui_keypad.h"

namespace {
bool g_keypad_shown = false;
// Both keypad_draw and keypad_restore_cells use this position, so it must not change between the
// two, or the saved cells go back to the wrong place.
int32_t g_keypad_x = 0, g_keypad_y = 0;
}  // namespace

void event_update_all() {}
void event_draw_all(T_GLYX_TEXTGRID*) {}
void button_update_layer() {}
void button_draw_layer(T_GLYX_TEXTGRID*) {}

void keypad_set_position(int32_t x, int32_t y) {
  g_keypad_x = x;
  g_keypad_y = y;
}
bool keypad_is_visible() { return g_keypad_shown; }
void keypad_set_visible(bool shown) { g_keypad_shown = shown; }
// Saves the cells under the keypad to the backing grid before drawing the page over them; the
// other order would save the keypad itself. It does not test g_keypad_shown, so the caller decides
// whether to draw.
void keypad_draw() {
  T_GLYX_SHELL& sh = shell();
  if (!sh.screen || !sh.keypad_page || !sh.keypad_backing) return;
  grid_blit_rect(sh.screen, sh.keypad_backing, g_keypad_x, g_keypad_y, sh.keypad_backing->width,
                 sh.keypad_backing->height, 0, 0, true, true, true);
  grid_blit(sh.keypad_page, sh.screen, g_keypad_x, g_keypad_y);
}
// Undoes keypad_draw by copying the backing grid to the current position. Without a screen or
// backing grid it does nothing.
void keypad_restore_cells() {
  T_GLYX_SHELL& sh = shell();
  if (!sh.screen || !sh.keypad_backing) return;
  grid_blit(sh.keypad_backing, sh.screen, g_keypad_x, g_keypad_y);
}
void screen_show_wireless_message() {}

void event_clear_all() {}
int event_pause_count() { return 0; }
void event_resume() {}
int32_t button_top_layer() { return -1; }
void button_pop_layer() {}
int32_t button_pause_count() { return 0; }
void button_resume() {}
