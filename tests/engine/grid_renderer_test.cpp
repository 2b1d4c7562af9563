// The renderer's vertex array: layout, scale, glyph uvs and colours, and a
// software draw into memory bitmaps for the translation.
#include "engine/grid_renderer.h"

#include "test_colours.h"

#include <allegro5/allegro_primitives.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

struct Quad {
  float x0, y0, x1, y1;
};

// Checks the corner order top-left, top-right, bottom-left, top-right,
// bottom-right, bottom-left of one quad's positions or uvs.
void expect_quad(const ALLEGRO_VERTEX* v, Quad q, bool uv, const char* what) {
  // The six corners are two triangles that share the diagonal from top right to bottom left. Index
  // 4 is the bottom-right corner, so the second-last vertex of the whole array marks the far
  // corner of the grid.
  const float want[6][2] = {{q.x0, q.y0}, {q.x1, q.y0}, {q.x0, q.y1}, {q.x1, q.y0}, {q.x1, q.y1}, {q.x0, q.y1}};
  for (int i = 0; i < 6; ++i) {
    const float a = uv ? v[i].u : v[i].x, b = uv ? v[i].v : v[i].y;
    EXPECT_FLOAT_EQ(a, want[i][0]) << what << " corner " << i;
    EXPECT_FLOAT_EQ(b, want[i][1]) << what << " corner " << i;
    if (!uv) {
      EXPECT_EQ(v[i].z, 0.0f) << what << " corner " << i;
    }
  }
}

// Finds a cell's twelve vertices in an array laid out row by row: six for the background, then six
// for the glyph, hence the + 6 at the callers. In an 80-column renderer cell (3, 2) starts at
// vertex (2 * 80 + 3) * 12 = 1956. The col and row must lie inside the renderer, as nothing here
// checks them.
const ALLEGRO_VERTEX* cell(const T_GLYX_GRIDRENDERER& r, int col, int row) {
  return r.vertices + (row * r.cols + col) * 12;
}

}  // namespace

TEST(GridRendererCreate, LaysOutEveryCellAtScaleOne) {
  struct Case {
    int32_t font_mode, rows;
    float gh;
  } cases[] = {{0, 50, 64.0f}, {1, 25, 128.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.font_mode);
    T_GLYX_GRIDRENDERER r;
    ASSERT_EQ(r.create(80, c.rows, c.font_mode, nullptr), 0);
    EXPECT_EQ(r.vertex_count, 80 * c.rows * 12);
    EXPECT_FLOAT_EQ(r.scale, 1.0f);
    EXPECT_FLOAT_EQ(r.glyph_w, 64.0f);
    EXPECT_FLOAT_EQ(r.glyph_h, c.gh);
    const int pts[][2] = {{0, 0}, {3, 2}, {79, c.rows - 1}};
    for (const auto& p : pts) {
      const Quad at = {p[0] * 64.0f, p[1] * c.gh, (p[0] + 1) * 64.0f, (p[1] + 1) * c.gh};
      expect_quad(cell(r, p[0], p[1]), at, false, "background xy");
      // The glyph quad lies exactly on its background, so a solid glyph hides the cell's
      // background colour.
      expect_quad(cell(r, p[0], p[1]) + 6, at, false, "glyph xy");
      // Every background shows glyph 219, the solid block at column 11, row 13.
      expect_quad(cell(r, p[0], p[1]), {11 * 64.0f, 13 * c.gh, 12 * 64.0f, 14 * c.gh}, true, "background uv");
    }
    // The last cell ends where the grid does: 5120 x 3200 texels.
    EXPECT_FLOAT_EQ(r.vertices[r.vertex_count - 2].x, 5120.0f);
    EXPECT_FLOAT_EQ(r.vertices[r.vertex_count - 2].y, 3200.0f);
  }
}

