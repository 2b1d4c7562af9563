#pragma once
// Glyph cells drawn from TrueType fonts through Allegro's TTF add-on, at four
// times the cell's size and averaged down, each glyph centred in its cell.
#include "resources/tools/font_cell.h"

#include <string>
#include <vector>

struct ALLEGRO_FONT;
struct ALLEGRO_BITMAP;

struct FONT_TTF {
    std::vector<ALLEGRO_FONT *> fonts; // the first that has a glyph draws it
    std::vector<FONT_CELL> missing;     // what each font draws for a glyph it lacks
    ALLEGRO_BITMAP *canvas = nullptr;
    int cell_w = 0, cell_h = 0;
    float y = 0; // top of the line on the canvas
};

// Sizes the first font so that its line fills the cell's height and its
// advance most of the cell's width (stretched where the cell is wider than
// the font); fallbacks get the same size.
bool ttf_open(FONT_TTF &ttf, const std::vector<std::string> &paths, int cell_w, int cell_h, std::string &error);

// Fails when no font has the code point (each font's drawing of a code
// point it lacks is taken as its sign of a missing glyph).
bool ttf_glyph(FONT_TTF &ttf, uint32_t cp, FONT_CELL &out, std::string &error);

void ttf_close(FONT_TTF &ttf);
