#include "resources/tools/font_ttf.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const int SUPER = 4;         // canvas texels per cell texel
const float FILL_H = 0.94f;  // LINE: share of the cell's height the line takes
const float FILL_W = 0.84f;  // LINE: share of the cell's width the advance takes at most
const float CAP_H = 0.70f;   // SOLID: share of the cell's height a capital H takes
const float INK_W = 0.85f;   // SOLID: share of the cell's width a capital H's ink takes
const int PROBE = 1000;
const int UNUSED = 0x10FFFD;  // a private-use code point no font draws

struct INK {
  int x0, y0, x1, y1;  // canvas texels, [x0, x1) x [y0, y1); empty when x0 >= x1
};

INK ink_box(const ALLEGRO_LOCKED_REGION* lock, int w, int h) {
  INK box = {w, h, 0, 0};
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(lock->data) + static_cast<ptrdiff_t>(y) * lock->pitch;
    for (int x = 0; x < w; ++x)
      if (row[x * 4 + 3]) {
        box.x0 = std::min(box.x0, x);
        box.x1 = std::max(box.x1, x + 1);
        box.y0 = std::min(box.y0, y);
        box.y1 = std::max(box.y1, y + 1);
      }
  }
  return box;
}

void draw(FONT_TTF& ttf, ALLEGRO_FONT* font, uint32_t cp, FONT_CELL& out) {
  // The cell sits in the middle of the canvas, half a cell in from each side.
  const int w = ttf.cell_w * SUPER, h = ttf.cell_h * SUPER;
  const int ox = w / 2, oy = h / 2, cw = 2 * w, ch = 2 * h;
  ALLEGRO_BITMAP* old = al_get_target_bitmap();
  al_set_target_bitmap(ttf.canvas);
  al_clear_to_color(al_map_rgba(0, 0, 0, 0));
  float advance = static_cast<float>(al_get_glyph_advance(font, static_cast<int>(cp), ALLEGRO_NO_KERNING));
  al_draw_glyph(font, al_map_rgb(255, 255, 255), ox + std::floor((w - advance) / 2), oy + std::floor(ttf.y),
                static_cast<int>(cp));
  al_set_target_bitmap(old);

  ALLEGRO_LOCKED_REGION* lock = al_lock_bitmap(ttf.canvas, ALLEGRO_PIXEL_FORMAT_ABGR_8888_LE, ALLEGRO_LOCK_READONLY);
  // The canvas area that becomes the cell: the cell itself, widened to
  // take in ink that would leave it.
  INK ink = ink_box(lock, cw, ch);
  double sx0 = ox, sx1 = ox + w, sy0 = oy, sy1 = oy + h;
  if (ink.x0 < ink.x1) {
    if (ink.x0 < ox + SUPER || ink.x1 > ox + w - SUPER) {
      sx0 = std::min(sx0, static_cast<double>(ink.x0 - SUPER));
      sx1 = std::max(sx1, static_cast<double>(ink.x1 + SUPER));
    }
    sy0 = std::min(sy0, static_cast<double>(ink.y0));
    sy1 = std::max(sy1, static_cast<double>(ink.y1));
  }
  const double fx = (sx1 - sx0) / w, fy = (sy1 - sy0) / h;

  out = FONT_CELL(ttf.cell_w, ttf.cell_h);
  for (int y = 0; y < ttf.cell_h; ++y)
    for (int x = 0; x < ttf.cell_w; ++x) {
      int sum = 0;
      for (int sy = 0; sy < SUPER; ++sy) {
        int cy = std::clamp(static_cast<int>(sy0 + (y * SUPER + sy + 0.5) * fy), 0, ch - 1);
        const uint8_t* row = static_cast<const uint8_t*>(lock->data) + static_cast<ptrdiff_t>(cy) * lock->pitch;
        for (int sx = 0; sx < SUPER; ++sx) {
          int cx = std::clamp(static_cast<int>(sx0 + (x * SUPER + sx + 0.5) * fx), 0, cw - 1);
          sum += row[cx * 4 + 3];
        }
      }
      out.set(x, y, static_cast<uint8_t>((sum + SUPER * SUPER / 2) / (SUPER * SUPER)));
    }
  al_unlock_bitmap(ttf.canvas);
}

// Ink of one glyph relative to the point the glyph is drawn at; false when
// the font has none.
bool glyph_box(ALLEGRO_FONT* font, int cp, INK& box) {
  int bx = 0, by = 0, bw = 0, bh = 0;
  if (!al_get_glyph_dimensions(font, cp, &bx, &by, &bw, &bh) || bw <= 0 || bh <= 0) return false;
  box = {bx, by, bx + bw, by + bh};
  return true;
}

