// The arena's status panel and combatant list on fixture grids.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/vorn_arena_draw.h"
#include "shell/shell_harness.h"

namespace {

// Draws the fighter status panel and the list of combatants onto blank grids and reads back text,
// bar cells and colours. The status tests set up a single fighter by hand, while the list test
// fills the shared battle in vorn(), because the panel is handed only an order and two roles. That
// last test draws repeatedly onto one grid, so every new draw also has to cover the text of the
// one before.
struct PanelGrid {
  T_GLYX_TEXTGRID g;
  PanelGrid() {
    g.create(80, 50, 1);
    grid_clear(&g, ' ', al_map_rgb(255, 255, 255), al_map_rgb(0, 0, 0));
  }
  std::string text(int32_t x, int32_t y, int32_t n) const {
    std::string s;
    for (int32_t i = 0; i < n; ++i) s += static_cast<char>(grid_get_char(&g, x + i, y));
    return s;
  }
  int32_t filled(int32_t y) const {
    int32_t n = 0;
    // Columns 58 to 72 are the bar's 15 cells, and a filled one holds character 254.
    for (int32_t x = 58; x <= 72; ++x) n += grid_get_char(&g, x, y) == 254;
    return n;
  }
};

}  // namespace

TEST(VornArenaPanels, HpBarStaysInItsFifteenCells) {
  struct Case {
    // The filled cells round down: 50 of 100 is 7.5 cells and shows 7, and 1 of 100 shows none.
    // Negative HP or a zero maximum gives an empty bar, while the number beside it still shows the
    // real HP.
    int32_t hp, max, cells;
    const char* value;
  } cases[] = {{100, 100, 15, " 100"}, {50, 100, 7, "  50"}, {1, 100, 0, "   1"},
               {0, 100, 0, "   0"},    {-5, 100, 0, "  -5"}, {10, 0, 0, "  10"}};
  for (const Case& c : cases) {
    PanelGrid grid;
    T_VORN_FIGHTER f;
    f.hp = c.hp;
    f.max_hp = c.max;
    vorn_draw_fighter_status(&grid.g, f);
    EXPECT_EQ(grid.filled(37), c.cells) << c.hp << "/" << c.max;
    EXPECT_EQ(grid.text(74, 37, 4), c.value) << c.hp << "/" << c.max;
    EXPECT_EQ(grid_get_char(&grid.g, 73, 37), ' ') << "the bar never runs past column 72";
    EXPECT_EQ(grid_get_char(&grid.g, 57, 37), ' ');
  }
}

TEST(VornArenaPanels, StatusWordsShieldsAndTheStateWhenDown) {
  struct Case {
    const char* name;
    // A single status is written out as a word, and several are packed into short forms. Once the
    // fighter is down its state replaces them: the dead fighter is poisoned too, but the row reads
    // "Dead".
    int32_t poison, burn, slowed, blind, state, shield;
    // A two-handed weapon leaves no room for a shield, so the packed case has shield 1 but shows
    // "None".
    uint8_t two_handed;
    const char* row40;
    const char* row41;
  } cases[] = {
      {"normal", 0, 0, 0, 0, VORN_STANDING, 1, 0, "         Buckler", "          Normal"},
      {"one status", 1, 0, 0, 0, VORN_STANDING, 0, 0, "            None", "        Poisoned"},
      {"packed", 1, 0, 2, 3, VORN_STANDING, 1, 1, "            None", "      Blind Slow Posn"},
      {"down", 1, 0, 0, 0, VORN_DEAD, 1, 0, "         Buckler", "            Dead"},
  };
  for (const Case& c : cases) {
    PanelGrid grid;
    T_VORN_FIGHTER f;
    f.hp = 10;
    f.max_hp = 10;
    f.poison = c.poison;
    f.burn_turns = c.burn;
    f.slowed = c.slowed;
    f.blind = c.blind;
    f.state = c.state;
    f.shield = c.shield;
    f.two_handed = c.two_handed;
    f.weapon.condition = 3;
    vorn_draw_fighter_status(&grid.g, f);
    const std::string r40 = c.row40, r41 = c.row41;
    // The texts end in column 77, so each start is counted back from column 78. The leading spaces
    // in the expected strings also check that nothing stands to the left.
    EXPECT_EQ(grid.text(78 - int32_t(r40.size()), 40, int32_t(r40.size())), r40) << c.name;
    EXPECT_EQ(grid.text(78 - int32_t(r41.size()), 41, int32_t(r41.size())), r41) << c.name;
    EXPECT_EQ(grid.text(76, 39, 2), "OK") << c.name;
  }
}

