// The editor's frame drawing: the page view, the status bar built from the
// real status-bar page, and the cursor.
#include "editor/edit_view.h"

#include "engine/grid_draw.h"
#include "engine/page_file.h"

#include "edit_art.h"

#include <string>

namespace {

// Cells start as code 0 in white on black. The art helpers write code 0 as '.', so untouched cells
// read as dots.
std::unique_ptr<T_GLYX_TEXTGRID> grid(int w, int h) {
  auto g = std::make_unique<T_GLYX_TEXTGRID>();
  EXPECT_EQ(g->create(w, h, 1), 0);
  grid_clear(g.get(), 0, WHITE, BLACK);
  return g;
}

// n character codes of row y from column x0.
std::vector<uint8_t> cells(const T_GLYX_TEXTGRID& g, int x0, int y, int n) {
  std::vector<uint8_t> out;
  for (int x = x0; x < x0 + n; ++x) out.push_back(grid_get_char(&g, x, y));
  return out;
}

// The tests set up st, call build and read the 80 x 2 bar. Its lower row is taken from one row of
// the template page: 1 for draw, 2 for type, 4 for block, 5 for paste and 6 for an empty slot. A
// slot counts as filled once it points at page.
class StatusBar : public ::testing::Test {
 protected:
  void SetUp() override {
    // Starts at -1 so that the 0 checked below must come from the reader. A failed assertion here
    // keeps the test body from running without templates.
    int32_t code = -1;
    templates.reset(page_read_file((std::string(GLYX_BIN_DIR) + "/gxp/edit_statusbar.gxp").c_str(), false, &code));
    ASSERT_EQ(code, 0);
    status = grid(80, 2);
    page = grid(100, 60);
  }
  void TearDown() override {
    // The slots borrow page, and two slots may hold the same one, so the unique_ptr alone deletes
    // it.
    for (T_EDIT_SLOT& s : st.slots) s.page = nullptr;  // not owned here
  }
  void build() { editor_draw_status_bar(status.get(), templates.get(), st); }
  // Compares characters only, and stops before column 60, where the slot digits begin.
  bool row_is_template(int row) {
    for (int x = 0; x < 60; ++x)
      if (grid_get_char(status.get(), x, 1) != grid_get_char(templates.get(), x, row)) return false;
    return true;
  }

