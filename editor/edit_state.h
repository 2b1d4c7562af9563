// The page editor's state: page slots, brushes, modes, its 52 logical
// buttons and the module state every editor file works on while the editor
// runs.
//
// Per-frame entry points of the other editor files, called by the main loop
// (editor_main.cpp) with a page in the current slot, after the arrow keys:
//   edit_lines.h   void editor_line_mode_keys();     modes LINE_SINGLE/DOUBLE
//   edit_block.h   void editor_block_mode_keys();    mode BLOCK
//                  void editor_paste_mode_keys();    mode PASTE
//   edit_select.h  void editor_char_selector(uint8_t& ch, ALLEGRO_COLOR& fg, ALLEGRO_COLOR& bg);
//                  void editor_colour_selector(uint8_t& ch, ALLEGRO_COLOR& fg, ALLEGRO_COLOR& bg);
// After F2 or F4 puts a new page into a slot (create or load succeeded):
//   edit_block.h   void editor_block_page_replaced(int32_t slot);
// so that a move waiting to be placed leaves the new page alone.
// The loop clears the clipboard, draws the block and paste outlines and
// the cursor; the mode functions only change the state and the pages.
#pragma once

#include <allegro5/allegro.h>
#include <cstdint>

#include "engine/grid_draw.h"
#include "engine/grid_textgrid.h"
#include "engine/page_file.h"

constexpr int32_t EDIT_SLOT_COUNT = 8;
constexpr int32_t EDIT_BRUSH_COUNT = 8;
constexpr int32_t EDIT_FILE_NAME_BYTES = 256;

enum {
  EDIT_MODE_DRAW = 0,
  EDIT_MODE_TYPE = 1,
  EDIT_MODE_LINE_SINGLE = 2,
  EDIT_MODE_LINE_DOUBLE = 3,
  EDIT_MODE_BLOCK = 4,
  EDIT_MODE_PASTE = 5,
  EDIT_MODE_SCROLL = 6,
};

// The editor's own button set; 0 to 6 stay unbound. Several keys serve two
// buttons (Enter, Z, C, X, Y, F): the screen decides which one it reads.
enum {
  EDIT_BUTTON_ENTER = 7,           // Enter, keypad Enter
  EDIT_BUTTON_ESCAPE = 8,          // Escape
  EDIT_BUTTON_UP = 9,              // Up, keypad 8
  EDIT_BUTTON_DOWN = 10,           // Down, keypad 2
  EDIT_BUTTON_LEFT = 11,           // Left, keypad 4
  EDIT_BUTTON_RIGHT = 12,          // Right, keypad 6
  EDIT_BUTTON_NEW_PAGE = 13,       // F2
  EDIT_BUTTON_YES = 14,            // Y
  EDIT_BUTTON_NO = 15,             // N
  EDIT_BUTTON_CHARS = 16,          // left and right Ctrl
  EDIT_BUTTON_COLOURS = 17,        // left and right Shift
  EDIT_BUTTON_PAINT = 18,          // Space
  EDIT_BUTTON_ERASE = 19,          // Z
  EDIT_BUTTON_SAVE = 20,           // F3
  EDIT_BUTTON_LOAD = 21,           // F4
  EDIT_BUTTON_TYPE = 22,           // T
  EDIT_BUTTON_LINE = 23,           // L
  EDIT_BUTTON_PICK = 24,           // Enter, keypad Enter
  EDIT_BUTTON_PAINT_COLOURS = 25,  // X
  EDIT_BUTTON_SLOT_1 = 26,         // keys 1 to 8 of the main row: 26..33
  EDIT_BUTTON_SLOT_8 = 33,
  EDIT_BUTTON_PREV_BRUSH = 34,      // [
  EDIT_BUTTON_NEXT_BRUSH = 35,      // ]
  EDIT_BUTTON_BLOCK = 36,           // B
  EDIT_BUTTON_BLOCK_MOVE = 37,      // Z
  EDIT_BUTTON_BLOCK_COPY = 38,      // C
  EDIT_BUTTON_BLOCK_CLEAR = 39,     // Delete
  EDIT_BUTTON_BLOCK_FILL = 40,      // F
  EDIT_BUTTON_BLOCK_CHARS = 41,     // R
  EDIT_BUTTON_BLOCK_COLOURS = 42,   // P
  EDIT_BUTTON_BLOCK_MIRROR_X = 43,  // X
  EDIT_BUTTON_BLOCK_MIRROR_Y = 44,  // Y
  EDIT_BUTTON_FILL = 45,            // F
  EDIT_BUTTON_HELP = 46,            // F1
  EDIT_BUTTON_ANIMATION = 47,       // A
  EDIT_BUTTON_SCROLL = 48,          // F5
  EDIT_BUTTON_FONT = 49,            // F6
  EDIT_BUTTON_PAINT_FG = 50,        // C
  EDIT_BUTTON_PAINT_BG = 51,        // V
  EDIT_BUTTON_COUNT = 52,
};

