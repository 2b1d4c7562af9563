// Block transforms: the rectangle, the fills, the mirrors, lifting and placing.
#include "editor/edit_block.h"

#include "edit_art.h"

using Rows = std::vector<std::string>;

namespace {

// Each cell gets its own foreground so that moves of colours show.
void tag_colours(T_GLYX_TEXTGRID* page) {
  // The tag records the cell's starting place: (2, 1) gets (20, 10, 7). The constant 7 keeps even
  // cell (0, 0) apart from black. Tags fit a byte up to coordinate 25.
  for (int y = 0; y < page->height; ++y)
    for (int x = 0; x < page->width; ++x) grid_set_fg(page, x, y, rgb(10 * x, 10 * y, 7));
}

// True when the cell at (x, y) now carries the colour that tag_colours gave to (tag_x, tag_y),
// which shows where its contents came from.
bool fg_is(const T_GLYX_TEXTGRID* page, int x, int y, int tag_x, int tag_y) {
  return same_rgb(grid_get_fg(page, x, y), rgb(10 * tag_x, 10 * tag_y, 7));
}

}  // namespace

// Both corners are inside the block, so each size is the distance plus one: (0, 5) to (3, 0) gives
// left 0, top 0, 4 wide and 6 high.
TEST(BlockRect, SpansBothCornersInEitherOrder) {
  const struct {
    int ax, ay, cx, cy, left, top, w, h;
  } cases[] = {
      {2, 3, 2, 3, 2, 3, 1, 1},
      {1, 1, 4, 2, 1, 1, 4, 2},
      {4, 2, 1, 1, 1, 1, 4, 2},
      {0, 5, 3, 0, 0, 0, 4, 6},
  };
  for (const auto& c : cases) {
    const T_EDIT_RECT r = editor_block_rect(c.ax, c.ay, c.cx, c.cy);
    EXPECT_EQ(r.left, c.left);
    EXPECT_EQ(r.top, c.top);
    EXPECT_EQ(r.width, c.w);
    EXPECT_EQ(r.height, c.h);
  }
}

TEST(BlockActions, FillsTouchOnlyTheirPlanesInsideTheRectangle) {
  auto page = art_page({"abcd", "efgh", "ijkl"});
  grid_fill_rect_colours(page.get(), 0, 0, 3, 2, BLUE, RED);
  // Columns 1 and 2 of rows 0 and 1, which leaves cells on the left, on the right and below to
  // show any spill.
  const T_EDIT_RECT r = editor_block_rect(1, 0, 2, 1);

  // A second page takes the character change, so that the first still has its letters when the
  // colour change is checked.
  auto replaced = art_page({"abcd", "efgh", "ijkl"});
  grid_fill_rect_colours(replaced.get(), 0, 0, 3, 2, BLUE, RED);
  editor_block_replace_chars(replaced.get(), r, '#');
  EXPECT_EQ(art_rows(*replaced), (Rows{"a##d", "e##h", "ijkl"}));
  EXPECT_TRUE(same_rgb(grid_get_fg(replaced.get(), 1, 0), BLUE));  // colours stay
  EXPECT_TRUE(same_rgb(grid_get_bg(replaced.get(), 2, 1), RED));

  editor_block_paint_colours(page.get(), r, WHITE, rgb(0, 171, 0));
  EXPECT_EQ(art_rows(*page), (Rows{"abcd", "efgh", "ijkl"}));  // characters stay
  EXPECT_TRUE(same_rgb(grid_get_fg(page.get(), 2, 1), WHITE));
  EXPECT_TRUE(same_rgb(grid_get_bg(page.get(), 1, 0), rgb(0, 171, 0)));
  EXPECT_TRUE(same_rgb(grid_get_bg(page.get(), 3, 0), RED));  // beside the block
  EXPECT_TRUE(same_rgb(grid_get_bg(page.get(), 1, 2), RED));  // below it

  editor_block_fill(page.get(), r, '*', RED, BLUE);
  EXPECT_EQ(art_rows(*page), (Rows{"a**d", "e**h", "ijkl"}));
  EXPECT_TRUE(same_rgb(grid_get_fg(page.get(), 1, 1), RED));
  EXPECT_TRUE(same_rgb(grid_get_bg(page.get(), 1, 1), BLUE));

  // The corners give columns 2 and 3 of rows 1 and 2. This overlaps the filled block only at (2,
  // 1), so the '*' at (1, 1) must survive.
  editor_block_clear(page.get(), editor_block_rect(3, 2, 2, 1));
  EXPECT_EQ(art_rows(*page), (Rows{"a**d", "e*..", "ij.."}));
  EXPECT_TRUE(same_rgb(grid_get_fg(page.get(), 3, 2), WHITE));
  EXPECT_TRUE(same_rgb(grid_get_bg(page.get(), 3, 2), BLACK));
}

