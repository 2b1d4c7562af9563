/*
 * These tests check box drawing, blits between grids, flood fill and the colour conversions. The
 * grid tests each build small grids of their own, fill them with a known background, draw, and
 * read characters and colours back. Drawing and reading go to the page selected last with
 * set_page, so the multi-page tests select it before they clear. The colour tests need no grid and
 * compare bytes or exact floats.
 */
#include "engine/grid_draw.h"

#include "test_colours.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

// Gives the codes as decimal numbers because frame characters do not read well in a source string.
// Each number is followed by a space, the last one too, so results of several calls can be joined
// and expected strings end in a space.
std::string codes(const T_GLYX_TEXTGRID& g, int y, int x0, int n) {
  std::string s;
  for (int x = x0; x < x0 + n; ++x) s += std::to_string(grid_get_char(&g, x, y)) + " ";
  return s;
}

// A small grid with a distinct character in every cell.
void fill_numbered(T_GLYX_TEXTGRID& g) {
  // On the 10 x 4 source used below, cell (2,1) gets 'A' + 12 = 'M' and the last cell gets code
  // 104, so nothing wraps. The colours hold x and y in different channels for foreground and
  // background, so a mixed-up plane or a wrong source cell is noticed.
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x)
      grid_set_cell(&g, x, y, uint8_t('A' + y * g.width + x), rgb(x, y, 1), rgb(1, x, y));
}

}  // namespace

TEST(GridBox, SingleDoubleAndPlainFrames) {
  T_GLYX_TEXTGRID g;
  ASSERT_EQ(g.create(10, 5, 1), 0);
  grid_clear(&g, 'x', WHITE, BLACK);
  grid_draw_box(&g, 0, 0, 3, 2, ' ', RED, BLUE, GRID_BOX_SINGLE, false);
  // The numbers are the line-drawing characters of code page 437: corners 218, 191, 192 and 217,
  // with 196 across and 179 down.
  EXPECT_EQ(codes(g, 0, 0, 4), "218 196 196 191 ");
  EXPECT_EQ(codes(g, 1, 0, 4), "179 120 120 179 ");
  EXPECT_EQ(codes(g, 2, 0, 4), "192 196 196 217 ");
  EXPECT_TRUE(same_rgb(grid_get_fg(&g, 0, 0), RED));
  EXPECT_TRUE(same_rgb(grid_get_fg(&g, 1, 1), WHITE)) << "inner cells untouched without fill";

  grid_draw_box(&g, 5, 0, 8, 3, '*', RED, BLUE, GRID_BOX_DOUBLE, true);
  EXPECT_EQ(codes(g, 0, 5, 4), "201 205 205 187 ");
  EXPECT_EQ(codes(g, 1, 5, 4), "186 42 42 186 ");
  EXPECT_EQ(codes(g, 3, 5, 4), "200 205 205 188 ");

  // A style that is neither single nor double draws the frame with the fill character itself. The
  // box is also just one row high, so top and bottom edge fall together.
  grid_draw_box(&g, 0, 4, 2, 4, '#', RED, BLUE, 9, false);
  EXPECT_EQ(row_text(g, 4, 0, 4), "###x");
}

TEST(GridBox, DegenerateAndClippedBoxes) {
  T_GLYX_TEXTGRID g;
  ASSERT_EQ(g.create(80, 10, 1), 0);
  grid_clear(&g, 'x', WHITE, BLACK);
  grid_draw_box(&g, 2, 0, 2, 2, ' ', RED, BLUE, GRID_BOX_SINGLE, false);
  // With x0 equal to x1 the left edge wins: the single column shows the left corners and a side,
  // and the next column keeps its 'x' (120).
  EXPECT_EQ(codes(g, 0, 2, 2) + codes(g, 1, 2, 2) + codes(g, 2, 2, 2), "218 120 179 120 192 120 ");
  grid_draw_box(&g, 70, 0, 90, 5, ' ', RED, BLUE, GRID_BOX_SINGLE, false);
  // The box is clipped before the frame is drawn, so its right edge moves from column 90 to 79 and
  // the frame still closes there.
  EXPECT_EQ(grid_get_char(&g, 79, 0), 191);
  EXPECT_EQ(grid_get_char(&g, 79, 3), 179);
  EXPECT_EQ(grid_get_char(&g, 79, 5), 217);
  grid_draw_box(&g, 100, 0, 120, 5, '#', RED, BLUE, 0, true);
  for (int y = 0; y < 10; ++y) EXPECT_EQ(row_text(g, y).find('#'), std::string::npos);
}

