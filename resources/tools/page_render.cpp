// page_render PAGE.gxt|PAGE.gxp OUT.png: draws a page source or a compiled
// page as a picture, to look at art without starting the system (glyphs from
// a system TrueType font).
#include "engine/cp437.h"
#include "resources/tools/pagesrc_grid.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_primitives.h>
#include <allegro5/allegro_ttf.h>

#include <cstdio>

namespace {

// Both sides are even, so half blocks split on whole pixels, and the picture measures page.width *
// 10 by page.height * 18.
const int CELL_W = 10, CELL_H = 18;
const char* const FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

// i is a row-major cell number and plane[i] a palette position, which must be valid because
// nothing checks it here. The palette's alpha is left out, so cells are painted opaque.
ALLEGRO_COLOR colour(const PAGESRC_PAGE& p, const std::vector<int>& plane, size_t i) {
  const PAGESRC_COLOUR& c = p.palette[plane[i]];
  return al_map_rgba_f(c.r, c.g, c.b, 1.0f);
}

// Block elements drawn as rectangles so that they tile without seams.
bool draw_block(uint8_t c, float x, float y, ALLEGRO_COLOR fg) {
  float w = CELL_W, h = CELL_H;
  switch (c) {
    case 219: al_draw_filled_rectangle(x, y, x + w, y + h, fg); return true;
    case 220: al_draw_filled_rectangle(x, y + h / 2, x + w, y + h, fg); return true;
    case 223: al_draw_filled_rectangle(x, y, x + w, y + h / 2, fg); return true;
    case 221: al_draw_filled_rectangle(x, y, x + w / 2, y + h, fg); return true;
    case 222: al_draw_filled_rectangle(x + w / 2, y, x + w, y + h, fg); return true;
    case 176:
    case 177:
    case 178: {
      // Shades are dithered pixel by pixel. 176 takes every fourth pixel and shifts odd rows by 2,
      // covering a quarter; 177 takes every second with a shift of 1, a checkerboard covering
      // half; 178 walks all pixels and omits those where (px + py) % 4 is 0, covering three
      // quarters.
      int step = c == 176 ? 4 : c == 177 ? 2 : 1;
      for (int py = 0; py < CELL_H; ++py)
        for (int px = (py % 2) * (step > 1 ? step / 2 : 0); px < CELL_W; px += step)
          if (step > 1 || (px + py) % 4 != 0) al_draw_filled_rectangle(x + px, y + py, x + px + 1, y + py + 1, fg);
      return true;
    }
    default: return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: page_render PAGE.gxt|PAGE.gxp OUT.png\n");
    return 2;
  }
  PAGESRC_PAGE page;
  std::string error, note;
  std::string in = argv[1];
  // The suffix alone picks the reader, and its case matters: "a.GXP" is read as source text.
  bool gxp = in.size() > 4 && in.compare(in.size() - 4, 4, ".gxp") == 0;
  if (!(gxp ? pagesrc_decompile(in, page, error, &note) : pagesrc_load_file(in, page, error))) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if (!note.empty()) std::fprintf(stderr, "%s\n", note.c_str());
  if (!al_init() || !al_init_image_addon() || !al_init_primitives_addon() || !al_init_font_addon() ||
      !al_init_ttf_addon()) {
    std::fprintf(stderr, "page_render: cannot start Allegro\n");
    return 1;
  }
  // Memory bitmaps need no display. The flag affects bitmaps created later, so it has to be set
  // before the picture is made.
  al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
  // A negative size asks Allegro for total glyph height in pixels, here 16 of the cell's 18.
  ALLEGRO_FONT* font = al_load_ttf_font(FONT, -CELL_H + 2, 0);
  ALLEGRO_BITMAP* bmp = al_create_bitmap(page.width * CELL_W, page.height * CELL_H);
  if (!font || !bmp) {
    std::fprintf(stderr, "page_render: cannot load %s or make the picture\n", FONT);
    return 1;
  }
  al_set_target_bitmap(bmp);
  for (int y = 0; y < page.height; ++y)
    for (int x = 0; x < page.width; ++x) {
      size_t i = static_cast<size_t>(y) * page.width + x;
      float px = static_cast<float>(x * CELL_W), py = static_cast<float>(y * CELL_H);
      ALLEGRO_COLOR fg = colour(page, page.fg, i);
      al_draw_filled_rectangle(px, py, px + CELL_W, py + CELL_H, colour(page, page.bg, i));
      uint8_t c = page.chars[i];
      // These codes show background only. draw_block returns true once it has painted the cell, so
      // the font gets just the rest.
      if (c == 0 || c == 32 || c == 255 || draw_block(c, px, py, fg)) continue;
      // al_utf8_encode adds no terminator; the zero fill supplies it.
      char text[8] = {0};
      al_utf8_encode(text, static_cast<int32_t>(cp437_to_unicode(c)));
      al_draw_text(font, fg, px + CELL_W / 2.0f, py, ALLEGRO_ALIGN_CENTRE, text);
    }
  if (page.anim) {
    ALLEGRO_COLOR grid = al_map_rgba(90, 90, 255, 255);
    for (int n = 0; n < page.frame_count; ++n) {
      int fx, fy;
      if (!pagesrc_frame_origin(page, n, fx, fy)) continue;
      // Frame outlines go over the finished cells. The half-pixel inset centres the one-pixel line
      // on the frame's own edge pixels, so neighbouring frames don't share a line.
      al_draw_rectangle(fx * CELL_W + 0.5f, fy * CELL_H + 0.5f, (fx + page.frame_width) * CELL_W - 0.5f,
                        (fy + page.frame_height) * CELL_H - 0.5f, grid, 1.0f);
    }
  }
  bool ok = al_save_bitmap(argv[2], bmp);
  al_destroy_bitmap(bmp);
  al_destroy_font(font);
  if (!ok) {
    std::fprintf(stderr, "page_render: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
