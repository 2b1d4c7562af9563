#include "editor/edit_modes.h"

#include "editor/edit_cursor.h"
#include "editor/edit_dialogs.h"
#include "editor/edit_tools.h"
#include "editor/edit_windows.h"
#include "engine/grid_draw.h"
#include "engine/page_file.h"
#include "runtime/input.h"
#include "shell/system.h"

void editor_push_brush_list(T_EDIT_STATE& st) {
  if (!st.brush_used) return;
  const T_EDIT_BRUSH used = st.brushes[st.current_brush];
  for (int32_t i = EDIT_BRUSH_COUNT - 1; i > 0; --i) st.brushes[i] = st.brushes[i - 1];
  st.brushes[0] = used;
  st.current_brush = 0;
  st.brush_used = 0;
}

void editor_draw_mode_keys(T_EDIT_STATE& st, T_GLYX_TEXTGRID* page, int32_t rows) {
  const int32_t x = st.cursor_x, y = st.cursor_y;
  const ALLEGRO_COLOR white = editor_rgb(255, 255, 255), black = editor_rgb(0, 0, 0);
  {
    const T_EDIT_BRUSH& b = st.brushes[st.current_brush];
    bool used = false;
    if (input_button_held(EDIT_BUTTON_PAINT)) {
      grid_set_cell(page, x, y, b.ch, b.fg, b.bg);
      used = true;
    }
    if (input_button_held(EDIT_BUTTON_ERASE)) {
      grid_set_cell(page, x, y, 0, white, black);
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
  if (input_button_take_press(EDIT_BUTTON_PREV_BRUSH) > 0)
    st.current_brush = (st.current_brush + EDIT_BRUSH_COUNT - 1) % EDIT_BRUSH_COUNT;
  if (input_button_take_press(EDIT_BUTTON_NEXT_BRUSH) > 0) st.current_brush = (st.current_brush + 1) % EDIT_BRUSH_COUNT;
  if (input_button_held(EDIT_BUTTON_CHARS)) {
    editor_push_brush_list(st);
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
    input_text_mode_on();
    input_flush_keys();
  }
  if (input_button_pressed(EDIT_BUTTON_LINE)) st.mode = EDIT_MODE_LINE_SINGLE;
  if (input_button_pressed(EDIT_BUTTON_BLOCK)) {
    st.mode = EDIT_MODE_BLOCK;
    st.anchor_x = st.cursor_x;
    st.anchor_y = st.cursor_y;
  }
  if (input_button_pressed(EDIT_BUTTON_ANIMATION)) {
    T_EDIT_SLOT& s = st.slots[st.current_slot];
    editor_anim_settings(page, s.animated, s.frame_count, s.frame_width, s.frame_height, s.frame_duration);
  }
  if (input_button_pressed(EDIT_BUTTON_SCROLL)) {
    st.saved_view_x = st.view_x;
    st.saved_view_y = st.view_y;
    st.mode = EDIT_MODE_SCROLL;
  }
  (void)rows;
}

void editor_type_mode_keys(T_EDIT_STATE& st, T_GLYX_TEXTGRID* page, int32_t rows) {
  // A marker byte in front of the typed characters tells a Backspace (the
  // marker is gone) from nothing typed; room for two characters and the
  // terminator that text entry writes.
  char typed[4] = {1, 0, 0, 0};
  const int32_t len = text_entry_update(typed, 3, 0);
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

void editor_scroll_mode_keys(T_EDIT_STATE& st) {
  if (input_button_pressed(EDIT_BUTTON_ENTER) || input_button_pressed(EDIT_BUTTON_SCROLL)) {
    st.view_x = st.saved_view_x;
    st.view_y = st.saved_view_y;
    st.mode = EDIT_MODE_DRAW;
  }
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
    editor_status_rule_up(st, rows);
    editor_status_rule_down(st, rows);
  } else {
    st.status_row = rows - 2;
  }
}

void editor_page_keys(T_EDIT_STATE& st) {
  T_EDIT_SLOT& slot = st.slots[st.current_slot];
  if (input_button_pressed(EDIT_BUTTON_NEW_PAGE) && editor_create_page(slot)) {
    st.cursor_x = st.cursor_y = st.view_x = st.view_y = 0;
  }
  if (input_button_pressed(EDIT_BUTTON_SAVE) && slot.page) {
    editor_save_page(slot.page, slot.file_name, slot.animated, slot.frame_count, slot.frame_width, slot.frame_height,
                     slot.frame_duration);
  }
  if (input_button_pressed(EDIT_BUTTON_LOAD) && editor_load_page(slot)) {
    st.cursor_x = st.cursor_y = st.view_x = st.view_y = 0;
    page_last_anim_header(slot.animated, slot.frame_count, slot.frame_width, slot.frame_height, slot.frame_duration);
  }
  if (input_button_pressed(EDIT_BUTTON_FONT)) {
    editor_font_selector();
    if (st.status_row > 0) st.status_row = shell().rows - 2;
  }
  for (int32_t i = 0; i < EDIT_SLOT_COUNT; ++i) {
    if (input_button_pressed(EDIT_BUTTON_SLOT_1 + i)) editor_select_slot(st, i, shell().rows);
  }
}
