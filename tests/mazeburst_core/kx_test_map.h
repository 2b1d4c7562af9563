// Small fixture maps: ASCII rows turned into 80 x 50 level pages, and the
// build inputs the level tests use.
#pragma once
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "games/mazeburst/core/kx_level.h"
#include "games/mazeburst/core/kx_level_build.h"

// Map rows (row y of the list is map row y), cell by cell:
//   '#' wall in key 1, '3' wall in key 3, '.' pellet, ' ' floor,
//   'S' white start, 's' start char in grey, '*' star,
//   '!' lair mark, '1' lair marker, '2' super lair mark, 'X' lair decoration,
//   'T' 't' 'u' teleporters of three pair backgrounds,
//   '^' 'v' '>' '<' one-way arrows, '=' barrier in key 1, 'b' barrier in white,
//   'g' 'r' 'c' floor on goop, radiation and corruption backgrounds.
// Cells not given are `fill`. Keys at (20, 42-44), the digit at (17, 45).
std::unique_ptr<T_GLYX_TEXTGRID> kx_test_map(const std::vector<std::string>& rows, char fill = '#', char digit = '3');
// A theme page whose three colours are t1-t3.
std::unique_ptr<T_GLYX_TEXTGRID> kx_test_theme();
ALLEGRO_COLOR kx_test_key(int32_t k);  // layout keys 1-3
ALLEGRO_COLOR kx_test_theme_colour(int32_t k);
ALLEGRO_COLOR kx_test_rgb(int32_t r, int32_t g, int32_t b);

// Build inputs with the catalogue's cyborg first levels and distinct beast
// glyphs 'a' + kind.
T_KX_LEVEL_BUILD kx_test_build(int32_t level, int32_t layout = 1, int32_t cyborgs = 1, int32_t seed = 7);
// Builds rows into level; returns the report.
T_KX_LEVEL_REPORT kx_test_level(T_KX_LEVEL& level, const std::vector<std::string>& rows, const T_KX_LEVEL_BUILD& what,
                                char fill = '#');

// The route table's number of cell (x, y), wrapped onto the map, and back.
inline int32_t kx_test_cell(int32_t x, int32_t y) { return T_KX_LEVEL::wrap_x(x) * KX_MAP_H + T_KX_LEVEL::wrap_y(y); }
inline int32_t kx_test_cell_x(int32_t c) { return c / KX_MAP_H; }
inline int32_t kx_test_cell_y(int32_t c) { return c % KX_MAP_H; }
// The cell next to c in direction d, and the steps between two cells as the
// crow walks, both on the wrapping map.
inline int32_t kx_test_neighbour(int32_t c, int32_t d) {
  return kx_test_cell(kx_test_cell_x(c) + KX_DX[d], kx_test_cell_y(c) + KX_DY[d]);
}
inline int32_t kx_test_apart(int32_t a, int32_t b) {
  const int32_t dx = std::abs(kx_test_cell_x(a) - kx_test_cell_x(b)),
                dy = std::abs(kx_test_cell_y(a) - kx_test_cell_y(b));
  return std::min(dx, KX_MAP_W - dx) + std::min(dy, KX_MAP_H - dy);
}

// Cells a straight lane of fire ends at.
constexpr uint32_t KX_TEST_LANE_STOP =
    KX_CELL_WALL | KX_CELL_STAR | KX_CELL_BARRIER_CLOSED | KX_CELL_BARRIER_OPEN | KX_CELL_ONE_WAY | KX_CELL_TELEPORTER;

// (x, y) lies inside the lair's block.
inline bool kx_test_in_lair(const T_KX_LAIR& l, int32_t x, int32_t y) {
  return x >= l.left && x <= l.right && y >= l.top && y <= l.bottom;
}
