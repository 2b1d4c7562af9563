/*
 * Drives the text grid through creation, paging and animation, and reads the result from its
 * public fields and the cell helpers. Cells hold nothing until create succeeds; after that
 * set_page picks the page the helpers address. advance_anim adds to anim_time and, when animated
 * is set, derives the page from that time, frame_duration, page_count and wrap.
 */
#include "engine/grid_textgrid.h"

#include "test_colours.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>

TEST(GridCreate, AllocatesOnceAndRefusesBadSizes) {
  T_GLYX_TEXTGRID g;
  EXPECT_FALSE(g.created);
  ASSERT_EQ(g.create(80, 50, 1), 0);
  uint8_t* first = g.chars;
  EXPECT_EQ(g.page_size, 4000);
  EXPECT_EQ(g.row_stride, 80);
  EXPECT_EQ(g.create(80, 50, 1), 0);
  EXPECT_EQ(g.chars, first) << "a second create must keep the first planes";
  // A create on a live grid returns 0 without taking the new size; destroy has to come first.
  EXPECT_EQ(g.create(10, 10, 1), 0);
  EXPECT_EQ(g.width, 80);
}

TEST(GridCreate, RefusesSizesOutsideTheCap) {
  struct Case {
    int32_t w, h, pages;
  };
  // 65537 * 65537 is 131073 in 32 bits, which would pass as a modest size.
  const Case cases[] = {
      {0, 10, 1},
      {10, 0, 1},
      {10, 10, 0},
      {-1, 10, 1},
      {10, -5, 1},
      {-65536, -65536, 1},
      // The 32-bit product of these wraps to a small positive number.
      {65536, 65536, 1},
      {65537, 65537, 1},
      {1 << 16, 1 << 8, 1 << 9},
      {int32_t(GRID_MAX_CELLS), 1, 2},
      // Three large factors overflow even 64 bits when multiplied at once.
      {INT32_MAX, INT32_MAX, INT32_MAX},
      {1 << 30, 1 << 30, 1 << 30},
  };
  for (const Case& c : cases) {
    T_GLYX_TEXTGRID g;
    EXPECT_EQ(g.create(c.w, c.h, c.pages), 1) << c.w << "x" << c.h << "x" << c.pages;
    EXPECT_FALSE(g.created);
    EXPECT_EQ(g.chars, nullptr);
  }
  // The cap counts the cells of all pages together and is itself allowed: GRID_MAX_CELLS x 1
  // passes with one page and is refused with two.
  T_GLYX_TEXTGRID at_cap;
  EXPECT_EQ(at_cap.create(int32_t(GRID_MAX_CELLS), 1, 1), 0);
}

TEST(GridCreate, PlanesOfAnEarlierFailedCreateAreNotLeaked) {
  // A create that failed part way leaves a plane behind; the next create
  // must release it (the leak checker of the sanitizer build watches this).
  T_GLYX_TEXTGRID g;
  g.chars = static_cast<uint8_t*>(std::malloc(16));
  ASSERT_EQ(g.create(4, 4, 1), 0);
  EXPECT_TRUE(g.created);
}

TEST(GridCreate, DestroyThenCreateWithOtherDimensions) {
  T_GLYX_TEXTGRID g;
  ASSERT_EQ(g.create(80, 50, 1), 0);
  g.destroy();
  EXPECT_FALSE(g.created);
  grid_set_char(&g, 0, 0, 'x');  // dropped, no planes
  EXPECT_EQ(grid_get_char(&g, 0, 0), 0);
  ASSERT_EQ(g.create(80, 25, 2), 0);
  EXPECT_EQ(g.height, 25);
  EXPECT_EQ(g.page_count, 2);
}

TEST(GridPages, SetPageClampsOrWraps) {
  struct Case {
    bool wrap;
    int32_t n, page;
  };
  const Case cases[] = {
      {false, 5, 2},
      {false, -4, 0},
      {false, 1, 1},
      {false, std::numeric_limits<int32_t>::min(), 0},
      {true, 5, 2},
      {true, -1, 2},
      {true, -3, 0},
      {true, 3, 0},
      {true, std::numeric_limits<int32_t>::min(), 1},
      {true, std::numeric_limits<int32_t>::max(), 1},
  };
  // Wrapping takes the remainder and lifts a negative one by the page count: -1 becomes 2, and the
  // smallest int32_t, whose remainder by 3 is -2, becomes 1.
  for (const Case& c : cases) {
    T_GLYX_TEXTGRID g;
    ASSERT_EQ(g.create(2, 2, 3), 0);
    g.wrap = c.wrap;
    g.set_page(c.n);
    EXPECT_EQ(g.page, c.page) << "wrap " << c.wrap << " n " << c.n;
  }
}

