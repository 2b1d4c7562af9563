/*
 * Prints text over existing cells and copies grids; both helpers accept null input, and a copied
 * grid is the caller's to delete.
 */
#include "shell/ui_draw.h"

#include <cstring>

#include "engine/grid_draw.h"

void ui_put_text(T_GLYX_TEXTGRID* grid, int32_t x, int32_t y, const char* text, ALLEGRO_COLOR fg, int32_t align) {
  if (!grid || !text) return;
  int32_t n = static_cast<int32_t>(strnlen(text, 256));
  // Puts the last character on x: five letters at x = 54 start at column 50.
  if (align == GRID_ALIGN_RIGHT) x -= n - 1;
  else if (align == GRID_ALIGN_CENTRE) x -= n / 2;
  for (int32_t i = 0; i < n; ++i) {
    grid_set_char(grid, x + i, y, static_cast<uint8_t>(text[i]));
    grid_set_fg(grid, x + i, y, fg);
  }
}

T_GLYX_TEXTGRID* ui_copy_grid(const T_GLYX_TEXTGRID* src) {
  if (!src || !src->created) return nullptr;
  T_GLYX_TEXTGRID* g = new T_GLYX_TEXTGRID;
  if (g->create(src->width, src->height, 1) != 0) {
    delete g;
    return nullptr;
  }
  grid_blit_rect(src, g, 0, 0, src->width, src->height, 0, 0, true, true, true);
  return g;
}