// The em sizes that fit the first font into the cell.
bool em_size(const std::string& path, int cell_w, int cell_h, TTF_FIT fit, int& em_w, int& em_h, std::string& error) {
  ALLEGRO_FONT* probe = al_load_ttf_font_stretch(path.c_str(), PROBE, PROBE, ALLEGRO_TTF_NO_KERNING);
  if (!probe) {
    error = "cannot load " + path;
    return false;
  }
  float line = static_cast<float>(al_get_font_ascent(probe) + al_get_font_descent(probe));
  float advance = static_cast<float>(al_get_glyph_advance(probe, 'M', ALLEGRO_NO_KERNING));
  INK cap{};
  bool has_cap = glyph_box(probe, 'H', cap);
  al_destroy_font(probe);
  if (line <= 0 || advance <= 0 || !has_cap) {
    error = path + " has no usable metrics";
    return false;
  }
  if (fit == TTF_FIT::SOLID) {
    em_h = static_cast<int>(std::lround(PROBE * CAP_H * cell_h * SUPER / (cap.y1 - cap.y0)));
    em_w = static_cast<int>(std::lround(PROBE * INK_W * cell_w * SUPER / (cap.x1 - cap.x0)));
    return true;
  }
  em_h = static_cast<int>(std::lround(PROBE * FILL_H * cell_h * SUPER / line));
  // Natural width unless that is too wide for the cell or leaves much of
  // it empty.
  float wanted = FILL_W * cell_w * SUPER, natural = advance * em_h / PROBE;
  em_w = em_h;
  if (natural > wanted || natural < 0.8f * wanted) em_w = static_cast<int>(std::lround(PROBE * wanted / advance));
  return true;
}

}  // namespace

bool ttf_open(FONT_TTF& ttf, const std::vector<std::string>& paths, int cell_w, int cell_h, TTF_FIT fit,
              std::string& error) {
  ttf = FONT_TTF{};
  if (paths.empty()) {
    error = "no TrueType font given";
    return false;
  }
  al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
  al_set_new_bitmap_format(ALLEGRO_PIXEL_FORMAT_ANY_32_WITH_ALPHA);
  int em_w = 0, em_h = 0;
  if (!em_size(paths[0], cell_w, cell_h, fit, em_w, em_h, error)) return false;
  for (const std::string& p : paths) {
    ALLEGRO_FONT* f = al_load_ttf_font_stretch(p.c_str(), em_w, em_h, ALLEGRO_TTF_NO_KERNING);
    if (!f) {
      error = "cannot load " + p;
      ttf_close(ttf);
      return false;
    }
    ttf.fonts.push_back(f);
  }
  ttf.cell_w = cell_w;
  ttf.cell_h = cell_h;
  ttf.canvas = al_create_bitmap(2 * cell_w * SUPER, 2 * cell_h * SUPER);
  if (!ttf.canvas) {
    error = "cannot make the canvas";
    ttf_close(ttf);
    return false;
  }
  ALLEGRO_FONT* f = ttf.fonts[0];
  const float h = static_cast<float>(cell_h * SUPER);
  INK cap{}, descender{};
  if (fit == TTF_FIT::SOLID && glyph_box(f, 'H', cap) && glyph_box(f, 'p', descender))
    ttf.y = (h - static_cast<float>(descender.y1 - cap.y0)) / 2 - static_cast<float>(cap.y0);
  else ttf.y = (h - static_cast<float>(al_get_font_ascent(f) + al_get_font_descent(f))) / 2;
  ttf.missing.resize(ttf.fonts.size());
  for (size_t i = 0; i < ttf.fonts.size(); ++i) draw(ttf, ttf.fonts[i], UNUSED, ttf.missing[i]);
  return true;
}
bool ttf_glyph(FONT_TTF& ttf, uint32_t cp, FONT_CELL& out, std::string& error) {
  for (size_t i = 0; i < ttf.fonts.size(); ++i) {
    draw(ttf, ttf.fonts[i], cp, out);
    if (out.a != ttf.missing[i].a) return true;
  }
  char hex[16];
  std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(cp));
  error = std::string("no font has ") + hex;
  return false;
}

void ttf_close(FONT_TTF& ttf) {
  for (ALLEGRO_FONT* f : ttf.fonts) al_destroy_font(f);
  if (ttf.canvas) al_destroy_bitmap(ttf.canvas);
  ttf = FONT_TTF{};
}
