// Offer titles and panels drawn into a plain 80 x 50 grid.
#include <gtest/gtest.h>

#include <string>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_tables.h"
#include "vorn_battle_fixture.h"

namespace {

// A blank black page that each case creates anew, so text left by one panel can't satisfy the
// checks of another.
struct Grid {
  T_GLYX_TEXTGRID g;
  Grid() {
    g.create(80, 50, 1);
    grid_fill_rect(&g, 0, 0, 79, 49, 0, colour_from_rgb_bytes(0, 0, 0), colour_from_rgb_bytes(0, 0, 0));
  }
  // Reads columns x0 to x1 inclusive. Unwritten cells become spaces and trailing spaces are cut,
  // so expected strings need their leading blanks but no padding at the end, and an empty row
  // gives "".
  std::string row(int32_t y, int32_t x0 = 0, int32_t x1 = 79) const {
    std::string s;
    for (int32_t x = x0; x <= x1; ++x) {
      const uint8_t c = grid_get_char(&g, x, y);
      s += c == 0 ? ' ' : static_cast<char>(c);
    }
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
  // Colours are compared as text such as "255,224,0", which keeps a failure message readable.
  std::string fg(int32_t x, int32_t y) const {
    uint8_t r, gr, b;
    colour_to_rgb_bytes(grid_get_fg(&g, x, y), r, gr, b);
    return std::to_string(r) + "," + std::to_string(gr) + "," + std::to_string(b);
  }
};

// A single offer that suits the different kinds. The four money slots come from row 1 of the
// kind's table and end up as first, second, third and consolation; for kind 0 they are 8,000,
// 4,800, 2,400 and 800.
T_VORN_MATCH match(int32_t kind) {
  T_VORN_MATCH m;
  m.kind = kind;
  m.fighters = 12;
  m.rounds = 3;
  for (int32_t i = 0; i < 4; ++i) m.money[i] = VORN_PRIZE_MONEY[kind][1][i];
  std::snprintf(m.opponent.name, sizeof m.opponent.name, "Iron Wolf");
  m.opponent.rank = 2;
  return m;
}

TEST(VornMatchDraw, Titles) {
  vorn_reset_state();
  vorn().player.rank = 1;
  struct Case {
    int32_t kind;
    const char* text;
  } cases[] = {{0, "12 Fighter Free-for-All"},      {1, "12 Fighter Battle Royale"},
               {2, "12 Fighter 3-Tier Bracket"},    {3, "12 Fighter 3-Round Berserker"},
               {4, "12 Fighter 3-Round Endurance"}, {5, "12 Fighter Equal Footing"},
               {6, "Iron Wolf Challenge"},          {7, "Initiate a Challenge"},
               {8, "Intermediates Tournament"},     {9, "Iron Wolf One-on-One"}};
  for (const Case& c : cases) {
    Grid grid;
    match(c.kind).draw_title(&grid.g, 40, 12);
    const std::string text = c.text;
    // Titles are centred on column 40 with the half rounded down: "12 Fighter Free-for-All" has 23
    // letters, so it starts at 40 - 11 = 29.
    const int32_t x0 = 40 - static_cast<int32_t>(text.size()) / 2;
    EXPECT_EQ(grid.row(12, x0), text) << c.kind;
    // Reading from x0 alone would miss stray text to the left of the title.
    EXPECT_EQ(grid.row(12, 0, x0 - 1), "") << c.kind;
    EXPECT_EQ(grid.fg(x0, 12), "255,255,255");
  }
}

// Panels are compared by absolute row and column, so moving one line of a panel shifts the
// expectations after it. Each block builds one kind of offer and sets just the fields that its
// panel needs beyond the shared ones.
TEST(VornMatchDraw, PanelsByKind) {
  vorn_reset_state();
  vorn().player.rank = 1;
  {
    Grid grid;
    T_VORN_MATCH m = match(VORN_MATCH_FREE_FOR_ALL);
    // The ingots belong to second place, so they must appear on the "2nd" line and on no other
    // prize line.
    m.ingot_place = 2;
    m.ingot_material = 1;
    m.ingot_count = 3;
    m.draw_details(&grid.g);
    EXPECT_EQ(grid.row(32, 9), "This Free-for-All match will consist of 12 registered");
    EXPECT_EQ(grid.row(33, 9), "combatants. Be the last one standing to win!");
    EXPECT_EQ(grid.row(35), "         Prizes: 1st > 8,000 cr");
    EXPECT_EQ(grid.row(36), "                 2nd > 4,800 cr + 3x Steel Ingots");
    EXPECT_EQ(grid.row(37), "                 3rd > 2,400 cr");
    EXPECT_EQ(grid.row(38), "         Consolation > 800 cr");
    EXPECT_EQ(grid.fg(9, 35), "255,255,255");
    // Column 17 is where "1st" begins. Further along the second row, column 21 holds the ">" and
    // 23 the first digit of the amount, so label, arrow and money are each checked for their own
    // colour.
    EXPECT_EQ(grid.fg(17, 35), "87,255,87");
    EXPECT_EQ(grid.fg(9, 38), "255,87,255");
    EXPECT_EQ(grid.fg(21, 36), "255,255,255");
    EXPECT_EQ(grid.fg(23, 36), "255,224,0");
  }
  {
    Grid grid;
    T_VORN_MATCH m = match(VORN_MATCH_EQUAL_FOOTING);
    // Here the weapon has a row of its own with its full name, and the prize line just says
    // "Weapon". That pushes the prizes from row 35 in the block above down to 38.
    m.weapon_place = 1;
    m.prize_weapon.type = 12;
    m.prize_weapon.material = 1;
    m.prize_weapon.condition = 4;
    m.prize_weapon.recompute_stats();
    m.draw_details(&grid.g);
    EXPECT_EQ(grid.row(36), "         Weapon: Fine Steel Axe");
    EXPECT_EQ(grid.fg(17, 36), "87,255,255");
    EXPECT_EQ(grid.row(38), "         Prizes: 1st > 8,000 cr + Weapon");
    EXPECT_EQ(grid.row(41), "         Consolation > 800 cr");
  }
  {
    Grid grid;
    T_VORN_MATCH m = match(VORN_MATCH_BRACKET);
    m.rounds = 2;
    m.group_size = 4;
    m.eliminated_per_group = 3;
    m.final_size = 4;
    m.weapon_place = 1;
    m.prize_weapon.type = 12;
    m.prize_weapon.material = 1;
    // Being enhanced switches the prize to its short name, "Enhanced Steel Axe", which hides which
    // enhancer it is.
    m.prize_weapon.enhanced = 1;
    m.draw_details(&grid.g);
    EXPECT_EQ(grid.row(37), "              Winner > 10,000 cr + Enhanced Steel Axe");
    EXPECT_EQ(grid.row(38), "              Finals > 6,000 cr");
    EXPECT_EQ(grid.row(39), "         Consolation > 1,000 cr");
    // A bracket pays winner, finals and consolation. The empty row proves that no further prize
    // line is drawn.
    EXPECT_EQ(grid.row(40), "");
  }
  {
    Grid grid;
    // The opponent's rank 2 supplies the word "Veteran", although the player's own rank is 1.
    match(VORN_MATCH_CHALLENGED).draw_details(&grid.g);
    EXPECT_EQ(grid.row(32, 9, 70), "It seems Iron Wolf, Veteran Ranked, is looking to challenge");
    EXPECT_EQ(grid.row(37), "          Win > 4,000 cr");
    EXPECT_EQ(grid.row(38), "         Loss > 320 cr");
    EXPECT_EQ(grid.fg(9, 38), "255,87,255");
  }
  {
    Grid grid;
    T_VORN_MATCH m = match(VORN_MATCH_TOURNAMENT);
    m.fighters = 40;
    m.weapon_place = 1;
    m.prize_weapon.type = 12;
    m.prize_weapon.material = 1;
    m.prize_weapon.condition = 4;
    m.draw_details(&grid.g);
    EXPECT_EQ(grid.row(32, 9, 70), "The Intermediates Tournament is a 3-Day event with 40");
    const std::string grand = "- - - Grand Prize - - -";
    // Centred by the same rule as the titles: 23 letters, so column 29. The two lines after it are
    // searched for anywhere in their row, which leaves their column open.
    EXPECT_EQ(grid.row(38, 40 - static_cast<int32_t>(grand.size()) / 2), grand);
    EXPECT_NE(grid.row(39).find("50,000 cr + Fine Steel Axe"), std::string::npos);
    EXPECT_NE(grid.row(41).find("Various smaller prizes available for all combatants!"), std::string::npos);
  }
}

}  // namespace