  std::unique_ptr<T_GLYX_TEXTGRID> templates, status, page;
  T_EDIT_STATE st;
};

TEST_F(StatusBar, EmptySlotShowsItsTemplateAndMarkers) {
  st.current_slot = 2;
  st.current_brush = 5;
  build();
  EXPECT_TRUE(row_is_template(6));
  for (int x = 0; x < 60; ++x) EXPECT_EQ(grid_get_char(status.get(), x, 0), grid_get_char(templates.get(), x, 0));
  // Slot n has its marker at column 60 + n and brush n at 70 + n, both counted from 0: slot 2
  // gives 62 and brush 5 gives 75.
  EXPECT_EQ(grid_get_char(status.get(), 62, 0), 'P');
  EXPECT_TRUE(same_rgb(grid_get_fg(status.get(), 62, 0), GREEN));
  EXPECT_TRUE(same_rgb(grid_get_bg(status.get(), 62, 0), BLUE));
  EXPECT_EQ(grid_get_char(status.get(), 75, 0), 25);
  EXPECT_TRUE(same_rgb(grid_get_fg(status.get(), 75, 0), WHITE));
  EXPECT_TRUE(same_rgb(grid_get_fg(status.get(), 62, 1), GREEN));
  EXPECT_TRUE(same_rgb(grid_get_fg(status.get(), 60, 1), GREY));
}

TEST_F(StatusBar, SlotDigitsAndBrushesWhateverTheMode) {
  st.slots[0].page = page.get();
  st.slots[3].page = page.get();
  st.current_slot = 3;
  st.brushes[4] = T_EDIT_BRUSH{'#', rgb(255, 0, 0), rgb(0, 0, 255)};
  build();
  EXPECT_EQ(row_text_of(*status, 1, 60, 8), "12345678");
  // Light green is the current slot with a page, white another slot with a page, grey an empty
  // one. An empty current slot is plain green, as in the test above.
  const ALLEGRO_COLOR want[8] = {WHITE, GREY, GREY, LIGHT_GREEN, GREY, GREY, GREY, GREY};
  for (int i = 0; i < 8; ++i) {
    EXPECT_TRUE(same_rgb(grid_get_fg(status.get(), 60 + i, 1), want[i])) << i;
    EXPECT_TRUE(same_rgb(grid_get_bg(status.get(), 60 + i, 1), BLACK)) << i;
  }
  EXPECT_TRUE(same_rgb(grid_get_fg(status.get(), 63, 0), LIGHT_GREEN));
  EXPECT_EQ(grid_get_char(status.get(), 74, 1), '#');
  EXPECT_TRUE(same_rgb(grid_get_fg(status.get(), 74, 1), rgb(255, 0, 0)));
  EXPECT_TRUE(same_rgb(grid_get_bg(status.get(), 74, 1), rgb(0, 0, 255)));
  EXPECT_EQ(grid_get_char(status.get(), 70, 1), 0);
}

TEST_F(StatusBar, DrawModePrintsTheCursorInTheTemplateColours) {
  st.slots[0].page = page.get();
  st.cursor_x = 12;
  st.cursor_y = 3;
  build();
  // Each number is padded to four places, so the text takes 11 columns from column 2 on.
  EXPECT_EQ(row_text_of(*status, 1, 2, 11), "(  12,   3)");
  for (int x = 2; x < 13; ++x) {
    // The numbers take the template's foregrounds; the print's blue stays.
    EXPECT_TRUE(same_rgb(grid_get_fg(status.get(), x, 1), grid_get_fg(templates.get(), x, 1))) << x;
    EXPECT_TRUE(same_rgb(grid_get_bg(status.get(), x, 1), BLUE)) << x;
  }
  EXPECT_EQ(row_text_of(*status, 1, 14, 4), "DRAW");
}

TEST_F(StatusBar, EachModeHasItsTemplateRow) {
  st.slots[0].page = page.get();
  const struct { int mode, row; } cases[] = {{EDIT_MODE_TYPE, 2}, {EDIT_MODE_PASTE, 5}};
  for (const auto& c : cases) {
    st.mode = c.mode;
    build();
    EXPECT_TRUE(row_is_template(c.row)) << c.mode;
  }
  // The two line modes share the word LINES and differ in the six characters at column 13, so
  // these are compared as text.
  for (int mode : {EDIT_MODE_LINE_SINGLE, EDIT_MODE_LINE_DOUBLE}) {
    st.mode = mode;
    build();
    EXPECT_EQ(row_text_of(*status, 1, 13, 6), mode == EDIT_MODE_LINE_SINGLE ? "Single" : "Double");
    EXPECT_TRUE(same_rgb(grid_get_fg(status.get(), 13, 1), LIGHT_GREEN));
    EXPECT_EQ(row_text_of(*status, 1, 2, 5), "LINES");
  }
}

TEST_F(StatusBar, BlockModeGivesCornersAndSizeEitherWay) {
  st.slots[0].page = page.get();
  st.mode = EDIT_MODE_BLOCK;
  st.anchor_x = 9;
  st.anchor_y = 40;
  st.cursor_x = 2;
  st.cursor_y = 44;
  build();
  // The anchor comes first and the cursor second, unsorted. The size counts both ends: |2 - 9| + 1
  // = 8 and |44 - 40| + 1 = 5.
  EXPECT_EQ(row_text_of(*status, 1, 2, 42), "(   9,  40)-(   2,  44)  Block (   8x   5)");
  for (int x = 2; x < 44; ++x)
    EXPECT_TRUE(same_rgb(grid_get_fg(status.get(), x, 1), grid_get_fg(templates.get(), x, 4))) << x;
}

TEST(PageView, EmptySlotShowsTheBackdropAndTheNote) {
  auto screen = grid(80, 25);
  editor_draw_page_view(screen.get(), nullptr, 0, 0);
  EXPECT_EQ(row_text_of(*screen, 2, 4, 24), " Page Not Defined       ");
  EXPECT_EQ(row_text_of(*screen, 3, 4, 24), " Press F2 to Create New ");
  EXPECT_TRUE(same_rgb(grid_get_fg(screen.get(), 5, 2), rgb(171, 171, 171)));
  EXPECT_EQ(grid_get_char(screen.get(), 79, 24), 'X');
  EXPECT_TRUE(same_rgb(grid_get_fg(screen.get(), 79, 24), rgb(48, 48, 48)));
}

TEST(PageView, PageIsShownFromTheViewOnTheBackdrop) {
  auto screen = grid(80, 25);
  auto page = art_page({"abc", "def"});
  editor_draw_page_view(screen.get(), page.get(), 1, 1);
  // Page cell (1, 1) lands on screen cell (0, 0). The page is 3 x 2, so just 'e' and 'f' are left
  // to show and the backdrop's X fills the rest.
  EXPECT_EQ(row_text_of(*screen, 0, 0, 3), "efX");
  EXPECT_EQ(row_text_of(*screen, 1, 0, 3), "XXX");
}

TEST(Cursor, KindFollowsTheMode) {
  auto page = grid(100, 60);
  T_EDIT_STATE st;
  st.slots[0].page = page.get();
  // The cursor is drawn at its page position less the view: 14 - 10 = 4 and 8 - 5 = 3.
  st.view_x = 10;
  st.view_y = 5;
  st.cursor_x = 14;
  st.cursor_y = 8;
  auto fresh = [] { return grid(80, 25); };

  auto screen = fresh();
  editor_draw_cursor(screen.get(), st, true);  // draw mode: inverted cell
  EXPECT_TRUE(same_rgb(grid_get_bg(screen.get(), 4, 3), WHITE));
  EXPECT_TRUE(same_rgb(grid_get_fg(screen.get(), 4, 3), BLACK));

  st.mode = EDIT_MODE_BLOCK;  // box between anchor and cursor, either order
  // On screen the anchor is (12 - 10, 10 - 5) = (2, 5), so the box spans columns 2 to 4 and rows 3
  // to 5. The cells are read from column 1, hence the leading dot.
  st.anchor_x = 12;
  st.anchor_y = 10;
  screen = fresh();
  editor_draw_cursor(screen.get(), st, true);
  EXPECT_EQ(cells(*screen, 1, 3, 7), art_codes(".┌─┐..."));
  EXPECT_EQ(cells(*screen, 1, 4, 7), art_codes(".│.│..."));
  EXPECT_EQ(cells(*screen, 1, 5, 7), art_codes(".└─┘..."));

  st.mode = EDIT_MODE_PASTE;  // box of the clipboard's size at the cursor
  // The clipboard is a plain pointer here, so the test gives up the unique_ptr and deletes the
  // grid itself below.
  st.clipboard = grid(3, 2).release();
  screen = fresh();
  editor_draw_cursor(screen.get(), st, true);
  EXPECT_EQ(cells(*screen, 4, 3, 3), art_codes("┌─┐"));
  EXPECT_EQ(cells(*screen, 4, 4, 3), art_codes("└─┘"));
  delete st.clipboard;
  st.clipboard = nullptr;

  for (int mode : {EDIT_MODE_SCROLL, EDIT_MODE_DRAW}) {
    st.mode = mode;
    screen = fresh();
    editor_draw_cursor(screen.get(), st, mode == EDIT_MODE_SCROLL);  // scroll, or the off half of the blink
    EXPECT_EQ(art_rows(*screen)[3], std::string(80, '.'));
    // An inverted cell would keep its character, so the colour has to be checked as well.
    EXPECT_TRUE(same_rgb(grid_get_bg(screen.get(), 4, 3), BLACK));
  }
  st.slots[0].page = nullptr;
}

}  // namespace
