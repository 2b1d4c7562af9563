/*
 * Recolours a selected rectangle on a grid with a blinking foreground over fixed red.
 */
#include "games/mazeburst/kx_select.h"

#include "engine/grid_palette.h"
#include "shell/screen.h"

void kx_select_cells(T_GLYX_TEXTGRID* grid, int32_t x0, int32_t y0, int32_t x1, int32_t y1, ALLEGRO_COLOR bright) {
  grid_fill_rect_colours(grid, x0, y0, x1, y1, ui_blink_colour(0.25f, bright, GRID_RED), GRID_RED);
}
