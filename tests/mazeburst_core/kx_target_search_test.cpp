// The world's searches for targets in line and nearest, and the tracker
// flash drawn for a Bio-Scanner.
#include <gtest/gtest.h>

#include "engine/grid_draw.h"
#include "kx_world_fixture.h"

namespace {

class TargetSearch : public KxWorldFixture {
 protected:
  // Row 1 open all round the wrapping map, the human at (0, 1); column 40
  // open from row 1 down to row 6.
  void ring() {
    std::vector<std::string> rows = {"", "S" + std::string(79, ' ')};
    for (int32_t y = 2; y <= 6; ++y) rows.push_back(std::string(40, '#') + " ");
    build(rows);
    ASSERT_EQ(p->cell.x, 0);
  }
};

TEST_F(TargetSearch, InLine) {
  ring();
  T_KXBOT_PLAYER* c = cyborg(0, 75, 1, 3);
  T_KXBOT_BEAST* b = beast(KX_BEAST_WALKER, 40, 5, 0);
  b->speed = 1;
  T_KXBOT_BEAST* blob = new T_KXBOT_BEAST;
  w->lists[KX_LIST_BEASTS].add(blob);
  blob->init_special(40, 3, 0, KX_BEAST_DEATH_BLOB, &game->level);
  struct Case {
    const char* name;
    int32_t x, y, dir;
    bool human, cyborgs, beasts;
    T_TBOT* want;
  } cases[] = {
      {"left, not across the edge", 10, 1, 3, true, true, false, p},
      {"right, the nearer before the edge wins", 10, 1, 2, true, true, false, c},
      {"right, across the edge when that is all", 10, 1, 2, true, false, false, p},
      {"left across the edge from the human's side", 2, 1, 3, false, true, false, c},
      {"up the column", 40, 6, 0, true, true, true, b},
      {"a Death Blob is never a target", 40, 4, 0, false, false, true, nullptr},
      {"none in another row or column", 10, 2, 2, true, true, true, nullptr},
      {"no direction", 10, 1, -1, true, true, true, nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(w->find_target_in_line(k.x, k.y, k.dir, k.human, k.cyborgs, k.beasts, false, false), k.want);
  }
  // A wall between hides the nearer and, on one row, the one across too.
  game->level.cell(50, 1).flags |= KX_CELL_WALL;
  EXPECT_EQ(w->find_target_in_line(10, 1, 2, true, true, false, false, false), nullptr);
  game->level.cell(50, 1).flags &= ~KX_CELL_WALL;
  // Cloaked or dead players are passed over.
  p->active = 11;
  EXPECT_EQ(w->find_target_in_line(10, 1, 3, true, false, false, false, false), nullptr);
  p->active = -1;
  c->life = 0;
  c->die();
  EXPECT_EQ(w->find_target_in_line(10, 1, 2, true, true, false, false, false), p);
}

TEST_F(TargetSearch, NearestBySumOfDistancesWithoutWrap) {
  ring();
  T_KXBOT_PLAYER* c = cyborg(0, 70, 1, 3);
  T_KXBOT_BEAST* b = beast(KX_BEAST_WALKER, 40, 6, 0);
  b->speed = 1;
  EXPECT_EQ(w->find_nearest_target(60, 1, true, true, false), c);  // 10 against 60
  EXPECT_EQ(w->find_nearest_target(78, 1, true, true, false), c);  // no wrap: 8 against 78
  EXPECT_EQ(w->find_nearest_target(60, 1, true, false, false), p);
  EXPECT_EQ(w->find_nearest_target(40, 3, true, true, true), b);
  EXPECT_EQ(w->find_nearest_target(40, 3, false, false, false), nullptr);
}

// Hunters of the human flash white; beasts of colour variant 18
// flash blue; the rest keep their colours.
TEST_F(TargetSearch, TrackerFlash) {
  ring();
  T_KXBOT_BEAST* hunter = beast(KX_BEAST_WALKER, 20, 1, 3);
  T_KXBOT_BEAST* marked = beast(KX_BEAST_WALKER, 30, 1, 3, 18);
  T_KXBOT_BEAST* plain = beast(KX_BEAST_WALKER, 50, 1, 3);
  T_KXBOT_PLAYER* c = cyborg(0, 60, 1, 3);
  ASSERT_TRUE(hunter->link(p));
  ASSERT_TRUE(c->link(p));
  std::unique_ptr<T_GLYX_TEXTGRID> grid = kx_test_map({});
  const ALLEGRO_COLOR before = grid_get_fg(grid.get(), 50, 2);
  ASSERT_FALSE(before.r == 1.0f && before.g == 1.0f && before.b == 1.0f);
  w->flash_trackers(grid.get(), 0, 1);
  auto fg = [&](int32_t x) { return grid_get_fg(grid.get(), x, 2); };
  for (const int32_t x : {20, 60}) {
    EXPECT_FLOAT_EQ(fg(x).r, 1.0f) << x;
    EXPECT_FLOAT_EQ(fg(x).g, 1.0f) << x;
    EXPECT_FLOAT_EQ(fg(x).b, 1.0f) << x;
  }
  EXPECT_NEAR(fg(30).r, 80 / 255.0f, 1e-3);
  EXPECT_NEAR(fg(30).g, 176 / 255.0f, 1e-3);
  EXPECT_NEAR(fg(30).b, 1.0f, 1e-3);
  EXPECT_FLOAT_EQ(fg(50).r, before.r);
  EXPECT_FLOAT_EQ(fg(50).g, before.g);
  EXPECT_EQ(marked->variant, 18);
  EXPECT_EQ(plain->variant, 10);
}

}  // namespace
