/*
 * Holds the single editor state and hands out references to it and to its current slot, page and
 * brush.
 */
#include "editor/edit_state.h"

#include "shell/system.h"

namespace {
T_EDIT_STATE g_edit;
}

T_EDIT_STATE& editor_state() { return g_edit; }

void editor_state_reset(int32_t rows) {
  // The window pages outlive a reset, just as editor_state_release leaves them alone.
  const T_EDIT_PAGES pages = g_edit.pages;
  g_edit = T_EDIT_STATE();
  g_edit.pages = pages;
  g_edit.status_row = rows - 2;
}

void editor_state_release() {
  for (T_EDIT_SLOT& s : g_edit.slots) {
    delete s.page;
    s.page = nullptr;
  }
  delete g_edit.clipboard;
  g_edit.clipboard = nullptr;
  delete g_edit.status;
  g_edit.status = nullptr;
}

T_EDIT_SLOT& editor_current_slot() { return g_edit.slots[g_edit.current_slot]; }

T_GLYX_TEXTGRID* editor_current_page() { return editor_current_slot().page; }

T_EDIT_BRUSH& editor_current_brush() { return g_edit.brushes[g_edit.current_brush]; }

void editor_window_pos(int32_t width, int32_t height, int32_t& x, int32_t& y) {
  // A window wider than the screen gets a negative corner, which grid_blit clips: width 90 on 80
  // columns gives x = -5.
  x = (shell().columns - width) / 2;
  y = (shell().rows - height) / 2;
}
