// The create-page dialog (F2).
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "editor/edit_dialog_parts.h"
#include "editor/edit_dialogs.h"
#include "editor/edit_filename.h"
#include "engine/grid_draw.h"
#include "runtime/error.h"
#include "runtime/input.h"
#include "shell/screen.h"
#include "shell/system.h"

namespace {

// Room for any page side as text; the entry itself takes 4 characters.
constexpr int32_t SIZE_BUFFER = 16;
constexpr int32_t SIZE_CHARS = 4;

// Asks for width and height; false when cancelled.
bool ask_size(int32_t default_w, int32_t default_h, int32_t& width, int32_t& height) {
  // One buffer serves both fields in turn, with on_y telling which is being typed. Width is stored
  // at the first Enter, so it may be set even when the dialog is then cancelled; use the results
  // only on true.
  T_GLYX_TEXTGRID* screen = shell().screen;
  const int32_t hr = shell().rows / 2;
  grid_draw_box(screen, 21, hr - 3, 58, hr + 3, 0, GRID_LIGHT_GREY, GRID_BLACK, GRID_BOX_DOUBLE, true);
  grid_print(screen, 24, hr - 1, "Enter Page Size  (ESC to Cancel)", GRID_YELLOW, GRID_BLACK, GRID_ALIGN_LEFT);
  grid_print(screen, 24, hr, "X:", GRID_WHITE, GRID_BLACK, GRID_ALIGN_LEFT);
  grid_print(screen, 24, hr + 1, "Y:", GRID_WHITE, GRID_BLACK, GRID_ALIGN_LEFT);

  char buffer[SIZE_BUFFER];
  std::snprintf(buffer, sizeof buffer, "%d", default_w);
  int32_t limit = editor_entry_limit(buffer, SIZE_CHARS, SIZE_BUFFER);
  bool on_y = false;
  char text[SIZE_BUFFER + 16];
  // The first Enter stores the width, loads the default height and moves on; the second stores the
  // height and accepts. The limit is worked out again because it depends on the text just loaded.
  auto on_enter = [&] {
    if (on_y) {
      height = editor_parse_int(buffer);
      return EDIT_ENTRY_ACCEPT;
    }
    width = editor_parse_int(buffer);
    std::snprintf(buffer, sizeof buffer, "%d", default_h);
    limit = editor_entry_limit(buffer, SIZE_CHARS, SIZE_BUFFER);
    on_y = true;
    return EDIT_ENTRY_NEXT;
  };
  // The two spaces after each number cover digits left behind when the text gets shorter. The
  // field not being typed is darker: the default height at first, later the width already entered.
  auto draw = [&](bool) {
    const int32_t len = int32_t(std::strlen(buffer));
    std::snprintf(text, sizeof text, "%s  ", buffer);
    if (!on_y) {
      grid_print(screen, 27, hr, text, GRID_LIGHT_GREEN, GRID_BLACK, GRID_ALIGN_LEFT);
      editor_entry_cursor(27 + len, hr, GRID_LIGHT_GREEN);
      std::snprintf(text, sizeof text, "%d  ", default_h);
      grid_print(screen, 27, hr + 1, text, GRID_GREEN, GRID_BLACK, GRID_ALIGN_LEFT);
    } else {
      grid_print(screen, 27, hr + 1, text, GRID_LIGHT_GREEN, GRID_BLACK, GRID_ALIGN_LEFT);
      editor_entry_cursor(27 + len, hr + 1, GRID_LIGHT_GREEN);
      std::snprintf(text, sizeof text, "%d  ", width);
      grid_print(screen, 27, hr, text, GRID_GREEN, GRID_BLACK, GRID_ALIGN_LEFT);
    }
  };
  return editor_entry_run(buffer, limit, 1, on_enter, draw);
}

}  // namespace

// Nothing in the slot changes until both questions are answered, so cancelling either keeps the
// old page. True means the slot has a fresh page, though not always of the requested size.
bool editor_create_page(T_EDIT_SLOT& slot) {
  if (slot.page && !editor_overwrite_prompt()) return false;
  const int32_t rows = shell().rows, hr = rows / 2;
  // Read before the old page is deleted, so a replacement offers the same dimensions again.
  const int32_t default_w = slot.page ? slot.page->width : 80;
  const int32_t default_h = slot.page ? slot.page->height : rows;
  int32_t width = 0, height = 0;
  if (!ask_size(default_w, default_h, width, height)) return false;

  delete slot.page;
  slot.page = new T_GLYX_TEXTGRID;
  // Sizes out of range are refused before anything is allocated.
  const bool size_ok = editor_page_size_ok(width, height);
  // A refused size skips create altogether. Both failures lead to the standard page, but the cell
  // limit is shown only when the size was the cause.
  if (!size_ok || slot.page->create(width, height, 1) != 0) {
    char limit[64];
    std::snprintf(limit, sizeof limit, "(at most %d cells)", int32_t(GRID_MAX_CELLS));
    editor_message_box(18, hr - 3, 62, hr + 2, GRID_LIGHT_RED, GRID_RED, "Unable to create page!",
                       "Defaulting to standard page dimensions", size_ok ? nullptr : limit);
    // The same grid object is emptied and created again at 80 columns by the screen's rows.
    slot.page->destroy();
    if (slot.page->create(80, rows, 1) != 0) {
      // Packs both sides into one number for the error: 300 by 200 gives 3000200. The sum is made
      // in 64 bits and clamped, since large sides could overflow 32.
      const int64_t detail = int64_t(width) * 10000 + height;
      error_fatal(ERROR_DEFAULT_PAGE, int32_t(std::clamp<int64_t>(detail, INT32_MIN, INT32_MAX)));
    }
  }
  // Reached with either the requested or the standard page, so both start out blank.
  grid_clear(slot.page, 0, GRID_WHITE, GRID_BLACK);
  return true;
}
