/*
 * Holds the pixel work behind the glyph sheet: filling and scaling single cells, then packing 256
 * of them into one picture that Allegro saves. fill clips its rectangle before calling set,
 * whereas set and at index the vector unchecked, so other callers must stay inside the cell.
 * Saving copies the cells unscaled, so they should already have the sheet's cell size.
 */
#include "resources/tools/font_cell.h"

#include <allegro5/allegro.h>

#include <algorithm>

void FONT_CELL::fill(int x0, int y0, int x1, int y1, uint8_t v) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, w);
  y1 = std::min(y1, h);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) set(x, y, v);
}

bool FONT_CELL::empty() const {
  return std::all_of(a.begin(), a.end(), [](uint8_t v) { return v == 0; });
}

FONT_CELL cell_scale(const FONT_CELL& c, int fx, int fy) {
  FONT_CELL out(c.w * fx, c.h * fy);
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) out.set(x, y, c.at(x / fx, y / fy));
  return out;
}

bool sheet_save_png(const FONT_SHEET& sheet, const std::string& path, std::string& error) {
  if (sheet.cells.size() != 256) {
    error = "a sheet needs 256 cells";
    return false;
  }
  int w = sheet.cell_w * 16, h = sheet.cell_h * 16;
  // A memory bitmap needs no display. These settings also apply to bitmaps made later on this
  // thread.
  al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
  al_set_new_bitmap_format(ALLEGRO_PIXEL_FORMAT_ABGR_8888_LE);
  ALLEGRO_BITMAP* bmp = al_create_bitmap(w, h);
  if (!bmp) {
    error = "cannot make the picture";
    return false;
  }
  ALLEGRO_LOCKED_REGION* lock = al_lock_bitmap(bmp, ALLEGRO_PIXEL_FORMAT_ABGR_8888_LE, ALLEGRO_LOCK_WRITEONLY);
  for (int code = 0; code < 256; ++code) {
    const FONT_CELL& c = sheet.cells[code];
    // Code 65 goes to column 1, row 4.
    int ox = (code % 16) * sheet.cell_w, oy = (code / 16) * sheet.cell_h;
    for (int y = 0; y < sheet.cell_h; ++y) {
      // The signed offset matters because Allegro's pitch may be negative.
      uint8_t* row = static_cast<uint8_t*>(lock->data) + static_cast<ptrdiff_t>(oy + y) * lock->pitch;
      for (int x = 0; x < sheet.cell_w; ++x) {
        uint8_t* p = row + (ox + x) * 4;
        p[0] = p[1] = p[2] = 255;
        // Texels outside a smaller cell stay transparent.
        p[3] = x < c.w && y < c.h ? c.at(x, y) : 0;
      }
    }
  }
  al_unlock_bitmap(bmp);
  bool ok = al_save_bitmap(path.c_str(), bmp);
  al_destroy_bitmap(bmp);
  if (!ok) error = "cannot write " + path;
  return ok;
}