TEST(VornArenaPanels, DamageRateIsCappedAndZeroWithoutTime) {
  // No time has passed yet, so the rate is 0 instead of a division by zero.
  EXPECT_EQ(vorn_damage_rate(50, 0.0f), 0);
  EXPECT_EQ(vorn_damage_rate(50, 100.0f), 50);
  // The quotient is about 2e15, far beyond int32_t, so it must be capped before it is converted to
  // an integer.
  EXPECT_EQ(vorn_damage_rate(2000000000, 1e-6f), 999);
  EXPECT_EQ(vorn_damage_rate(-5, 10.0f), 0);
}

TEST(VornArenaPanels, RosterRowsByRoleAndFall) {
  // The battle is shared by the whole program, so it starts from a reset here.
  vorn_reset_state();
  T_VORN_BATTLE& b = vorn().battle;
  b.in_battle_count = 4;
  b.elapsed = 100.0f;
  const char* names[4] = {"Player", "Actor", "Target", "Fallen"};
  for (int32_t i = 0; i < 4; ++i) {
    std::snprintf(b.roster[i].name, sizeof b.roster[i].name, "%s", names[i]);
    b.roster[i].hp = b.roster[i].max_hp = 50;
    // Everyone aims at the player. This shows only in the second draw, where the player acts.
    b.roster[i].target = 0;
  }
  b.roster[1].damage_dealt = 5000;
  b.roster[3].hp = 0;
  b.roster[3].state = VORN_KNOCKED_OUT;
  // Position n of this list is drawn in row 2 + n.
  const int32_t order[4] = {0, 1, 2, 3};
  PanelGrid grid;
  vorn_draw_roster_panel(&grid.g, order, 1, 2);
  // Row 2 is neither actor nor target and stays white; the actor in row 3 is yellow and the target
  // in row 4 is light blue.
  EXPECT_EQ(harness_rgb(grid_get_fg(&grid.g, 51, 2)), 0xFFFFFFu);
  EXPECT_EQ(harness_rgb(grid_get_fg(&grid.g, 51, 3)), 0xFFFF57u);
  EXPECT_EQ(harness_rgb(grid_get_fg(&grid.g, 51, 4)), 0x57FFFFu);
  EXPECT_EQ(grid.text(72, 3, 8), "999   50");
  // Drawing the panel also stores the capped rate in the roster.
  EXPECT_EQ(b.roster[1].damage_rate, 999);
  EXPECT_EQ(grid.text(78, 5, 2), "KO");
  EXPECT_EQ(grid.text(72, 2, 3), "   ");  // no damage dealt: no rate
  // The player acting: fighters aiming at the player are light red.
  vorn_draw_roster_panel(&grid.g, order, 0, 1);
  EXPECT_EQ(harness_rgb(grid_get_fg(&grid.g, 51, 4)), 0xFF5757u);

  // Names of 21 characters, the top rate and HP from the largest legal to
  // a loaded five-digit one: a gap parts every column.
  struct {
    int32_t hp;
    const char* row;  // columns 51..79
  } const wide[] = {
      {2000, "Abcdefghijklmnopqrst 999 2000"},
      {10100, "Abcdefghijklmnopqrs 999 10100"},
      {9, "Abcdefghijklmnopqrst 999    9"},
  };
  for (const auto& w : wide) {
    for (int32_t i = 0; i < 4; ++i) {
      std::snprintf(b.roster[i].name, sizeof b.roster[i].name, "Abcdefghijklmnopqrstu");
      b.roster[i].hp = b.roster[i].max_hp = w.hp;
      b.roster[i].damage_dealt = 5000;
      b.roster[i].state = VORN_STANDING;
    }
    // With -1 for both roles nobody is marked as actor or target.
    vorn_draw_roster_panel(&grid.g, order, -1, -1);
    EXPECT_EQ(grid.text(51, 2, 29), w.row) << w.hp;
  }
  b.roster[0].hp = 0;
  b.roster[0].state = VORN_FROZEN;
  vorn_draw_roster_panel(&grid.g, order, -1, -1);
  // A fallen fighter has no rate or HP columns, so the full name of 21 characters fits with a gap
  // and the 7 of "Frozen!", again 29 in all.
  EXPECT_EQ(grid.text(51, 2, 29), "Abcdefghijklmnopqrstu Frozen!");
}
