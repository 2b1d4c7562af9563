/*
 * Turns ASCII rows into text grid pages and runs them through the level builder, so that tests can
 * write a map as strings. Each map cell goes through one character switch that picks glyph,
 * foreground and background, and the map sits one row down on the page. The key colours and the
 * digit are written after the map cells. A level build takes such a map page, a theme page and a
 * set of build inputs, and hands back the report.
 */
#include "kx_test_map.h"

#include <gtest/gtest.h>

#include "engine/grid_draw.h"

ALLEGRO_COLOR kx_test_rgb(int32_t r, int32_t g, int32_t b) { return colour_from_rgb_bytes(r, g, b); }

// k runs from 1 to 3 and is shifted to a table index, so 0 or 4 would read outside the table.
ALLEGRO_COLOR kx_test_key(int32_t k) {
  const int32_t c[3][3] = {{87, 87, 255}, {0, 171, 171}, {87, 255, 255}};
  return kx_test_rgb(c[k - 1][0], c[k - 1][1], c[k - 1][2]);
}

ALLEGRO_COLOR kx_test_theme_colour(int32_t k) {
  const int32_t c[3][3] = {{171, 0, 0}, {0, 171, 0}, {171, 171, 0}};
  return kx_test_rgb(c[k - 1][0], c[k - 1][1], c[k - 1][2]);
}

namespace {

std::unique_ptr<T_GLYX_TEXTGRID> blank_page() {
  auto g = std::make_unique<T_GLYX_TEXTGRID>();
  g->create(80, 50, 1);
  grid_clear(g.get(), ' ', kx_test_rgb(171, 171, 171), kx_test_rgb(0, 0, 0));
  return g;
}

// py is a page row, already one below the map row. Cells start as a white blank on black, and each
// case changes only what differs.
void put(T_GLYX_TEXTGRID* g, int32_t x, int32_t py, char c) {
  const ALLEGRO_COLOR white = kx_test_rgb(255, 255, 255), black = kx_test_rgb(0, 0, 0);
  const ALLEGRO_COLOR pair[3] = {kx_test_rgb(8, 0, 8), kx_test_rgb(0, 8, 8), kx_test_rgb(8, 8, 0)};
  uint8_t ch = ' ';
  ALLEGRO_COLOR fg = white, bg = black;
  switch (c) {
    case '#': ch = 219, fg = kx_test_key(1); break;
    case '3': ch = 219, fg = kx_test_key(3); break;
    case '.': ch = 250; break;
    case ' ': break;
    case 'S': ch = 3; break;
    case 's': ch = 3, fg = kx_test_rgb(171, 171, 171); break;
    case '*': ch = 15; break;
    case '!': ch = 33; break;
    case '1': ch = 1, fg = kx_test_key(2); break;
    case '2': ch = 2, fg = kx_test_key(2); break;
    case 'X': ch = 88, fg = kx_test_key(2); break;
    // The three teleporter letters share one glyph and differ only in background, so two cells
    // with the same letter look alike.
    case 'T': ch = 232, bg = pair[0]; break;
    case 't': ch = 232, bg = pair[1]; break;
    case 'u': ch = 232, bg = pair[2]; break;
    case '^': ch = 24; break;
    case 'v': ch = 25; break;
    case '>': ch = 26; break;
    case '<': ch = 27; break;
    case '=': ch = 205, fg = kx_test_key(1); break;
    case 'b': ch = 205; break;
    case 'g': bg = kx_test_rgb(0, 0, 255); break;
    case 'r': bg = kx_test_rgb(0, 255, 0); break;
    case 'c': bg = kx_test_rgb(255, 0, 0); break;
    // Records a test failure without stopping, and the cell is still drawn as blank floor.
    default: ADD_FAILURE() << "unknown fixture cell '" << c << "'"; break;
  }
  grid_set_cell(g, x, py, ch, fg, bg);
}

void put_keys(T_GLYX_TEXTGRID* g, ALLEGRO_COLOR k1, ALLEGRO_COLOR k2, ALLEGRO_COLOR k3) {
  grid_set_cell(g, 20, 42, 219, k1, kx_test_rgb(0, 0, 0));
  grid_set_cell(g, 20, 43, 219, k2, kx_test_rgb(0, 0, 0));
  grid_set_cell(g, 20, 44, 219, k3, kx_test_rgb(0, 0, 0));
}

}  // namespace

std::unique_ptr<T_GLYX_TEXTGRID> kx_test_map(const std::vector<std::string>& rows, char fill, char digit) {
  auto g = blank_page();
  for (int32_t y = 0; y < KX_MAP_H; ++y)
    for (int32_t x = 0; x < KX_MAP_W; ++x) {
      char c = fill;
      // Rows may be short or missing: an empty string leaves its whole row as fill.
      if (size_t(y) < rows.size() && size_t(x) < rows[size_t(y)].size()) c = rows[size_t(y)][size_t(x)];
      put(g.get(), x, y + 1, c);
    }
  put_keys(g.get(), kx_test_key(1), kx_test_key(2), kx_test_key(3));
  grid_set_char(g.get(), 17, 45, uint8_t(digit));
  return g;
}

std::unique_ptr<T_GLYX_TEXTGRID> kx_test_theme() {
  auto g = blank_page();
  put_keys(g.get(), kx_test_theme_colour(1), kx_test_theme_colour(2), kx_test_theme_colour(3));
  return g;
}

T_KX_LEVEL_BUILD kx_test_build(int32_t level, int32_t layout, int32_t cyborgs, int32_t seed) {
  T_KX_LEVEL_BUILD b;
  b.level = level;
  b.layout = layout;
  b.theme = layout;
  b.cyborgs = cyborgs;
  b.seed = seed;
  T_KX_CYBORG types[KX_CYBORG_TYPES];
  kx_cyborg_types(types);
  for (int32_t t = 0; t < KX_CYBORG_TYPES; ++t) b.cyborg_first_level[t] = types[t].first_level;
  for (int32_t k = 0; k < KX_BEAST_KINDS; ++k) b.beast_glyphs[k] = uint8_t('a' + k);
  // Every tier and colour pair gets its own value: r = 1, c = 2 gives (101, 52, 200).
  for (int32_t r = 0; r < KX_BEAST_TIERS; ++r)
    for (int32_t c = 0; c < KX_BEAST_TIER_COLOURS; ++c) b.beast_colours[r][c] = kx_test_rgb(100 + r, 50 + c, 200);
  return b;
}

T_KX_LEVEL_REPORT kx_test_level(T_KX_LEVEL& level, const std::vector<std::string>& rows, const T_KX_LEVEL_BUILD& what,
                                char fill) {
  T_KX_LEVEL_REPORT report;
  level.build(what, kx_test_map(rows, fill), kx_test_theme(), &report);
  return report;
}
