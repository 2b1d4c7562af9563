// Colours and cell checks shared by the engine tests.
#pragma once

#include "engine/grid_textgrid.h"

#include <string>

inline ALLEGRO_COLOR rgb(int r, int g, int b) { return al_map_rgb(uint8_t(r), uint8_t(g), uint8_t(b)); }

// A colour read back from a bitmap, as 8-bit channels.
struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

inline Rgb to_rgb(ALLEGRO_COLOR c) {
  unsigned char r, g, b;
  al_unmap_rgb(c, &r, &g, &b);
  return {r, g, b};
}

inline bool same_rgb(ALLEGRO_COLOR a, ALLEGRO_COLOR b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

const ALLEGRO_COLOR WHITE = rgb(255, 255, 255);
const ALLEGRO_COLOR BLACK = rgb(0, 0, 0);
const ALLEGRO_COLOR RED = rgb(255, 0, 0);
const ALLEGRO_COLOR BLUE = rgb(0, 0, 171);

// Characters of row y from column x0, n cells, as a string.
inline std::string row_text(const T_GLYX_TEXTGRID& g, int y, int x0 = 0, int n = -1) {
  if (n < 0) n = g.width - x0;
  std::string s;
  for (int x = x0; x < x0 + n; ++x) s += char(grid_get_char(&g, x, y));
  return s;
}
