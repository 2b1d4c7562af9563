// The on-screen keypad: cursor movement, typing through the input module's
// character channel, and its drawing over the screen grid.
#include "shell/ui_keypad.h"

#include <allegro5/keycodes.h>

#include "engine/grid_draw.h"
#include "runtime/input.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_sound.h"

namespace {

// Positions 0-93 are character keys in three rows of 38 (the last row holds
// 18); then the space bar, the cancel key and the done key.
constexpr int32_t KEYS_PER_ROW = 38;
constexpr int32_t CHAR_KEYS = 94;
// Each wide key owns a run of positions, 94-100 for space and 101-106 for cancel, so that moving
// down by 38 can land on it from several columns: key 60 leads to 98, the space bar.
constexpr int32_t SPACE_FIRST = 94;
constexpr int32_t CANCEL_FIRST = 101;
constexpr int32_t DONE_FIRST = 107;
constexpr int32_t KEY_COLUMN = 9;
constexpr int32_t KEY_ROW = 1;
constexpr int32_t BAR_ROW = 3;
constexpr float BLINK_PERIOD = 0.25f;

struct T_KEYPAD {
  bool shown = false;
  int32_t x = 0, y = 0;
  int32_t cursor = 0;
};

T_KEYPAD g_keypad;

void click() { ui_sound(UI_SOUND_MOVE); }

// One step leaves a wide key from anywhere in its run: left from 104 gives 100, the end of the
// space bar's run, and right gives 107.
int32_t step_left(int32_t p) {
  if (p >= DONE_FIRST) return DONE_FIRST - 1;
  if (p >= CANCEL_FIRST) return CANCEL_FIRST - 1;
  if (p >= SPACE_FIRST) return SPACE_FIRST - 1;
  return p - 1 < 0 ? KEYPAD_POSITIONS - 1 : p - 1;
}

int32_t step_right(int32_t p) {
  if (p >= DONE_FIRST) return 0;
  if (p >= CANCEL_FIRST) return DONE_FIRST;
  if (p >= SPACE_FIRST) return CANCEL_FIRST;
  return p + 1;
}

// The key under position p as page cells: columns first..last of row.
void key_cells(int32_t p, int32_t* first, int32_t* last, int32_t* row) {
  // Position 50 is column 9 + 12 = 21 of row 1 + 1 = 2.
  if (p < CHAR_KEYS) {
    *first = *last = KEY_COLUMN + p % KEYS_PER_ROW;
    *row = KEY_ROW + p / KEYS_PER_ROW;
    return;
  }
  *row = BAR_ROW;
  // The tests are lower bounds only, so the highest run has to come first.
  if (p >= DONE_FIRST) {
    *first = 42;
    *last = 46;
  } else if (p >= CANCEL_FIRST) {
    *first = 36;
    *last = 39;
  } else {
    *first = 29;
    *last = 33;
  }
}

}  // namespace

void keypad_set_position(int32_t x, int32_t y) {
  g_keypad.x = x;
  g_keypad.y = y;
}

bool keypad_is_visible() { return g_keypad.shown; }
void keypad_set_visible(bool shown) { g_keypad.shown = shown; }
int32_t keypad_cursor() { return g_keypad.cursor; }

void keypad_set_cursor(int32_t position) {
  if (position < 0) position = 0;
  if (position >= KEYPAD_POSITIONS) position = KEYPAD_POSITIONS - 1;
  g_keypad.cursor = position;
}

int32_t keypad_update() {
  int32_t& c = g_keypad.cursor;
  while (input_button_take_press(BUTTON_UP)) {
    click();
    c -= KEYS_PER_ROW;
    // One correction is enough, as a step of 38 is shorter than the whole range.
    if (c < 0) c += KEYPAD_POSITIONS;
  }
  while (input_button_take_press(BUTTON_DOWN)) {
    click();
    c += KEYS_PER_ROW;
    if (c >= KEYPAD_POSITIONS) c -= KEYPAD_POSITIONS;
  }
  while (input_button_take_press(BUTTON_LEFT)) {
    click();
    c = step_left(c);
  }
  while (input_button_take_press(BUTTON_RIGHT)) {
    click();
    c = step_right(c);
  }
  // Handled after the moves of this call, so a press that arrives together with a move types the
  // key the cursor ends on.
  while (input_button_take_press(BUTTON_KEYPAD_TYPE)) {
    if (c >= DONE_FIRST) return KEYPAD_DONE;
    if (c >= CANCEL_FIRST) return KEYPAD_CANCEL;
    click();
    if (c >= SPACE_FIRST) {
      input_inject_char(' ', ALLEGRO_KEY_SPACE);
    } else if (const T_GLYX_TEXTGRID* page = shell().keypad_page) {
      int32_t first, last, row;
      key_cells(c, &first, &last, &row);
      // The typed character is read from the page's own cell, so changing the page's text changes
      // what the key types. Without a page the press only clicks.
      input_inject_char(grid_get_char(page, first, row), 0);
    }
  }
  while (input_button_take_press(BUTTON_KEYPAD_ERASE)) {
    click();
    input_inject_char(8, ALLEGRO_KEY_BACKSPACE);
  }
  if (input_button_pressed(BUTTON_BACK)) return KEYPAD_CANCEL;
  // Both ways through this branch return, so the START and ESCAPE checks below run only while the
  // system menu is not allowed.
  if (shell().system_menu_allowed) {
    // START opens the system menu here; its quit item cancels the entry.
    if (!shell().quit_request) return KEYPAD_CONTINUE;
    // Uses the request up, so that it cancels this entry and is not found again by the next call.
    shell().quit_request = 0;
    return KEYPAD_CANCEL;
  }
  if (input_button_pressed(BUTTON_START)) return KEYPAD_DONE;
  if (input_button_pressed(BUTTON_ESCAPE)) return KEYPAD_CANCEL;
  return KEYPAD_CONTINUE;
}

void keypad_draw() {
  T_GLYX_SHELL& s = shell();
  if (!s.keypad_page || !s.keypad_backing || !s.screen) return;
  // Saves the cells beneath before the page covers them. Drawing twice in one place without
  // keypad_restore_cells in between would save the keypad itself.
  grid_blit_rect(s.screen, s.keypad_backing, g_keypad.x, g_keypad.y, s.keypad_backing->width, s.keypad_backing->height,
                 0, 0, true, true, true);
  grid_blit(s.keypad_page, s.screen, g_keypad.x, g_keypad.y);
  int32_t first, last, row;
  key_cells(g_keypad.cursor, &first, &last, &row);
  const ALLEGRO_COLOR fg = ui_blink_colour(BLINK_PERIOD, GRID_WHITE, GRID_RED);
  grid_fill_rect_colours(s.screen, g_keypad.x + first, g_keypad.y + row, g_keypad.x + last, g_keypad.y + row, fg,
                         GRID_RED);
}

// Puts back what the last keypad_draw saved. Both use the current position, so call this before
// keypad_set_position moves the keypad, or the cells return to the wrong place.
void keypad_restore_cells() {
  T_GLYX_SHELL& s = shell();
  if (!s.keypad_backing || !s.screen) return;
  grid_blit(s.keypad_backing, s.screen, g_keypad.x, g_keypad.y);
}
