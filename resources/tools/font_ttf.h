#pragma once
// Glyph cells drawn from TrueType fonts through Allegro's TTF add-on, at four
// times the cell's size and averaged down, each glyph centred in its cell.
#include "resources/tools/font_cell.h"

#include <string>
#include <vector>

struct ALLEGRO_FONT;
struct ALLEGRO_BITMAP;

// How the first font is sized into the cell.
enum class TTF_FIT {
  // The line (ascent and descent) fills the cell's height and the advance
  // most of its width, stretched where the cell is wider than the font:
  // for the tall cells of the 25-row mode.
  LINE,
  // A capital H is 70 % of the cell high and its ink 85 % of the cell wide,
  // capital tops and descenders centred: text as solid as the classic look
  // in the square cells of the 50-row mode.
  SOLID,
};

struct FONT_TTF {
  std::vector<ALLEGRO_FONT*> fonts;  // the first that has a glyph draws it
  std::vector<FONT_CELL> missing;    // what each font draws for a glyph it lacks
  ALLEGRO_BITMAP* canvas = nullptr;  // the cell and a margin of half a cell around it
  int cell_w = 0, cell_h = 0;
  float y = 0;  // top of the line, from the top of the cell
};

// Sizes the first font by fit; fallbacks get the same size.
bool ttf_open(FONT_TTF& ttf, const std::vector<std::string>& paths, int cell_w, int cell_h, TTF_FIT fit,
              std::string& error);

// Fails when no font has the code point (each font's drawing of a code
// point it lacks is taken as its sign of a missing glyph). A glyph whose ink
// would leave the cell is squeezed into it (with a texel to spare at the
// sides, so neighbours never touch) instead of being cut.
bool ttf_glyph(FONT_TTF& ttf, uint32_t cp, FONT_CELL& out, std::string& error);

void ttf_close(FONT_TTF& ttf);
