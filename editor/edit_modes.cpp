/*
 * Applies one frame of keys to the shared editor state: brush work at the cursor, mode changes and
 * page handling. Draw mode is the hub; its keys store what the next mode needs (type column, block
 * anchor or saved view) before that mode takes over. Scroll mode puts the saved view back on
 * leaving. The page keys act on the current slot and reset the position when its page is replaced.
 */
#include "editor/edit_modes.h"

#include "editor/edit_slots.h"

#include "editor/edit_cursor.h"
#include "editor/edit_dialogs.h"
#include "editor/edit_block.h"
#include "editor/edit_select.h"
#include "editor/edit_windows.h"
#include "engine/grid_draw.h"
#include "runtime/input.h"
#include "shell/system.h"

void editor_draw_mode_keys(T_EDIT_STATE& st, T_GLYX_TEXTGRID* page) {
  const int32_t x = st.cursor_x, y = st.cursor_y;
  {
    const T_EDIT_BRUSH& b = st.brushes[st.current_brush];
    bool used = false;
    // The held keys are applied in order, so later ones win: paint with erase leaves a blank cell,
    // and erase with paint colours leaves a blank in the brush's colours.
    if (input_button_held(EDIT_BUTTON_PAINT)) {
      grid_set_cell(page, x, y, b.ch, b.fg, b.bg);
      used = true;
    }
    if (input_button_held(EDIT_BUTTON_ERASE)) {
      grid_set_cell(page, x, y, 0, GRID_WHITE, GRID_BLACK);
      used = true;
    }
    if (input_button_held(EDIT_BUTTON_PAINT_COLOURS)) {
      grid_set_colours(page, x, y, b.fg, b.bg);
      used = true;
    }
    if (input_button_held(EDIT_BUTTON_PAINT_FG)) {
      grid_set_fg(page, x, y, b.fg);
      used = true;
    }
    if (input_button_held(EDIT_BUTTON_PAINT_BG)) {
      grid_set_bg(page, x, y, b.bg);
      used = true;
    }
    if (used) st.brush_used = 1;
  }
  // Runs after the painting above, so it picks up what this frame wrote. It does not set
  // brush_used.
  if (input_button_held(EDIT_BUTTON_PICK)) {
    T_EDIT_BRUSH& b = st.brushes[st.current_brush];
    b.ch = grid_get_char(page, x, y);
    b.fg = grid_get_fg(page, x, y);
    b.bg = grid_get_bg(page, x, y);
  }
  if (input_button_pressed(EDIT_BUTTON_FILL)) {
    const T_EDIT_BRUSH& b = st.brushes[st.current_brush];
    grid_flood_fill(page, x, y, b.ch, b.fg, b.bg);
    st.brush_used = 1;
  }
  // Adding the count less one steps back without going negative: from brush 0 it lands on the last
  // one, where a plain -1 would stay negative under %.
  if (input_button_take_press(EDIT_BUTTON_PREV_BRUSH) > 0)
    st.current_brush = (st.current_brush + EDIT_BRUSH_COUNT - 1) % EDIT_BRUSH_COUNT;
  if (input_button_take_press(EDIT_BUTTON_NEXT_BRUSH) > 0) st.current_brush = (st.current_brush + 1) % EDIT_BRUSH_COUNT;
  if (input_button_held(EDIT_BUTTON_CHARS)) {
    editor_push_brush_list(st);
    // The brush is looked up after the list call, which gets the whole state, and is passed by
    // reference so the selector edits it in place.
    T_EDIT_BRUSH& b = st.brushes[st.current_brush];
    editor_char_selector(b.ch, b.fg, b.bg);
  }
  if (input_button_held(EDIT_BUTTON_COLOURS)) {
    editor_push_brush_list(st);
    T_EDIT_BRUSH& b = st.brushes[st.current_brush];
    editor_colour_selector(b.ch, b.fg, b.bg);
  }
  if (input_button_pressed(EDIT_BUTTON_TYPE)) {
    st.mode = EDIT_MODE_TYPE;
    st.type_start_x = st.cursor_x;
    // Text mode goes on before the flush, so that keys queued up to this point are not left over
    // as typed text.
    input_text_mode_on();
    input_flush_keys();
  }
  if (input_button_pressed(EDIT_BUTTON_LINE)) st.mode = EDIT_MODE_LINE_SINGLE;
  if (input_button_pressed(EDIT_BUTTON_BLOCK)) {
    st.mode = EDIT_MODE_BLOCK;
    // The block starts as the single cell under the cursor.
    st.anchor_x = st.cursor_x;
    st.anchor_y = st.cursor_y;
  }
  if (input_button_pressed(EDIT_BUTTON_ANIMATION)) {
    T_EDIT_SLOT& s = st.slots[st.current_slot];
    // The settings belong to the current slot, so page must be that slot's page.
    editor_anim_settings(page, s.anim);
  }
  if (input_button_pressed(EDIT_BUTTON_SCROLL)) {
    st.saved_view_x = st.view_x;
    st.saved_view_y = st.view_y;
    st.mode = EDIT_MODE_SCROLL;
  }
}

void editor_scroll_mode_keys(T_EDIT_STATE& st) {
  // The scroll key both opens and closes this mode, so the caller should run one mode handler per
  // frame.
  if (input_button_pressed(EDIT_BUTTON_ENTER) || input_button_pressed(EDIT_BUTTON_SCROLL)) {
    st.view_x = st.saved_view_x;
    st.view_y = st.saved_view_y;
    st.mode = EDIT_MODE_DRAW;
  }
}

void editor_page_keys(T_EDIT_STATE& st) {
  T_EDIT_SLOT& slot = st.slots[st.current_slot];
  // The dialog opens on a press alone, and a cancelled one leaves the cursor and view as they
  // were. After a replacement they return to 0, as the old position may lie outside the new page.
  if (input_button_pressed(EDIT_BUTTON_NEW_PAGE) && editor_create_page(slot)) {
    editor_block_page_replaced(st.current_slot);
    st.cursor_x = st.cursor_y = st.view_x = st.view_y = 0;
  }
  if (input_button_pressed(EDIT_BUTTON_SAVE) && slot.page) {
    editor_save_page(slot.page, slot.file_name, slot.anim);
  }
  if (input_button_pressed(EDIT_BUTTON_LOAD) && editor_load_page(slot)) {
    editor_block_page_replaced(st.current_slot);
    st.cursor_x = st.cursor_y = st.view_x = st.view_y = 0;
  }
  if (input_button_pressed(EDIT_BUTTON_FONT)) {
    editor_font_selector();
    // Row 0 is kept; a status row further down moves to the new bottom, for example 48 with 50
    // rows.
    if (st.status_row > 0) st.status_row = shell().rows - 2;
    // Fewer rows may leave the cursor below the screen: the view follows it.
    if (slot.page) {
      editor_follow_view(st, shell().rows);
      editor_status_rule_down(st, shell().rows);
    }
  }
  // Slot keys come last because slot was bound on entry. The button codes must be consecutive from
  // EDIT_BUTTON_SLOT_1.
  for (int32_t i = 0; i < EDIT_SLOT_COUNT; ++i) {
    if (input_button_pressed(EDIT_BUTTON_SLOT_1 + i)) editor_select_slot(st, i, shell().rows);
  }
}
