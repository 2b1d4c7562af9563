// Character selector: all 256 glyphs while Ctrl is held; the arrows move the
// brush's character.
#include "editor/edit_select.h"

#include "editor/edit_state.h"
#include "engine/grid_draw.h"
#include "runtime/input.h"
#include "shell/screen.h"
#include "shell/system.h"

#include <cstdio>

// Arrow presses change the caller's character at once, so there is no cancel; the two colours are
// only read, to draw the table.
void editor_char_selector(uint8_t& character, ALLEGRO_COLOR& foreground, ALLEGRO_COLOR& background) {
  T_GLYX_TEXTGRID* window = editor_state().pages.charselect;
  T_GLYX_TEXTGRID* screen = shell().screen;
  if (!window || !screen) return;
  int32_t wx, wy;
  editor_window_pos(window->width, window->height, wx, wy);
  // One fill is enough because the colours stay fixed while the window is open.
  editor_charsel_fill(window, foreground, background);
  screen_push_mode(SCREEN_QUIET | SCREEN_NO_RELEASE_WAIT);
  for (bool open = true; open;) {
    screen_begin_frame();
    while (input_button_take_press(EDIT_BUTTON_UP)) character = editor_char_step(character, 0, -1);
    while (input_button_take_press(EDIT_BUTTON_DOWN)) character = editor_char_step(character, 0, 1);
    while (input_button_take_press(EDIT_BUTTON_LEFT)) character = editor_char_step(character, -1, 0);
    while (input_button_take_press(EDIT_BUTTON_RIGHT)) character = editor_char_step(character, 1, 0);
    // The closing frame still applies its arrow presses and draws before the loop ends.
    if (!input_button_held(EDIT_BUTTON_CHARS)) open = false;
    screen_run_ticks(nullptr);
    // The fresh copy removes the last frame's inverted cell, which was drawn on the screen and not
    // in the window.
    grid_blit(window, screen, wx, wy);
    char code[16];
    std::snprintf(code, sizeof code, " [%d] ", character);
    grid_print(screen, wx + 36, wy, code, GRID_LIGHT_GREEN, GRID_BLACK, GRID_ALIGN_RIGHT);
    // The marker sits in the table's 32 columns: character 65 is at column 1, row 2.
    if (ui_blink_on(0.25f))
      grid_invert_cell(screen, wx + EDIT_CHARSEL_X + character % 32, wy + EDIT_CHARSEL_Y + character / 32);
    screen_end_frame();
  }
  screen_pop_mode();
}
