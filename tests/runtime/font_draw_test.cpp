// The four built font textures, loaded through the texture table and drawn
// as whole screen grids into the video buffer, read back at points away from
// glyph edges (linear filtering bleeds there).
#include <allegro5/allegro.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_primitives.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/grid_renderer.h"
#include "engine/test_colours.h"
#include "runtime/display.h"
#include "test_display.h"
#include "runtime/texture.h"

namespace {

ALLEGRO_COLOR to_colour(Rgb c) { return rgb(c.r, c.g, c.b); }

// Colours unique to each cell, so a cell drawn in the wrong place shows; the
// two always differ in red.
Rgb fg_of(int x, int y) { return {3 * x, 5 * y, 40}; }
Rgb bg_of(int x, int y) { return {255 - 3 * x, 40, 5 * y}; }

const uint8_t LETTERS[] = {'A', 'H', 'M', 'g', '@'};

// A screen pixel of a glyph cell (cell-relative) whose filtered sample
// reads only texels at one alpha (255 inked, 0 empty), with a texel of slack
// around the filter's footprint; the one nearest the cell centre.
struct Spot {
  int x = -1, y = -1;
};

Spot uniform_spot(ALLEGRO_BITMAP* tex, int code, int glyph_h, float scale, int alpha) {
  const int u0 = (code % 16) * 64, v0 = (code / 16) * glyph_h;
  const int w = int(64 * scale), h = int(glyph_h * scale);
  // The first texel of the footprint around a pixel centre, less the slack.
  auto first = [&](int p) { return int((p + 0.5f) / scale - 0.5f) - 1; };
  auto uniform = [&](int px, int py) {
    const int tx = first(px), ty = first(py);
    if (tx < 0 || ty < 0 || tx + 3 >= 64 || ty + 3 >= glyph_h) return false;
    for (int y = ty; y <= ty + 3; ++y)
      for (int x = tx; x <= tx + 3; ++x) {
        unsigned char r, g, b, a;
        al_unmap_rgba(al_get_pixel(tex, u0 + x, v0 + y), &r, &g, &b, &a);
        if (a != alpha) return false;
      }
    return true;
  };
  Spot best;
  int best_d = 1 << 30;
  for (int py = 0; py < h; ++py)
    for (int px = 0; px < w; ++px) {
      const int d = (2 * px - w) * (2 * px - w) + (2 * py - h) * (2 * py - h);
      if (d < best_d && uniform(px, py)) best = {px, py}, best_d = d;
    }
  return best;
}

class FontDraw : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(al_init());
    ASSERT_TRUE(al_init_image_addon());
    ASSERT_TRUE(al_init_primitives_addon());
  }
  void SetUp() override {
    ASSERT_NE(test_display_create(640, 400, true), nullptr);
    ASSERT_EQ(display_create_video_buffer(), 0);
  }
  void TearDown() override {
    texture_destroy_tables();
    display_destroy_video_buffer();
    display_destroy();
  }
};

