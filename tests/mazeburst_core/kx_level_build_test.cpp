/*
 * Builds levels from small text maps and checks the resulting cells, lairs, teleporters, starts,
 * cyborg types and the report of what was left out. The tests describe a build with kx_test_build,
 * change a field where needed, and let kx_test_level or T_KX_LEVEL::build turn the map into a
 * level. Map row y lies on page row y + 1, so checks on the layout page use a row one higher than
 * checks on cells. Where a build draws at random, the tests repeat it over several seeds and check
 * the rule, not one outcome. Two tests load real level pages from the folder set by KxTest.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_level_build.h"
#include "games/mazeburst/core/kx_page.h"
#include "games/mazeburst/core/kx_page_errors.h"
#include "kx_fixture.h"
#include "kx_test_map.h"
#include "runtime/error_list.h"
#include "runtime/util.h"

namespace {

class KxLevelBuild : public KxTest {};

// Two mouth-up lairs below a corridor with the four starts.
const std::vector<std::string> TWO_LAIRS = {
    "##########################", "#S......S.......S.......S#", "#....=...b.....*....^...<#",
    "##### ###### #############", "#####!######!#############", "##########################",
    "#####1######1#############", "##########################", "#..ggg..rrr..ccc.........#",
    "#..ggg..rrr..ccc..T...T..#",
};

bool same_rgba(ALLEGRO_COLOR a, ALLEGRO_COLOR b) { return util_colour_equal(a, b, true); }

TEST_F(KxLevelBuild, SameInputsGiveTheSameLevel) {
  for (int32_t level : {1, 7, 25}) {
    SCOPED_TRACE(level);
    T_KX_LEVEL a, b;
    // The build copies this value into the lairs, which are compared below, so both levels need
    // the same one. Level 7 gives 7 * 5 + 95 = 130.
    a.lair_armour = b.lair_armour = level * 5 + 95;
    kx_test_level(a, TWO_LAIRS, kx_test_build(level, 3, 3, 991));
    // Puts stream 2 in another state between the two builds; a build that drew on from there
    // without seeding it would give a different level.
    rng_seed_on(2, 5);  // whatever the stream held before
    kx_test_level(b, TWO_LAIRS, kx_test_build(level, 3, 3, 991));
    for (int32_t i = 0; i < KX_MAP_CELLS; ++i) ASSERT_EQ(a.cells[size_t(i)].flags, b.cells[size_t(i)].flags) << i;
    const T_GLYX_TEXTGRID *pa = a.layout_page.get(), *pb = b.layout_page.get();
    for (int32_t y = 0; y < 50; ++y)
      for (int32_t x = 0; x < 80; ++x) {
        ASSERT_EQ(grid_get_char(pa, x, y), grid_get_char(pb, x, y)) << x << "," << y;
        ASSERT_TRUE(same_rgba(grid_get_fg(pa, x, y), grid_get_fg(pb, x, y))) << x << "," << y;
        ASSERT_TRUE(same_rgba(grid_get_bg(pa, x, y), grid_get_bg(pb, x, y))) << x << "," << y;
      }
    for (int32_t i = 0; i < KX_LAIRS; ++i) {
      const T_KX_LAIR &la = a.lairs[size_t(i)], &lb = b.lairs[size_t(i)];
      // Comparing the raw bytes also covers a field added to the lair later, but every byte of it
      // must then be set the same way by each build.
      EXPECT_EQ(0, std::memcmp(&la, &lb, sizeof la)) << "lair " << i;
    }
    for (int32_t i = 0; i < KX_STARTS; ++i) {
      EXPECT_EQ(a.starts[size_t(i)].x, b.starts[size_t(i)].x);
      EXPECT_EQ(a.starts[size_t(i)].y, b.starts[size_t(i)].y);
    }
    for (int32_t i = 0; i < KX_TELEPORTERS; ++i)
      EXPECT_EQ(0, std::memcmp(&a.teleporters[size_t(i)], &b.teleporters[size_t(i)], sizeof(T_KX_TELEPORTER)));
    EXPECT_EQ(a.cyborg_types, b.cyborg_types);
  }
}

TEST_F(KxLevelBuild, CellPassReadsClassesKeysAndHazards) {
  T_KX_LEVEL lv;
  T_KX_LEVEL_REPORT r = kx_test_level(lv, TWO_LAIRS, kx_test_build(4));
  EXPECT_TRUE(r.clean());
  EXPECT_EQ(lv.start_count, 4);
  EXPECT_EQ(lv.starts[2].x, 16);
  EXPECT_EQ(lv.starts[2].y, 1);
  EXPECT_EQ(lv.level_digit, 3);
  EXPECT_TRUE(same_rgba(lv.theme_colours[0], kx_test_theme_colour(1)));
  // Flags are compared whole, so a bit too many fails like a missing one. The first lair has its
  // mark at (5, 4) and its marker two cells below at (5, 6); its area starts three columns left of
  // the mark, at column 2.
  struct {
    int32_t x, y;
    uint32_t flags;
  } cases[] = {
      {0, 0, KX_CELL_WALL},
      {1, 1, KX_CELL_START},
      {2, 1, KX_CELL_PELLET | KX_CELL_PELLET_SPOT},
      {9, 2, 0},  // a barrier not in key 1 is floor
      {15, 2, KX_CELL_STAR},
      {20, 2, KX_CELL_ONE_WAY | KX_CELL_ARROW_UP},
      {24, 2, KX_CELL_ONE_WAY | KX_CELL_ARROW_LEFT},
      {3, 8, KX_CELL_GOOP},
      {8, 8, KX_CELL_RADIATION},
      {13, 9, KX_CELL_CORRUPTION},
      {18, 9, KX_CELL_TELEPORTER},
      {5, 3, 0},  // the mouth
      {5, 4, 0},  // the spawn cell
      {5, 6, KX_CELL_WALL | KX_CELL_LAIR_WALL},
      {2, 5, KX_CELL_WALL | KX_CELL_LAIR_WALL},
      {1, 5, KX_CELL_WALL},  // just outside the area
  };
  for (auto c : cases) EXPECT_EQ(lv.cell(c.x, c.y).flags, c.flags) << c.x << "," << c.y;
  // A barrier that belongs to the key may start open or closed, but must have exactly one of the
  // two flags and no other.
  uint32_t barrier = lv.cell(5, 2).flags;
  EXPECT_TRUE(barrier == KX_CELL_BARRIER_OPEN || barrier == KX_CELL_BARRIER_CLOSED);
  // Key 1 walls take theme colour 1; starts turn grey; the spawn cell is blank.
  const T_GLYX_TEXTGRID* p = lv.layout_page.get();
  // Page rows are one higher than map rows: the wall at map (0, 0) is page (0, 1), and the spawn
  // cell at map (5, 4) is page (5, 5).
  EXPECT_TRUE(same_rgba(grid_get_fg(p, 0, 1), kx_test_theme_colour(1)));
  EXPECT_TRUE(same_rgba(grid_get_fg(p, 1, 2), kx_test_rgb(48, 48, 48)));
  EXPECT_EQ(grid_get_char(p, 5, 5), 0);
  // The marker at map (5, 6) has been replaced by the letter of the lair's beast: kind 0 shows
  // 'a', kind 3 shows 'd'.
  EXPECT_EQ(grid_get_char(p, 5, 7), lv.layout_page ? uint8_t('a' + lv.lairs[0].beast_kind) : 0);
  // Hazard backgrounds are repainted and opaque; the goop one is blue-green.
  ALLEGRO_COLOR goop = grid_get_bg(p, 3, 9);
  EXPECT_EQ(goop.r, 0.0f);
  EXPECT_GE(goop.b, 0.4f);
  EXPECT_EQ(goop.a, 1.0f);
  // The two teleporters of one colour are numbered from left to right and name each other as
  // partner.
  EXPECT_EQ(lv.teleporters[0].x, 18);
  EXPECT_EQ(lv.teleporters[0].partner_x, 22);
  EXPECT_EQ(lv.teleporters[0].exit_direction, 0);  // the pellet above the partner
  EXPECT_EQ(lv.teleporters[1].partner_x, 18);
  EXPECT_EQ(lv.find_teleporter(22, 9), 1);
  EXPECT_EQ(lv.find_teleporter(21, 9), -1);
  // Nothing has been eaten straight after a build, so both counts must agree.
  EXPECT_EQ(lv.pellets_start, lv.pellets_on_map);
  EXPECT_GT(lv.pellets_start, 20);
}

TEST_F(KxLevelBuild, StartInAnotherColourIsAWall) {
  T_KX_LEVEL lv;
  kx_test_level(lv, {"#S.s#"}, kx_test_build(1));
  EXPECT_EQ(lv.cell(3, 0).flags, KX_CELL_WALL);
  EXPECT_EQ(lv.start_count, 1);
}

TEST_F(KxLevelBuild, LairBeastsFollowTheLevelsFirstKinds) {
  struct {
    int32_t level;
    std::set<int32_t> kinds;  // of lair 0; empty: drawn within the budget
    int32_t rating;
  } cases[] = {
      {1, {0, 1}, 0}, {2, {2, 3}, 1}, {3, {4}, 2}, {5, {6}, 4}, {13, {14}, 12}, {17, {17}, 16}, {12, {}, -1},
  };
  for (auto c : cases) {
    for (int32_t seed = 0; seed < 12; ++seed) {
      SCOPED_TRACE(testing::Message() << "level " << c.level << " seed " << seed);
      T_KX_LEVEL lv;
      kx_test_level(lv, TWO_LAIRS, kx_test_build(c.level, 1, 1, seed));
      ASSERT_EQ(lv.lair_count, 2);
      const T_KX_LAIR &l0 = lv.lairs[0], &l1 = lv.lairs[1];
      // The first lair may spend level - 1. Where its beast is drawn, it must use at least half of
      // that in whole numbers: level 12 has a budget of 11, so the rating lies from 5 to 11.
      int32_t budget = c.level - 1;
      if (!c.kinds.empty()) {
        EXPECT_TRUE(c.kinds.count(l0.beast_kind));
        EXPECT_EQ(l0.rating, c.rating);
        EXPECT_LT(l0.colour_variant, 6);
      } else {
        EXPECT_LE(l0.rating, budget);
        EXPECT_GE(l0.rating, budget / 2);
      }
      if (c.level == 1) {
        // On level 1 the two lairs share kinds 0 and 1 in either order, so only the sum is fixed.
        EXPECT_EQ(l0.beast_kind + l1.beast_kind, 1);
        EXPECT_EQ(l1.rating, 0);
        continue;
      }
      // The second lair gets what the first left over, at most 25, and must use at least half of
      // it. On level 12 a first rating of 5 leaves 6, so the second lies from 3 to 6.
      int32_t left = std::min(budget - l0.rating, 25);
      EXPECT_LE(l1.rating, left);
      EXPECT_GE(l1.rating, left / 2);
      // Colour variants come in groups of six, one group further for every three points of rating.
      // A beast first seen on level 3 has group (2 - 3 + 1) / 3 = 0 at rating 2 and group (5 - 3 +
      // 1) / 3 = 1 at rating 5.
      EXPECT_EQ(l1.colour_variant / 6, (l1.rating - KX_BEAST_FIRST_LEVEL[l1.beast_kind] + 1) / 3);
    }
  }
}

TEST_F(KxLevelBuild, BeastChoiceEndsForABudgetBelowZero) {
  // A negative budget fits no beast, so the choice has to settle for a level-1 beast at rating 0
  // instead of searching on.
  T_KX_LAIR lair;
  EXPECT_EQ(lair.pick_beast(-1), 0);
  EXPECT_EQ(KX_BEAST_FIRST_LEVEL[lair.beast_kind], 1);
  // A level-0 build breeds its lairs too.
  T_KX_LEVEL lv;
  // Level 0 leaves a budget of 0 - 1 = -1, so a full build meets the same case.
  kx_test_level(lv, TWO_LAIRS, kx_test_build(0));
  EXPECT_EQ(lv.lairs[0].rating, 0);
  EXPECT_EQ(lv.lairs[1].rating, 0);
}

TEST_F(KxLevelBuild, LairsStartFreshAtEveryBuild) {
  T_KX_LEVEL lv;
  lv.lair_armour = 150;
  kx_test_level(lv, TWO_LAIRS, kx_test_build(11));
  // Spoils every lair, used or not, as play would. The second build on the same object must then
  // reset them all, while lair_armour belongs to the level and carries over.
  for (T_KX_LAIR& l : lv.lairs) {
    l.armour = 3;
    l.life = 1;
    l.charging = 1;
    l.target_bot = 2;
  }
  kx_test_level(lv, TWO_LAIRS, kx_test_build(11));
  for (int32_t i = 0; i < KX_LAIRS; ++i) {
    const T_KX_LAIR& l = lv.lairs[size_t(i)];
    EXPECT_EQ(l.armour, 150) << i;
    EXPECT_EQ(l.charging, 0) << i;
    EXPECT_EQ(l.target_bot, -1) << i;
  }
  // Level 11 gives 11 / 5 = 2 in whole numbers, so the life is (2 + 10) * 100 = 1200.
  EXPECT_EQ(lv.lairs[0].life, (11 / 5 + 10) * 100);
  EXPECT_EQ(lv.lairs[1].life_start, lv.lairs[1].life);
  EXPECT_FLOAT_EQ(lv.lairs[1].spawn_timer, 0.2f);
  EXPECT_FLOAT_EQ(lv.lairs[1].spawn_rate, KX_BEAST_SPAWN_RATE[lv.lairs[1].beast_kind]);
  EXPECT_EQ(lv.lairs[2].life, 0);  // unused lairs stay empty
}

TEST_F(KxLevelBuild, LairLifeScalesWithSkill) {
  struct {
    int32_t skill, life;
  } cases[] = {{KX_SKILL_EASY, 550}, {KX_SKILL_NORMAL, 1100}, {KX_SKILL_HARDCORE, 1650}};
  for (auto c : cases) {
    T_KX_LEVEL lv;
    // Level 5 has a normal life of (5 / 5 + 10) * 100 = 1100; Easy halves it to 550 and Hardcore
    // adds half to make 1650.
    T_KX_LEVEL_BUILD b = kx_test_build(5);
    b.skill = c.skill;
    kx_test_level(lv, TWO_LAIRS, b);
    EXPECT_EQ(lv.lairs[0].life, c.life) << c.skill;
  }
}

TEST_F(KxLevelBuild, HazardsAreRerolledFromLevel21ButKeptRedOnSomeLayouts) {
  const std::vector<std::string> rows = {"#S..#", "#ccc#", "#ggg#", "#rrr#", "#ccc#"};
  const uint32_t hazards = KX_CELL_GOOP | KX_CELL_RADIATION | KX_CELL_CORRUPTION;
  // Layouts 15, 18 and 20 must keep their red cells as drawn; layout 1 stands for those where red
  // is rerolled as well.
  for (int32_t layout : {1, 15, 18, 20}) {
    bool red_changed = false, green_changed = false;
    for (int32_t seed = 0; seed < 30; ++seed) {
      T_KX_LEVEL lv;
      kx_test_level(lv, rows, kx_test_build(21, layout, 1, seed));
      for (int32_t x = 1; x <= 3; ++x) {
        const uint32_t red = lv.cell(x, 1).flags & hazards;
        const uint32_t green = lv.cell(x, 3).flags & hazards;
        // A reroll may land on the hazard that was there before, so a change is gathered over
        // three cells and 30 seeds and judged only after the loop.
        red_changed = red_changed || red != KX_CELL_CORRUPTION;
        green_changed = green_changed || green != KX_CELL_RADIATION;
        // One hazard per cell, and a background that shows it.
        ASSERT_EQ(__builtin_popcount(green), 1);
        // Page row 4 is map row 3, the row whose flags are in green. The background has to follow
        // the new hazard: no red for goop, no green for corruption, some green for radiation.
        ALLEGRO_COLOR bg = grid_get_bg(lv.layout_page.get(), x, 4);
        if (green == KX_CELL_GOOP) {
          EXPECT_EQ(bg.r, 0.0f);
        } else if (green == KX_CELL_CORRUPTION) {
          EXPECT_EQ(bg.g, 0.0f);
        } else {
          EXPECT_GE(bg.g, 0.2f);
        }
      }
    }
    EXPECT_TRUE(green_changed) << layout;
    // For the layouts that keep red, this demands that not one red cell changed in any of the 30
    // builds.
    EXPECT_EQ(red_changed, layout == 1) << layout;
  }
  // Before level 21 nothing changes.
  T_KX_LEVEL lv;
  kx_test_level(lv, rows, kx_test_build(20, 1, 1, 3));
  EXPECT_EQ(lv.cell(2, 2).flags, KX_CELL_GOOP);
}

TEST_F(KxLevelBuild, ExtrasAreIgnoredAndReported) {
  // Nine lairs, five starts, nine teleporters of one colour, a lonely
  // teleporter, a lair mark without a marker, and a lair over the left edge
  // whose area wraps to columns 78 and 79.
  std::vector<std::string> rows(41, std::string(80, '#'));
  for (int32_t k = 0; k < 9; ++k) {
    rows[10][size_t(4 + 8 * k)] = '.';
    rows[11][size_t(4 + 8 * k)] = '!';
    rows[13][size_t(4 + 8 * k)] = '1';
  }
  // Starts stand at x 2 to 10, the teleporter of another colour at 12, nine of one colour at 14 to
  // 30, and the mark without a marker at 36.
  rows[1] = "#.S.S.S.S.S.u.T.T.T.T.T.T.T.T.T.....!..........................................#";
  rows[30] = std::string(80, '.');
  rows[31][1] = '!';
  rows[33][1] = '1';
  T_KX_LEVEL lv;
  T_KX_LEVEL_REPORT r = kx_test_level(lv, rows, kx_test_build(9));
  EXPECT_EQ(r.extra_starts, 1);
  // Lairs are taken row by row and eight fit, so the one at x 68 and the later one on row 31 are
  // both left out.
  EXPECT_EQ(r.extra_lairs, 2);  // the ninth of the row, and the edge lair
  EXPECT_EQ(r.extra_teleporters, 1);
  EXPECT_EQ(r.lonely_teleporters, 1);
  EXPECT_EQ(r.markerless_lairs, 1);
  EXPECT_EQ(lv.start_count, 4);
  EXPECT_EQ(lv.lair_count, 8);
  EXPECT_EQ(lv.cell(36, 1).flags, 0u);  // the markerless mark is floor
  EXPECT_EQ(lv.cell(12, 1).flags, 0u);  // the lonely teleporter too
  EXPECT_EQ(lv.cell(30, 1).flags, 0u);  // the ninth teleporter is ignored
  EXPECT_EQ(lv.cell(28, 1).flags, KX_CELL_TELEPORTER);
  // The kept colour begins at x 14, so no teleporter may have been paired with the lonely one at
  // 12.
  for (int32_t i = 0; i < 8; ++i) EXPECT_GE(lv.teleporters[size_t(i)].partner_x, 14) << i;
}

TEST_F(KxLevelBuild, LairAreasNearAnEdgeWrap) {
  std::vector<std::string> rows(41, std::string(80, '#'));
  rows[1] = "#S......";
  rows[0][1] = '.';
  rows[1][1] = '!';
  rows[3][1] = '1';
  // The mark has just taken the place of the start at x 1, and a map without a start ends in a
  // fatal error, so the start moves to x 3.
  rows[1][3] = 'S';
  T_KX_LEVEL lv;
  T_KX_LEVEL_REPORT r = kx_test_level(lv, rows, kx_test_build(4));
  EXPECT_TRUE(r.clean());
  ASSERT_EQ(lv.lair_count, 1);
  // The corner is stored unwrapped, 1 - 3 = -2, and only the cells wrap: columns -2 and -1 become
  // 78 and 79, while 77 lies outside the area.
  EXPECT_EQ(lv.lairs[0].left, -2);
  EXPECT_EQ(lv.lairs[0].top, 0);
  EXPECT_TRUE(lv.cell(79, 3).flags & KX_CELL_LAIR_WALL);
  EXPECT_TRUE(lv.cell(78, 6).flags & KX_CELL_LAIR_WALL);
  EXPECT_FALSE(lv.cell(77, 3).flags & KX_CELL_LAIR_WALL);
}

// Lair marks by a map edge: the marker is the page cell two away, never a
// cell on the far side of the map.
TEST_F(KxLevelBuild, LairMarkersAreReadFromThePageNotAcrossTheEdge) {
  // Directions say where the marker lies, two cells from the mark: 0 below, 1 above, 2 left, 3
  // right. In the first case the stray at x 79 is 1 - 2 wrapped round, so a search across the edge
  // that tries left before right would answer 2 instead of 3.
  struct Case {
    const char* what;
    int32_t x, y;              // the mark, map cell
    int32_t mark_x, mark_y;    // its marker (page row mark_y + 1), -1: none
    int32_t stray_x, stray_y;  // a marker the far side of the edge, -1: none
    int32_t direction;         // -1: the mark has no marker
  } cases[] = {
      {"left edge: the marker on the right", 1, 20, 3, 20, 79, 20, 3},
      {"right edge: the only marker across the edge", 78, 20, -1, -1, 0, 20, -1},
      {"bottom: the marker above", 30, 39, 30, 37, 30, 0, 1},
      {"top: the marker on the right", 30, 1, 32, 1, 30, 40, 3},
      {"last map row: the marker on the page row below the map", 40, 40, 40, 42, -1, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> rows(41, std::string(80, '#'));
    // Gives each map its starts, without which the build would end in a fatal error.
    rows[10] = "#S.S..........................................................................#";
    rows[size_t(c.y)][size_t(c.x)] = '!';
    if (c.stray_x >= 0) rows[size_t(c.stray_y)][size_t(c.stray_x)] = '1';
    std::unique_ptr<T_GLYX_TEXTGRID> page = kx_test_map(rows);
    // The marker goes straight onto the page because the last case needs one outside the map: it
    // counts as row 42, page row 43, while the map rows end at 40.
    if (c.mark_x >= 0) grid_set_char(page.get(), c.mark_x, c.mark_y + 1, 1);
    T_KX_LEVEL lv;
    T_KX_LEVEL_REPORT r;
    lv.build(kx_test_build(4), std::move(page), kx_test_theme(), &r);
    if (c.direction < 0) {
      EXPECT_EQ(r.markerless_lairs, 1);
      EXPECT_EQ(lv.lair_count, 0);
      continue;
    }
    EXPECT_EQ(r.markerless_lairs, 0);
    ASSERT_EQ(lv.lair_count, 1);
    EXPECT_EQ(lv.lairs[0].direction, c.direction);
    EXPECT_EQ(lv.lairs[0].spawn_x, c.x);
    EXPECT_EQ(lv.lairs[0].spawn_y, c.y);
  }
}

// The shipped layouts build as they did with markers searched round the
// edges: every lair mark finds the same marker either way.
TEST_F(KxLevelBuild, ShippedLayoutsFindTheMarkersTheyAlwaysFound) {
  for (int32_t n = 1; n <= 20; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "kx_level_%02d", n);
    SCOPED_TRACE(name);
    std::unique_ptr<T_GLYX_TEXTGRID> raw(kx_load_page(name, false, kx_level_layout_error_base(n)));
    ASSERT_TRUE(raw);
    // The marks in build order with the direction a wrapped search gives.
    struct Mark {
      int32_t x, y, direction;  // -1: a super lair
    };
    // The marks are collected before the build, which takes over the page and rewrites its lair
    // cells.
    std::vector<Mark> marks;
    // Index k is the direction number, so the order below, above, left, right must match the
    // numbers the build stores. The first hit wins.
    const int32_t mx[4] = {0, 0, -2, 2}, my[4] = {2, -2, 0, 0};
    for (int32_t y = 0; y < KX_MAP_H; ++y)
      for (int32_t x = 0; x < KX_MAP_W; ++x) {
        const uint8_t ch = grid_get_char(raw.get(), x, y + 1);
        // A super lair has its own sign and no direction, so it is only counted and checked for
        // its kind.
        if (ch == 2) marks.push_back({x, y, -1});
        if (ch != 33) continue;
        for (int32_t k = 0; k < 4; ++k)
          if (grid_get_char(raw.get(), T_KX_LEVEL::wrap_x(x + mx[k]), T_KX_LEVEL::wrap_y(y + my[k]) + 1) == 1) {
            marks.push_back({x, y, k});
            break;
          }
      }
    T_KX_LEVEL lv;
    T_KX_LEVEL_REPORT r;
    std::unique_ptr<T_GLYX_TEXTGRID> theme(kx_load_page(name, false, kx_level_theme_error_base(n)));
    lv.build(kx_test_build(n, n), std::move(raw), std::move(theme), &r);
    EXPECT_EQ(r.markerless_lairs, 0);
    // Stops the test on a mismatch, because the loop below uses the index of a mark as the index
    // of its lair.
    ASSERT_EQ(size_t(lv.lair_count), marks.size());
    EXPECT_GE(marks.size(), 2u);
    for (size_t i = 0; i < marks.size(); ++i) {
      const T_KX_LAIR& l = lv.lairs[i];
      EXPECT_EQ(l.super_lair, marks[i].direction < 0) << "lair " << i;
      if (l.super_lair) continue;
      EXPECT_EQ(l.direction, marks[i].direction) << "lair " << i;
      EXPECT_EQ(l.spawn_x, marks[i].x) << "lair " << i;
      EXPECT_EQ(l.spawn_y, marks[i].y) << "lair " << i;
    }
  }
}

TEST_F(KxLevelBuild, CyborgTypesFirstNewThenDrawn) {
  for (int32_t seed = 0; seed < 20; ++seed) {
    T_KX_LEVEL lv;
    kx_test_level(lv, TWO_LAIRS, kx_test_build(8, 1, 3, seed));
    EXPECT_EQ(lv.cyborg_types[0], 4);  // Sandy arrives on level 8
    std::set<int32_t> types(lv.cyborg_types.begin(), lv.cyborg_types.end());
    // A set drops repeats, so a size of three shows that no type was handed out twice.
    EXPECT_EQ(types.size(), 3u);
    for (int32_t t : lv.cyborg_types) EXPECT_LE(t, 4);
  }
  // Three cyborgs on level 1, where only one type may appear, cannot all be
  // drawn: the count falls to what the level allows.
  T_KX_LEVEL lv;
  T_KX_LEVEL_REPORT r = kx_test_level(lv, TWO_LAIRS, kx_test_build(1, 1, 3));
  EXPECT_EQ(lv.cyborg_count, 1);
  // Three were asked for and one type is allowed, so 3 - 1 = 2 are reported as dropped.
  EXPECT_EQ(r.cyborgs_dropped, 2);
}

TEST_F(KxLevelBuild, UnplayablePagesAreFatal) {
  T_KX_LEVEL lv;
  KxFatal f = kx_catch_fatal([&] { kx_test_level(lv, {"#....#"}, kx_test_build(3, 7)); });
  // The detail names the page at fault: ten times the layout number for a layout, so 70 for layout
  // 7 with no start or the wrong width, and ten times the theme number plus 1 for a theme.
  EXPECT_EQ(f.number, ERROR_KX_LEVEL_PAGES);
  EXPECT_EQ(f.detail, 70);
  auto narrow = std::make_unique<T_GLYX_TEXTGRID>();
  narrow->create(79, 50, 1);
  f = kx_catch_fatal([&] { lv.build(kx_test_build(3, 7), std::move(narrow), kx_test_theme(), nullptr); });
  EXPECT_EQ(f.number, ERROR_KX_LEVEL_PAGES);
  EXPECT_EQ(f.detail, 70);
  auto short_theme = std::make_unique<T_GLYX_TEXTGRID>();
  short_theme->create(80, 49, 1);
  T_KX_LEVEL_BUILD b = kx_test_build(3, 7);
  // Differs from the layout number on purpose: the expected 41 can come only from theme 4, not
  // from layout 7.
  b.theme = 4;
  f = kx_catch_fatal([&] { lv.build(b, kx_test_map(TWO_LAIRS), std::move(short_theme), nullptr); });
  EXPECT_EQ(f.number, ERROR_KX_LEVEL_PAGES);
  EXPECT_EQ(f.detail, 41);
}

TEST_F(KxLevelBuild, LoadReadsTheLevelPagesAndMissingOnesAreFatal) {
  T_KX_LEVEL lv;
  lv.load(1, 1, 2, 1, 5);
  ASSERT_TRUE(lv.layout_page);
  EXPECT_EQ(lv.lair_count, 2);
  EXPECT_EQ(lv.start_count, 4);
  // Needs no resetting here, since the SetUp of KxTest sets the page folder again before the next
  // test.
  kx_set_page_folder("/nonexistent");
  KxFatal f = kx_catch_fatal([&] { lv.load(1, 6, 6, 1, 5); });
  EXPECT_EQ(f.number, ERROR_KX_LEVEL_PAGES);
  // The exact detail is left open; any value from 60 to 69 points to layout 6.
  EXPECT_GE(f.detail, 60);
  EXPECT_LT(f.detail, 70);
}

}  // namespace
