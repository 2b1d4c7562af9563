// The frame every pop-up window shares: the screen kept and dimmed behind
// it, the pause counters, the opening sound and the quiet screen mode.
#pragma once
#include <cstdint>

#include "engine/grid_textgrid.h"

struct T_UI_POPUP {
  T_GLYX_TEXTGRID* work = nullptr;    // the screen as it was
  T_GLYX_TEXTGRID* dimmed = nullptr;  // the same, dimmed: the window's background
};

// Keeps and dims the screen grid, raises both pause counters, plays sound 7
// and pushes mode (SCREEN_QUIET for the windows).
void ui_popup_open(T_UI_POPUP* popup, int32_t mode);
// Draws the dimmed screen onto the screen grid (each frame, before the window).
void ui_popup_background(const T_UI_POPUP* popup);
// After the caller popped its mode: the screen grid as it was, the pause
// counters lowered, the grids freed.
void ui_popup_close(T_UI_POPUP* popup);
// Top-left corner of a w x h window centred on the screen grid.
void ui_popup_centre(int32_t w, int32_t h, int32_t* x, int32_t* y);
