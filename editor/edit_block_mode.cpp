// Block and paste mode: the keys of one frame, the actions of the block menu
// and the placement of the clipboard.
#include "editor/edit_block.h"

#include "editor/edit_state.h"
#include "runtime/input.h"
#include "runtime/input_wait.h"

void editor_block_apply(int32_t action) {
  T_EDIT_STATE& s = editor_state();
  T_GLYX_TEXTGRID* page = editor_current_page();
  const T_EDIT_BRUSH& brush = editor_current_brush();
  const T_EDIT_RECT r = editor_block_rect(s.anchor_x, s.anchor_y, s.cursor_x, s.cursor_y);
  s.mode = EDIT_MODE_DRAW;
  switch (action) {
    case EDIT_BUTTON_BLOCK_MOVE:
    case EDIT_BUTTON_BLOCK_COPY: {
      T_GLYX_TEXTGRID* clip = editor_block_lift(page, r);
      if (!clip) return;  // nothing changes
      delete s.clipboard;
      s.clipboard = clip;
      s.move_flag = action == EDIT_BUTTON_BLOCK_MOVE;
      s.move_source_replaced = 0;
      s.paste_slot = s.current_slot;
      s.anchor_x = r.left;
      s.anchor_y = r.top;
      s.mode = EDIT_MODE_PASTE;
      return;
    }
    case EDIT_BUTTON_BLOCK_CLEAR: editor_block_clear(page, r); return;
    case EDIT_BUTTON_BLOCK_FILL: editor_block_fill(page, r, brush.ch, brush.fg, brush.bg); return;
    case EDIT_BUTTON_BLOCK_CHARS: editor_block_replace_chars(page, r, brush.ch); return;
    case EDIT_BUTTON_BLOCK_COLOURS: editor_block_paint_colours(page, r, brush.fg, brush.bg); return;
    case EDIT_BUTTON_BLOCK_MIRROR_X: editor_block_mirror_x(page, r); return;
    case EDIT_BUTTON_BLOCK_MIRROR_Y: editor_block_mirror_y(page, r); return;
    default: return;  // Escape in the menu
  }
}

void editor_paste_place() {
  T_EDIT_STATE& s = editor_state();
  if (!s.clipboard) return;
  if (s.move_flag) {
    // The source slot is looked up now: its page may have been replaced or
    // the slot emptied since the block was lifted.
    T_GLYX_TEXTGRID* source = s.slots[s.paste_slot].page;
    if (source && !s.move_source_replaced)
      editor_block_clear(source, T_EDIT_RECT{s.anchor_x, s.anchor_y, s.clipboard->width, s.clipboard->height});
  }
  editor_block_place(s.clipboard, editor_current_page(), s.cursor_x, s.cursor_y);
  if (s.move_flag) {
    s.mode = EDIT_MODE_DRAW;
    // Space or Enter still held would paint or pick in draw mode next frame.
    input_wait_released();
  }
}

void editor_block_page_replaced(int32_t slot) {
  T_EDIT_STATE& s = editor_state();
  if (s.clipboard && slot == s.paste_slot) s.move_source_replaced = 1;
}

void editor_block_mode_keys() {
  T_EDIT_STATE& s = editor_state();
  if (input_button_pressed(EDIT_BUTTON_BLOCK)) {
    s.mode = EDIT_MODE_DRAW;
    return;
  }
  if (input_button_pressed(EDIT_BUTTON_PAINT) || input_button_pressed(EDIT_BUTTON_ENTER))
    editor_block_apply(editor_block_action_menu());
}

void editor_paste_mode_keys() {
  T_EDIT_STATE& s = editor_state();
  if (input_button_pressed(EDIT_BUTTON_BLOCK)) {
    s.mode = EDIT_MODE_DRAW;
    return;
  }
  if (input_button_pressed(EDIT_BUTTON_PAINT) || input_button_pressed(EDIT_BUTTON_ENTER)) editor_paste_place();
}