TEST(BlockMirror, SwapsColumnsOrRowsWithAllPlanes) {
  auto page = art_page({"abcdefg", "hijklmn", "opqrstu"});
  tag_colours(page.get());
  // Columns 1 to 5 swap as 1 with 5 and 2 with 4, turning "bcdef" into "fedcb"; columns 0 and 6
  // lie outside.
  ASSERT_TRUE(editor_block_mirror_x(page.get(), editor_block_rect(1, 0, 5, 1)));  // 5 wide
  EXPECT_EQ(art_rows(*page), (Rows{"afedcbg", "hmlkjin", "opqrstu"}));
  EXPECT_TRUE(fg_is(page.get(), 1, 1, 5, 1));
  EXPECT_TRUE(fg_is(page.get(), 5, 0, 1, 0));
  EXPECT_TRUE(fg_is(page.get(), 3, 0, 3, 0));  // the middle column stays
  EXPECT_TRUE(fg_is(page.get(), 0, 0, 0, 0));

  auto rows = art_page({"abcd", "efgh", "ijkl", "mnop"});
  tag_colours(rows.get());
  // With an even height no row stays put: 0 swaps with 3 and 1 with 2, in columns 1 and 2 only.
  ASSERT_TRUE(editor_block_mirror_y(rows.get(), editor_block_rect(2, 3, 1, 0)));  // 4 high, even
  EXPECT_EQ(art_rows(*rows), (Rows{"anod", "ejkh", "ifgl", "mbcp"}));
  EXPECT_TRUE(fg_is(rows.get(), 1, 0, 1, 3));
  EXPECT_TRUE(fg_is(rows.get(), 2, 2, 2, 1));

  // Glyphs are moved, not mirrored.
  auto slash = art_page({"/.", ".."});
  ASSERT_TRUE(editor_block_mirror_x(slash.get(), editor_block_rect(0, 0, 1, 0)));
  EXPECT_EQ(art_rows(*slash)[0], "./");
}

TEST(BlockMirror, OneCellOrOneLineAcrossDoesNothing) {
  auto page = art_page({"abc", "def"});
  tag_colours(page.get());
  // Having nothing to swap still counts as success, so the result is true.
  EXPECT_TRUE(editor_block_mirror_x(page.get(), editor_block_rect(1, 1, 1, 1)));
  EXPECT_TRUE(editor_block_mirror_y(page.get(), editor_block_rect(1, 1, 1, 1)));
  EXPECT_TRUE(editor_block_mirror_x(page.get(), editor_block_rect(2, 0, 2, 1)));  // one column
  EXPECT_TRUE(editor_block_mirror_y(page.get(), editor_block_rect(0, 1, 2, 1)));  // one row
  EXPECT_EQ(art_rows(*page), (Rows{"abc", "def"}));
  EXPECT_TRUE(fg_is(page.get(), 2, 1, 2, 1));
}