TEST(GridRendererCreate, RefusesBadFontModesAndSizesWithoutAllocating) {
  struct Case {
    int32_t cols, rows, mode, code;
  } cases[] = {
      {80, 50, 2, 2},
      {80, 50, -1, 2},
      {0, 50, 0, 1},
      {80, 0, 0, 1},
      {-80, -50, 0, 1},
      // 36-byte vertices: 12 per cell over 10^7 or 2^31 cells pass 4 GiB.
      {10000, 1000, 0, 1},
      {65536, 32768, 1, 1},
      {INT32_MAX, INT32_MAX, 0, 1},
      // A size that fails wins over a bad font mode.
      {0, 0, 7, 1},
  };
  for (const Case& c : cases) {
    T_GLYX_GRIDRENDERER r;
    EXPECT_EQ(r.create(c.cols, c.rows, c.mode, nullptr), c.code) << c.cols << "x" << c.rows << " mode " << c.mode;
    // A refused create must leave the pointer null, since create keeps an array that is already
    // there, as the next test shows.
    EXPECT_EQ(r.vertices, nullptr);
    EXPECT_EQ(r.vertex_count, 0);
    // Nothing was kept, so a sound create still works afterwards.
    EXPECT_EQ(r.create(2, 2, 0, nullptr), 0);
    EXPECT_EQ(r.vertex_count, 48);
    r.draw(0, 0);  // no texture: nothing happens
  }
}

TEST(GridRendererCreate, SecondCreateKeepsTheFirstArray) {
  T_GLYX_GRIDRENDERER r;
  ASSERT_EQ(r.create(80, 25, 1, nullptr), 0);
  const ALLEGRO_VERTEX* first = r.vertices;
  // Returning 0 here means that an array exists, not that it has the size just asked for: rows and
  // glyph_h still describe the 80 x 25 grid.
  EXPECT_EQ(r.create(80, 50, 0, nullptr), 0);
  EXPECT_EQ(r.vertices, first);
  EXPECT_EQ(r.rows, 25);
  EXPECT_FLOAT_EQ(r.glyph_h, 128.0f);
}

TEST(GridRendererScale, HalvesPositionsAndKeepsUvs) {
  T_GLYX_GRIDRENDERER r;
  ASSERT_EQ(r.create(80, 50, 0, nullptr), 0);
  T_GLYX_TEXTGRID g;
  ASSERT_EQ(g.create(80, 50, 1), 0);
  grid_clear(&g, 'A', WHITE, BLACK);
  r.attach(&g);
  r.refresh();
  const std::vector<ALLEGRO_VERTEX> before(r.vertices, r.vertices + r.vertex_count);
  r.set_scale(0.5f);
  for (int i = 0; i < r.vertex_count; ++i) {
    ASSERT_FLOAT_EQ(r.vertices[i].x, before[i].x * 0.5f) << "vertex " << i;
    ASSERT_FLOAT_EQ(r.vertices[i].y, before[i].y * 0.5f) << "vertex " << i;
    ASSERT_EQ(r.vertices[i].u, before[i].u) << "vertex " << i;
    ASSERT_EQ(r.vertices[i].v, before[i].v) << "vertex " << i;
  }
  // The scale counts from the unscaled layout and does not build on the 0.5 before it: 5120 * 0.25
  // is 1280, where compounding would give 640.
  r.set_scale(0.25f);
  EXPECT_FLOAT_EQ(r.vertices[r.vertex_count - 2].x, 1280.0f);
  EXPECT_FLOAT_EQ(r.vertices[r.vertex_count - 2].y, 800.0f);
}

// A glyph sits at column ch % 16 and row ch / 16 of the font texture. 'A' is 65, so column 1, row
// 4: u runs from 64 to 128, and v starts at 4 * 64 = 256 in mode 0 or 4 * 128 = 512 in mode 1.
TEST(GridRendererRefresh, GlyphUvsFollowTheCharacterInBothFontModes) {
  struct Case {
    int32_t mode;
    uint8_t ch;
    Quad uv;
  } cases[] = {
      {0, 'A', {64, 256, 128, 320}}, {1, 'A', {64, 512, 128, 640}},    {0, 0, {0, 0, 64, 64}},
      {1, 0, {0, 0, 64, 128}},       {0, 255, {960, 960, 1024, 1024}}, {1, 219, {704, 1664, 768, 1792}},
  };
  for (const Case& c : cases) {
    T_GLYX_GRIDRENDERER r;
    ASSERT_EQ(r.create(4, 3, c.mode, nullptr), 0);
    T_GLYX_TEXTGRID g;
    ASSERT_EQ(g.create(4, 3, 1), 0);
    // The other cells show 'x' (column 8, row 7), so picking the wrong cell gives uvs that no case
    // expects.
    grid_clear(&g, 'x', WHITE, BLACK);
    grid_set_char(&g, 2, 1, c.ch);
    r.attach(&g);
    r.refresh();
    expect_quad(cell(r, 2, 1) + 6, c.uv, true, "glyph uv");
  }
}

