/*
 * Edits a rectangle of cells on a text page, and lifts or places a copy of one. The operations on
 * a rectangle first turn it into inclusive corners clipped to the page, then pass those corners to
 * the grid drawing calls, so a rectangle that misses the page changes nothing. The mirrors
 * exchange opposite columns or rows through a small work grid. Lifting makes a separate grid that
 * placing later blits at another position. No state is kept here between calls; pages and
 * clipboards belong to the callers.
 */
#include "editor/edit_block.h"

#include "engine/grid_draw.h"

#include <cstdlib>
#include <memory>

namespace {

// The rectangle clipped to the page as inclusive corners; false when it misses.
bool clip(const T_GLYX_TEXTGRID* page, const T_EDIT_RECT& r, int32_t& x0, int32_t& y0, int32_t& x1, int32_t& y1) {
  // Sizes below 1 must stop here: a width of 0 would put the inclusive right corner at left - 1,
  // left of the left corner.
  if (!page || !page->created || r.width < 1 || r.height < 1) return false;
  x0 = r.left;
  y0 = r.top;
  x1 = r.left + r.width - 1;
  y1 = r.top + r.height - 1;
  return grid_clip_rect(page, x0, y0, x1, y1);
}

}  // namespace

// The + 1 counts both corner cells: anchor 7 and cursor 3 give left 3 and width 5, columns 3 to 7.
// A block with both corners on one cell is 1 by 1.
T_EDIT_RECT editor_block_rect(int32_t anchor_x, int32_t anchor_y, int32_t cursor_x, int32_t cursor_y) {
  T_EDIT_RECT r;
  r.left = anchor_x < cursor_x ? anchor_x : cursor_x;
  r.top = anchor_y < cursor_y ? anchor_y : cursor_y;
  r.width = std::abs(anchor_x - cursor_x) + 1;
  r.height = std::abs(anchor_y - cursor_y) + 1;
  return r;
}

void editor_block_clear(T_GLYX_TEXTGRID* page, const T_EDIT_RECT& r) {
  editor_block_fill(page, r, 0, GRID_WHITE, GRID_BLACK);
}

void editor_block_fill(T_GLYX_TEXTGRID* page, const T_EDIT_RECT& r, uint8_t ch, ALLEGRO_COLOR fg, ALLEGRO_COLOR bg) {
  int32_t x0, y0, x1, y1;
  if (clip(page, r, x0, y0, x1, y1)) grid_fill_rect(page, x0, y0, x1, y1, ch, fg, bg);
}

void editor_block_replace_chars(T_GLYX_TEXTGRID* page, const T_EDIT_RECT& r, uint8_t ch) {
  int32_t x0, y0, x1, y1;
  if (clip(page, r, x0, y0, x1, y1)) grid_fill_rect_chars(page, x0, y0, x1, y1, ch);
}

void editor_block_paint_colours(T_GLYX_TEXTGRID* page, const T_EDIT_RECT& r, ALLEGRO_COLOR fg, ALLEGRO_COLOR bg) {
  int32_t x0, y0, x1, y1;
  if (clip(page, r, x0, y0, x1, y1)) grid_fill_rect_colours(page, x0, y0, x1, y1, fg, bg);
}

// The mirror axis is the middle of the clipped part, not of r: left -2 and width 6 leave columns 0
// to 3, so 0 changes with 3 and 1 with 2. A miss or a single column returns true, since there is
// nothing to exchange.
bool editor_block_mirror_x(T_GLYX_TEXTGRID* page, const T_EDIT_RECT& r) {
  int32_t x0, y0, x1, y1;
  if (!clip(page, r, x0, y0, x1, y1)) return true;
  const int32_t w = x1 - x0 + 1, h = y1 - y0 + 1;
  if (w < 2) return true;
  T_GLYX_TEXTGRID tmp;
  // Created before the first write to the page, so a failure leaves the block whole. Column 0
  // holds the left cells and column 1 the right ones.
  if (tmp.create(2, h, 1) != 0) return false;
  // Works inwards in pairs: five columns from 10 exchange 10 with 14 and 11 with 13, while 12
  // stays. Both columns are saved before either is overwritten.
  for (int32_t k = 0; k < w / 2; ++k) {
    const int32_t l = x0 + k, rc = x0 + w - 1 - k;
    grid_blit_rect(page, &tmp, l, y0, 1, h, 0, 0, true, true, true);
    grid_blit_rect(page, &tmp, rc, y0, 1, h, 1, 0, true, true, true);
    grid_blit_rect(&tmp, page, 0, 0, 1, h, rc, y0, true, true, true);
    grid_blit_rect(&tmp, page, 1, 0, 1, h, l, y0, true, true, true);
  }
  return true;
}

bool editor_block_mirror_y(T_GLYX_TEXTGRID* page, const T_EDIT_RECT& r) {
  int32_t x0, y0, x1, y1;
  if (!clip(page, r, x0, y0, x1, y1)) return true;
  const int32_t w = x1 - x0 + 1, h = y1 - y0 + 1;
  if (h < 2) return true;
  T_GLYX_TEXTGRID tmp;
  if (tmp.create(w, 2, 1) != 0) return false;
  // The same exchange with rows: four rows from 2 exchange 2 with 5 and 3 with 4. Going past h / 2
  // would exchange the pairs back.
  for (int32_t k = 0; k < h / 2; ++k) {
    const int32_t t = y0 + k, b = y0 + h - 1 - k;
    grid_blit_rect(page, &tmp, x0, t, w, 1, 0, 0, true, true, true);
    grid_blit_rect(page, &tmp, x0, b, w, 1, 0, 1, true, true, true);
    grid_blit_rect(&tmp, page, 0, 0, w, 1, x0, b, true, true, true);
    grid_blit_rect(&tmp, page, 0, 1, w, 1, x0, t, true, true, true);
  }
  return true;
}

T_GLYX_TEXTGRID* editor_block_lift(const T_GLYX_TEXTGRID* page, const T_EDIT_RECT& r) {
  int32_t x0, y0, x1, y1;
  if (!clip(page, r, x0, y0, x1, y1)) return nullptr;
  const int32_t w = x1 - x0 + 1, h = y1 - y0 + 1;
  // The smart pointer frees the grid if create fails; release hands it to the caller only once it
  // is filled. Its size is that of the clipped part, which can be smaller than r.
  std::unique_ptr<T_GLYX_TEXTGRID> clip_grid(new (std::nothrow) T_GLYX_TEXTGRID());
  if (!clip_grid || clip_grid->create(w, h, 1) != 0) return nullptr;
  grid_blit_rect(page, clip_grid.get(), x0, y0, w, h, 0, 0, true, true, true);
  return clip_grid.release();
}

void editor_block_place(const T_GLYX_TEXTGRID* clipboard, T_GLYX_TEXTGRID* page, int32_t x, int32_t y) {
  // Only missing or uncreated grids are stopped here; x and y go on to the blit unchecked.
  if (!clipboard || !clipboard->created || !page || !page->created) return;
  grid_blit(clipboard, page, x, y);
}
