/*
 * Checks the geometry of the level map: how coordinates wrap, which cells stop a move, what lies
 * around a cell, whether a straight path is clear and how hazards are coloured. The tests set cell
 * flags by hand, except for the line of sight, which builds a level from a drawing. blocks_move
 * judges a single cell, and the wider queries take the same two switches, one to ignore arrows and
 * one to pass closed barriers.
 */
#include <gtest/gtest.h>

#include "kx_fixture.h"
#include "kx_test_map.h"

namespace {

class KxLevelMap : public KxTest {};

TEST_F(KxLevelMap, CoordinatesWrapByTrueModulo) {
  // The map is 80 cells wide and 41 high, so one number wraps differently on each axis: -81
  // becomes -81 + 160 = 79 across and -81 + 82 = 1 down. The % of C++ alone would leave negative
  // values negative.
  struct {
    int32_t in, x, y;
  } cases[] = {{-1, 79, 40}, {0, 0, 0}, {40, 40, 40}, {41, 41, 0}, {80, 0, 39}, {-81, 79, 1}, {-161, 79, 3}};
  for (auto c : cases) {
    EXPECT_EQ(T_KX_LEVEL::wrap_x(c.in), c.x) << c.in;
    EXPECT_EQ(T_KX_LEVEL::wrap_y(c.in), c.y) << c.in;
  }
  T_KX_LEVEL lv;
  lv.cell(79, 40).flags = KX_CELL_STAR;
  EXPECT_EQ(lv.cell_at(-1, -1).flags, KX_CELL_STAR);
  EXPECT_EQ(lv.cell_at(159, 81).flags, KX_CELL_STAR);
}

TEST_F(KxLevelMap, BlockedMovesFollowWallsBarriersAndArrows) {
  // Directions are 0 up, 1 down, 2 right and 3 left. A one-way cell refuses only the move against
  // its arrow and lets sideways moves in; a wall blocks even with both switches on.
  struct {
    uint32_t flags;
    int32_t dir;
    bool ignore_arrows, pass_barriers, blocked;
  } cases[] = {
      {KX_CELL_WALL, 0, true, true, true},
      {KX_CELL_BARRIER_CLOSED, 2, false, false, true},
      {KX_CELL_BARRIER_CLOSED, 2, false, true, false},
      {KX_CELL_BARRIER_OPEN, 2, false, false, false},
      {KX_CELL_ONE_WAY | KX_CELL_ARROW_UP, 1, false, false, true},
      {KX_CELL_ONE_WAY | KX_CELL_ARROW_UP, 1, true, false, false},
      {KX_CELL_ONE_WAY | KX_CELL_ARROW_UP, 0, false, false, false},
      {KX_CELL_ONE_WAY | KX_CELL_ARROW_UP, 2, false, false, false},
      {KX_CELL_ONE_WAY | KX_CELL_ARROW_UP, 3, false, false, false},
      {KX_CELL_ONE_WAY | KX_CELL_ARROW_DOWN, 0, false, false, true},
      {KX_CELL_ONE_WAY | KX_CELL_ARROW_RIGHT, 3, false, false, true},
      {KX_CELL_ONE_WAY | KX_CELL_ARROW_LEFT, 2, false, false, true},
      // The first set arrow bit counts: up before left.
      {KX_CELL_ONE_WAY | KX_CELL_ARROW_UP | KX_CELL_ARROW_LEFT, 2, false, false, false},
      {KX_CELL_ONE_WAY | KX_CELL_ARROW_UP | KX_CELL_ARROW_LEFT, 1, false, false, true},
      {KX_CELL_PELLET | KX_CELL_TELEPORTER, 1, false, false, false},
  };
  for (auto c : cases) {
    T_KX_CELL cell;
    cell.flags = c.flags;
    EXPECT_EQ(cell.blocks_move(c.dir, c.ignore_arrows, c.pass_barriers), c.blocked)
        << std::hex << c.flags << " dir " << c.dir;
  }
}

TEST_F(KxLevelMap, OpenWaysAndPelletsAroundACellWrap) {
  // The cell (0, 0) has a wall above (row 40), a pellet to its left
  // (column 79), an up arrow below and a closed barrier to its right.
  T_KX_LEVEL lv;
  lv.cell(0, 40).flags = KX_CELL_WALL;
  lv.cell(79, 0).flags = KX_CELL_PELLET;
  lv.cell(0, 1).flags = KX_CELL_ONE_WAY | KX_CELL_ARROW_UP | KX_CELL_PELLET;
  lv.cell(1, 0).flags = KX_CELL_BARRIER_CLOSED;
  uint8_t u, d, r, l;
  // The result counts the open ways, but the four outputs are 1 where the way is blocked. Only
  // left is open here; with both switches on, only the wall above still blocks.
  EXPECT_EQ(lv.open_directions(0, 0, u, d, r, l, false, false), 1);
  EXPECT_EQ((std::array<uint8_t, 4>{u, d, r, l}), (std::array<uint8_t, 4>{1, 1, 1, 0}));
  EXPECT_EQ(lv.open_directions(0, 0, u, d, r, l, true, true), 3);
  EXPECT_EQ((std::array<uint8_t, 4>{u, d, r, l}), (std::array<uint8_t, 4>{1, 0, 0, 0}));
  // (80, 41) wraps to (0, 0), and the step up meets the wall in row 40.
  EXPECT_TRUE(lv.step_blocked(80, 41, 0, true, true));
  // Here an output of 1 means a pellet is present. The one below counts although its arrow bars
  // the way.
  EXPECT_EQ(lv.pellet_neighbours(0, 0, u, d, r, l), 2);
  EXPECT_EQ((std::array<uint8_t, 4>{u, d, r, l}), (std::array<uint8_t, 4>{0, 1, 0, 1}));
}

TEST_F(KxLevelMap, LineOfSight) {
  T_KX_LEVEL lv;
  kx_test_level(lv,
                {
                    "#S...#.......=....#",
                    "#.####.#######^####",
                    "#....T....t.#..T...",
                    "#.####.######.#####",
                    "#..t.#.#....v.....#",
                    "###########.#######",
                    "#.u..u#.S...#######",
                },
                kx_test_build(2));
  // Close the barrier whatever the build drew.
  lv.cell(13, 0).flags = KX_CELL_BARRIER_CLOSED;
  // In the teleporter case the path enters at column 5 and goes on from the partner at column 15,
  // so the wall at column 12 is never met. In the last case the partner at column 2 leads back to
  // column 5 without reaching column 7; the search must end and answer blocked.
  struct {
    int32_t x, y, tx, ty, dir;
    bool ignore_arrows, pass_barriers, blocked;
    const char* what;
  } cases[] = {
      {1, 0, 4, 0, 2, false, false, false, "clear along the row"},
      {1, 0, 7, 0, 2, false, false, true, "a wall between"},
      {7, 0, 16, 0, 2, false, false, true, "a closed barrier"},
      {7, 0, 16, 0, 2, false, true, false, "a barrier passed"},
      {14, 2, 14, 0, 0, false, false, false, "with the arrow"},
      {1, 0, 1, 4, 1, false, false, false, "down the column"},
      {12, 3, 12, 5, 1, false, false, true, "the wall below the arrow"},
      {12, 0, 12, 2, 1, false, false, true, "into a wall"},
      {2, 2, 17, 2, 2, false, false, false, "through a teleporter pair"},
      {3, 6, 7, 6, 2, false, false, true, "teleporters that circle for ever"},
  };
  for (auto c : cases)
    EXPECT_EQ(lv.path_blocked(c.x, c.y, c.tx, c.ty, c.dir, c.ignore_arrows, c.pass_barriers), c.blocked) << c.what;
}

TEST_F(KxLevelMap, HazardColoursAreOpaqueAndShowTheirHazard) {
  // Red and green have upper limits and blue a lower one. Mixed hazards take the loosest limit of
  // their parts: goop with corruption allows red up to 0.84 and green up to 0.4, with blue from
  // 0.2.
  struct {
    uint32_t flags;
    float rmax, gmax, bmin;
  } cases[] = {
      {0, 0.0f, 0.0f, 0.0f},
      {KX_CELL_GOOP, 0.0f, 0.4f, 0.4f},
      {KX_CELL_RADIATION, 0.4f, 0.6f, 0.0f},
      {KX_CELL_CORRUPTION, 0.84f, 0.0f, 0.2f},
      {KX_CELL_GOOP | KX_CELL_CORRUPTION, 0.84f, 0.4f, 0.2f},
      {KX_CELL_GOOP | KX_CELL_RADIATION | KX_CELL_CORRUPTION, 0.84f, 0.6f, 0.0f},
  };
  for (auto c : cases)
    for (int32_t i = 0; i < 50; ++i) {
      T_KX_CELL cell;
      cell.flags = c.flags;
      ALLEGRO_COLOR col = cell.hazard_colour();
      ASSERT_EQ(col.a, 1.0f);
      ASSERT_LE(col.r, c.rmax + 1e-5f) << c.flags;
      ASSERT_LE(col.g, c.gmax + 1e-5f) << c.flags;
      ASSERT_GE(col.b, c.bmin - 1e-5f) << c.flags;
      // The table only bounds blue from below, so a cell without hazards needs this check to be
      // pure black.
      if (c.flags == 0) {
        ASSERT_EQ(col.b, 0.0f);
      }
    }
}

}  // namespace
