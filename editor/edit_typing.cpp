#include "editor/edit_typing.h"

#include <cstring>

#include "editor/edit_cursor.h"
#include "runtime/input.h"

namespace {
// Characters taken in one frame: a slow frame must not drop what was typed
// during it, so a whole row's worth fits, and as many Backspaces.
constexpr int32_t TYPED_PER_FRAME = 80;
constexpr char ERASE_MARK = 1;  // text entry takes no control character
}  // namespace

void editor_type_mode_keys(T_EDIT_STATE& st, T_GLYX_TEXTGRID* page, int32_t rows) {
  // The buffer starts with a row of marker bytes: each Backspace beyond the
  // characters typed in this frame takes one, so the markers gone are the
  // cells to erase, and what follows the markers left is typed after that.
  char typed[2 * TYPED_PER_FRAME + 1];
  std::memset(typed, ERASE_MARK, TYPED_PER_FRAME);
  typed[TYPED_PER_FRAME] = 0;
  const int32_t len = text_entry_update(typed, 2 * TYPED_PER_FRAME, 0);
  int32_t marks = 0;
  while (marks < len && typed[marks] == ERASE_MARK) ++marks;
  const T_EDIT_BRUSH& b = st.brushes[st.current_brush];
  for (int32_t n = TYPED_PER_FRAME - marks; n > 0 && st.cursor_x > st.type_start_x; --n) {
    editor_cursor_left(st, page, rows);
    grid_set_cell(page, st.cursor_x, st.cursor_y, 0, b.fg, b.bg);
    st.brush_used = 1;
  }
  for (int32_t i = marks; i < len; ++i) {
    grid_set_cell(page, st.cursor_x, st.cursor_y, uint8_t(typed[i]), b.fg, b.bg);
    editor_cursor_right(st, page, rows);
    st.brush_used = 1;
  }
  if (input_button_take_press(EDIT_BUTTON_ENTER) > 0) {
    st.cursor_x = st.type_start_x;
    editor_cursor_down(st, page, rows);
  }
}
