#pragma once
// One glyph cell as coverage (0 clear .. 255 solid), and the 16 x 16 sheet of
// cells in code page 437 order that becomes a font texture.
#include <cstdint>
#include <string>
#include <vector>

struct FONT_CELL {
  int w = 0, h = 0;
  std::vector<uint8_t> a;

  FONT_CELL() = default;
  FONT_CELL(int width, int height) : w(width), h(height), a(static_cast<size_t>(width) * height, 0) {}
  uint8_t at(int x, int y) const { return a[static_cast<size_t>(y) * w + x]; }
  void set(int x, int y, uint8_t v) { a[static_cast<size_t>(y) * w + x] = v; }
  // Fills [x0, x1) x [y0, y1), clipped to the cell.
  void fill(int x0, int y0, int x1, int y1, uint8_t v = 255);
  bool empty() const;
};

// The cell scaled up by whole factors, nearest neighbour.
FONT_CELL cell_scale(const FONT_CELL& c, int fx, int fy);

struct FONT_SHEET {
  int cell_w = 0, cell_h = 0;
  std::vector<FONT_CELL> cells;  // 256, by character code
};

// Writes the sheet as an RGBA PNG: white everywhere, coverage in alpha.
// Needs Allegro with the image add-on started.
bool sheet_save_png(const FONT_SHEET& sheet, const std::string& path, std::string& error);