TEST_F(FontDraw, EachTextureDrawsAWholeGridInItsColours) {
  struct Case {
    int32_t index;
    const char* name;
    int32_t font_mode, rows;
  } cases[] = {
      {TEXTURE_FONT50_LOW, "glyx_font50_low", 0, 50},
      {TEXTURE_FONT25_LOW, "glyx_font25_low", 1, 25},
      {TEXTURE_FONT50_HI, "glyx_font50_hi", 0, 50},
      {TEXTURE_FONT25_HI, "glyx_font25_hi", 1, 25},
  };
  texture_create_tables(4, 0);
  for (const Case& c : cases)
    texture_register(c.index, (std::string(GLYX_BIN_DIR) + "/textures/" + c.name + ".png").c_str(), 0);

  ALLEGRO_BITMAP* vb = display_video_buffer();
  const float scale = display_render_scale();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int glyph_h = c.font_mode ? 128 : 64;
    ALLEGRO_BITMAP* tex = texture_get(c.index);
    ASSERT_NE(tex, nullptr);
    ASSERT_EQ(al_get_bitmap_width(tex), 1024);
    ASSERT_EQ(al_get_bitmap_height(tex), 16 * glyph_h);

    // For each letter, a pixel on its ink and one off it.
    Spot ink[std::size(LETTERS)], hole[std::size(LETTERS)];
    ASSERT_NE(al_lock_bitmap(tex, ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_READONLY), nullptr);
    for (size_t i = 0; i < std::size(LETTERS); ++i) {
      ink[i] = uniform_spot(tex, LETTERS[i], glyph_h, scale, 255);
      hole[i] = uniform_spot(tex, LETTERS[i], glyph_h, scale, 0);
    }
    al_unlock_bitmap(tex);
    for (size_t i = 0; i < std::size(LETTERS); ++i) {
      ASSERT_GE(ink[i].x, 0) << "no solid stroke in " << LETTERS[i];
      ASSERT_GE(hole[i].x, 0) << "no empty area in " << LETTERS[i];
    }

    // Cells cycle through the solid block, the two blanks and the letters.
    constexpr uint8_t LETTER = 'L';  // stands for the cell's letter
    const uint8_t kinds[] = {219, 0, 32, LETTER};
    auto kind_of = [&](int x, int y) { return kinds[(x + 2 * y) % 4]; };
    auto letter_of = [&](int x, int y) { return size_t(x + y) % std::size(LETTERS); };
    T_GLYX_TEXTGRID g;
    ASSERT_EQ(g.create(80, c.rows, 1), 0);
    for (int y = 0; y < c.rows; ++y)
      for (int x = 0; x < 80; ++x) {
        const uint8_t k = kind_of(x, y);
        grid_set_cell(&g, x, y, k == LETTER ? LETTERS[letter_of(x, y)] : k, to_colour(fg_of(x, y)),
                      to_colour(bg_of(x, y)));
      }
    T_GLYX_GRIDRENDERER r;
    ASSERT_EQ(r.create(80, c.rows, c.font_mode, tex), 0);
    r.set_scale(scale);
    r.attach(&g);

    al_set_target_bitmap(vb);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    al_set_blender(ALLEGRO_ADD, ALLEGRO_ALPHA, ALLEGRO_INVERSE_ALPHA);
    r.draw(0, 0);

    ASSERT_NE(al_lock_bitmap(vb, ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_READONLY), nullptr);
    const int cell_w = int(64 * scale), cell_h = int(glyph_h * scale);
    // Pixel (px, py) of cell (x, y).
    auto at = [&](int x, int y, int px, int py) { return to_rgb(al_get_pixel(vb, x * cell_w + px, y * cell_h + py)); };
    int wrong = 0;
    for (int y = 0; y < c.rows && wrong < 10; ++y)
      for (int x = 0; x < 80 && wrong < 10; ++x) {
        const Rgb fg = fg_of(x, y), bg = bg_of(x, y);
        const uint8_t k = kind_of(x, y);
        const size_t l = letter_of(x, y);
        struct Probe {
          Rgb got, want;
        } probes[5];
        int n = 0;
        if (k == 219) {
          // Solid everywhere: the centre and the four corner pixels.
          probes[n++] = {at(x, y, cell_w / 2, cell_h / 2), fg};
          for (int corner = 0; corner < 4; ++corner)
            probes[n++] = {at(x, y, (corner & 1) * (cell_w - 1), (corner >> 1) * (cell_h - 1)), fg};
        } else if (k == LETTER) {
          probes[n++] = {at(x, y, ink[l].x, ink[l].y), fg};
          probes[n++] = {at(x, y, hole[l].x, hole[l].y), bg};
        } else {
          probes[n++] = {at(x, y, cell_w / 2, cell_h / 2), bg};
        }
        for (int i = 0; i < n; ++i)
          if (!(probes[i].got == probes[i].want)) {
            ADD_FAILURE() << "cell " << x << "," << y << " char " << int(grid_get_char(&g, x, y)) << " probe " << i
                          << ": got " << probes[i].got.r << "," << probes[i].got.g << "," << probes[i].got.b << " want "
                          << probes[i].want.r << "," << probes[i].want.g << "," << probes[i].want.b;
            ++wrong;
          }
      }
    al_unlock_bitmap(vb);
  }
}

}  // namespace
