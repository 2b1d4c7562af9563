// The shell's highlighted item: dark red behind a foreground that blinks
// white and red every 0.25 s of the clock.
#pragma once
#include <cstdint>

#include "engine/grid_textgrid.h"

constexpr float UI_HIGHLIGHT_PERIOD = 0.25f;

ALLEGRO_COLOR ui_highlight_fg();
ALLEGRO_COLOR ui_highlight_bg();
// Columns x0..x1 of row y take the highlight colours (characters kept).
void ui_highlight_cells(T_GLYX_TEXTGRID* grid, int32_t x0, int32_t x1, int32_t y);
