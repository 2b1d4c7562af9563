// Block actions on the editor state: lifting into the clipboard, placing on
// any slot, moves clearing their source, and the menu results.
#include "editor/edit_block.h"
#include "editor/edit_state.h"

#include "edit_art.h"

using Rows = std::vector<std::string>;

namespace {

class BlockMode : public ::testing::Test {
 protected:
  void SetUp() override {
    editor_state_release();
    editor_state_reset(25);
  }
  void TearDown() override { editor_state_release(); }

  T_EDIT_STATE& s = editor_state();

  T_GLYX_TEXTGRID* give(int slot, const Rows& rows) {
    delete s.slots[slot].page;
    s.slots[slot].page = art_page(rows).release();
    return s.slots[slot].page;
  }
  // Block mode with the anchor at (ax, ay) and the cursor at (cx, cy), then a menu result.
  void block(int ax, int ay, int cx, int cy, int action) {
    s.mode = EDIT_MODE_BLOCK;
    s.anchor_x = ax, s.anchor_y = ay;
    s.cursor_x = cx, s.cursor_y = cy;
    editor_block_apply(action);
  }
  void place_at(int slot, int x, int y) {
    s.current_slot = slot;
    s.cursor_x = x, s.cursor_y = y;
    editor_paste_place();
  }
};

}  // namespace

TEST_F(BlockMode, CopyPlacesOnAnySlotAgainAndAgain) {
  T_GLYX_TEXTGRID* one = give(0, {"abc.", "def.", "...."});
  T_GLYX_TEXTGRID* two = give(1, {".....", ".....", "....."});
  block(2, 1, 1, 0, EDIT_BUTTON_BLOCK_COPY);
  ASSERT_EQ(s.mode, EDIT_MODE_PASTE);
  ASSERT_TRUE(s.clipboard);
  EXPECT_EQ(s.move_flag, 0);
  EXPECT_EQ(s.paste_slot, 0);
  EXPECT_EQ(s.anchor_x, 1);  // the lifted block's top left
  EXPECT_EQ(s.anchor_y, 0);
  place_at(1, 0, 0);
  EXPECT_EQ(s.mode, EDIT_MODE_PASTE);
  place_at(1, 3, 2);  // near the corner: clipped
  EXPECT_EQ(art_rows(*two), (Rows{"bc...", "ef...", "...bc"}));
  EXPECT_EQ(art_rows(*one), (Rows{"abc.", "def.", "...."}));  // a copy leaves its source
}

TEST_F(BlockMode, MoveClearsItsSourceOnPlacingAndEndsPasteMode) {
  T_GLYX_TEXTGRID* one = give(0, {"xab.", "xcd."});
  grid_fill_rect_colours(one, 0, 0, 3, 1, rgb(255, 255, 87), rgb(0, 0, 171));
  block(1, 0, 2, 1, EDIT_BUTTON_BLOCK_MOVE);
  ASSERT_EQ(s.mode, EDIT_MODE_PASTE);
  EXPECT_EQ(s.move_flag, 1);
  EXPECT_EQ(art_rows(*one), (Rows{"xab.", "xcd."}));  // nothing moves before placing
  place_at(0, 2, 0);
  EXPECT_EQ(s.mode, EDIT_MODE_DRAW);
  EXPECT_EQ(art_rows(*one), (Rows{"x.ab", "x.cd"}));
  EXPECT_TRUE(same_rgb(grid_get_fg(one, 1, 0), WHITE));
  EXPECT_TRUE(same_rgb(grid_get_bg(one, 1, 1), BLACK));
  EXPECT_TRUE(same_rgb(grid_get_bg(one, 3, 0), rgb(0, 0, 171)));

  // From slot 1 to slot 3.
  give(0, {"ab..", "cd.."});
  T_GLYX_TEXTGRID* three = give(2, {"...", "..."});
  s.current_slot = 0;
  block(0, 0, 1, 1, EDIT_BUTTON_BLOCK_MOVE);
  place_at(2, 1, 0);
  EXPECT_EQ(art_rows(*s.slots[0].page), (Rows{"....", "...."}));
  EXPECT_EQ(art_rows(*three), (Rows{".ab", ".cd"}));
  EXPECT_EQ(s.mode, EDIT_MODE_DRAW);
}

