// Line mode keys of one frame: draw, erase, switch style, line fill.
#include "editor/edit_lines.h"

#include "editor/edit_state.h"
#include "engine/grid_palette.h"
#include "runtime/input.h"

void editor_line_mode_keys() {
  T_EDIT_STATE& s = editor_state();
  T_GLYX_TEXTGRID* page = editor_current_page();
  const T_EDIT_BRUSH& brush = editor_current_brush();
  if (!page) return;
  // The new cell is drawn first because the rejoin reads its arms. Stepping right from a lone
  // cross (197) puts 196 at the cursor, whose left arm then turns the cross into 196 too.
  if (input_button_held(EDIT_BUTTON_PAINT)) {
    editor_draw_line_char(page, s.cursor_x, s.cursor_y, s.mode, brush.fg, brush.bg);
    editor_rejoin_line_char(page, s.prev_cursor_x, s.prev_cursor_y);
    s.brush_used = 1;
  }
  if (input_button_held(EDIT_BUTTON_ERASE)) {
    grid_set_cell(page, s.cursor_x, s.cursor_y, 0, GRID_WHITE, GRID_BLACK);
    s.brush_used = 1;
  }
  if (input_button_pressed(EDIT_BUTTON_LINE))
    s.mode = s.mode == EDIT_MODE_LINE_SINGLE ? EDIT_MODE_LINE_DOUBLE : EDIT_MODE_LINE_SINGLE;
  // This comes after the style switch, so pressing both keys in one frame fills in the new style.
  if (input_button_pressed(EDIT_BUTTON_FILL)) {
    editor_box_lines(page, s.cursor_x, s.cursor_y, brush.fg, brush.bg, s.mode == EDIT_MODE_LINE_DOUBLE);
    s.brush_used = 1;
  }
}
