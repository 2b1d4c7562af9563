// The mappings window's pieces: the names it shows, its cursor and row
// edits, the window it assembles from its page, and the two captures.
#pragma once
#include <cstdint>

#include "engine/grid_textgrid.h"
#include "runtime/ctlmap.h"
#include "runtime/input.h"

constexpr int32_t MAPPINGS_MAX_ROWS = 16;  // rows the window shows and can revert
constexpr int32_t MAPPINGS_SLOTS = 6;      // 0-2 keys, 3-5 controller
constexpr int32_t MAPPINGS_WIDTH = 74;
constexpr int32_t MAPPINGS_EXTRA_ROWS = 13;  // title, game, heads and footer
constexpr int32_t MAPPINGS_NAME_COLUMN = 3;
constexpr int32_t MAPPINGS_SLOT_COLUMN = 30;  // right edge of slot 0; 8 apart
constexpr int32_t MAPPINGS_HELP_ROWS = 8;

// Rows of the page "glyx_mappingswindow".
constexpr int32_t MAPPINGS_PAGE_TITLE = 0;     // 2 rows
constexpr int32_t MAPPINGS_PAGE_BLANK = 1;     // the empty line under every mapping row
constexpr int32_t MAPPINGS_PAGE_GAME = 2;      // the "Current Game:" line
constexpr int32_t MAPPINGS_PAGE_HEADS = 3;     // 2 rows
constexpr int32_t MAPPINGS_PAGE_FOOTER = 9;    // 8 rows, the menu line 6th
constexpr int32_t MAPPINGS_PAGE_HELP = 19;     // 8 rows
constexpr int32_t MAPPINGS_PAGE_KEY_BOX = 34;  // 42 x 5
constexpr int32_t MAPPINGS_PAGE_PAD_BOX = 39;  // 44 x 5
constexpr int32_t MAPPINGS_PAGE_NO_PAD = 44;   // 61 x 5

enum { MAPPINGS_ITEM_HELP, MAPPINGS_ITEM_DEFAULTS, MAPPINGS_ITEM_REVERT, MAPPINGS_ITEM_DONE, MAPPINGS_ITEMS };

// Columns of the menu items on the menu line.
struct T_MAPPINGS_SPAN {
  int32_t x0, x1;
};
extern const T_MAPPINGS_SPAN mappings_item_spans[MAPPINGS_ITEMS];

// 8-character names: key codes 0-226 ("???" elsewhere), pad codes 0-23 and
// the key and pad schemes 0-3 of group rows ("" elsewhere).
const char* ui_mapping_key_name(int32_t key);
const char* ui_mapping_pad_name(int32_t code);
const char* ui_mapping_key_scheme_name(int32_t scheme);
const char* ui_mapping_pad_scheme_name(int32_t scheme);
// What a slot shows: "" for an empty slot (the page's dash stays).
const char* ui_mapping_slot_text(const T_GLYX_CTLMAP_ROW& row, int32_t slot);
// The pad code of a caught pad input; -1 for anything else.
int32_t ui_mapping_pad_code(const T_GLYX_INPUT_BINDING& binding);

// What confirm asks the window to do.
enum {
  MAPPINGS_ACT_NONE,
  MAPPINGS_ACT_CHANGED,  // a menu action or a group step: sound 1
  MAPPINGS_ACT_HELP,
  MAPPINGS_ACT_CLOSE,
  MAPPINGS_ACT_CAPTURE_KEY,
  MAPPINGS_ACT_CAPTURE_PAD,
};

struct T_MAPPINGS_STATE {
  int32_t count = 0;  // rows shown, at most MAPPINGS_MAX_ROWS
  T_GLYX_CTLMAP_ROW* rows = nullptr;
  const T_GLYX_CTLMAP_ROW* defaults = nullptr;
  T_GLYX_CTLMAP_ROW saved[MAPPINGS_MAX_ROWS];
  int32_t row = -1;  // -1 the menu line
  int32_t item = MAPPINGS_ITEM_DONE;
  int32_t slot = 0;
};

// Keeps a copy of the rows for revert; rows past MAPPINGS_MAX_ROWS are
// neither shown nor changed.
void mappings_begin(T_MAPPINGS_STATE* st, int32_t count, T_GLYX_CTLMAP_ROW* rows, const T_GLYX_CTLMAP_ROW* defaults);
void mappings_up(T_MAPPINGS_STATE* st);
void mappings_down(T_MAPPINGS_STATE* st);
void mappings_left(T_MAPPINGS_STATE* st);
void mappings_right(T_MAPPINGS_STATE* st);
int32_t mappings_confirm(T_MAPPINGS_STATE* st);
// Clears the chosen slot, or on the menu line reverts every row: true then
// (the window closes).
bool mappings_cancel(T_MAPPINGS_STATE* st);
void mappings_revert(T_MAPPINGS_STATE* st);
void mappings_defaults(T_MAPPINGS_STATE* st);
// Stores a caught key or pad code in the chosen slot.
void mappings_store(T_MAPPINGS_STATE* st, int32_t value);

// The window grid (74 x shown rows + 13) from the page: title, the game's
// line, column heads, one line per row with its name and dashes, footer.
// With help, the mapping lines are blank with the help text over them
// (at least 8 of them). 0 or the grid's create code.
int32_t mappings_build_window(const T_GLYX_TEXTGRID* page, const T_MAPPINGS_STATE& st, const char* game_title,
                              bool help, T_GLYX_TEXTGRID* out);
// Draws the window and its slot values at (x, y) of the grid, with the
// cursor's highlight.
void mappings_draw(const T_MAPPINGS_STATE& st, const T_GLYX_TEXTGRID* window, T_GLYX_TEXTGRID* grid, int32_t x,
                   int32_t y);

// The captures: the caught key code or pad code, or -1 when the time ran
// out (or, for the pad, no pad is connected: the notice was shown).
int32_t mappings_capture_key(const T_GLYX_TEXTGRID* page);
int32_t mappings_capture_pad(const T_GLYX_TEXTGRID* page);
constexpr float MAPPINGS_CAPTURE_SECONDS = 4.99999f;
