/*
 * Checks what the saved-games screen draws and how its selection scrolls, with no shell running:
 * the draw calls get a plain 80 by 50 text grid, and the tests read characters and colours back
 * from it. The tests that show cards write fixture saves to a temporary folder, build the list
 * from it, and draw it through a view. A view keeps the selected index apart from the scroll
 * position, which follows it a step per call of savemgr_ease. A test that wants a settled picture
 * of a later card therefore has to set both.
 */
#include "shell/savemgr_view.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/grid_draw.h"
#include "runtime/save.h"
#include "runtime/temp_dir.h"
#include "page_fixture.h"
#include "save_fixture.h"

namespace {

// Cards stand 22 columns apart, so selection 2 settles at 2 * 22 + 0.5 = 44.5. The comparison is
// exact on purpose: the easing has to land on the value, not creep toward it without end.
TEST(SaveManagerScroll, EasesTowardTheSelectionAndSettles) {
  T_SAVEMGR_VIEW v;
  v.selection = 2;
  int ticks = 0;
  // The limit of 1000 ends the loop if the position never arrives; the bound of 120 below then
  // fails the test.
  while (v.position != 44.5f && ticks < 1000) {
    float before = v.position;
    savemgr_ease(&v);
    EXPECT_GT(v.position, before);
    EXPECT_LE(v.position, 44.5f);
    ++ticks;
  }
  EXPECT_EQ(v.position, 44.5f);
  EXPECT_GT(ticks, 20);  // eased over a good part of a second, not a jump
  EXPECT_LT(ticks, 120);
  v.selection = 0;
  savemgr_ease(&v);
  EXPECT_LT(v.position, 44.5f);
  T_SAVEMGR_VIEW c;
  c.selection = 7;
  // An index past the end goes to the last entry, 7 of 3 to 2, while an empty list gives 0 and not
  // -1.
  savemgr_clamp_selection(&c, 3);
  EXPECT_EQ(c.selection, 2);
  savemgr_clamp_selection(&c, 0);
  EXPECT_EQ(c.selection, 0);
}

class SaveManagerDraw : public ::testing::Test {
 protected:
  std::unique_ptr<T_GLYX_TEXTGRID> menu = fixture_page("glyx_savemenu", false),
                                   cards = fixture_page("glyx_savefile", true);
  T_GLYX_TEXTGRID screen;
  T_SAVEMGR_LIST list;
  TempDir dir;
  const int top = 50 / 2 - 11;

