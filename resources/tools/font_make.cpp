// font_make: builds a font texture, a 16 x 16 sheet of glyph cells 64 texels
// wide in code page 437 order, white with coverage in alpha.
//
//   font_make low OUT.png CELL_H GLYPHS.txt FONT.psf[.gz]...
//     the classic look: 8-pixel-wide console glyphs CELL_H / 8 rows high,
//     scaled up 8 times; GLYPHS.txt draws the ones the fonts lack.
//   font_make hi OUT.png CELL_H FONT.ttf [FALLBACK.ttf...]
//     full detail from TrueType fonts; in square cells the letters are
//     drawn wider and taller than the font's own proportions.
// Both draw the shades, box-drawing characters and blocks (176-223) from
// rectangles; 0, 32 and 255 stay empty.
#include "engine/cp437.h"
#include "resources/tools/font_boxes.h"
#include "resources/tools/font_cell.h"
#include "resources/tools/font_psf.h"
#include "resources/tools/font_ttf.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace {

const int CELL_W = 64;
// Low glyphs are 8 pixels wide, so this factor times 8 must equal CELL_W.
const int LOW_SCALE = 8;

bool is_blank(int code) { return code == 0 || code == 32 || code == 255; }

// "glyph CODE" followed by rows of '#' and '.'.
bool read_drawn_glyphs(const std::string& path, int w, int h, std::map<int, FONT_CELL>& out, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  std::string line;
  int line_no = 0, code = -1, row = 0;
  FONT_CELL cell;
  // Returns false so that a parse error can be set and returned in one statement.
  auto fail = [&](const std::string& what) {
    error = path + ":" + std::to_string(line_no) + ": " + what;
    return false;
  };
  while (std::getline(in, line)) {
    ++line_no;
    // code doubles as the parser's state: below 0 it is between glyphs, where '#' starts a
    // comment. Inside a glyph the same character is ink.
    if (code < 0) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream words(line);
      std::string word;
      if (!(words >> word >> code) || word != "glyph" || code < 0 || code > 255) return fail("expected \"glyph CODE\"");
      cell = FONT_CELL(w, h);
      row = 0;
      continue;
    }
    // Blank lines and comments are errors here too, since each of the h lines after a heading must
    // be a row.
    if (static_cast<int>(line.size()) != w || line.find_first_not_of("#.") != std::string::npos)
      return fail("a glyph row is " + std::to_string(w) + " of '#' and '.'");
    for (int x = 0; x < w; ++x) cell.set(x, row, line[x] == '#' ? 255 : 0);
    // The cell is stored only once its last row is read; a later glyph with the same code replaces
    // it.
    if (++row == h) {
      out[code] = cell;
      code = -1;
    }
  }
  if (code >= 0) return fail("glyph " + std::to_string(code) + " ends early");
  return true;
}

BOX_GEOMETRY low_geometry(int h) {
  // The classic console look: vertical strokes two pixels wide, horizontal
  // ones a pixel high.
  int m = h / 2 - 1;
  // With h = 16, m is 7: a single line fills row 7, while a double one fills rows 6 and 8 and
  // leaves row 7 open between them.
  return {8, h, {3, 5}, {2, 4}, {5, 7}, {m, m + 1}, {m - 1, m}, {m + 1, m + 2}, 1};
}

BOX_GEOMETRY hi_geometry(int h) {
  int m = h / 2;
  // Strokes are 6 texels thick and centred: 29 to 35 lies around 32. Dots of 4 give 16 across the
  // cell, a whole number of the shades' 4-dot patterns, so neighbouring cells join without a seam.
  return {CELL_W, h, {29, 35}, {21, 27}, {37, 43}, {m - 3, m + 3}, {m - 11, m - 5}, {m + 5, m + 11}, 4};
}

