/*
 * Prints text into one grid row, or wraps it over several. grid_print_wrapped gathers one line at
 * a time in a local buffer and passes it to grid_print, which does the aligning and clipping. Rows
 * outside the grid print nothing but still count. A carriage return ends a line, and a NUL ends
 * the text.
 */
#include "engine/grid_draw.h"

#include <cstring>

namespace {

constexpr int32_t PRINT_MAX = 256;
constexpr int32_t WRAP_MAX_WIDTH = 80;
constexpr int32_t WRAP_MAX_READ = 4096;

}  // namespace

void grid_print(T_GLYX_TEXTGRID* grid, int32_t x, int32_t y, const char* text, ALLEGRO_COLOR fg, ALLEGRO_COLOR bg,
                int32_t align) {
  if (!grid || !grid->created || !text || y < 0 || y >= grid->height) return;
  const int32_t n = int32_t(strnlen(text, PRINT_MAX));
  if (n == 0) return;
  // 64 bits, so that an x near the int32_t limits cannot overflow.
  int64_t col = x;
  if (align == GRID_ALIGN_RIGHT) {
    // x is the column of the last character: three characters at x 10 start at 8.
    col = int64_t(x) + 1 - n;
  } else if (align == GRID_ALIGN_CENTRE) {
    col = int64_t(x) - n / 2;
  }
  int32_t skip = 0;
  if (col < 0) {
    if (-col >= n) return;
    // With col -2 and five characters, the first two are skipped and the third lands in column 0.
    skip = int32_t(-col);
    col = 0;
  }
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(text);
  for (int32_t i = skip; i < n && col < grid->width; ++i, ++col) {
    grid_set_cell(grid, int32_t(col), y, bytes[i], fg, bg);
  }
}

void grid_print_wrapped(T_GLYX_TEXTGRID* grid, int32_t x, int32_t y, int32_t width, const char* text, ALLEGRO_COLOR fg,
                        ALLEGRO_COLOR bg, int32_t align) {
  if (!text || width < 1 || width > WRAP_MAX_WIDTH) return;
  char line[PRINT_MAX + 1];
  int32_t row = y;
  int32_t pos = 0;  // first source byte of the line being gathered
  while (pos < WRAP_MAX_READ) {
    int32_t len = 0;
    // -1 means no candidate yet, and 0 means the only one is a leading space.
    int32_t cut_len = -1;    // line length at the last break candidate
    int32_t cut_resume = 0;  // source position after that candidate
    int32_t i = pos;
    bool done = false;  // the text ends after this line
    bool emit = false;
    for (;; ++i) {
      if (i >= WRAP_MAX_READ) return;  // an unfinished line is not printed
      const char c = text[i];
      if (c == '\0') {
        emit = true;
        done = true;
        break;
      }
      if (c == '\r') {
        emit = true;
        pos = i + 1;
        break;
      }
      if (c == ' ') {
        cut_len = len;
        cut_resume = i + 1;
      }
      line[len++] = c;
      // A hyphen stays on its line, so the cut comes after it, while a space is cut off: at width
      // 8, "well-known" gives "well-" and "known".
      if (c == '-') {
        cut_len = len;
        cut_resume = i + 1;
      }
      if (len < width) continue;
      // The line is full: look at what follows.
      if (i + 1 >= WRAP_MAX_READ) return;
      const char next = text[i + 1];
      emit = true;
      if (next == '\0') {
        done = true;
      } else if (next == ' ' || next == '\r') {
        // The separator is swallowed, so the next line does not begin with a space or add an empty
        // row.
        pos = i + 2;
      } else if (cut_len > 0) {
        // At width 8, "hello world" fills up as "hello wo"; the line is cut to "hello" and
        // gathering resumes at "world".
        len = cut_len;
        pos = cut_resume;
      } else if (cut_len == 0) {
        emit = false;  // a leading space: drop it, no empty row
        pos = cut_resume;
      } else {
        // No place to break, so the word is split at the full width.
        pos = i + 1;
      }
      break;
    }
    if (emit) {
      line[len] = '\0';
      grid_print(grid, x, row, line, fg, bg, align);
      ++row;
    }
    if (done) return;
  }
}
