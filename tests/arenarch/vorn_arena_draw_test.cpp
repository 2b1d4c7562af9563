// Arena drawing on fixture grids: the crowd's seats, blood, the HP colour
// and the attack reel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/vorn_arena_draw.h"
#include "runtime/rng.h"
#include "shell/shell_harness.h"

namespace {

// Draws the arena's parts onto blank 80 by 50 grids and reads the cells back one by one. The tests
// that draw build a new Grid per test or per case, so characters left by one case can't satisfy
// the checks of the next. The helpers prepare the seats that the crowd drawing looks for and
// gather runs of cells into strings. Colours pass through harness_rgb, so they compare as plain
// 0xRRGGBB numbers.
struct Grid {
  T_GLYX_TEXTGRID g;
  Grid() {
    g.create(80, 50, 1);
    grid_clear(&g, ' ', al_map_rgb(255, 255, 255), al_map_rgb(0, 0, 0));
  }
};

// seats cells of character 254 in the grandstand, row by row, none in the
// audience figure's cells.
void seat_page(T_GLYX_TEXTGRID* g, int32_t seats) {
  // Rows 0 to 21 by 50 columns, less the 7 skipped cells, hold 1093 seats, so both counts used
  // below fit. With 616 seats, rows 0 to 2 take 143, rows 3 to 11 take 450, and the last 23 go
  // into row 12.
  for (int32_t y = 0; y <= 21 && seats > 0; ++y)
    for (int32_t x = 0; x <= 49 && seats > 0; ++x) {
      if (y == 2 && x >= 22 && x <= 28) continue;
      grid_set_char(g, x, y, 254);
      --seats;
    }
}

std::string text(const T_GLYX_TEXTGRID* g, int32_t x, int32_t y, int32_t n) {
  std::string s;
  for (int32_t i = 0; i < n; ++i) s += static_cast<char>(grid_get_char(g, x + i, y));
  return s;
}

}  // namespace

// Every sixth spectator is present, from index 0 to 594, and the figure expected in row 2 is the
// same for both seat counts.
TEST(VornArenaDraw, CrowdGivesSeatNToSpectatorNAndNeverReadsPastThem) {
  for (int32_t seats : {616, 700}) {
    Grid grid;
    seat_page(&grid.g, seats);
    std::vector<T_VORN_SPECTATOR> spectators(VORN_SPECTATOR_COUNT);
    for (int32_t i = 0; i < 100; ++i) {
      spectators[i * 6].present = 1;
      spectators[i * 6].colour = al_map_rgb(i, 200, 7);
    }
    // The return value counts seats, not present spectators. It must hold on the second draw too,
    // when seat 6 already carries character 2 instead of 254.
    EXPECT_EQ(vorn_draw_arena_crowd(&grid.g, spectators.data(), VORN_SPECTATOR_COUNT), seats);
    EXPECT_EQ(text(&grid.g, 22, 2, 7), " 1,700 ");
    EXPECT_EQ(harness_rgb(grid_get_fg(&grid.g, 24, 2)), 0xFFFF57u);
    // Seat 6 (the second present spectator) is in row 0, column 6.
    EXPECT_EQ(grid_get_char(&grid.g, 6, 0), 2);
    // Index 6 was filled at i = 1 with the colour (1, 200, 7), which is 0x01C807. Finding it here
    // ties the seat to its own spectator.
    EXPECT_EQ(harness_rgb(grid_get_fg(&grid.g, 6, 0)), 0x01C807u);
    EXPECT_EQ(grid_get_char(&grid.g, 7, 0), 254);
    // A second draw finds the same seats.
    EXPECT_EQ(vorn_draw_arena_crowd(&grid.g, spectators.data(), VORN_SPECTATOR_COUNT), seats);
  }
}

TEST(VornArenaDraw, BloodSparesBodiesAndEndsOnACrowdedFloor) {
  rng_seed_on(0, 5u);
  rng_select(0);
  Grid grid;
  T_VORN_FIGHTER f;
  f.cell_x = 10;
  f.cell_y = 35;
  f.state = VORN_DEAD;
  // Every cell around holds a body but one.
  grid_fill_rect_chars(&grid.g, 9, 34, 11, 36, 2);
  // With one free cell left beside the body, the blood has only one place to go and its position
  // can be checked exactly.
  grid_set_char(&grid.g, 11, 36, ' ');
  vorn_draw_arena_fighter(&grid.g, f, false);
  EXPECT_EQ(grid_get_char(&grid.g, 10, 35), 1);
  EXPECT_EQ(grid_get_char(&grid.g, 11, 36), 176);
  for (int32_t y = 34; y <= 36; ++y)
    for (int32_t x = 9; x <= 11; ++x) {
      if (!(x == 11 && y == 36) && !(x == 10 && y == 35)) {
        EXPECT_EQ(grid_get_char(&grid.g, x, y), 2);
      }
    }
  // No free cell at all: the blood is skipped, the call ends.
  grid_set_char(&grid.g, 11, 36, 2);
  f.state = VORN_SPLAT;
  // The filled square grows to 5 by 5 before the splattered fighter is drawn. A search that
  // insisted on finding a free cell would hang here.
  grid_fill_rect_chars(&grid.g, 8, 33, 12, 37, 2);
  vorn_draw_arena_fighter(&grid.g, f, false);
  EXPECT_EQ(grid_get_char(&grid.g, 10, 35), 1);
}

