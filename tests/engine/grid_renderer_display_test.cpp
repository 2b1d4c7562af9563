// The renderer on a real display: a whole screen grid drawn into the video
// buffer, read back at every cell centre.
#include "engine/grid_renderer.h"

#include "runtime/display.h"
#include "test_display.h"
#include "test_colours.h"

#include <allegro5/allegro_primitives.h>
#include <gtest/gtest.h>

namespace {

// Code 76, which lies in column 12 and row 4 of the 16 x 16 glyph sheet.
constexpr uint8_t LEFT_HALF = 'L';  // test glyph: its left half solid

// A glyph texture for the font mode: transparent, with the solid block and a
// glyph whose left half is solid.
ALLEGRO_BITMAP* make_texture(int glyph_h) {
  // Sixteen glyphs of 64 pixels across give the width of 1024; the glyph height depends on the
  // font mode.
  ALLEGRO_BITMAP* b = al_create_bitmap(1024, 16 * glyph_h);
  if (!b) return nullptr;
  ALLEGRO_BITMAP* old = al_get_target_bitmap();
  al_set_target_bitmap(b);
  al_clear_to_color(al_map_rgba(0, 0, 0, 0));
  const ALLEGRO_COLOR white = al_map_rgb(255, 255, 255);
  // Column 11, row 13 is code 13 * 16 + 11 = 219, the solid block.
  al_draw_filled_rectangle(11 * 64, 13 * glyph_h, 12 * 64, 14 * glyph_h, white);
  const float lx = (LEFT_HALF % 16) * 64.0f, ly = float(LEFT_HALF / 16) * glyph_h;
  al_draw_filled_rectangle(lx, ly, lx + 32, ly + glyph_h, white);
  // Drawing to the texture changed the target bitmap, so the previous one is put back for the
  // caller.
  al_set_target_bitmap(old);
  return b;
}

// Each test gets a fresh display and video buffer. Allegro itself is set up once for the whole
// suite, before the first display.
class GridRendererDisplay : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(al_init());
    ASSERT_TRUE(al_init_primitives_addon());
  }
  void SetUp() override {
    ASSERT_NE(test_display_create(640, 400, true), nullptr);
    ASSERT_EQ(display_create_video_buffer(), 0);
  }
  void TearDown() override {
    // The pointer is still null when a test stops before it makes its texture. Bitmaps are
    // released while the display still exists.
    if (texture_) al_destroy_bitmap(texture_);
    display_destroy_video_buffer();
    display_destroy();
  }
  ALLEGRO_BITMAP* texture_ = nullptr;
};

}  // namespace

