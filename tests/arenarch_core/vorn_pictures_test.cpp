/*
 * Checks pictures held in text grids: the small career preview used for saves, and the templates
 * that turn coloured artwork into cell codes. Each test prepares the live career or a hand-made
 * sheet, calls a builder, and reads characters and colours back cell by cell. The templates depend
 * on a shared set of key colours that can also be read from a page. The template test resets those
 * keys before use, and the test that loads other ones resets them when it is done.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_key_colours.h"
#include "games/arenarch/core/vorn_save.h"
#include "games/arenarch/core/vorn_state.h"
#include "runtime/util.h"

namespace {

ALLEGRO_COLOR rgb(int r, int g, int b) { return colour_from_rgb_bytes(r, g, b); }

// Empty cells become dots, so expected strings show each gap and an unwritten cell differs from a
// drawn space.
std::string row_text(const T_GLYX_TEXTGRID& g, int y, int x0, int x1) {
  std::string s;
  for (int x = x0; x <= x1; ++x) {
    const uint8_t c = grid_get_char(&g, x, y);
    s += c ? char(c) : '.';
  }
  return s;
}

bool same(ALLEGRO_COLOR a, ALLEGRO_COLOR b) { return util_colour_equal(a, b, true); }

}  // namespace

// The preview is 18 columns by 11 rows: values on the left, the 8 x 8 face from column 10, and
// three full-width lines below. The play time of 3725 seconds is 3600 + 2 x 60 + 5, shown as
// 1:02:05.
TEST(VornPreview, RowsColumnsAndFace) {
  vorn_reset_state();
  T_VORN_STATE& s = vorn();
  s.block.day = 42;
  s.block.money = 123456;
  s.block.play_seconds = 3725.0;
  T_VORN_FIGHTER& p = s.player;
  p.max_hp = 345;
  const int stats[5] = {200, 1000, 5, 260, 75};
  for (int i = 0; i < 5; ++i) p.stats[i] = stats[i];
  p.rank = 2;
  p.fg = rgb(255, 255, 87);
  p.bg = rgb(0, 0, 171);
  T_GLYX_TEXTGRID g;
  ASSERT_EQ(g.create(18, 11, 1), 0);
  vorn_build_preview(&g);
  struct {
    int row;
    const char* left;  // columns 0..8
    ALLEGRO_COLOR number;
  } const rows[] = {
      {0, "Day....42", rgb(0, 171, 0)},    {1, "HP....345", rgb(171, 0, 0)},   {2, "STR...200", rgb(255, 87, 87)},
      {3, "CON..1000", rgb(255, 255, 87)}, {4, "AGI.....5", rgb(87, 255, 87)}, {5, "END...260", rgb(87, 255, 255)},
      {6, "LUCK...75", rgb(255, 87, 255)},
  };
  for (const auto& r : rows) {
    const std::string want = r.left;
    EXPECT_EQ(row_text(g, r.row, 0, int(want.size()) - 1), want) << r.row;
    // Numbers end in column 8, so that cell has the number's colour however many digits there are.
    // Column 9 remains as a gap before the face.
    EXPECT_TRUE(same(grid_get_fg(&g, 8, r.row), r.number)) << r.row;
  }
  // The label "Day" shares its number's green, whereas "HP" is white beside a red number.
  EXPECT_TRUE(same(grid_get_fg(&g, 0, 0), rgb(0, 171, 0)));
  EXPECT_TRUE(same(grid_get_fg(&g, 0, 1), rgb(255, 255, 255)));
  EXPECT_EQ(row_text(g, 7, 0, 9), "..........");
  EXPECT_EQ(row_text(g, 8, 0, 17), "Rank.......Veteran");
  EXPECT_EQ(row_text(g, 9, 0, 17), "Money....123,456cr");
  EXPECT_EQ(row_text(g, 10, 0, 17), "Time.......1:02:05");
  EXPECT_TRUE(same(grid_get_fg(&g, 17, 8), rgb(255, 255, 87)));
  EXPECT_TRUE(same(grid_get_fg(&g, 9, 9), rgb(255, 224, 0)));
  EXPECT_TRUE(same(grid_get_fg(&g, 17, 9), rgb(255, 224, 0)));
  EXPECT_TRUE(same(grid_get_fg(&g, 11, 10), rgb(87, 255, 87)));
  const char* const face[8] = {".######.", "########", "##.##.##", "########",
                               "##....##", "###..###", "########", ".######."};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      // Solid cells hold character 219 and holes hold 0. The fighter's two colours are expected on
      // all 64 cells, holes included, because the background is what shows through there.
      EXPECT_EQ(grid_get_char(&g, 10 + x, y), face[y][x] == '#' ? 219 : 0) << x << "," << y;
      EXPECT_TRUE(same(grid_get_fg(&g, 10 + x, y), p.fg));
      EXPECT_TRUE(same(grid_get_bg(&g, 10 + x, y), p.bg));
    }
  EXPECT_TRUE(same(grid_get_bg(&g, 3, 3), rgb(0, 0, 0)));
}

// The widest values a loaded career may hold keep a gap after their label
// and stay off the face; money past its column drops its separators.
TEST(VornPreview, WidestValuesKeepTheirGaps) {
  vorn_reset_state();
  T_VORN_STATE& s = vorn();
  T_GLYX_TEXTGRID g;
  ASSERT_EQ(g.create(18, 11, 1), 0);
  // Wide values may grow into column 9 but no further, so the largest day is cut to "214748".
  // Money has ten cells between its gap and "cr": 99,999,999 just fits, 2147483647 fits without
  // separators, and the lowest value loses its last digit. That value is written as a subtraction
  // because 2147483648 is too large for an int.
  struct {
    int32_t day, max_hp, luck, money;
    const char *row0, *row1, *row6, *row9;  // columns 0..9, 0..9, 0..9, 0..17
  } const cases[] = {
      {99999, 11000, 10000, 99999999, "Day.99999.", "HP..11000.", "LUCK.10000", "Money.99,999,999cr"},
      {123456, 100000, 1000, 2147483647, "Day.123456", "HP.100000.", "LUCK.1000.", "Money.2147483647cr"},
      {2147483647, 2000, 300, -2147483647 - 1, "Day.214748", "HP...2000.", "LUCK..300.", "Money.-214748364cr"},
  };
  for (const auto& c : cases) {
    s.block.day = c.day;
    s.player.max_hp = c.max_hp;
    s.player.stats[4] = c.luck;
    s.block.money = c.money;
    // The same grid is built again for each case, so shorter values must replace longer ones
    // completely: "HP...2000." comes after "HP.100000." here.
    vorn_build_preview(&g);
    EXPECT_EQ(row_text(g, 0, 0, 9), c.row0);
    EXPECT_EQ(row_text(g, 1, 0, 9), c.row1);
    EXPECT_EQ(row_text(g, 6, 0, 9), c.row6);
    EXPECT_EQ(row_text(g, 9, 0, 17), c.row9) << c.money;
    EXPECT_EQ(grid_get_char(&g, 10, 1), 219);  // the face untouched
  }
}

// The three material colours become codes 1 to 3, the keyed grip colour 4 and the enhancer slot 5;
// other colours become 0. The weapon result has 26 pages even though this sheet has two.
TEST(VornTemplates, KeysBecomeSlotCodes) {
  vorn_reset_key_colours();
  T_VORN_KEY_COLOURS& k = vorn_key_colours();
  // A weapon sheet of two 20 x 20 frames; frame 1 holds one cell of each
  // key, three grip colours that are no keys and an unkeyed colour.
  T_GLYX_TEXTGRID sheet;
  ASSERT_EQ(sheet.create(20, 20, 2), 0);
  const ALLEGRO_COLOR black = rgb(0, 0, 0);
  for (int p = 0; p < 2; ++p) {
    sheet.set_page(p);
    // Both frames are filled with a visible letter in a colour that is no key, so the zeros
    // expected later show that the builder doesn't copy characters over.
    grid_clear(&sheet, 'x', rgb(1, 2, 3), black);
  }
  sheet.set_page(1);
  const ALLEGRO_COLOR cells[9] = {k.material[0][0], k.material[0][1], k.material[0][2], k.grip[1],   k.slot,
                                  k.grip[0],        k.grip[2],        k.grip[3],        rgb(9, 9, 9)};
  for (int i = 0; i < 9; ++i) grid_set_cell(&sheet, i, 4, 'a', cells[i], black);
  // Alpha does not matter, only red, green and blue.
  ALLEGRO_COLOR faint = k.slot;
  faint.a = 0.5f;
  grid_set_cell(&sheet, 19, 19, 'a', faint, black);
  // The keyed cells are on page 1, so the builder has to change pages to find them and then return
  // to page 0, as checked below.
  sheet.set_page(0);
  T_GLYX_TEXTGRID out;
  ASSERT_EQ(vorn_build_weapon_templates(&sheet, &out), 0);
  EXPECT_EQ(out.width, 20);
  EXPECT_EQ(out.page_count, 26);
  out.set_page(1);
  const int codes[9] = {1, 2, 3, 4, 5, 0, 0, 0, 0};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(grid_get_char(&out, i, 4), codes[i]) << i;
  EXPECT_EQ(grid_get_char(&out, 19, 19), 5);
  EXPECT_EQ(grid_get_char(&out, 0, 0), 0);
  EXPECT_TRUE(same(grid_get_fg(&out, 0, 0), black));
  // Pages past the sheet stay cleared; the sheet's page is left as it was.
  out.set_page(25);
  EXPECT_EQ(grid_get_char(&out, 0, 4), 0);
  EXPECT_EQ(sheet.page, 0);

  T_GLYX_TEXTGRID enh;
  ASSERT_EQ(vorn_build_enhancer_templates(&sheet, &enh), 0);
  EXPECT_EQ(enh.page_count, 4);
  enh.set_page(1);
  // For enhancers the slot colour alone is a key. The material and grip cells in the same sheet,
  // coded for weapons, must give 0 here.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(grid_get_char(&enh, i, 4), i == 4 ? 5 : 0) << i;
}

// Keys are read from the foreground colours at fixed places on an 80 x 50 page: materials from row
// 1 and enhancers from row 17, one row per type. The comments count colours from 1 and the arrays
// from 0, so colour 2 of material 13 arrives in material[13][1].
TEST(VornTemplates, KeyColoursFromTheMaterialsPage) {
  T_GLYX_TEXTGRID page;
  ASSERT_EQ(page.create(80, 50, 1), 0);
  grid_clear(&page, 0, rgb(0, 0, 0), rgb(0, 0, 0));
  grid_set_fg(&page, 22, 1 + 13, rgb(10, 20, 30));   // material 13, colour 2
  grid_set_fg(&page, 28, 17 + 15, rgb(40, 50, 60));  // enhancer 15, colour 4
  grid_set_fg(&page, 24, 36, rgb(70, 80, 90));       // grip 1
  grid_set_fg(&page, 33, 1, rgb(100, 110, 120));     // enhancer slot
  vorn_read_key_colours(&page);
  const T_VORN_KEY_COLOURS& k = vorn_key_colours();
  EXPECT_TRUE(same(k.material[13][1], rgb(10, 20, 30)));
  EXPECT_TRUE(same(k.enhancer[15][3], rgb(40, 50, 60)));
  EXPECT_TRUE(same(k.grip[1], rgb(70, 80, 90)));
  EXPECT_TRUE(same(k.slot, rgb(100, 110, 120)));
  // A place nobody set gives the page's black, so the page replaces the earlier key instead of
  // leaving it.
  EXPECT_TRUE(same(k.material[0][0], rgb(0, 0, 0)));
  // The keys are shared, and later tests would otherwise run with these sample colours.
  vorn_reset_key_colours();
}