bool make_low(int cell_h, const std::string& drawn, const std::vector<std::string>& fonts, FONT_SHEET& sheet,
              std::string& error) {
  int h = cell_h / LOW_SCALE;
  std::map<int, FONT_CELL> own;
  if (!read_drawn_glyphs(drawn, 8, h, own, error)) return false;
  std::vector<PSF_FONT> psf(fonts.size());
  for (size_t i = 0; i < fonts.size(); ++i) {
    if (!psf_load(fonts[i], psf[i], error)) return false;
    // Checked for each font before anything is drawn, because the copy loop below reads 8 x h
    // pixels from whichever font has the glyph.
    if (psf[i].width != 8 || psf[i].height != h) {
      error = fonts[i] + " is not 8 x " + std::to_string(h);
      return false;
    }
  }
  BOX_GEOMETRY g = low_geometry(h);
  for (int code = 0; code < 256; ++code) {
    FONT_CELL c(8, h);
    // Nothing is drawn, but the clear cell is still pushed below, as a cell's index in the sheet
    // is its character code.
    if (is_blank(code)) {
    } else if (box_is_drawn(code)) {
      c = box_draw(code, g);
    } else if (own.count(code)) {
      // Drawn glyphs win over the fonts, but not over blanks or box characters, which are tested
      // first.
      c = own[code];
    } else {
      uint32_t cp = cp437_to_unicode(static_cast<uint8_t>(code));
      size_t f = 0;
      int glyph = -1;
      // Fonts are tried in the order given. f is advanced once more after a hit, so the font that
      // matched is f - 1: a glyph found in the first font leaves f at 1.
      for (; f < psf.size() && glyph < 0; ++f) glyph = psf_find(psf[f], cp);
      if (glyph < 0) {
        error = "no font has a glyph for " + std::to_string(code);
        return false;
      }
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < 8; ++x) c.set(x, y, psf_pixel(psf[f - 1], glyph, x, y) ? 255 : 0);
    }
    sheet.cells.push_back(cell_scale(c, LOW_SCALE, LOW_SCALE));
  }
  return true;
}

bool make_hi(int cell_h, const std::vector<std::string>& fonts, FONT_SHEET& sheet, std::string& error) {
  FONT_TTF ttf;
  // A 64-high cell is square and gets SOLID, a 128-high one gets LINE. A failed open has already
  // released its fonts, so returning without ttf_close is right.
  if (!ttf_open(ttf, fonts, CELL_W, cell_h, cell_h == CELL_W ? TTF_FIT::SOLID : TTF_FIT::LINE, error)) return false;
  BOX_GEOMETRY g = hi_geometry(cell_h);
  bool ok = true;
  // A missing glyph ends the loop through ok instead of a return, so that ttf_close below still
  // runs.
  for (int code = 0; code < 256 && ok; ++code) {
    FONT_CELL c(CELL_W, cell_h);
    if (box_is_drawn(code)) c = box_draw(code, g);
    else if (!is_blank(code)) ok = ttf_glyph(ttf, cp437_to_unicode(static_cast<uint8_t>(code)), c, error);
    sheet.cells.push_back(c);
  }
  ttf_close(ttf);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  // low needs one argument more than hi, because GLYPHS.txt comes before its first font.
  if (argc < 5 || (mode != "low" && mode != "hi") || (mode == "low" && argc < 6)) {
    std::fprintf(stderr,
                 "usage: font_make low OUT.png CELL_H GLYPHS.txt FONT.psf...\n"
                 "       font_make hi OUT.png CELL_H FONT.ttf [FALLBACK.ttf...]\n");
    return 2;
  }
  std::string out = argv[2];
  // Text that is not a number becomes 0 and is refused by the same check.
  int cell_h = std::atoi(argv[3]);
  if (cell_h != 64 && cell_h != 128) {
    std::fprintf(stderr, "font_make: CELL_H is 64 or 128\n");
    return 2;
  }
  if (!al_init() || !al_init_image_addon() || !al_init_font_addon() || !al_init_ttf_addon()) {
    std::fprintf(stderr, "font_make: cannot start Allegro\n");
    return 1;
  }
  FONT_SHEET sheet;
  sheet.cell_w = CELL_W;
  sheet.cell_h = cell_h;
  std::string error;
  bool ok = mode == "low" ? make_low(cell_h, argv[4], std::vector<std::string>(argv + 5, argv + argc), sheet, error)
                          : make_hi(cell_h, std::vector<std::string>(argv + 4, argv + argc), sheet, error);
  // ok is tested before the index, since a failed build may have left fewer than 256 cells. A
  // glyph that a font maps but draws without ink is caught here, before the picture is written.
  for (int code = 0; ok && code < 256; ++code)
    if (sheet.cells[code].empty() != is_blank(code)) {
      error = "glyph " + std::to_string(code) + (is_blank(code) ? " is not empty" : " came out empty");
      ok = false;
    }
  if (ok) ok = sheet_save_png(sheet, out, error);
  if (!ok) {
    std::fprintf(stderr, "font_make: %s\n", error.c_str());
    // Runs for build failures as well as failed writes, so a picture left by an earlier run is
    // removed too and cannot pass for the new one.
    std::remove(out.c_str());
    return 1;
  }
  return 0;
}
