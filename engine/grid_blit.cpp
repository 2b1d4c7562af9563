/*
 * Copies a rectangle of cells between two grids, clipped to both. Characters and the two colour
 * layers lie in separate arrays with the same cell index, so each can be copied or left alone. The
 * copy uses memcpy, so source and target cells must not overlap.
 */
#include "engine/grid_draw.h"

#include <algorithm>
#include <cstring>

void grid_blit_rect(const T_GLYX_TEXTGRID* src, T_GLYX_TEXTGRID* dst, int32_t sx0, int32_t sy0, int32_t w0, int32_t h0,
                    int32_t dx0, int32_t dy0, bool copy_chars, bool copy_fg, bool copy_bg) {
  if (!src || !dst || !src->created || !dst->created) return;
  // 64-bit so that extreme arguments cannot overflow.
  int64_t sx = sx0, sy = sy0, w = w0, h = h0, dx = dx0, dy = dy0;
  if (sx < 0) {
    w += sx;
    dx -= sx;
    sx = 0;
  }
  if (sy < 0) {
    h += sy;
    dy -= sy;
    sy = 0;
  }
  // Follows the source clipping, which may have raised dx already. For a 100-column page blitted
  // at x = -5 onto 80 columns, w becomes 95, sx 5 and dx 0, and the limit below cuts w to 80.
  if (dx < 0) {
    w += dx;
    sx -= dx;
    dx = 0;
  }
  if (dy < 0) {
    h += dy;
    sy -= dy;
    dy = 0;
  }
  w = std::min({w, int64_t(src->width) - sx, int64_t(dst->width) - dx});
  h = std::min({h, int64_t(src->height) - sy, int64_t(dst->height) - dy});
  if (w <= 0 || h <= 0) return;
  for (int64_t row = 0; row < h; ++row) {
    // Cell index: start of the grid's current page, then whole rows, then the column.
    const size_t s = size_t(int64_t(src->page) * src->page_size + (sy + row) * src->row_stride + sx);
    const size_t d = size_t(int64_t(dst->page) * dst->page_size + (dy + row) * dst->row_stride + dx);
    const size_t n = size_t(w);
    if (copy_chars) std::memcpy(dst->chars + d, src->chars + s, n);
    if (copy_fg) std::memcpy(dst->fg + d, src->fg + s, n * sizeof(ALLEGRO_COLOR));
    if (copy_bg) std::memcpy(dst->bg + d, src->bg + s, n * sizeof(ALLEGRO_COLOR));
  }
}

void grid_blit(const T_GLYX_TEXTGRID* src, T_GLYX_TEXTGRID* dst, int32_t x, int32_t y) {
  if (!src) return;
  grid_blit_rect(src, dst, 0, 0, src->width, src->height, x, y, true, true, true);
}
