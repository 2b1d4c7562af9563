// Small drawing helpers the pop-up windows share.
#pragma once
#include <allegro5/allegro.h>
#include <cstdint>

#include "engine/grid_textgrid.h"

// The highlight of a chosen item: background (171, 0, 0), foreground white
// while white is set (the first half of every 0.25 s), else (171, 0, 0).
constexpr float UI_HIGHLIGHT_PERIOD = 0.25f;
void ui_highlight_span(T_GLYX_TEXTGRID* grid, int32_t x0, int32_t x1, int32_t y, bool white);

// Every cell's foreground := fg, background := black; characters kept.
void ui_dim_grid(T_GLYX_TEXTGRID* grid, ALLEGRO_COLOR fg);

// Prints text in fg over the cells' own backgrounds (align as grid_print:
// x is the first or, right-aligned, the last column).
void ui_put_text(T_GLYX_TEXTGRID* grid, int32_t x, int32_t y, const char* text, ALLEGRO_COLOR fg, int32_t align);

// A copy of src as a new grid of its size (its current page only); null when
// it cannot be created.
T_GLYX_TEXTGRID* ui_copy_grid(const T_GLYX_TEXTGRID* src);
