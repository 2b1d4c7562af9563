/*
 * Moves brushes, cursor and view between the live fields of the editor state and the lists that
 * store them.
 */
#include "editor/edit_slots.h"

#include "editor/edit_cursor.h"

void editor_push_brush_list(T_EDIT_STATE& st) {
  if (!st.brush_used) return;
  // A copy, not a reference: the shift overwrites this entry unless it is brush 0. With brush 2
  // current, brushes[2] takes the value of brushes[1] before the copy goes to the front.
  const T_EDIT_BRUSH used = st.brushes[st.current_brush];
  for (int32_t i = EDIT_BRUSH_COUNT - 1; i > 0; --i) st.brushes[i] = st.brushes[i - 1];
  st.brushes[0] = used;
  st.current_brush = 0;
  st.brush_used = 0;
}

void editor_select_slot(T_EDIT_STATE& st, int32_t slot, int32_t rows) {
  T_EDIT_SLOT& old = st.slots[st.current_slot];
  old.cursor_x = st.cursor_x;
  old.cursor_y = st.cursor_y;
  old.view_x = st.view_x;
  old.view_y = st.view_y;
  st.current_slot = slot;
  const T_EDIT_SLOT& s = st.slots[slot];
  if (s.page) {
    st.cursor_x = s.cursor_x;
    st.cursor_y = s.cursor_y;
    st.view_x = s.view_x;
    st.view_y = s.view_y;
    // The text mode may have changed since the slot was left.
    editor_follow_view(st, rows);
    editor_status_rule_up(st, rows);
    editor_status_rule_down(st, rows);
  } else {
    st.status_row = rows - 2;
  }
}