TEST_F(BlockMode, MoveReadsTheSourceSlotAgainWhenPlacing) {
  // The source page is replaced while the move waits (F2 or F4 on its slot).
  give(0, {"abcd", "efgh", "ijkl"});
  give(1, {"....", "...."});
  s.current_slot = 0;
  block(1, 1, 3, 2, EDIT_BUTTON_BLOCK_MOVE);
  T_GLYX_TEXTGRID* fresh = give(0, {"MNOP", "QRST"});
  editor_block_page_replaced(0);
  place_at(1, 0, 0);
  EXPECT_EQ(art_rows(*fresh), (Rows{"MNOP", "QRST"}));  // the new page is left alone
  EXPECT_EQ(art_rows(*s.slots[1].page), (Rows{"fgh.", "jkl."}));
  EXPECT_EQ(s.mode, EDIT_MODE_DRAW);

  // Replaced without notice, by a smaller page: the clear is clipped to it.
  give(0, {"abcd", "efgh", "ijkl"});
  s.current_slot = 0;
  block(1, 1, 3, 2, EDIT_BUTTON_BLOCK_MOVE);
  T_GLYX_TEXTGRID* small = give(0, {"MNO", "QRS"});
  place_at(1, 0, 0);
  EXPECT_EQ(art_rows(*small), (Rows{"MNO", "Q.."}));

  // The source slot emptied: placing clears nothing and still places.
  give(0, {"abcd", "efgh", "ijkl"});
  s.current_slot = 0;
  block(0, 0, 1, 0, EDIT_BUTTON_BLOCK_MOVE);
  delete s.slots[0].page;
  s.slots[0].page = nullptr;
  give(1, {"....", "...."});
  place_at(1, 2, 1);
  EXPECT_EQ(art_rows(*s.slots[1].page), (Rows{"....", "..ab"}));

  // A later move from that slot clears its source again.
  T_GLYX_TEXTGRID* again = give(0, {"ab", "cd"});
  s.current_slot = 0;
  block(0, 0, 0, 1, EDIT_BUTTON_BLOCK_MOVE);
  EXPECT_EQ(s.move_source_replaced, 0);
  place_at(0, 1, 0);
  EXPECT_EQ(art_rows(*again), (Rows{".a", ".c"}));
}

TEST_F(BlockMode, OtherResultsActOnTheBlockWithTheBrushAndEndInDrawMode) {
  s.current_brush = 3;
  s.brushes[3].ch = '#';
  s.brushes[3].fg = rgb(255, 87, 87);
  s.brushes[3].bg = rgb(0, 171, 0);
  const struct {
    int action;
    Rows want;
  } cases[] = {
      {0, {"abc", "def", "ghi"}},  // Escape
      {EDIT_BUTTON_BLOCK_CLEAR, {"a..", "d..", "ghi"}},
      {EDIT_BUTTON_BLOCK_FILL, {"a##", "d##", "ghi"}},
      {EDIT_BUTTON_BLOCK_CHARS, {"a##", "d##", "ghi"}},
      {EDIT_BUTTON_BLOCK_COLOURS, {"abc", "def", "ghi"}},
      {EDIT_BUTTON_BLOCK_MIRROR_X, {"acb", "dfe", "ghi"}},
      {EDIT_BUTTON_BLOCK_MIRROR_Y, {"aef", "dbc", "ghi"}},
  };
  for (const auto& c : cases) {
    T_GLYX_TEXTGRID* page = give(0, {"abc", "def", "ghi"});
    block(2, 0, 1, 1, c.action);
    EXPECT_EQ(s.mode, EDIT_MODE_DRAW) << c.action;
    EXPECT_EQ(s.clipboard, nullptr) << c.action;
    EXPECT_EQ(art_rows(*page), c.want) << c.action;
    const bool painted = c.action == EDIT_BUTTON_BLOCK_FILL || c.action == EDIT_BUTTON_BLOCK_COLOURS;
    EXPECT_EQ(same_rgb(grid_get_bg(page, 1, 1), rgb(0, 171, 0)), painted) << c.action;
    EXPECT_TRUE(same_rgb(grid_get_bg(page, 0, 1), BLACK)) << c.action;
  }
}
