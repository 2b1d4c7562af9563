/*
 * Reads and writes cells on the current page of a text grid, whose characters, foregrounds and
 * backgrounds lie in three parallel planes sharing one index. Single-cell calls test the
 * coordinates first and outside the grid do nothing or return a default. Rectangle calls pass
 * through rect_rows, which orders and clips the corners and turns them into runs of cells, then
 * through fill_plane once per plane. The page is only read here, so it must be chosen before the
 * call.
 */
#include "engine/grid_palette.h"
#include "engine/grid_textgrid.h"

#include <cstring>
#include <utility>

namespace {

// Also false for a null or uncreated grid, so callers may index the planes straight after it.
bool inside(const T_GLYX_TEXTGRID* g, int32_t x, int32_t y) {
  return g && x >= 0 && y >= 0 && x < g->width && y < g->height && g->created;
}

// Pages follow one another, and rows follow one another within a page: on an 80 x 25 grid, page 1,
// x 5, y 2 gives 1 * 2000 + 2 * 80 + 5 = 2165. Nothing is checked here; the callers have tested or
// clipped the coordinates.
int32_t cell_index(const T_GLYX_TEXTGRID* g, int32_t x, int32_t y) {
  return g->page * g->page_size + y * g->row_stride + x;
}

ALLEGRO_COLOR opaque_black() { return GRID_BLACK; }

// Writes colour c to n cells of a plane: up to 32 cells with one 16-byte
// store each, then the written part is copied onto the rest, doubling, so
// long runs get the widest stores the processor's memcpy has.
void fill_colours(ALLEGRO_COLOR* p, size_t n, ALLEGRO_COLOR c) {
  typedef float T_RGBA __attribute__((vector_size(16)));
  // The stores copy raw bytes, so a colour must be exactly four floats with no padding.
  static_assert(sizeof(T_RGBA) == sizeof(ALLEGRO_COLOR));
  const T_RGBA v = {c.r, c.g, c.b, c.a};
  const size_t head = n < 32 ? n : 32;
  for (size_t i = 0; i < head; ++i) std::memcpy(p + i, &v, sizeof v);
  for (size_t done = head; done < n;) {
    // k never exceeds done, so source and target cannot overlap, as memcpy demands. For n = 100
    // the written part grows from 32 to 64, and the last copy adds 36.
    const size_t k = done < n - done ? done : n - done;
    std::memcpy(p + done, p, k * sizeof(ALLEGRO_COLOR));
    done += k;
  }
}

void fill_chars(uint8_t* p, size_t n, uint8_t ch) { std::memset(p, ch, n); }

// The clipped rectangle of one plane: its first row, or a band of whole
// rows, is filled; every further row is a copy of the first.
struct T_RECT_ROWS {
  size_t first = 0, count = 0, rows = 0, stride = 0;
};

bool rect_rows(const T_GLYX_TEXTGRID* g, int32_t x0, int32_t y0, int32_t x1, int32_t y1, T_RECT_ROWS& r) {
  // The null test has to come before grid_clip_rect, which reads g unchecked. The corners are
  // by-value copies, so clipping does not reach the caller's values.
  if (!g || !g->created || !grid_clip_rect(g, x0, y0, x1, y1)) return false;
  r.first = size_t(cell_index(g, x0, y0));
  // Corners are inclusive, hence the + 1: x 3 to 5 is three cells.
  r.count = size_t(x1 - x0 + 1);
  r.rows = size_t(y1 - y0 + 1);
  r.stride = size_t(g->row_stride);
  // On a grid 80 wide, full rows 2 to 4 become one run of 240 cells, and fill_plane then has no
  // rows left to copy.
  if (x0 == 0 && x1 == g->width - 1) {  // whole rows lie one after another
    r.count *= r.rows;
    r.rows = 1;
  }
  return true;
}

// Needs an r from a successful rect_rows, since nothing is checked here. The row copies cannot
// overlap, because count is at most stride when there is more than one row.
template <typename T, typename V>
void fill_plane(T* plane, const T_RECT_ROWS& r, V value, void (*fill)(T*, size_t, V)) {
  T* row = plane + r.first;
  fill(row, r.count, value);
  for (size_t y = 1; y < r.rows; ++y) std::memcpy(row + y * r.stride, row, r.count * sizeof(T));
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

// A result of 0 may also be a stored character 0, so it does not prove that the cell lies outside.
uint8_t grid_get_char(const T_GLYX_TEXTGRID* g, int32_t x, int32_t y) {
  return inside(g, x, y) ? g->chars[cell_index(g, x, y)] : 0;
}

ALLEGRO_COLOR grid_get_fg(const T_GLYX_TEXTGRID* g, int32_t x, int32_t y) {
  return inside(g, x, y) ? g->fg[cell_index(g, x, y)] : opaque_black();
}

ALLEGRO_COLOR grid_get_bg(const T_GLYX_TEXTGRID* g, int32_t x, int32_t y) {
  return inside(g, x, y) ? g->bg[cell_index(g, x, y)] : opaque_black();
}

// Alpha is kept; a channel of 0.25 becomes 0.75.
void grid_invert_cell(T_GLYX_TEXTGRID* g, int32_t x, int32_t y) {
  if (!inside(g, x, y)) return;
  const int32_t i = cell_index(g, x, y);
  for (ALLEGRO_COLOR* c : {&g->fg[i], &g->bg[i]}) {
    c->r = 1.0f - c->r;
    c->g = 1.0f - c->g;
    c->b = 1.0f - c->b;
  }
}

// Swapping comes first, because the miss tests compare only the lower corner with the far edge and
// the upper corner with 0. With width 80, x from 90 to -5 becomes -5 to 90, then 0 to 79. After a
// false result the corners may already be partly changed. g must not be null.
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

void grid_fill_rect(T_GLYX_TEXTGRID* g, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t ch, ALLEGRO_COLOR fg,
                    ALLEGRO_COLOR bg) {
  T_RECT_ROWS r;
  if (!rect_rows(g, x0, y0, x1, y1, r)) return;
  fill_plane(g->chars, r, ch, fill_chars);
  fill_plane(g->fg, r, fg, fill_colours);
  fill_plane(g->bg, r, bg, fill_colours);
}

void grid_fill_rect_chars(T_GLYX_TEXTGRID* g, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t ch) {
  T_RECT_ROWS r;
  if (rect_rows(g, x0, y0, x1, y1, r)) fill_plane(g->chars, r, ch, fill_chars);
}

void grid_fill_rect_colours(T_GLYX_TEXTGRID* g, int32_t x0, int32_t y0, int32_t x1, int32_t y1, ALLEGRO_COLOR fg,
                            ALLEGRO_COLOR bg) {
  T_RECT_ROWS r;
  if (!rect_rows(g, x0, y0, x1, y1, r)) return;
  fill_plane(g->fg, r, fg, fill_colours);
  fill_plane(g->bg, r, bg, fill_colours);
}

void grid_fill_rect_fg(T_GLYX_TEXTGRID* g, int32_t x0, int32_t y0, int32_t x1, int32_t y1, ALLEGRO_COLOR fg) {
  T_RECT_ROWS r;
  if (rect_rows(g, x0, y0, x1, y1, r)) fill_plane(g->fg, r, fg, fill_colours);
}

void grid_fill_rect_bg(T_GLYX_TEXTGRID* g, int32_t x0, int32_t y0, int32_t x1, int32_t y1, ALLEGRO_COLOR bg) {
  T_RECT_ROWS r;
  if (rect_rows(g, x0, y0, x1, y1, r)) fill_plane(g->bg, r, bg, fill_colours);
}

// Only the current page is cleared. A grid that is not created is turned away in rect_rows.
void grid_clear(T_GLYX_TEXTGRID* g, uint8_t ch, ALLEGRO_COLOR fg, ALLEGRO_COLOR bg) {
  if (g) grid_fill_rect(g, 0, 0, g->width - 1, g->height - 1, ch, fg, bg);
}
