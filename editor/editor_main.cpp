// The page editor's entry and frame loop.
#include "editor/editor.h"

#include "editor/edit_cursor.h"
#include "editor/edit_keymap.h"
#include "editor/edit_modes.h"
#include "editor/edit_resources.h"
#include "editor/edit_state.h"
#include "editor/edit_typing.h"
#include "editor/edit_block.h"
#include "editor/edit_lines.h"
#include "editor/edit_view.h"
#include "editor/edit_windows.h"
#include "engine/grid_draw.h"
#include "runtime/input.h"
#include "runtime/input_pad.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_wait.h"

namespace {

// Runs the key handler of the current mode. An unknown mode value is set back to draw mode, so the
// next frame finds a handler again.
void mode_keys(T_EDIT_STATE& st, T_GLYX_TEXTGRID* page, int32_t rows) {
  switch (st.mode) {
    case EDIT_MODE_DRAW: editor_draw_mode_keys(st, page); break;
    case EDIT_MODE_TYPE: editor_type_mode_keys(st, page, rows); break;
    case EDIT_MODE_LINE_SINGLE:
    case EDIT_MODE_LINE_DOUBLE: editor_line_mode_keys(); break;
    case EDIT_MODE_BLOCK: editor_block_mode_keys(); break;
    case EDIT_MODE_PASTE: editor_paste_mode_keys(); break;
    case EDIT_MODE_SCROLL: editor_scroll_mode_keys(st); break;
    default: st.mode = EDIT_MODE_DRAW; break;
  }
}

void help_screen(const T_EDIT_STATE& st) {
  const T_GLYX_TEXTGRID* help = st.pages.helpscreen;
  if (help) {
    int32_t x, y;
    editor_window_pos(help->width, help->height, x, y);
    grid_blit(help, shell().screen, x, y);
  }
  ui_wait_either_button_plain(EDIT_BUTTON_ENTER, EDIT_BUTTON_ESCAPE);
}

// One frame of the loop.
void editor_frame() {
  T_EDIT_STATE& st = editor_state();
  screen_begin_frame();
  // An empty slot gets neither arrow keys nor mode keys, so their handlers can count on a page.
  if (T_GLYX_TEXTGRID* page = editor_current_page()) {
    st.prev_cursor_x = st.cursor_x;
    st.prev_cursor_y = st.cursor_y;
    editor_arrow_keys(st, page, shell().rows);
    mode_keys(st, page, shell().rows);
  }
  // Outside the page test, so that an empty slot is handled too.
  if (st.mode == EDIT_MODE_DRAW || st.mode == EDIT_MODE_PASTE) editor_page_keys(st);
  // Escape backs out one level: any other mode returns to draw mode, and only draw mode leads to
  // the quit prompt.
  if (input_button_pressed(EDIT_BUTTON_ESCAPE)) {
    if (st.mode == EDIT_MODE_SCROLL) {
      st.view_x = st.saved_view_x;
      st.view_y = st.saved_view_y;
      st.mode = EDIT_MODE_DRAW;
    } else if (st.mode != EDIT_MODE_DRAW) {
      st.mode = EDIT_MODE_DRAW;
    } else {
      st.quit = editor_quit_prompt();
    }
  }
  if (input_button_pressed(EDIT_BUTTON_HELP)) help_screen(st);
  // Checked once per frame instead of wherever the mode changes, so every way out of typing ends
  // text entry. A type_start_x of 0 or more marks that typing was on; -1 keeps this from running
  // again.
  if (st.mode != EDIT_MODE_TYPE && st.type_start_x >= 0) {
    input_text_mode_off();
    st.type_start_x = -1;
  }
  // The same scheme frees the clipboard. It must survive the step between block and paste mode, so
  // both are excluded.
  if (st.mode != EDIT_MODE_BLOCK && st.mode != EDIT_MODE_PASTE && st.clipboard) {
    delete st.clipboard;
    st.clipboard = nullptr;
  }
  screen_run_ticks(nullptr);

  T_GLYX_TEXTGRID* screen = shell().screen;
  // The page is looked up again because the keys handled above may have changed the current slot
  // or its page.
  editor_draw_page_view(screen, editor_current_page(), st.view_x, st.view_y);
  if (st.mode != EDIT_MODE_SCROLL) {
    if (st.status) {
      editor_draw_status_bar(st.status, st.pages.statusbar, st);
      grid_blit(st.status, screen, 0, st.status_row);
    }
    editor_draw_cursor(screen, st, ui_blink_on(0.25f));
  }
  screen_end_frame();
}

}  // namespace

void editor_run() {
  T_EDIT_STATE& st = editor_state();
  // Release comes before reset, which overwrites the owned pointers without freeing them.
  editor_state_release();
  // This also clears the quit flag left by an earlier run, which would otherwise end the loop
  // before its first frame.
  editor_state_reset(shell().rows);
  input_pad_activity_clear();
  editor_load_resources();
  editor_install_key_map();
  editor_title_screen();

  st.status = new T_GLYX_TEXTGRID;
  // A nonzero result means the grid could not be made; the editor then runs without a status bar,
  // as editor_frame tests the pointer.
  if (st.status->create(80, 2, 1) != 0) {
    delete st.status;
    st.status = nullptr;
  }
  grid_clear(shell().screen, 0, GRID_WHITE, GRID_BLACK);
  editor_draw_page_view(shell().screen, nullptr, 0, 0);
  screen_push_mode(SCREEN_QUIET);
  while (!st.quit) editor_frame();
  screen_pop_mode();

  editor_state_release();
  editor_free_resources();
  screen_set_text_mode(0, shell().config->active_mode().font_style);
  shell().program_state = PROGRAM_STATE_RETURN;
}