TEST(GridRendererRefresh, ColoursComeFromTheCurrentPage) {
  T_GLYX_GRIDRENDERER r;
  ASSERT_EQ(r.create(3, 2, 0, nullptr), 0);
  T_GLYX_TEXTGRID g;
  ASSERT_EQ(g.create(3, 2, 2), 0);
  g.set_page(0);
  grid_clear(&g, 'a', WHITE, BLACK);
  // Page 1 stays current through the refresh. Reading from the start of the planes would give page
  // 0's white 'a' on black instead.
  g.set_page(1);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) grid_set_cell(&g, x, y, uint8_t('0' + y * 3 + x), rgb(x, y, 7), rgb(9, x, y));
  r.attach(&g);
  r.refresh();
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      const ALLEGRO_VERTEX* v = cell(r, x, y);
      for (int i = 0; i < 6; ++i) EXPECT_TRUE(same_rgb(v[i].color, rgb(9, x, y))) << x << "," << y << " bg " << i;
      for (int i = 6; i < 12; ++i) EXPECT_TRUE(same_rgb(v[i].color, rgb(x, y, 7))) << x << "," << y << " fg " << i;
      const uint8_t ch = uint8_t('0' + y * 3 + x);
      EXPECT_FLOAT_EQ(v[6].u, (ch % 16) * 64.0f);
      EXPECT_FLOAT_EQ(v[6].v, (ch / 16) * 64.0f);
    }
}

TEST(GridRendererRefresh, GridOfAnotherSizeFillsOnlyTheOverlap) {
  // Renderer 6 x 4; a smaller grid fills its own cells and leaves the rest,
  // a larger one is read with its own row stride.
  T_GLYX_TEXTGRID small, large;
  ASSERT_EQ(small.create(3, 2, 1), 0);
  ASSERT_EQ(large.create(9, 7, 1), 0);
  for (T_GLYX_TEXTGRID* g : {&small, &large})
    for (int y = 0; y < g->height; ++y)
      for (int x = 0; x < g->width; ++x) grid_set_cell(g, x, y, 'A', rgb(x, y, 1), rgb(x, y, 2));
  struct Case {
    T_GLYX_TEXTGRID* grid;
    int filled_cols, filled_rows;
  } cases[] = {{&small, 3, 2}, {&large, 6, 4}};
  // With the large grid, cell (0, 1) is element 9 of the planes. Stepping by the renderer's 6
  // columns would land on the grid's cell (6, 0) and show its colour instead.
  for (const Case& c : cases) {
    T_GLYX_GRIDRENDERER r;
    ASSERT_EQ(r.create(6, 4, 0, nullptr), 0);
    r.attach(c.grid);
    r.refresh();
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 6; ++x) {
        const ALLEGRO_VERTEX* v = cell(r, x, y);
        const bool filled = x < c.filled_cols && y < c.filled_rows;
        const ALLEGRO_COLOR want = filled ? rgb(x, y, 2) : ALLEGRO_COLOR{0, 0, 0, 0};
        EXPECT_TRUE(same_rgb(v[0].color, want)) << c.grid->width << " wide grid, cell " << x << "," << y;
        EXPECT_EQ(v[0].color.a, filled ? 1.0f : 0.0f);
      }
  }
  // A grid without planes must leave the vertices as create made them. vertices[6] is the first
  // glyph corner of cell (0, 0).
  T_GLYX_TEXTGRID uncreated;
  T_GLYX_GRIDRENDERER r;
  ASSERT_EQ(r.create(6, 4, 0, nullptr), 0);
  r.attach(&uncreated);
  r.refresh();
  EXPECT_EQ(r.vertices[6].color.a, 0.0f);
}

