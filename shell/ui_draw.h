// Small drawing helpers the pop-up windows share.
#pragma once
#include <allegro5/allegro.h>
#include <cstdint>

#include "engine/grid_textgrid.h"

// Prints text in fg over the cells' own backgrounds (align as grid_print:
// x is the first or, right-aligned, the last column).
void ui_put_text(T_GLYX_TEXTGRID* grid, int32_t x, int32_t y, const char* text, ALLEGRO_COLOR fg, int32_t align);

// A copy of src as a new grid of its size (its current page only); null when
// it cannot be created.
T_GLYX_TEXTGRID* ui_copy_grid(const T_GLYX_TEXTGRID* src);
