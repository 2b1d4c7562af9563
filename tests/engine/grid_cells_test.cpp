/*
 * These tests check the single-cell accessors, the rectangle clipper and the rectangle fills of a
 * text grid. The fixture tests start from an 80 x 50 page of '.' in white on black, so a stray
 * write shows up as a cell that lost that state. Changes are read back through the getters, a
 * count over the page or the text of a row. The last test leaves the fixture aside and uses a grid
 * that was never created.
 */
#include "engine/grid_textgrid.h"

#include "test_colours.h"

#include <array>
#include <gtest/gtest.h>

namespace {

struct CellsFixture : ::testing::Test {
  T_GLYX_TEXTGRID g;
  void SetUp() override {
    ASSERT_EQ(g.create(80, 50, 1), 0);
    grid_clear(&g, '.', WHITE, BLACK);
  }
  int count(uint8_t ch) const {
    int n = 0;
    for (int i = 0; i < g.page_size; ++i) n += g.chars[i] == ch;
    return n;
  }
};

}  // namespace

TEST_F(CellsFixture, OutsideReadsGiveDefaultsAndWritesAreDropped) {
  // One step past each edge, then a far pair. With rows of 80 cells, x = 80 in row 0 has the same
  // linear index as column 0 of row 1, so x and y must be checked separately and not just the
  // index.
  const int outside[][2] = {{-1, 0}, {80, 0}, {0, 50}, {0, -1}, {-1000000, 1000000}};
  for (const auto& p : outside) {
    grid_set_cell(&g, p[0], p[1], 'X', RED, RED);
    grid_set_char(&g, p[0], p[1], 'X');
    grid_set_colours(&g, p[0], p[1], RED, RED);
    grid_set_fg(&g, p[0], p[1], RED);
    grid_set_bg(&g, p[0], p[1], RED);
    grid_invert_cell(&g, p[0], p[1]);
    EXPECT_EQ(grid_get_char(&g, p[0], p[1]), 0);
    const ALLEGRO_COLOR f = grid_get_fg(&g, p[0], p[1]);
    const ALLEGRO_COLOR b = grid_get_bg(&g, p[0], p[1]);
    // The default colour is opaque black: alpha is 1, not 0.
    EXPECT_TRUE(f.r == 0 && f.g == 0 && f.b == 0 && f.a == 1);
    EXPECT_TRUE(b.r == 0 && b.g == 0 && b.b == 0 && b.a == 1);
  }
  EXPECT_EQ(count('.'), 4000);
  for (int i = 0; i < g.page_size; ++i) ASSERT_TRUE(same_rgb(g.fg[i], WHITE) && same_rgb(g.bg[i], BLACK));
}

TEST_F(CellsFixture, SettersWriteTheirPlanesOnly) {
  grid_set_cell(&g, 79, 49, 'A', RED, BLUE);
  EXPECT_EQ(grid_get_char(&g, 79, 49), 'A');
  EXPECT_TRUE(same_rgb(grid_get_fg(&g, 79, 49), RED));
  EXPECT_TRUE(same_rgb(grid_get_bg(&g, 79, 49), BLUE));
  grid_set_fg(&g, 0, 0, BLUE);
  EXPECT_EQ(grid_get_char(&g, 0, 0), '.');
  EXPECT_TRUE(same_rgb(grid_get_bg(&g, 0, 0), BLACK));
  grid_set_bg(&g, 1, 0, RED);
  EXPECT_TRUE(same_rgb(grid_get_fg(&g, 1, 0), WHITE));
}

TEST_F(CellsFixture, InvertSwapsBlackAndWhiteKeepingAlpha) {
  // The two alphas differ so that the test can tell inverting from swapping. The alpha stays with
  // its plane: the foreground turns black at 1.0 and the background turns white still at 0.5.
  ALLEGRO_COLOR half_black = BLACK;
  half_black.a = 0.5f;
  grid_set_cell(&g, 3, 3, 'c', WHITE, half_black);
  grid_invert_cell(&g, 3, 3);
  const ALLEGRO_COLOR f = grid_get_fg(&g, 3, 3), b = grid_get_bg(&g, 3, 3);
  EXPECT_TRUE(same_rgb(f, BLACK));
  EXPECT_EQ(f.a, 1.0f);
  EXPECT_TRUE(same_rgb(b, WHITE));
  EXPECT_EQ(b.a, 0.5f);
  EXPECT_EQ(grid_get_char(&g, 3, 3), 'c');
}

