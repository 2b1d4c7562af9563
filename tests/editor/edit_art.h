// Page fixtures written as UTF-8 art in code page 437 glyphs; '.' stands
// for character 0.
#pragma once

#include "engine/grid_textgrid.h"
#include "engine/cp437.h"

#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Turns rows of UTF-8 text into page grids and grids back into text, so that a test can state its
// input and result as pictures. art_page sizes a page from its first row, fills it through
// art_codes and hands it to the caller, and art_rows goes the other way for comparison. Character
// 0 travels as '.', so a cell holding a real full stop reads back like an empty one. The art
// carries no colours; tests compare those with same_rgb.
inline ALLEGRO_COLOR rgb(int r, int g, int b) { return al_map_rgba(uint8_t(r), uint8_t(g), uint8_t(b), 255); }
// Exact float comparison, meant for colours mapped from whole byte values; alpha is ignored.
inline bool same_rgb(ALLEGRO_COLOR a, ALLEGRO_COLOR b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

const ALLEGRO_COLOR WHITE = rgb(255, 255, 255);
const ALLEGRO_COLOR BLACK = rgb(0, 0, 0);
const ALLEGRO_COLOR RED = rgb(255, 0, 0);
const ALLEGRO_COLOR BLUE = rgb(0, 0, 171);
const ALLEGRO_COLOR GREEN = rgb(0, 171, 0);
const ALLEGRO_COLOR LIGHT_GREEN = rgb(87, 255, 87);
const ALLEGRO_COLOR GREY = rgb(87, 87, 87);

// A colour as 0xRRGGBB, as harness_rgb reads one back.
inline unsigned hex(int r, int g, int b) { return unsigned(r) << 16 | unsigned(g) << 8 | unsigned(b); }

// Character codes of one art row.
inline std::vector<uint8_t> art_codes(const std::string& row) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i < row.size();) {
    const unsigned char c = static_cast<unsigned char>(row[i]);
    uint32_t cp = c;
    size_t n = 1;
    if (c >= 0xf0) cp = c & 0x07, n = 4;
    else if (c >= 0xe0) cp = c & 0x0f, n = 3;
    else if (c >= 0xc0) cp = c & 0x1f, n = 2;
    // Each continuation byte adds six bits: E2 94 80 starts as 2, becomes 0x94, then 0x2500.
    // Sequences must be complete, as nothing here checks the row's end.
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(row[i + k]) & 0x3f);
    i += n;
    const int code = cp == '.' ? 0 : cp437_from_unicode(cp);
    EXPECT_GE(code, 0) << "no code page 437 glyph for U+" << std::hex << cp;
    // A glyph without a code fails the test but still fills a cell, so later columns keep their
    // places.
    out.push_back(uint8_t(code < 0 ? 0 : code));
  }
  return out;
}

// A one-page grid of the art's size, white on black.
inline std::unique_ptr<T_GLYX_TEXTGRID> art_page(const std::vector<std::string>& rows) {
  auto g = std::make_unique<T_GLYX_TEXTGRID>();
  const int h = int(rows.size());
  // Counts decoded glyphs, not bytes: a row of three box characters is 9 bytes but 3 columns.
  const int w = h ? int(art_codes(rows[0]).size()) : 0;
  EXPECT_EQ(g->create(w, h, 1), 0);
  grid_clear(g.get(), 0, WHITE, BLACK);
  for (int y = 0; y < h; ++y) {
    const std::vector<uint8_t> codes = art_codes(rows[size_t(y)]);
    for (int x = 0; x < int(codes.size()); ++x) grid_set_char(g.get(), x, y, codes[size_t(x)]);
  }
  return g;
}

// The page's characters as art rows.
inline std::vector<std::string> art_rows(const T_GLYX_TEXTGRID& g) {
  std::vector<std::string> rows;
  for (int y = 0; y < g.height; ++y) {
    std::string s;
    for (int x = 0; x < g.width; ++x) {
      const uint8_t code = grid_get_char(&g, x, y);
      const uint32_t cp = code == 0 ? '.' : cp437_to_unicode(code);
      if (cp < 0x80) {
        s += char(cp);
      } else if (cp < 0x800) {
        s += char(0xc0 | (cp >> 6));
        s += char(0x80 | (cp & 0x3f));
      } else {
        s += char(0xe0 | (cp >> 12));
        s += char(0x80 | ((cp >> 6) & 0x3f));
        s += char(0x80 | (cp & 0x3f));
      }
    }
    rows.push_back(s);
  }
  return rows;
}

// n characters of row y from column x0.
inline std::string row_text_of(const T_GLYX_TEXTGRID& g, int y, int x0, int n) {
  std::string s;
  // Raw codes, not art: character 0 becomes a NUL inside the string, not '.'.
  for (int x = x0; x < x0 + n; ++x) s += char(grid_get_char(&g, x, y));
  return s;
}