TEST(BlockClipboard, LiftHoldsTheRectangleAndPlaceClipsToThePage) {
  auto page = art_page({"abcd", "efgh", "ijkl"});
  tag_colours(page.get());
  // The lifted grid belongs to the caller, hence the unique_ptr. Its cell (0, 0) is the block's
  // top left, here page cell (1, 0).
  std::unique_ptr<T_GLYX_TEXTGRID> clip(editor_block_lift(page.get(), editor_block_rect(2, 1, 1, 0)));
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->width, 2);
  EXPECT_EQ(clip->height, 2);
  EXPECT_EQ(clip->page_count, 1);
  EXPECT_EQ(art_rows(*clip), (Rows{"bc", "fg"}));
  EXPECT_TRUE(fg_is(clip.get(), 1, 1, 2, 1));

  // Near the bottom-right corner only the cells on the page are written.
  editor_block_place(clip.get(), page.get(), 3, 2);
  // Only the clip's 'b' at (0, 0) lands on the page, replacing 'l'; the other three cells fall
  // outside.
  EXPECT_EQ(art_rows(*page), (Rows{"abcd", "efgh", "ijkb"}));
  EXPECT_TRUE(fg_is(page.get(), 3, 2, 1, 0));
  // A negative position cuts off the clip's first column and row, so its 'g' at (1, 1) lands on
  // (0, 0).
  editor_block_place(clip.get(), page.get(), -1, -1);
  EXPECT_EQ(art_rows(*page), (Rows{"gbcd", "efgh", "ijkb"}));

  // Onto another page of another size.
  auto other = art_page({"...", "..."});
  editor_block_place(clip.get(), other.get(), 1, 0);
  EXPECT_EQ(art_rows(*other), (Rows{".bc", ".fg"}));
}

TEST(BlockClipboard, MovingOneCellRightLeavesABlankColumn) {
  // A move clears the source rectangle first, then places the block.
  auto page = art_page({"xab.", "xcd."});
  grid_fill_rect_colours(page.get(), 0, 0, 3, 1, BLUE, RED);
  const T_EDIT_RECT r = editor_block_rect(1, 0, 2, 1);
  std::unique_ptr<T_GLYX_TEXTGRID> clip(editor_block_lift(page.get(), r));
  ASSERT_TRUE(clip);
  // The lift has to come before this clear, and the clear before the placing. Source columns 1 and
  // 2 overlap target columns 2 and 3, so clearing last would wipe the 'a' and 'c' just placed in
  // column 2.
  editor_block_clear(page.get(), r);
  editor_block_place(clip.get(), page.get(), 2, 0);
  EXPECT_EQ(art_rows(*page), (Rows{"x.ab", "x.cd"}));
  EXPECT_TRUE(same_rgb(grid_get_fg(page.get(), 1, 0), WHITE));
  EXPECT_TRUE(same_rgb(grid_get_bg(page.get(), 1, 1), BLACK));
  EXPECT_TRUE(same_rgb(grid_get_bg(page.get(), 3, 1), RED));
}

TEST(BlockClipboard, RectanglesOffThePageAreClipped) {
  auto page = art_page({"abc", "def"});
  T_EDIT_RECT r{1, 1, 5, 5};  // a source page replaced by a smaller one
  editor_block_clear(page.get(), r);
  EXPECT_EQ(art_rows(*page), (Rows{"abc", "d.."}));
  // Of columns 2 to 5 and rows 0 to 3, only column 2 of rows 0 and 1 exists, so the clip is 1 by 2
  // and not padded to 4 by 4.
  std::unique_ptr<T_GLYX_TEXTGRID> clip(editor_block_lift(page.get(), T_EDIT_RECT{2, 0, 4, 4}));
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->width, 1);
  EXPECT_EQ(clip->height, 2);
  // With no cell on the page the result is null, not an empty grid, so callers must check before
  // placing.
  EXPECT_EQ(editor_block_lift(page.get(), T_EDIT_RECT{5, 5, 2, 2}), nullptr);
  // The rectangle is clipped before mirroring: columns -2 to 1 shrink to 0 and 1, which swap with
  // each other. Mirroring about the unclipped middle would pair both with columns off the page.
  ASSERT_TRUE(editor_block_mirror_x(page.get(), T_EDIT_RECT{-2, 0, 4, 1}));  // columns 0 and 1 on the page
  EXPECT_EQ(art_rows(*page), (Rows{"bac", "d.."}));
}
