#include "editor/edit_typing.h"

#include "editor/edit_cursor.h"
#include "runtime/input.h"

namespace {
// Characters taken in one frame: a slow frame must not drop what was typed
// during it, so a whole row's worth fits.
constexpr int32_t TYPED_PER_FRAME = 80;
}  // namespace

void editor_type_mode_keys(T_EDIT_STATE& st, T_GLYX_TEXTGRID* page, int32_t rows) {
  // A marker byte in front of the typed characters tells a Backspace (the
  // marker is gone) from nothing typed; then the characters and the
  // terminator that text entry writes.
  char typed[TYPED_PER_FRAME + 2] = {1};
  const int32_t len = text_entry_update(typed, TYPED_PER_FRAME + 1, 0);
  const T_EDIT_BRUSH& b = st.brushes[st.current_brush];
  if (len == 0) {
    if (st.cursor_x > st.type_start_x) {
      editor_cursor_left(st, page, rows);
      grid_set_cell(page, st.cursor_x, st.cursor_y, 0, b.fg, b.bg);
      st.brush_used = 1;
    }
  } else if (len >= 2) {
    for (int32_t i = 1; i < len; ++i) {
      grid_set_cell(page, st.cursor_x, st.cursor_y, uint8_t(typed[i]), b.fg, b.bg);
      editor_cursor_right(st, page, rows);
    }
    st.brush_used = 1;
  }
  if (input_button_take_press(EDIT_BUTTON_ENTER) > 0) {
    st.cursor_x = st.type_start_x;
    editor_cursor_down(st, page, rows);
  }
}