TEST(GridPages, SetPageWithoutPagesStaysOnPageZero) {
  T_GLYX_TEXTGRID g;
  g.wrap = 1;
  // Without pages there is nothing to take a remainder by, so wrapping must not divide here.
  g.set_page(7);
  EXPECT_EQ(g.page, 0);
  g.wrap = 0;
  g.set_page(-7);
  EXPECT_EQ(g.page, 0);
}

TEST(GridPages, CellsAddressOnlyTheCurrentPage) {
  T_GLYX_TEXTGRID g;
  ASSERT_EQ(g.create(3, 2, 2), 0);
  g.set_page(0);
  grid_clear(&g, 'a', WHITE, BLACK);
  g.set_page(1);
  grid_clear(&g, 'b', WHITE, BLACK);
  grid_set_char(&g, 2, 1, 'z');
  // Page 1 starts after the 6 cells of page 0, so the cell at (2, 1) is element 6 + 3 + 2 = 11.
  EXPECT_EQ(g.chars[1 * 6 + 1 * 3 + 2], 'z');
  g.set_page(0);
  EXPECT_EQ(row_text(g, 0) + row_text(g, 1), "aaaaaa");
}

TEST(GridAnim, AdvanceSelectsThePageFromTheTime) {
  T_GLYX_TEXTGRID g;
  ASSERT_EQ(g.create(1, 1, 4), 0);
  g.frame_duration = 0.5f;
  g.advance_anim(1.2f);
  EXPECT_EQ(g.page, 0) << "not animated: the time moves, the page does not";
  EXPECT_FLOAT_EQ(g.anim_time, 1.2f);
  g.animated = 1;
  // Adding no time still picks the page again: 1.2 / 0.5 = 2.4, so page 2.
  g.advance_anim(0.0f);
  EXPECT_EQ(g.page, 2);
  g.advance_anim(10.0f);
  EXPECT_EQ(g.page, 3) << "clamped without wrap";
  g.wrap = 1;
  g.set_anim_time(0.0f);
  g.advance_anim(2.6f);  // frame 5 of 4 pages
  EXPECT_EQ(g.page, 1);
  g.set_anim_time(0.0f);
  // -0.1 / 0.5 is -0.2, which must round down to frame -1; cutting towards zero would give page 0.
  g.advance_anim(-0.1f);
  EXPECT_EQ(g.page, 3) << "negative time wraps to the last page";
}

TEST(GridAnim, FrameBoundariesFollowTheFloatTime) {
  // Times that land exactly on a frame start in 32-bit floats (a 64-bit
  // quotient of the same floats falls just short for each of them).
  struct Case {
    float time;
    int page;
  };
  // With wrap set over 10 pages, 1.0 is frame 10 and shows page 0, and 1.4 is frame 14 and shows
  // page 4.
  const Case cases[] = {{0.5f, 5}, {0.7f, 7}, {1.0f, 0}, {1.4f, 4}};
  for (const Case& c : cases) {
    T_GLYX_TEXTGRID g;
    ASSERT_EQ(g.create(1, 1, 10), 0);
    g.animated = 1;
    g.wrap = 1;
    g.frame_duration = 0.1f;
    g.advance_anim(c.time);
    EXPECT_EQ(g.page, c.page) << c.time;
  }
}

TEST(GridAnim, BrokenDurationsOrTimesKeepAValidPage) {
  const float bad_durations[] = {0.0f, -1.0f, std::nanf(""), std::numeric_limits<float>::infinity()};
  for (float d : bad_durations) {
    for (uint8_t wrap : {0, 1}) {
      T_GLYX_TEXTGRID g;
      ASSERT_EQ(g.create(1, 1, 3), 0);
      g.animated = 1;
      g.wrap = wrap;
      g.frame_duration = d;
      g.advance_anim(1.0f);
      EXPECT_GE(g.page, 0);
      EXPECT_LT(g.page, 3);
    }
  }
  // Times far beyond any int page number.
  const float bad_times[] = {1e30f, -1e30f, std::numeric_limits<float>::infinity(), std::nanf("")};
  for (float t : bad_times) {
    for (uint8_t wrap : {0, 1}) {
      T_GLYX_TEXTGRID g;
      ASSERT_EQ(g.create(1, 1, 3), 0);
      g.animated = 1;
      g.wrap = wrap;
      // 1e30 / 1e-6 is about 1e36, still finite as a float but far outside int32_t, where a plain
      // conversion is undefined. The checks ask for a page in range, not for a particular one.
      g.frame_duration = 1e-6f;
      g.advance_anim(t);
      EXPECT_GE(g.page, 0);
      EXPECT_LT(g.page, 3);
    }
  }
}