struct T_EDIT_SLOT {
  T_GLYX_TEXTGRID* page = nullptr;  // owned; none = empty slot
  char file_name[EDIT_FILE_NAME_BYTES] = {};
  // Cursor and view while another slot is current.
  int32_t cursor_x = 0, cursor_y = 0;
  int32_t view_x = 0, view_y = 0;
  // Animation settings the save dialog writes into the page file.
  T_PAGE_ANIM anim;
};

struct T_EDIT_BRUSH {
  uint8_t ch = 0;
  ALLEGRO_COLOR fg = GRID_WHITE;
  ALLEGRO_COLOR bg = GRID_BLACK;
};

// The window pages, loaded at start and freed at exit.
struct T_EDIT_PAGES {
  T_GLYX_TEXTGRID* coloursel = nullptr;
  T_GLYX_TEXTGRID* blockactions = nullptr;
  T_GLYX_TEXTGRID* statusbar = nullptr;
  T_GLYX_TEXTGRID* helpscreen = nullptr;
  T_GLYX_TEXTGRID* charselect = nullptr;
  T_GLYX_TEXTGRID* animwindow = nullptr;
  T_GLYX_TEXTGRID* quitmsg = nullptr;
  T_GLYX_TEXTGRID* fontsel = nullptr;
};

struct T_EDIT_STATE {
  T_EDIT_SLOT slots[EDIT_SLOT_COUNT];
  T_EDIT_BRUSH brushes[EDIT_BRUSH_COUNT];
  int32_t current_slot = 0;
  int32_t current_brush = 0;
  int32_t mode = EDIT_MODE_DRAW;
  // Cursor on the current page and the page cell at the screen's top left.
  int32_t cursor_x = 0, cursor_y = 0;
  int32_t view_x = 0, view_y = 0;
  // The cursor at the start of the frame, before the arrows moved it.
  int32_t prev_cursor_x = 0, prev_cursor_y = 0;
  int32_t status_row = 0;     // screen row of the two-row status bar
  int32_t type_start_x = -1;  // column Enter returns to; -1 while not typing
  // Block mode: the other corner; paste mode: top left of the lifted block.
  int32_t anchor_x = 0, anchor_y = 0;
  int32_t paste_slot = 0;                      // slot the clipboard came from
  uint8_t move_flag = 0;                       // the clipboard's source is cleared on placing
  uint8_t move_source_replaced = 0;            // the source slot got a new page: placing clears nothing
  T_GLYX_TEXTGRID* clipboard = nullptr;        // owned; exists only in block and paste mode
  int32_t saved_view_x = 0, saved_view_y = 0;  // view before scroll mode
  uint8_t brush_used = 0;                      // the current brush changed the page since the last selector
  uint8_t quit = 0;
  T_GLYX_TEXTGRID* status = nullptr;  // 80 x 2, owned
  T_EDIT_PAGES pages;
};

// The one editor state.
T_EDIT_STATE& editor_state();
// Every slot, brush and field to its start value, status bar at rows - 2.
// Frees nothing: call editor_state_release first when pages exist.
void editor_state_reset(int32_t rows);
// Destroys the slot pages, the clipboard and the status grid.
void editor_state_release();

T_EDIT_SLOT& editor_current_slot();
T_GLYX_TEXTGRID* editor_current_page();  // nullptr for an empty slot
T_EDIT_BRUSH& editor_current_brush();

// Top-left corner of a window of this size centred on the screen.
void editor_window_pos(int32_t width, int32_t height, int32_t& x, int32_t& y);

// Opaque colour from 8-bit channels.
