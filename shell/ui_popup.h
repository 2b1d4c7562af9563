// The frame every pop-up window shares: the screen is kept in a work grid and
// shown dimmed behind the window, the buttons and events are paused, and on
// closing the screen is put back exactly as it was.
#pragma once
#include <cstdint>

#include "engine/grid_textgrid.h"

struct T_GLYX_POPUP {
  T_GLYX_TEXTGRID* saved = nullptr;   // the screen under the window
  T_GLYX_TEXTGRID* dimmed = nullptr;  // the dimmed screen; null when no copy could be made
};

// Saves and dims the screen grid, pauses buttons and events, plays sound.
void ui_popup_open(T_GLYX_POPUP& popup, int32_t sound);
// Puts the dimmed screen back into the screen grid, for windows drawn anew
// every frame.
void ui_popup_backdrop(const T_GLYX_POPUP& popup);
// Puts the saved screen back into the screen grid (which may have been
// re-created meanwhile), resumes buttons and events and frees the copies.
void ui_popup_close(T_GLYX_POPUP& popup);
// The top-left cell that centres a w x h window on the screen grid.
int32_t ui_popup_left(int32_t width);
int32_t ui_popup_top(int32_t height);