  void SetUp() override { ASSERT_EQ(screen.create(80, 50, 1), 0); }
  void TearDown() override { save_abort(); }
  // Draws over the same grid each time, so a test can change the view and draw again, as is done
  // for the open menu.
  void draw(const T_SAVEMGR_VIEW& v) {
    savemgr_draw(list, v, "Arenarch", T_SAVEMGR_PAGES{menu.get(), cards.get()}, nullptr, &screen);
  }
};

TEST_F(SaveManagerDraw, EmptyList) {
  savemgr_list_build(&list, dir.path.c_str(), "vorn_*.sav", "VORN");
  draw(T_SAVEMGR_VIEW{});
  // The title has 22 letters and a blank on both sides, 24 cells centred from column 28. The
  // colour is read at 29, on the first letter.
  EXPECT_EQ(fixture_cells(screen, 28, top + 1, 24), " Saved Games - Arenarch ");
  EXPECT_EQ(fixture_fg(screen, 29, top + 1), 0x57FF57u);
  EXPECT_NE(fixture_cells(screen, 0, top + 21, 80).find("No saved games found!"), std::string::npos);
  EXPECT_EQ(fixture_fg(screen, 40, top + 21), 0xFF5757u);
  EXPECT_EQ(grid_get_char(&screen, 37, top + 3), 179);
  EXPECT_EQ(grid_get_char(&screen, 42, top + 19), 179);
}

TEST_F(SaveManagerDraw, SettledSelectionSitsAtColumn30) {
  for (int i = 0; i < 4; ++i) {
    std::string label = "Hero " + std::to_string(i);
    ASSERT_EQ(
        write_fixture_save(dir.file("vorn_000" + std::to_string(i) + ".sav"), fixture_head("VORN", label.c_str())), 0);
  }
  savemgr_list_build(&list, dir.path.c_str(), "vorn_*.sav", "VORN");
  ASSERT_EQ(list.entries.size(), 4u);
  T_SAVEMGR_VIEW v;
  v.selection = 1;
  // Where the easing would end for selection 1: 22 + 0.5. Set by hand, it puts the selected card
  // at column 30 at once.
  v.position = 22.5f;
  draw(v);
  // The expected texts come from the list itself, so the order in which the files were found does
  // not matter.
  const T_SAVEMGR_ENTRY& sel = list.entries[1];
  char number[8];
  std::snprintf(number, sizeof number, "%04d", sel.number);
  EXPECT_EQ(fixture_cells(screen, 31, top + 5, static_cast<int>(std::strlen(sel.label))), sel.label);
  EXPECT_EQ(fixture_cells(screen, 45, top + 5, 4), number);
  EXPECT_EQ(fixture_fg(screen, 31, top + 5), 0x57FFFFu);
  EXPECT_EQ(fixture_fg(screen, 45, top + 5), 0x00ABABu);
  // The full preview of the selected card, colours and all.
  EXPECT_EQ(grid_get_char(&screen, 31, top + 7), 'a');
  EXPECT_EQ(fixture_fg(screen, 32, top + 7),
            harness_rgb(sel.preview ? grid_get_fg(sel.preview.get(), 1, 0) : ALLEGRO_COLOR{}));
  // The neighbours 22 columns away: dark grey texts, the preview's characters in the card's colours.
  const T_SAVEMGR_ENTRY& right = list.entries[2];
  // Text starts at 31 in the selected card, so at 31 + 22 = 53 in the right neighbour and at 31 -
  // 22 = 9 in the left one.
  EXPECT_EQ(fixture_cells(screen, 53, top + 5, static_cast<int>(std::strlen(right.label))), right.label);
  EXPECT_EQ(fixture_fg(screen, 53, top + 5), 0x575757u);
  EXPECT_EQ(grid_get_char(&screen, 53, top + 7), 'a');
  // Page 1 holds the card that is not selected. It is drawn from column 52 and row top + 3, so its
  // cell (1, 4) is the screen's (53, top + 7).
  cards->set_page(1);
  EXPECT_EQ(fixture_fg(screen, 53, top + 7), fixture_fg(*cards, 1, 4));
  EXPECT_EQ(fixture_cells(screen, 9, top + 5, static_cast<int>(std::strlen(list.entries[0].label))),
            list.entries[0].label);
  // The menu closed: the prompt over the item row.
  EXPECT_NE(fixture_cells(screen, 0, top + 21, 80).find("Select a File"), std::string::npos);
  v.menu = SAVEMGR_DELETE;
  draw(v);
  EXPECT_NE(fixture_cells(screen, 40, top + 21, 8).find("Delete"), std::string::npos);
  // The highlight is 8 cells wide for the 6 letters of "Delete" and has to stop at 40: column 39
  // keeps another background.
  for (int x = 40; x <= 47; ++x) EXPECT_EQ(fixture_bg(screen, x, top + 21), 0xAB0000u) << x;
  EXPECT_NE(fixture_bg(screen, 39, top + 21), 0xAB0000u);
}

TEST_F(SaveManagerDraw, LongLabelEndsOneBlankBeforeTheNumber) {
  T_GLYX_SAVE_HEAD head = fixture_head("VORN", "");
  // Fills the label to its last byte, so the field has no ending zero and the text must be bounded
  // by the field's size.
  std::memset(head.label, 'M', sizeof head.label);
  ASSERT_EQ(write_fixture_save(dir.file("vorn_0000.sav"), head), 0);
  ASSERT_EQ(write_fixture_save(dir.file("vorn_0001.sav"), fixture_head("VORN", "Maximilian Rex")), 0);
  savemgr_list_build(&list, dir.path.c_str(), "vorn_*.sav", "VORN");
  ASSERT_EQ(list.entries.size(), 2u);
  T_SAVEMGR_VIEW v;
  draw(v);
  // The selected card spans 30..49: the label from 31 to 43, a blank at 44
  // before the number at 45, the card's right border at 49 untouched.
  cards->set_page(0);
  const std::string left(1, char(grid_get_char(cards.get(), 0, 2))), right(1, char(grid_get_char(cards.get(), 19, 2)));
  EXPECT_EQ(fixture_cells(screen, 30, top + 5, 20), left + std::string(13, 'M') + " 0000" + right);
  EXPECT_EQ(fixture_cells(screen, 50, top + 5, 2).find('M'), std::string::npos);  // nothing between the cards
  // A fourteen-letter label loses its last letter; the next card starts 22
  // columns on.
  EXPECT_EQ(fixture_cells(screen, 53, top + 5, 18), "Maximilian Re 0001");
}

TEST_F(SaveManagerDraw, LongerNumbersEndWhereFourDigitsDo) {
  ASSERT_EQ(write_fixture_save(dir.file("vorn_10000.sav"), fixture_head("VORN", "Maximilian Rex")), 0);
  ASSERT_EQ(write_fixture_save(dir.file("vorn_123456789.sav"), fixture_head("VORN", "Maximilian Rex")), 0);
  savemgr_list_build(&list, dir.path.c_str(), "vorn_*.sav", "VORN");
  ASSERT_EQ(list.entries.size(), 2u);
  // Listing order is not assumed: the five-digit save is moved to the front, where the default
  // view selects it.
  if (list.entries[0].number != 10000) std::swap(list.entries[0], list.entries[1]);
  draw(T_SAVEMGR_VIEW{});
  // The card spans 30..49; its border at 49 stays, the label gives way.
  cards->set_page(0);
  const std::string right(1, char(grid_get_char(cards.get(), 19, 2)));
  // Numbers end at column 48. 10000 starts at 44 with a blank at 43, which leaves 12 cells for the
  // label; nine digits leave 18 - 9 - 1 = 8, hence "Maximili".
  EXPECT_EQ(fixture_cells(screen, 31, top + 5, 19), "Maximilian R 10000" + right);
  EXPECT_EQ(fixture_cells(screen, 53, top + 5, 18), "Maximili 123456789");
}

TEST_F(SaveManagerDraw, ReadingStateKeepsTheFrame) {
  savemgr_draw_reading("Mazeburst", 150, 4321, T_SAVEMGR_PAGES{menu.get(), cards.get()}, nullptr, &screen);
  // One letter more than "Arenarch" makes 25 cells. Of the 55 left over, 28 go to the left, so the
  // title still starts at column 28.
  EXPECT_EQ(fixture_cells(screen, 28, top + 1, 25), " Saved Games - Mazeburst ");
  const std::string row = fixture_cells(screen, 0, top + 21, 80);
  EXPECT_NE(row.find("Reading saved games... 150 of 4321"), std::string::npos) << row;
  // The whole width of "Select a File" is covered: no menu item shows through.
  EXPECT_EQ(row.substr(16, 3), "   ");
  EXPECT_EQ(row.substr(62, 3), "   ");
  EXPECT_EQ(row.find("Delete"), std::string::npos);
  EXPECT_EQ(fixture_fg(screen, 40, top + 21), 0xFFFF57u);
  EXPECT_EQ(grid_get_char(&screen, 37, top + 3), 179);
}

}  // namespace