// Software drawing into memory bitmaps: a 4 x 2 grid at scale 0.25 (16 x 16
// pixel cells) with a texture whose only glyph is the solid block.
class GridRendererDraw : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(al_init());
    ASSERT_TRUE(al_init_primitives_addon());
  }
  void SetUp() override {
    old_flags_ = al_get_new_bitmap_flags();
    // Memory bitmaps need no display, so the drawing works without a window. The flags are thread
    // state that outlasts the test, hence the saved value that TearDown puts back.
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    texture_ = al_create_bitmap(1024, 1024);
    target_ = al_create_bitmap(128, 64);
    ASSERT_NE(texture_, nullptr);
    ASSERT_NE(target_, nullptr);
    al_set_target_bitmap(texture_);
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    // The block fills the place of glyph 219 in font mode 0. The rest of the texture is
    // transparent, so a blank glyph leaves its background visible.
    al_draw_filled_rectangle(11 * 64, 13 * 64, 12 * 64, 14 * 64, al_map_rgb(255, 255, 255));
    al_set_target_bitmap(target_);
    al_clear_to_color(al_map_rgb(0, 0, 0));
  }
  void TearDown() override {
    // The target is released first so that no destroyed bitmap stays current.
    al_set_target_bitmap(nullptr);
    al_destroy_bitmap(target_);
    al_destroy_bitmap(texture_);
    al_set_new_bitmap_flags(old_flags_);
  }
  int old_flags_ = 0;
  ALLEGRO_BITMAP* texture_ = nullptr;
  ALLEGRO_BITMAP* target_ = nullptr;
};

TEST_F(GridRendererDraw, TranslatesThePictureAndKeepsTheTransform) {
  T_GLYX_TEXTGRID g;
  ASSERT_EQ(g.create(4, 2, 1), 0);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) grid_set_cell(&g, x, y, ' ', WHITE, rgb(40 + 50 * x, 100 * y + 20, 200));
  grid_set_cell(&g, 3, 1, 219, RED, BLUE);  // the glyph quad covers the background
  T_GLYX_GRIDRENDERER r;
  ASSERT_EQ(r.create(4, 2, 0, texture_), 0);
  r.set_scale(0.25f);
  r.attach(&g);
  // There is no refresh call before this: attach and draw alone have to bring the cells into the
  // vertices.
  r.draw(10, -3);

  // The transform belongs to the current target bitmap, and row 3 of its matrix holds the
  // translation.
  const ALLEGRO_TRANSFORM* t = al_get_current_transform();
  EXPECT_FLOAT_EQ(t->m[3][0], 10.0f);
  EXPECT_FLOAT_EQ(t->m[3][1], -3.0f);
  auto pixel = [&](int x, int y) {
    unsigned char cr, cg, cb;
    al_unmap_rgb(al_get_pixel(target_, x, y), &cr, &cg, &cb);
    return std::vector<int>{cr, cg, cb};
  };
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) {
      const std::vector<int> want =
          (x == 3 && y == 1) ? std::vector<int>{255, 0, 0} : std::vector<int>{40 + 50 * x, 100 * y + 20, 200};
      // Samples the middle of each 16 x 16 cell: cell (0, 0) at (18, 5) and cell (3, 1) at (66,
      // 21).
      EXPECT_EQ(pixel(10 + 16 * x + 8, -3 + 16 * y + 8), want) << "cell " << x << "," << y;
    }
  // Left of the picture, below it and right of it stays clear; the top row
  // of cells starts above the bitmap.
  EXPECT_EQ(pixel(5, 5), (std::vector<int>{0, 0, 0}));
  // The picture covers x from 10 to 73 and y from -3 to 28, so this point and the next lie just
  // outside it.
  EXPECT_EQ(pixel(20, 31), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(pixel(76, 5), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(pixel(20, 0), (std::vector<int>{40, 20, 200}));
}

TEST_F(GridRendererDraw, DrawsNothingWithoutTextureOrGrid) {
  T_GLYX_TEXTGRID g;
  ASSERT_EQ(g.create(4, 2, 1), 0);
  grid_clear(&g, 219, RED, BLUE);
  T_GLYX_GRIDRENDERER no_texture, no_grid;
  ASSERT_EQ(no_texture.create(4, 2, 0, nullptr), 0);
  ASSERT_EQ(no_grid.create(4, 2, 0, texture_), 0);
  no_texture.attach(&g);
  for (T_GLYX_GRIDRENDERER* r : {&no_texture, &no_grid}) {
    r->set_scale(0.25f);
    r->draw(0, 0);
  }
  unsigned char cr, cg, cb;
  al_unmap_rgb(al_get_pixel(target_, 8, 8), &cr, &cg, &cb);
  // SetUp cleared the target to black, and pure red or blue would make the sum 255.
  EXPECT_EQ(cr + cg + cb, 0);
}