TEST_F(GridRendererDisplay, EveryCellShowsItsGlyphInItsColours) {
  struct Case {
    // Both modes cover the same area, since 50 * 64 and 25 * 128 are both 3200 glyph pixels high.
    int32_t font_mode, rows, glyph_h;
  } cases[] = {{0, 50, 64}, {1, 25, 128}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.font_mode);
    // The second round needs glyphs of another height, so the first texture is freed here; the
    // renderer that used it has already gone out of scope.
    if (texture_) al_destroy_bitmap(texture_);
    texture_ = make_texture(c.glyph_h);
    ASSERT_NE(texture_, nullptr);
    T_GLYX_TEXTGRID g;
    ASSERT_EQ(g.create(80, c.rows, 1), 0);
    // Row by row: blank cells show the background, solid blocks the
    // foreground, the half glyph both.
    const uint8_t kinds[3] = {' ', 219, LEFT_HALF};
    // The largest channel values are 3 * 79 = 237 and 5 * 49 = 245, so none leaves the byte range.
    // Each cell has colours of its own, and kinds change along rows and columns, so a shifted cell
    // cannot pass for its neighbour.
    for (int y = 0; y < c.rows; ++y)
      for (int x = 0; x < 80; ++x)
        grid_set_cell(&g, x, y, kinds[(x + y) % 3], rgb(3 * x, 5 * y, 255), rgb(255, 3 * x, 5 * y));
    T_GLYX_GRIDRENDERER r;
    ASSERT_EQ(r.create(80, c.rows, c.font_mode, texture_), 0);
    r.set_scale(display_render_scale());
    r.attach(&g);

    ALLEGRO_BITMAP* vb = display_video_buffer();
    al_set_target_bitmap(vb);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    // Plain alpha blending lets the background show through the transparent parts of a glyph.
    al_set_blender(ALLEGRO_ADD, ALLEGRO_ALPHA, ALLEGRO_INVERSE_ALPHA);
    r.draw(0, 0);
    const float cw = 64.0f * r.scale, ch = c.glyph_h * r.scale;
    // One lock around the whole loop avoids a separate lock for each pixel read.
    ASSERT_NE(al_lock_bitmap(vb, ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_READONLY), nullptr);
    int wrong = 0;
    for (int y = 0; y < c.rows && wrong < 10; ++y)
      for (int x = 0; x < 80 && wrong < 10; ++x) {
        const int kind = (x + y) % 3;
        const Rgb fg = {3 * x, 5 * y, 255}, bg = {255, 3 * x, 5 * y};
        // Samples are taken at half height and at a quarter and three quarters of the width, away
        // from cell borders and from the edge in the middle of the half glyph. A cell 8 pixels
        // wide is read at 2 and 6.
        const int py = int((y + 0.5f) * ch);
        const Rgb left = to_rgb(al_get_pixel(vb, int((x + 0.25f) * cw), py));
        const Rgb right = to_rgb(al_get_pixel(vb, int((x + 0.75f) * cw), py));
        // Kind 0 is background on both sides, kind 1 foreground on both, and kind 2 foreground on
        // the left with background on the right.
        const Rgb want_left = kind == 0 ? bg : fg, want_right = kind == 2 ? bg : want_left;
        if (!(left == want_left) || !(right == want_right)) {
          ADD_FAILURE() << "cell " << x << "," << y << " kind " << kind << ": left " << left.r << "," << left.g << ","
                        << left.b << " right " << right.r << "," << right.g << "," << right.b;
          ++wrong;
        }
      }
    al_unlock_bitmap(vb);
  }
}

TEST_F(GridRendererDisplay, NarrowerGridDrawsOnlyItsOwnCells) {
  texture_ = make_texture(64);
  ASSERT_NE(texture_, nullptr);
  T_GLYX_TEXTGRID g;
  ASSERT_EQ(g.create(40, 30, 1), 0);
  // Solid blocks make the grid's cells red, while the rest of the buffer should keep the black it
  // was cleared to.
  grid_clear(&g, 219, RED, BLUE);
  T_GLYX_GRIDRENDERER r;
  ASSERT_EQ(r.create(80, 50, 0, texture_), 0);
  r.set_scale(display_render_scale());
  r.attach(&g);
  ALLEGRO_BITMAP* vb = display_video_buffer();
  al_set_target_bitmap(vb);
  al_clear_to_color(al_map_rgb(0, 0, 0));
  r.draw(0, 0);
  const float cw = 64.0f * r.scale;
  // Glyphs are 64 x 64 in this font mode, so the cell width serves for both axes.
  auto at = [&](int x, int y) { return to_rgb(al_get_pixel(vb, int((x + 0.5f) * cw), int((y + 0.5f) * cw))); };
  ASSERT_NE(al_lock_bitmap(vb, ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_READONLY), nullptr);
  EXPECT_EQ(at(0, 0), (Rgb{255, 0, 0}));
  // The last cell of the 40 x 30 grid; the next two checks look one column and one row further,
  // where the renderer has room but the grid has no cells.
  EXPECT_EQ(at(39, 29), (Rgb{255, 0, 0}));
  EXPECT_EQ(at(40, 0), (Rgb{0, 0, 0}));
  EXPECT_EQ(at(0, 30), (Rgb{0, 0, 0}));
  EXPECT_EQ(at(79, 49), (Rgb{0, 0, 0}));
  al_unlock_bitmap(vb);
}