TEST_F(CellsFixture, ClipRectOrdersAndClipsInPlace) {
  struct Case {
    int x0, y0, x1, y1;
    bool hit;
    int cx0, cy0, cx1, cy1;
  };
  // Corners are inclusive and may come in either order: (5,9)-(2,4) becomes (2,4)-(5,9), and
  // 70..90 is cut to 70..79. The coordinates in rows that miss the grid are not compared; only the
  // false result counts there.
  const Case cases[] = {
      {-5, -5, 2, 2, true, 0, 0, 2, 2},       {5, 9, 2, 4, true, 2, 4, 5, 9},
      {70, 40, 90, 60, true, 70, 40, 79, 49}, {100, 0, 120, 3, false, 100, 0, 120, 3},
      {-10, 0, -1, 3, false, 0, 0, -1, 3},    {0, 50, 5, 60, false, 0, 50, 5, 60},
      {79, 49, 79, 49, true, 79, 49, 79, 49},
  };
  for (const Case& c : cases) {
    int x0 = c.x0, y0 = c.y0, x1 = c.x1, y1 = c.y1;
    EXPECT_EQ(grid_clip_rect(&g, x0, y0, x1, y1), c.hit) << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
    if (c.hit) {
      EXPECT_EQ((std::array<int, 4>{x0, y0, x1, y1}), (std::array<int, 4>{c.cx0, c.cy0, c.cx1, c.cy1}));
    }
  }
}

TEST_F(CellsFixture, FillsWriteExactlyTheClippedRectangle) {
  grid_fill_rect(&g, -5, -5, 2, 2, '#', RED, BLUE);
  // Columns and rows -5..2 are cut to 0..2, which leaves 3 x 3 cells.
  EXPECT_EQ(count('#'), 9);
  for (int y = 0; y < 3; ++y) EXPECT_EQ(row_text(g, y, 0, 4), "###.");
  grid_fill_rect(&g, 100, 0, 120, 3, '!', RED, RED);
  EXPECT_EQ(count('!'), 0);
  grid_fill_rect_chars(&g, 5, 9, 2, 4, '+');
  // Swapped corners give columns 2..5 and rows 4..9, both ends included.
  EXPECT_EQ(count('+'), 4 * 6);
  EXPECT_EQ(grid_get_char(&g, 2, 4), '+');
  EXPECT_EQ(grid_get_char(&g, 5, 9), '+');
  EXPECT_TRUE(same_rgb(grid_get_fg(&g, 2, 4), WHITE)) << "chars fill keeps colours";
}

TEST_F(CellsFixture, ColourFillsKeepCharacters) {
  grid_fill_rect_colours(&g, 0, 0, 1, 0, RED, BLUE);
  grid_fill_rect_fg(&g, 2, 0, 2, 0, BLUE);
  grid_fill_rect_bg(&g, 3, 0, 3, 0, RED);
  EXPECT_EQ(row_text(g, 0, 0, 4), "....");
  EXPECT_TRUE(same_rgb(grid_get_fg(&g, 1, 0), RED) && same_rgb(grid_get_bg(&g, 1, 0), BLUE));
  EXPECT_TRUE(same_rgb(grid_get_fg(&g, 2, 0), BLUE) && same_rgb(grid_get_bg(&g, 2, 0), BLACK));
  EXPECT_TRUE(same_rgb(grid_get_fg(&g, 3, 0), WHITE) && same_rgb(grid_get_bg(&g, 3, 0), RED));
}

TEST(GridCells, OperationsOnAnUncreatedGridDoNothing) {
  T_GLYX_TEXTGRID g;
  grid_clear(&g, 'x', WHITE, BLACK);
  grid_fill_rect(&g, 0, 0, 10, 10, 'x', WHITE, BLACK);
  grid_set_cell(&g, 0, 0, 'x', WHITE, BLACK);
  EXPECT_EQ(grid_get_char(&g, 0, 0), 0);
}
