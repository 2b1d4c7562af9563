/*
 * Moves the cursor or the view by one cell per arrow press and keeps the two consistent. A cursor
 * move stays within the page, then shifts the view just far enough to show the cursor, and
 * vertical moves last decide whether the status bar must change edges. That order matters, because
 * the bar's rule uses the cursor's row within the updated view. All results go into the shared
 * editor state.
 */
#include "editor/edit_cursor.h"

#include <algorithm>

#include "runtime/input.h"

namespace {
constexpr int32_t COLUMNS = 80;
}

// Shifts by the least amount: with view_x 0, a cursor at column 80 gives view_x 1, which puts it
// in the last visible column.
void editor_follow_view(T_EDIT_STATE& st, int32_t rows) {
  st.view_x = std::min(st.view_x, st.cursor_x);
  if (st.cursor_x >= st.view_x + COLUMNS) st.view_x = st.cursor_x - COLUMNS + 1;
  st.view_y = std::min(st.view_y, st.cursor_y);
  if (st.cursor_y >= st.view_y + rows) st.view_y = st.cursor_y - rows + 1;
}

void editor_status_rule_up(T_EDIT_STATE& st, int32_t rows) {
  // With 25 rows, a cursor on visible row 0 or 1 sends the bar from row 0 to row 23.
  if (st.cursor_y - st.view_y < 2 && st.status_row == 0) st.status_row = rows - 2;
}

void editor_status_rule_down(T_EDIT_STATE& st, int32_t rows) {
  // With 25 rows this acts on visible rows 23 and 24, so between the two zones the bar stays where
  // it is.
  if (st.cursor_y - st.view_y > rows - 3 && st.status_row != 0) st.status_row = 0;
}

void editor_cursor_up(T_EDIT_STATE& st, const T_GLYX_TEXTGRID*, int32_t rows) {
  if (st.cursor_y > 0) --st.cursor_y;
  editor_follow_view(st, rows);
  editor_status_rule_up(st, rows);
}

void editor_cursor_down(T_EDIT_STATE& st, const T_GLYX_TEXTGRID* page, int32_t rows) {
  if (st.cursor_y < page->height - 1) ++st.cursor_y;
  editor_follow_view(st, rows);
  editor_status_rule_down(st, rows);
}

void editor_cursor_left(T_EDIT_STATE& st, const T_GLYX_TEXTGRID*, int32_t rows) {
  if (st.cursor_x > 0) --st.cursor_x;
  editor_follow_view(st, rows);
}

void editor_cursor_right(T_EDIT_STATE& st, const T_GLYX_TEXTGRID* page, int32_t rows) {
  if (st.cursor_x < page->width - 1) ++st.cursor_x;
  editor_follow_view(st, rows);
}

void editor_arrow_keys(T_EDIT_STATE& st, const T_GLYX_TEXTGRID* page, int32_t rows) {
  // One press of each arrow is taken before the mode is checked, so both modes use them up alike.
  const bool up = input_button_take_press(EDIT_BUTTON_UP) > 0;
  const bool down = input_button_take_press(EDIT_BUTTON_DOWN) > 0;
  const bool left = input_button_take_press(EDIT_BUTTON_LEFT) > 0;
  const bool right = input_button_take_press(EDIT_BUTTON_RIGHT) > 0;
  if (st.mode == EDIT_MODE_SCROLL) {
    if (up && st.view_y > 0) --st.view_y;
    // Stops once the last page row is visible; a page no taller than the screen doesn't scroll
    // down from 0.
    if (down && st.view_y + rows < page->height) ++st.view_y;
    if (left && st.view_x > 0) --st.view_x;
    if (right && st.view_x + COLUMNS < page->width) ++st.view_x;
    return;
  }
  if (up) editor_cursor_up(st, page, rows);
  if (down) editor_cursor_down(st, page, rows);
  if (left) editor_cursor_left(st, page, rows);
  if (right) editor_cursor_right(st, page, rows);
  if (st.mode == EDIT_MODE_TYPE && (up || down || left || right)) st.type_start_x = st.cursor_x;
}
