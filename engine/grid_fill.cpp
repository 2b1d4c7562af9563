/*
 * Draws framed boxes and flood fills areas on the current page of a text grid. Boxes are clipped
 * first and then written through the cell setters and grid_fill_rect. The flood fill indexes the
 * planes itself, using page-relative cell numbers for its marks and its stack of waiting cells.
 */
#include "engine/grid_draw.h"

#include <new>
#include <vector>

namespace {

// Exact comparison that leaves alpha out, so cells differing only in alpha belong to the same
// area.
bool same_rgb(ALLEGRO_COLOR a, ALLEGRO_COLOR b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

}  // namespace

void grid_draw_box(T_GLYX_TEXTGRID* grid, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t ch, ALLEGRO_COLOR fg,
                   ALLEGRO_COLOR bg, int32_t style, bool fill) {
  // Clipping moves the corners themselves, so a box reaching past the grid gets its border along
  // the grid's edge.
  if (!grid || !grid->created || !grid_clip_rect(grid, x0, y0, x1, y1)) return;
  // With any other style the border is drawn in ch, the character that also fills the inside.
  uint8_t tl = ch, tr = ch, bl = ch, br = ch, vert = ch, horiz = ch;
  if (style == GRID_BOX_SINGLE) {
    tl = 218, tr = 191, bl = 192, br = 217, vert = 179, horiz = 196;
  } else if (style == GRID_BOX_DOUBLE) {
    tl = 201, tr = 187, bl = 200, br = 188, vert = 186, horiz = 205;
  }
  auto edge_row = [&](int32_t y, uint8_t left, uint8_t right) {
    grid_set_cell(grid, x0, y, left, fg, bg);
    // In a box one column wide the right-hand glyph would overwrite the left one.
    if (x1 == x0) return;
    for (int32_t x = x0 + 1; x < x1; ++x) grid_set_cell(grid, x, y, horiz, fg, bg);
    grid_set_cell(grid, x1, y, right, fg, bg);
  };
  edge_row(y0, tl, tr);
  for (int32_t y = y0 + 1; y < y1; ++y) {
    grid_set_cell(grid, x0, y, vert, fg, bg);
    if (x1 != x0) grid_set_cell(grid, x1, y, vert, fg, bg);
  }
  if (y1 > y0) edge_row(y1, bl, br);
  // Without the size tests the inner corners could cross: x 3 to 4 gives 4 to 3, which
  // grid_fill_rect would swap back and paint over the border.
  if (fill && x1 - x0 >= 2 && y1 - y0 >= 2) grid_fill_rect(grid, x0 + 1, y0 + 1, x1 - 1, y1 - 1, ch, fg, bg);
}

void grid_flood_fill(T_GLYX_TEXTGRID* grid, int32_t x, int32_t y, uint8_t ch, ALLEGRO_COLOR fg, ALLEGRO_COLOR bg) {
  if (!grid || !grid->created || x < 0 || y < 0 || x >= grid->width || y >= grid->height) return;
  const int32_t w = grid->width;
  const int32_t n = grid->page_size;
  const int32_t base = grid->page * n;
  // Marks: 0 unvisited, 1 painted and waiting, 2 done. Nothing is painted
  // when the work space cannot be had.
  std::vector<uint8_t> mark;
  std::vector<int32_t> waiting;
  try {
    mark.assign(size_t(n), 0);
    waiting.reserve(size_t(n));  // each cell waits at most once
  } catch (const std::bad_alloc&) {
    return;
  }
  const int32_t seed = y * w + x;
  // The old contents must be saved before paint(seed) overwrites them.
  const uint8_t old_ch = grid->chars[base + seed];
  const ALLEGRO_COLOR old_fg = grid->fg[base + seed];
  const ALLEGRO_COLOR old_bg = grid->bg[base + seed];
  auto paint = [&](int32_t i) {
    grid->chars[base + i] = ch;
    grid->fg[base + i] = fg;
    grid->bg[base + i] = bg;
    mark[size_t(i)] = 1;
    // The reserved capacity covers every cell, so this cannot reallocate or throw halfway through
    // the fill.
    waiting.push_back(i);
  };
  auto visit = [&](int32_t i) {
    // The marks also end the fill when the new contents equal the old ones, as painted cells would
    // then still match.
    if (mark[size_t(i)] != 0) return;
    const int32_t c = base + i;
    if (grid->chars[c] == old_ch && same_rgb(grid->fg[c], old_fg) && same_rgb(grid->bg[c], old_bg)) {
      paint(i);
    } else {
      mark[size_t(i)] = 2;
    }
  };
  paint(seed);
  while (!waiting.empty()) {
    const int32_t i = waiting.back();
    waiting.pop_back();
    mark[size_t(i)] = 2;
    // The column tests stop i - 1 and i + 1 from running into a neighbouring row. Diagonal cells
    // are not visited directly.
    const int32_t cx = i % w, cy = i / w;
    if (cy > 0) visit(i - w);
    if (cy < grid->height - 1) visit(i + w);
    if (cx > 0) visit(i - 1);
    if (cx < w - 1) visit(i + 1);
  }
}