TEST(GridBlit, ClipsBothSidesAndChoosesPlanes) {
  T_GLYX_TEXTGRID src, dst;
  ASSERT_EQ(src.create(10, 4, 1), 0);
  ASSERT_EQ(dst.create(12, 6, 1), 0);
  fill_numbered(src);
  grid_clear(&dst, '.', WHITE, BLACK);
  // Source columns -3..6 are asked for and the first three do not exist, so the target start moves
  // from 2 to 5. Columns 0..6 ('A' to 'G') then land on 5..11, the last column of the target.
  grid_blit_rect(&src, &dst, -3, 0, 10, 1, 2, 1, true, true, true);
  EXPECT_EQ(row_text(dst, 1), ".....ABCDEFG") << "7 columns from source 0 to dx + 3";

  grid_clear(&dst, '.', WHITE, BLACK);
  // A negative target cuts the source instead: target (0,0) takes source (2,1), which is 'M'.
  // Eight columns and three rows remain, so row 3 keeps its dots.
  grid_blit_rect(&src, &dst, 0, 0, 10, 4, -2, -1, true, false, false);
  EXPECT_EQ(row_text(dst, 0, 0, 9), std::string("MNOPQRST.", 9));
  EXPECT_TRUE(same_rgb(grid_get_fg(&dst, 0, 0), WHITE)) << "only characters copied";
  EXPECT_EQ(row_text(dst, 3), "............");

  grid_clear(&dst, '.', WHITE, BLACK);
  // The oversized request is cut to the 3 columns and 2 rows left at (9,4). Target (11,5)
  // therefore comes from source (4,2), whose colours are checked below.
  grid_blit_rect(&src, &dst, 2, 1, 100, 100, 9, 4, false, true, true);
  EXPECT_EQ(row_text(dst, 4), "............");
  EXPECT_TRUE(same_rgb(grid_get_fg(&dst, 11, 5), rgb(4, 2, 1)));
  EXPECT_TRUE(same_rgb(grid_get_bg(&dst, 11, 5), rgb(1, 4, 2)));

  // Extreme arguments clip to nothing instead of overflowing.
  grid_clear(&dst, '.', WHITE, BLACK);
  grid_blit_rect(&src, &dst, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, true, true, true);
  grid_blit_rect(&src, &dst, INT32_MAX, 0, INT32_MAX, 1, INT32_MIN, 0, true, true, true);
  for (int y = 0; y < dst.height; ++y) EXPECT_EQ(row_text(dst, y), "............");
}

TEST(GridBlit, WholeGridBetweenPages) {
  T_GLYX_TEXTGRID src, dst;
  ASSERT_EQ(src.create(2, 2, 2), 0);
  ASSERT_EQ(dst.create(4, 2, 3), 0);
  // The blit reads the selected page of the source and writes the selected page of the target.
  // Only one source cell fits at (3,1); the other three fall outside the 4 x 2 page.
  src.set_page(1);
  grid_clear(&src, 's', RED, BLUE);
  dst.set_page(2);
  grid_clear(&dst, '.', WHITE, BLACK);
  grid_blit(&src, &dst, 3, 1);
  EXPECT_EQ(row_text(dst, 0) + row_text(dst, 1),
            "...."
            "...s");
}

