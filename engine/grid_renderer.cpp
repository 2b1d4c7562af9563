#include "engine/grid_renderer.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int32_t VERTS_PER_CELL = 12;
constexpr int32_t SOLID_BLOCK_COL = 219 % 16;
constexpr int32_t SOLID_BLOCK_ROW = 219 / 16;

// Hides a pointer's value from the optimiser. In the per-cell rewrite it
// stops GCC from vectorising across cells 432 bytes apart (gathers and
// scatters four times slower than the plain stores within each cell).
#if defined(__GNUC__)
#define GLYX_OPAQUE(p) __asm__("" : "+r"(p))
#else
#define GLYX_OPAQUE(p) (void)(p)
#endif

// Writes the six corners of one quad: top-left, top-right, bottom-left,
// top-right, bottom-right, bottom-left.
inline void set_quad_xy(ALLEGRO_VERTEX* v, float x0, float y0, float x1, float y1) {
  v[0].x = x0, v[0].y = y0;
  v[1].x = x1, v[1].y = y0;
  v[2].x = x0, v[2].y = y1;
  v[3].x = x1, v[3].y = y0;
  v[4].x = x1, v[4].y = y1;
  v[5].x = x0, v[5].y = y1;
  for (int i = 0; i < 6; ++i) v[i].z = 0.0f;
}

inline void set_quad_uv(ALLEGRO_VERTEX* v, float u0, float v0, float u1, float v1) {
  v[0].u = u0, v[0].v = v0;
  v[1].u = u1, v[1].v = v0;
  v[2].u = u0, v[2].v = v1;
  v[3].u = u1, v[3].v = v0;
  v[4].u = u1, v[4].v = v1;
  v[5].u = u0, v[5].v = v1;
}

void layout(T_GLYX_GRIDRENDERER& r) {
  const float w = r.glyph_w * r.scale;
  const float h = r.glyph_h * r.scale;
  const float bu0 = float(SOLID_BLOCK_COL) * r.glyph_w, bv0 = float(SOLID_BLOCK_ROW) * r.glyph_h;
  ALLEGRO_VERTEX* v = r.vertices;
  for (int32_t row = 0; row < r.rows; ++row) {
    const float y0 = float(row) * h, y1 = float(row + 1) * h;
    for (int32_t col = 0; col < r.cols; ++col, v += VERTS_PER_CELL) {
      const float x0 = float(col) * w, x1 = float(col + 1) * w;
      set_quad_xy(v, x0, y0, x1, y1);
      set_quad_xy(v + 6, x0, y0, x1, y1);
      set_quad_uv(v, bu0, bv0, bu0 + r.glyph_w, bv0 + r.glyph_h);
    }
  }
}

}  // namespace

T_GLYX_GRIDRENDERER::~T_GLYX_GRIDRENDERER() { std::free(vertices); }

int32_t T_GLYX_GRIDRENDERER::create(int32_t ncols, int32_t nrows, int32_t font_mode, ALLEGRO_BITMAP* tex) {
  if (vertices) return 0;
  if (ncols < 1 || nrows < 1) return 1;
  // The byte size must fit in 32 bits; the cell count is checked first so
  // that no product overflows.
  constexpr int64_t max_cells = int64_t(UINT32_MAX) / (VERTS_PER_CELL * int64_t(sizeof(ALLEGRO_VERTEX)));
  const int64_t cells = int64_t(ncols) * int64_t(nrows);  // below 2^62
  if (cells > max_cells) return 1;
  const int64_t count = cells * VERTS_PER_CELL;
  float gw = 0.0f, gh = 0.0f;
  switch (font_mode) {
    case 0: gw = 64.0f, gh = 64.0f; break;
    case 1: gw = 64.0f, gh = 128.0f; break;
    default: return 2;  // checked before allocating, so a later create can still succeed
  }
  ALLEGRO_VERTEX* v = static_cast<ALLEGRO_VERTEX*>(std::calloc(size_t(count), sizeof(ALLEGRO_VERTEX)));
  if (!v) return 1;
  vertices = v;
  cols = ncols;
  rows = nrows;
  vertex_count = int32_t(count);
  glyph_w = gw;
  glyph_h = gh;
  scale = 1.0f;
  texture = tex;
  layout(*this);
  return 0;
}

void T_GLYX_GRIDRENDERER::set_scale(float s) {
  scale = s;
  if (vertices) layout(*this);
}

void T_GLYX_GRIDRENDERER::attach(T_GLYX_TEXTGRID* g) { grid = g; }

namespace {

// Cells both the renderer and the attached grid have; false when none.
bool overlap(const T_GLYX_GRIDRENDERER& r, int32_t& ncols, int32_t& nrows) {
  if (!r.vertices || !r.grid || !r.grid->created) return false;
  ncols = std::min(r.cols, r.grid->width);
  nrows = std::min(r.rows, r.grid->height);
  return ncols > 0 && nrows > 0;
}

}  // namespace

void T_GLYX_GRIDRENDERER::refresh() {
  int32_t draw_cols = 0, draw_rows = 0;
  if (!overlap(*this, draw_cols, draw_rows)) return;
  const int32_t base = grid->page * grid->page_size;
  const uint8_t* chars = grid->chars + base;
  const ALLEGRO_COLOR* fgs = grid->fg + base;
  const ALLEGRO_COLOR* bgs = grid->bg + base;
  const float gw = glyph_w, gh = glyph_h;
  for (int32_t row = 0; row < draw_rows; ++row) {
    const int32_t src = row * grid->row_stride;
    ALLEGRO_VERTEX* v = vertices + int64_t(row) * cols * VERTS_PER_CELL;
    for (int32_t col = 0; col < draw_cols; ++col, v += VERTS_PER_CELL) {
      const ALLEGRO_COLOR bg = bgs[src + col];
      const ALLEGRO_COLOR fg = fgs[src + col];
      const uint8_t ch = chars[src + col];
      const float u0 = float(ch & 15) * gw, v0 = float(ch >> 4) * gh;
      const float u1 = u0 + gw, v1 = v0 + gh;
      v[0].color = bg, v[1].color = bg, v[2].color = bg, v[3].color = bg, v[4].color = bg, v[5].color = bg;
      v[6].color = fg, v[6].u = u0, v[6].v = v0;
      v[7].color = fg, v[7].u = u1, v[7].v = v0;
      v[8].color = fg, v[8].u = u0, v[8].v = v1;
      v[9].color = fg, v[9].u = u1, v[9].v = v0;
      v[10].color = fg, v[10].u = u1, v[10].v = v1;
      v[11].color = fg, v[11].u = u0, v[11].v = v1;
      GLYX_OPAQUE(v);
    }
  }
}

void T_GLYX_GRIDRENDERER::draw(float x, float y) {
  int32_t draw_cols = 0, draw_rows = 0;
  if (!texture || !overlap(*this, draw_cols, draw_rows)) return;
  refresh();
  ALLEGRO_TRANSFORM t;
  al_identity_transform(&t);
  al_translate_transform(&t, x, y);
  al_use_transform(&t);
  if (draw_cols == cols) {
    al_draw_prim(vertices, nullptr, texture, 0, draw_rows * cols * VERTS_PER_CELL, ALLEGRO_PRIM_TRIANGLE_LIST);
    return;
  }
  // A narrower grid: one list per row, each ending at the grid's edge.
  for (int32_t row = 0; row < draw_rows; ++row) {
    const int32_t start = row * cols * VERTS_PER_CELL;
    al_draw_prim(vertices, nullptr, texture, start, start + draw_cols * VERTS_PER_CELL, ALLEGRO_PRIM_TRIANGLE_LIST);
  }
}
