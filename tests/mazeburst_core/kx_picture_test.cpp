/*
 * Draws items onto a text grid and compares the cells with the catalogue page each picture comes
 * from. The sheets belong to the game and keep a current page, so each test selects the page it
 * expects before reading cells from it. Labels, values and marks drawn over the picture are
 * checked at fixed offsets from its top left corner.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/grid_draw.h"
#include "kx_fixture.h"
#include "runtime/util.h"

namespace {

class KxPictureTest : public KxTest {
 protected:
  void SetUp() override {
    KxTest::SetUp();
    game->load_catalogue();
    ASSERT_EQ(screen.create(80, 50, 1), 0);
    // The '.' marks untouched cells, so a test can tell where a picture ends.
    grid_clear(&screen, '.', colour_from_rgb_bytes(9, 9, 9), colour_from_rgb_bytes(1, 2, 3));
  }
  KxGameScope game;
  T_GLYX_TEXTGRID screen;
};

std::string text_at(const T_GLYX_TEXTGRID* g, int x, int y, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += char(grid_get_char(g, x + i, y));
  return s;
}

bool same(ALLEGRO_COLOR a, ALLEGRO_COLOR b) { return util_colour_equal(a, b, false); }

TEST_F(KxPictureTest, WeaponAndSpecialLabelsInThePageColours) {
  T_GLYX_TEXTGRID* sheet = game->pages[KX_PAGE_COMBATITEMS];
  T_KX_ITEM w;
  w.set(KX_CLASS_WEAPON, 4, 8, 13);  // KHC Anti-Blob Rockets
  w.draw_picture(&screen, 10, 20, false, false);
  sheet->set_page(4);
  ALLEGRO_COLOR fg = grid_get_fg(sheet, 0, 0), bg = grid_get_bg(sheet, 0, 0);
  // The labels sit two columns in, on the top row and on the bottom row, y + 6.
  EXPECT_EQ(text_at(&screen, 12, 20, 3), "KHC");
  EXPECT_EQ(text_at(&screen, 12, 26, 3), "A-B");
  for (int dx = 0; dx < 3; ++dx) {
    EXPECT_TRUE(same(grid_get_fg(&screen, 12 + dx, 20), fg));
    EXPECT_TRUE(same(grid_get_bg(&screen, 12 + dx, 26), bg));
  }
  // The rest of the 7 x 7 picture is the page's.
  EXPECT_EQ(grid_get_char(&screen, 13, 23), grid_get_char(sheet, 3, 3));
  // Column 17 is 10 + 7, the first one right of the picture.
  EXPECT_EQ(grid_get_char(&screen, 17, 20), '.');

  T_KX_ITEM s;
  s.set(KX_CLASS_SPECIAL, 11, 5, 0);
  s.draw_picture(&screen, 40, 5, false, false);
  EXPECT_EQ(text_at(&screen, 42, 5, 3), "S-P");
  // Specials follow the ten weapon pages: kind 11 is on page 10 + 11 = 21.
  sheet->set_page(21);
  EXPECT_EQ(grid_get_char(&screen, 43, 9), grid_get_char(sheet, 3, 4));
}

TEST_F(KxPictureTest, UpgradeValueAndEquippedMark) {
  T_GLYX_TEXTGRID* sheet = game->pages[KX_PAGE_UPGRADES];
  struct Case {
    int kind, value;
    const char* text;
  };
  const Case cases[] = {{3, 200, "200"}, {0, 7, "7"}, {6, 45, "45"}};
  for (const Case& c : cases) {
    T_KX_ITEM u;
    u.set(KX_CLASS_UPGRADE, c.kind, 0, c.value);
    // Set directly, without a profile: a slot of 0 or more is what makes the item count as
    // equipped for the mark.
    u.slot = 4;
    u.draw_picture(&screen, 30, 30, false, true);
    sheet->set_page(c.kind);
    const int n = int(std::string(c.text).size());
    // Values are right-aligned to end in column 32, so "200" starts at 30, "45" at 31 and "7" at
    // 32.
    EXPECT_EQ(text_at(&screen, 33 - n, 32, n), c.text);
    EXPECT_TRUE(same(grid_get_fg(&screen, 32, 32), grid_get_fg(sheet, 0, 0)));
    EXPECT_EQ(grid_get_char(&screen, 32, 30), 101);
    EXPECT_TRUE(same(grid_get_fg(&screen, 32, 30), grid_get_fg(sheet, 2, 0)));
  }
  T_KX_ITEM plain;
  plain.set(KX_CLASS_PLAIN, 19, 0, 0);
  plain.draw_picture(&screen, 50, 30, false, true);  // not equipped: no mark
  sheet->set_page(19);
  EXPECT_EQ(grid_get_char(&screen, 52, 30), grid_get_char(sheet, 2, 0));
}

TEST_F(KxPictureTest, BlackenTurnsExactlyTheGearBackdropBlack) {
  T_GLYX_TEXTGRID* sheet = game->pages[KX_PAGE_GEAR];
  const ALLEGRO_COLOR backdrop = colour_from_rgb_bytes(0, 0, 171), black = colour_from_rgb_bytes(0, 0, 0);
  for (int model : {0, 13, 28}) {
    T_KX_ITEM g;
    g.set(KX_CLASS_GEAR, model, 0, 0);
    g.draw_picture(&screen, 60, 9, true, false);
    sheet->set_page(model);
    int blackened = 0;
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 7; ++x) {
        // Decided from the sheet, not the screen, so cells of another background must keep their
        // colour.
        const bool was_backdrop = same(grid_get_bg(sheet, x, y), backdrop);
        blackened += was_backdrop;
        EXPECT_TRUE(same(grid_get_bg(&screen, 60 + x, 9 + y), was_backdrop ? black : grid_get_bg(sheet, x, y)));
        EXPECT_EQ(grid_get_char(&screen, 60 + x, 9 + y), grid_get_char(sheet, x, y));
      }
    // Without this, a model with no backdrop cells would pass while testing nothing.
    EXPECT_GT(blackened, 0) << model;
    // Drawing again in the same place without blackening must bring the page's background back.
    g.draw_picture(&screen, 60, 9, false, false);
    EXPECT_TRUE(same(grid_get_bg(&screen, 60, 9), grid_get_bg(sheet, 0, 0)));
  }
  T_KX_ITEM r;
  r.set(KX_CLASS_RECYCLER, 0, 0, 0);
  r.draw_picture(&screen, 0, 0, true, false);
  game->pages[KX_PAGE_COMBATITEMS]->set_page(23);
  EXPECT_EQ(grid_get_char(&screen, 3, 3), grid_get_char(game->pages[KX_PAGE_COMBATITEMS], 3, 3));
}

}  // namespace