TEST(GridFlood, FillsOnlyTheConnectedRegionIgnoringAlpha) {
  T_GLYX_TEXTGRID g;
  ASSERT_EQ(g.create(12, 8, 1), 0);
  grid_clear(&g, ' ', WHITE, BLACK);
  // The frame runs along columns 1 and 8 and rows 1 and 6, so 6 x 4 = 24 cells lie inside it; the
  // red one is left out, which gives the 23 expected below.
  grid_draw_box(&g, 1, 1, 8, 6, ' ', WHITE, BLACK, GRID_BOX_SINGLE, false);
  ALLEGRO_COLOR translucent = BLACK;
  translucent.a = 0.5f;
  // Only the alpha differs from its neighbours, so this cell still belongs to the region and must
  // be filled.
  grid_set_cell(&g, 4, 4, ' ', WHITE, translucent);
  grid_set_cell(&g, 5, 2, ' ', RED, BLACK);  // different colour: a hole
  grid_flood_fill(&g, 3, 3, '#', BLUE, BLUE);
  int inside = 0;
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x) {
      const bool in_box = x >= 2 && x <= 7 && y >= 2 && y <= 5 && !(x == 5 && y == 2);
      EXPECT_EQ(grid_get_char(&g, x, y) == '#', in_box) << x << "," << y;
      inside += in_box;
    }
  EXPECT_EQ(inside, 23);
  EXPECT_TRUE(same_rgb(grid_get_bg(&g, 4, 4), BLUE));
  // Refilling with the same values stops (marks, not colours, end the search).
  grid_flood_fill(&g, 0, 0, ' ', WHITE, BLACK);
  EXPECT_EQ(grid_get_char(&g, 11, 7), ' ');
  // A start cell just outside either side must not begin a fill.
  grid_flood_fill(&g, -1, 0, 'z', RED, RED);
  grid_flood_fill(&g, 12, 0, 'z', RED, RED);
  EXPECT_NE(grid_get_char(&g, 0, 0), 'z');
}

TEST(GridFlood, SnakePathOnALaterPage) {
  // A one-cell-wide winding corridor: every cell must be reached.
  T_GLYX_TEXTGRID g;
  ASSERT_EQ(g.create(9, 7, 2), 0);
  g.set_page(1);
  grid_clear(&g, '#', WHITE, BLACK);
  for (int y = 0; y < 7; y += 2) grid_fill_rect_chars(&g, 0, y, 8, y, ' ');
  // Joins the open rows at alternating ends: column 8 in row 1, column 0 in row 3 and column 8
  // again in row 5. The fill has to run through each open row to reach the next.
  for (int y = 1; y < 7; y += 2) grid_set_char(&g, (y / 2) % 2 ? 0 : 8, y, ' ');
  grid_flood_fill(&g, 0, 0, 'o', RED, RED);
  int filled = 0;
  // Reads the second page straight from the character array, where it begins page_size cells in.
  for (int i = 0; i < g.page_size; ++i) filled += g.chars[g.page_size + i] == 'o';
  // Four open rows of nine cells plus three connecting cells make 39.
  EXPECT_EQ(filled, 4 * 9 + 3);
}

TEST(Colours, ByteConversions) {
  uint8_t r, g, b;
  colour_to_rgb_bytes(rgb(0, 171, 255), r, g, b);
  EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{0, 171, 255}));
  // Each byte value must survive the way to float and back exactly; a conversion that landed just
  // below a whole number and cut it off would fail here.
  for (int v = 0; v < 256; ++v) {
    colour_to_rgb_bytes(colour_from_rgb_bytes(v, 255 - v, v / 2), r, g, b);
    ASSERT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{v, 255 - v, v / 2}));
  }
  const ALLEGRO_COLOR c = colour_from_rgb_bytes(1, 2, 3);
  EXPECT_EQ(c.a, 1.0f);
  EXPECT_TRUE(same_rgb(c, al_map_rgb(1, 2, 3)));
  // Values from files outside 0..1 are pinned.
  colour_to_rgb_bytes(ALLEGRO_COLOR{-3.0f, 7.0f, std::nanf(""), 1.0f}, r, g, b);
  // Below the range gives 0, above it 255, and NaN gives 0. NaN needs care because it fails
  // ordinary range comparisons, and converting it to an integer is undefined.
  EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{0, 255, 0}));
}