TEST(VornArenaDraw, BloodByStateStaysOnTheFloor) {
  struct Case {
    int32_t state;
    bool bleed;
    int32_t x, y;
    // An upper bound on the blood cells, not an exact number. Zero means that none may appear.
    int blood;
  } cases[] = {{VORN_FROZEN, true, 20, 35, 0},
               {VORN_STANDING, false, 20, 35, 0},
               {VORN_STANDING, true, 20, 35, 1},
               {VORN_KNOCKED_OUT, false, 0, 27, 1},
               {VORN_ASHES, false, 49, 43, 12}};
  for (const Case& c : cases) {
    Grid grid;
    T_VORN_FIGHTER f;
    f.state = c.state;
    f.cell_x = c.x;
    f.cell_y = c.y;
    grid_set_char(&grid.g, c.x, c.y, 2);
    vorn_draw_arena_fighter(&grid.g, f, c.bleed);
    int blood = 0, outside = 0;
    for (int32_t y = 0; y < 50; ++y)
      for (int32_t x = 0; x < 80; ++x)
        if (grid_get_char(&grid.g, x, y) == 176) {
          ++blood;
          // The floor spans columns 0 to 49 and rows 27 to 43. The scan covers the whole grid, so
          // a stray cell is counted wherever it lands.
          outside += x > 49 || y < 27 || y > 43;
        }
    // Cells may be hit twice: at least one and at most the count.
    if (c.blood == 0) EXPECT_EQ(blood, 0) << c.state;
    else EXPECT_GE(blood, 1) << c.state;
    EXPECT_LE(blood, c.blood) << c.state;
    EXPECT_EQ(outside, 0) << c.state;
  }
}

// Half the HP gives yellow, so green fades below the half and red above it. Values outside 0 to
// the maximum take the end colours, and a maximum of zero or less gives red without a division.
TEST(VornArenaDraw, HpColourIsClampedAndSafeAtZeroMaximum) {
  struct Case {
    int32_t hp, max;
    unsigned rgb;
  } cases[] = {{100, 100, 0x00FF00u}, {50, 100, 0xFFFF00u}, {0, 100, 0xFF0000u}, {-5, 100, 0xFF0000u},
               {150, 100, 0x00FF00u}, {10, 0, 0xFF0000u},   {10, -3, 0xFF0000u}};
  for (const Case& c : cases) EXPECT_EQ(harness_rgb(vorn_hp_colour(c.hp, c.max)), c.rgb) << c.hp << "/" << c.max;
  // At 1 of 100 the red part must still be full, so only green may vary in the lower half.
  EXPECT_EQ(harness_rgb(vorn_hp_colour(1, 100)) & 0xFF0000u, 0xFF0000u);
}

TEST(VornArenaDraw, ReelSeparatorsTextsAndMarker) {
  T_VORN_REEL reel;
  for (int32_t i = 0; i < VORN_REEL_ENTRIES; ++i) {
    // Power 10 + i makes each entry recognisable by its number: entry 2 reads "[12]".
    reel.power[i] = 10 + i;
    reel.move[i] = i;
  }
  struct Case {
    // base0 is the column of the separator just before entry 1. Four offset units move the reel
    // one column, with the fraction dropped towards zero: -32 gives 15 - 8 = 7, and -63 gives 15 -
    // 15 = 0.
    int32_t offset, base0;
  } cases[] = {{0, 15}, {-32, 7}, {-63, 0}};
  for (const Case& c : cases) {
    Grid grid;
    reel.offset = c.offset;
    vorn_draw_attack_reel(&grid.g, reel);
    SCOPED_TRACE(c.offset);
    EXPECT_EQ(grid_get_char(&grid.g, c.base0, 47), 194);
    EXPECT_EQ(grid_get_char(&grid.g, c.base0, 48), 179);
    EXPECT_EQ(grid_get_char(&grid.g, c.base0, 49), 193);
    // Entries are 16 columns apart. At offset 0 entry 2 starts in column 15 + 32 - 13 = 34, and at
    // offset -63 in column 19.
    EXPECT_EQ(text(&grid.g, c.base0 + 16 * 2 - 13, 48, 4), "[12]");
    EXPECT_EQ(grid_get_char(&grid.g, c.base0 + 5, 47), 196);
    // The marker stays on columns 32 to 47 while the reel moves beneath it. Separators inside it
    // stay white and everything else turns yellow.
    for (int32_t x = 32; x <= 47; ++x) {
      EXPECT_EQ(harness_rgb(grid_get_bg(&grid.g, x, 48)), 0xAB0000u) << x;
      const unsigned fg = harness_rgb(grid_get_fg(&grid.g, x, 48));
      EXPECT_EQ(fg, grid_get_char(&grid.g, x, 48) == 179 ? 0xFFFFFFu : 0xFFFF57u) << x;
    }
    EXPECT_NE(harness_rgb(grid_get_bg(&grid.g, 31, 48)), 0xAB0000u);
  }
}
