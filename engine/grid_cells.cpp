#include "engine/grid_textgrid.h"

#include <utility>

namespace {

bool inside(const T_GLYX_TEXTGRID* g, int32_t x, int32_t y) {
  return g && x >= 0 && y >= 0 && x < g->width && y < g->height && g->created;
}

int32_t cell_index(const T_GLYX_TEXTGRID* g, int32_t x, int32_t y) {
  return g->page * g->page_size + y * g->row_stride + x;
}

ALLEGRO_COLOR opaque_black() { return ALLEGRO_COLOR{0.0f, 0.0f, 0.0f, 1.0f}; }

// Calls op(index) for every cell of the clipped rectangle, row by row.
template <typename Op>
void for_rect(T_GLYX_TEXTGRID* g, int32_t x0, int32_t y0, int32_t x1, int32_t y1, Op op) {
  if (!g || !g->created || !grid_clip_rect(g, x0, y0, x1, y1)) return;
  for (int32_t y = y0; y <= y1; ++y) {
    const int32_t row = cell_index(g, 0, y);
    for (int32_t x = x0; x <= x1; ++x) op(row + x);
  }
}

}  // namespace

void grid_set_cell(T_GLYX_TEXTGRID* g, int32_t x, int32_t y, uint8_t ch, ALLEGRO_COLOR fg, ALLEGRO_COLOR bg) {
  if (!inside(g, x, y)) return;
  const int32_t i = cell_index(g, x, y);
  g->chars[i] = ch;
  g->fg[i] = fg;
  g->bg[i] = bg;
}

void grid_set_char(T_GLYX_TEXTGRID* g, int32_t x, int32_t y, uint8_t ch) {
  if (inside(g, x, y)) g->chars[cell_index(g, x, y)] = ch;
}

void grid_set_colours(T_GLYX_TEXTGRID* g, int32_t x, int32_t y, ALLEGRO_COLOR fg, ALLEGRO_COLOR bg) {
  if (!inside(g, x, y)) return;
  const int32_t i = cell_index(g, x, y);
  g->fg[i] = fg;
  g->bg[i] = bg;
}

void grid_set_fg(T_GLYX_TEXTGRID* g, int32_t x, int32_t y, ALLEGRO_COLOR fg) {
  if (inside(g, x, y)) g->fg[cell_index(g, x, y)] = fg;
}

void grid_set_bg(T_GLYX_TEXTGRID* g, int32_t x, int32_t y, ALLEGRO_COLOR bg) {
  if (inside(g, x, y)) g->bg[cell_index(g, x, y)] = bg;
}

uint8_t grid_get_char(const T_GLYX_TEXTGRID* g, int32_t x, int32_t y) {
  return inside(g, x, y) ? g->chars[cell_index(g, x, y)] : 0;
}

ALLEGRO_COLOR grid_get_fg(const T_GLYX_TEXTGRID* g, int32_t x, int32_t y) {
  return inside(g, x, y) ? g->fg[cell_index(g, x, y)] : opaque_black();
}

ALLEGRO_COLOR grid_get_bg(const T_GLYX_TEXTGRID* g, int32_t x, int32_t y) {
  return inside(g, x, y) ? g->bg[cell_index(g, x, y)] : opaque_black();
}

void grid_invert_cell(T_GLYX_TEXTGRID* g, int32_t x, int32_t y) {
  if (!inside(g, x, y)) return;
  const int32_t i = cell_index(g, x, y);
  for (ALLEGRO_COLOR* c : {&g->fg[i], &g->bg[i]}) {
    c->r = 1.0f - c->r;
    c->g = 1.0f - c->g;
    c->b = 1.0f - c->b;
  }
}

bool grid_clip_rect(const T_GLYX_TEXTGRID* g, int32_t& x0, int32_t& y0, int32_t& x1, int32_t& y1) {
  if (x1 < x0) std::swap(x0, x1);
  if (y1 < y0) std::swap(y0, y1);
  if (x0 < 0) x0 = 0;
  if (x0 >= g->width || x1 < 0) return false;
  if (x1 >= g->width) x1 = g->width - 1;
  if (y0 < 0) y0 = 0;
  if (y0 >= g->height || y1 < 0) return false;
  if (y1 >= g->height) y1 = g->height - 1;
  return true;
}

void grid_fill_rect(T_GLYX_TEXTGRID* g, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t ch,
                    ALLEGRO_COLOR fg, ALLEGRO_COLOR bg) {
  for_rect(g, x0, y0, x1, y1, [&](int32_t i) {
    g->chars[i] = ch;
    g->fg[i] = fg;
    g->bg[i] = bg;
  });
}

void grid_fill_rect_chars(T_GLYX_TEXTGRID* g, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t ch) {
  for_rect(g, x0, y0, x1, y1, [&](int32_t i) { g->chars[i] = ch; });
}

void grid_fill_rect_colours(T_GLYX_TEXTGRID* g, int32_t x0, int32_t y0, int32_t x1, int32_t y1, ALLEGRO_COLOR fg,
                            ALLEGRO_COLOR bg) {
  for_rect(g, x0, y0, x1, y1, [&](int32_t i) {
    g->fg[i] = fg;
    g->bg[i] = bg;
  });
}

void grid_fill_rect_fg(T_GLYX_TEXTGRID* g, int32_t x0, int32_t y0, int32_t x1, int32_t y1, ALLEGRO_COLOR fg) {
  for_rect(g, x0, y0, x1, y1, [&](int32_t i) { g->fg[i] = fg; });
}

void grid_fill_rect_bg(T_GLYX_TEXTGRID* g, int32_t x0, int32_t y0, int32_t x1, int32_t y1, ALLEGRO_COLOR bg) {
  for_rect(g, x0, y0, x1, y1, [&](int32_t i) { g->bg[i] = bg; });
}

void grid_clear(T_GLYX_TEXTGRID* g, uint8_t ch, ALLEGRO_COLOR fg, ALLEGRO_COLOR bg) {
  if (g) grid_fill_rect(g, 0, 0, g->width - 1, g->height - 1, ch, fg, bg);
}