// The named colours are compile-time values; they must be the very floats the
// byte mapping gives, or a screen drawn with them would differ.
TEST(Colours, PaletteNamesAreTheTextPalette) {
  struct Entry {
    ALLEGRO_COLOR named;
    int r, g, b;
  };
  const Entry palette[16] = {
      {GRID_BLACK, 0, 0, 0},
      {GRID_BLUE, 0, 0, 171},
      {GRID_GREEN, 0, 171, 0},
      {GRID_CYAN, 0, 171, 171},
      {GRID_RED, 171, 0, 0},
      {GRID_MAGENTA, 171, 0, 171},
      {GRID_BROWN, 171, 87, 0},
      {GRID_DARK_GREY, 87, 87, 87},
      {GRID_LIGHT_GREY, 171, 171, 171},
      {GRID_LIGHT_BLUE, 87, 87, 255},
      {GRID_LIGHT_GREEN, 87, 255, 87},
      {GRID_LIGHT_CYAN, 87, 255, 255},
      {GRID_LIGHT_RED, 255, 87, 87},
      {GRID_LIGHT_MAGENTA, 255, 87, 255},
      {GRID_YELLOW, 255, 255, 87},
      {GRID_WHITE, 255, 255, 255},
  };
  for (int i = 0; i < 16; ++i) {
    const ALLEGRO_COLOR mapped = colour_from_rgb_bytes(palette[i].r, palette[i].g, palette[i].b);
    // Compares the raw floats, alpha included, so even a difference in the last bit counts.
    EXPECT_EQ(std::memcmp(&palette[i].named, &mapped, sizeof mapped), 0) << "index " << i;
    // Indices 16 to 31 must give these sixteen colours in the same order, so 16 is black and 31 is
    // white.
    const ALLEGRO_COLOR indexed = grid_palette_colour(i + 16);
    EXPECT_EQ(std::memcmp(&indexed, &mapped, sizeof mapped), 0) << "index " << i;
  }
}

TEST(Colours, RgbToHsv240) {
  struct Case {
    int r, g, b, hue, sat, val;
  };
  // Hue runs on a scale of 240 steps for the full circle, so the six main colours lie 40 apart:
  // red 0, yellow 40, green 80. Saturation and value use the full byte. Greys and black have no
  // hue and are expected to give 0 for both hue and saturation.
  const Case cases[] = {
      {255, 0, 0, 0, 255, 255},     {255, 255, 0, 40, 255, 255},  {128, 128, 128, 0, 0, 128},
      {0, 255, 0, 80, 255, 255},    {0, 255, 255, 120, 255, 255}, {0, 0, 255, 160, 255, 255},
      {255, 0, 255, 200, 255, 255}, {255, 128, 0, 20, 255, 255},  {128, 255, 0, 60, 255, 255},
      {255, 0, 128, 220, 255, 255}, {128, 0, 255, 180, 255, 255}, {0, 255, 128, 100, 255, 255},
      {0, 128, 255, 140, 255, 255}, {255, 100, 50, 15, 205, 255}, {0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    uint8_t h, s, v;
    colour_rgb_to_hsv240(rgb(c.r, c.g, c.b), h, s, v);
    EXPECT_EQ((std::array<int, 3>{h, s, v}), (std::array<int, 3>{c.hue, c.sat, c.val}))
        << c.r << "," << c.g << "," << c.b;
  }
}

TEST(Colours, Hsv240ToRgb) {
  struct Case {
    int hue, sat, val, r, g, b;
  };
  // Hue 240 is a full turn and equals red. Hue 250 acts as 10, a quarter of the way to yellow, so
  // green is 255 / 4 cut down to 63. Saturation 0 gives white at full value, and value 0 gives
  // black.
  const Case cases[] = {
      {80, 255, 255, 0, 255, 0},  {0, 0, 255, 255, 255, 255},  {0, 255, 255, 255, 0, 0},
      {160, 255, 255, 0, 0, 255}, {40, 255, 255, 255, 255, 0}, {200, 255, 255, 255, 0, 255},
      {120, 255, 0, 0, 0, 0},     {240, 255, 255, 255, 0, 0},  {250, 255, 255, 255, 63, 0},
  };
  for (const Case& c : cases) {
    const ALLEGRO_COLOR col = colour_from_hsv240(uint8_t(c.hue), uint8_t(c.sat), uint8_t(c.val));
    uint8_t r, g, b;
    colour_to_rgb_bytes(col, r, g, b);
    EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{c.r, c.g, c.b}))
        << c.hue << "," << c.sat << "," << c.val;
    EXPECT_EQ(col.a, 1.0f);
  }
  EXPECT_TRUE(same_rgb(colour_from_hsv240(80, 255, 255), al_map_rgb(0, 255, 0)));
}
