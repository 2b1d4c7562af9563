// The route table against a breadth-first oracle and a plain reference
// builder; the lookups; the worker's lifetime. Named Route* for the
// ThreadSanitizer stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <set>
#include <vector>

#include "games/mazeburst/core/kx_route.h"
#include "kx_fixture.h"
#include "kx_test_map.h"

namespace {

// Cells are numbered down the columns, so c / KX_MAP_H is x and c % KX_MAP_H is y. kx_test_cell
// wraps at the edges: down from (10, 40) is (10, 0). Directions are 0 up, 1 down, 2 right, 3 left.
int32_t nb(int32_t c, int32_t d) { return kx_test_cell(c / KX_MAP_H + KX_DX[d], c % KX_MAP_H + KX_DY[d]); }

// The worker's rules, read straight from the flags and the slots.
struct PLAIN {
  // Held by reference, so the input must outlive this view of it.
  const T_KX_ROUTE_INPUT& in;
  bool wall(int32_t c) const { return in.flags[c] & KX_CELL_WALL; }
  // An arrow closes its cell to a walker that enters against it; other sides stay open.
  bool against(int32_t c, int32_t d) const { return kx_arrow_blocks(in.flags[c]) == d; }
  bool blocked(int32_t c, int32_t d) const { return wall(nb(c, d)) || against(nb(c, d), d); }
  // Blocked sides, 0 to 4, decide what a cell is: 4 is closed in, 3 a dead end, 2 a corridor, and
  // 1 or 0 a junction.
  int32_t count(int32_t c) const {
    int32_t b = 0;
    for (int32_t d = 0; d < 4; ++d) b += blocked(c, d);
    return b;
  }
  // Slot of the teleporter on this cell, or -1. The flag alone is not enough: a flagged cell with
  // no matching slot leads nowhere.
  int32_t slot(int32_t c) const {
    if (!(in.flags[c] & KX_CELL_TELEPORTER)) return -1;
    for (int32_t i = 0; i < KX_TELEPORTERS; ++i)
      if (in.teleporters[i].x >= 0 && kx_test_cell(in.teleporters[i].x, in.teleporters[i].y) == c) return i;
    return -1;
  }
  // Moves the walker to the partner and turns it to the exit; with a negative exit direction it
  // keeps its own.
  void jump(int32_t s, int32_t& c, int32_t& dir) const {
    c = kx_test_cell(in.teleporters[s].partner_x, in.teleporters[s].partner_y);
    if (in.teleporters[s].exit_direction >= 0) dir = in.teleporters[s].exit_direction;
  }
  // Where a step from c ends, teleporter included. It does not look at walls or arrows, so callers
  // test both the step and the landing cell.
  void target(int32_t c, int32_t d, int32_t& t, int32_t& dir) const {
    t = nb(c, d);
    dir = d;
    int32_t s = slot(t);
    if (s >= 0) jump(s, t, dir);
  }
};

// The builder written out without per-cell masks: the reference.
void plain_build(const T_KX_ROUTE_INPUT& in, T_KX_ROUTEMAP& map) {
  // Works in three stages: number the junctions, flood the regions, then walk from each junction
  // to fill its table row. It expects the junctions to fit the table.
  PLAIN p{in};
  int32_t n = 0;
  for (int32_t c = 0; c < KX_MAP_CELLS; ++c) {
    map.junction[c] = -1;
    if (!p.wall(c) && p.count(c) <= 1) {
      // Numbers follow the cell order. The tests compare whole arrays byte by byte, so the
      // numbering has to be the same in both builders.
      map.junction[c] = int16_t(n);
      map.jx[n] = int16_t(c / KX_MAP_H);
      map.jy[n] = int16_t(c % KX_MAP_H);
      ++n;
    }
  }
  map.junction_count = n;
  for (int32_t c = 0; c < KX_MAP_CELLS; ++c) map.region[c] = -1;
  for (int32_t j = 0; j < n; ++j) map.region[kx_test_cell(map.jx[j], map.jy[j])] = int16_t(j + 512);
  // A region value holds the owner and the state of the flood: -1 is unclaimed, below 512 settled,
  // from 512 due to spread, and from 1024 due to wait one visit first. Sweeps repeat until one
  // changes nothing.
  for (bool changed = true; changed;) {
    changed = false;
    for (int32_t c = 0; c < KX_MAP_CELLS; ++c) {
      int32_t v = map.region[c];
      if (v >= 1024) {
        map.region[c] = int16_t(v - 512);
        changed = true;
      } else if (v >= 512) {
        map.region[c] = int16_t(v - 512);
        for (int32_t d = 0; d < 4; ++d) {
          int32_t t, dir;
          p.target(c, d, t, dir);
          // Only unclaimed cells are taken, so a cell belongs to the junction whose flood gets
          // there first, and ties go by sweep order.
          if (map.region[t] < 0 && !p.wall(t) && !p.against(t, dir)) {
            // Up and left neighbours have lower numbers, so this sweep is already past them; down
            // and right ones are still to come and must wait once, or the flood would run on
            // within one sweep. For owner 7, the right neighbour gets 1031, drops to 519 later in
            // this sweep, and spreads in the next. Steps over an edge or through a teleporter use
            // the same rule.
            map.region[t] = int16_t(v - 512 + (d == 0 || d == 3 ? 512 : 1024));
            changed = true;
          }
        }
      }
    }
  }
  // Fills each byte with 255, which means no route; a junction's entry for itself keeps it.
  std::memset(map.table, 255, sizeof map.table);
  // A walker: its cell and heading, the first move that led it away from the start, whether it has
  // just left an arrow cell, and whether it was added in this round.
  struct W {
    int32_t c, dir;
    uint8_t first, arrow, fresh;
  };
  for (int32_t j = 0; j < n; ++j) {
    std::vector<uint8_t> seen(KX_MAP_CELLS, 0);
    std::vector<W> list;
    // Sends a walker to each open, unseen neighbour. From the start junction, marked by first =
    // -1, each takes its own direction as the first move; later ones inherit it, which is how the
    // far end learns which way to leave.
    auto spread = [&](int32_t c, int32_t first) {
      for (int32_t d = 0; d < 4; ++d) {
        int32_t t, dir;
        p.target(c, d, t, dir);
        if (!p.blocked(c, d) && !seen[size_t(t)] && !p.wall(t) && !p.against(t, dir))
          list.push_back(W{t, dir, uint8_t(first < 0 ? d : first), 0, 1});
      }
    };
    int32_t start = kx_test_cell(map.jx[j], map.jy[j]);
    seen[size_t(start)] = 1;
    spread(start, -1);
    while (!list.empty()) {
      for (size_t i = 0; i < list.size();) {
        // A copy, because spread can grow the list and move its elements.
        W w = list[i];
        // A new walker sits out the rest of the pass, so it does not get ahead of those already on
        // the way.
        if (w.fresh) {
          list[i++].fresh = 0;
          continue;
        }
        bool junction = w.arrow != 0;
        list[i].arrow = 0;
        // Another walker was here first, so this one is dropped. Going back to index 0 lets the
        // walkers before it move again in the same pass. That affects who claims a cell first, and
        // with it the first moves in the table, so it must stay as it is for the comparison.
        if (!junction && seen[size_t(w.c)]) {
          list.erase(list.begin() + std::ptrdiff_t(i));
          i = 0;
          continue;
        }
        seen[size_t(w.c)] = 1;
        int32_t b = p.count(w.c);
        if (!junction && b == 4) {
          // The index stays put, as the next walker slides into this place.
          list.erase(list.begin() + std::ptrdiff_t(i));
        } else if (!junction && b == 3) {
          // In a dead end the walker goes straight on if it can, as after a teleporter exit, and
          // otherwise takes the teleporter it stands on. With neither, it is dropped.
          if (!p.blocked(w.c, w.dir)) {
            list[i].c = nb(w.c, w.dir);
          } else if (p.slot(w.c) >= 0) {
            p.jump(p.slot(w.c), list[i].c, list[i].dir);
          } else if (!(in.flags[w.c] & KX_CELL_TELEPORTER)) {
            list.erase(list.begin() + std::ptrdiff_t(i));
            continue;
          }
          // A walker on a teleporter cell without a slot has not moved; on its next turn the cell
          // is already seen and it is dropped.
          ++i;
        } else if (!junction && b == 2) {
          // A corridor is followed straight on or round its bend. Two sides are blocked, so when
          // straight on is one of them, at least one open side is not the way back, and the search
          // finds a direction.
          int32_t dir = w.dir;
          if (p.blocked(w.c, dir))
            for (int32_t d = 0; d < 4; ++d)
              if (!p.blocked(w.c, d) && d != KX_REVERSE[w.dir]) {
                dir = d;
                break;
              }
          if (in.flags[w.c] & (KX_CELL_ARROW_UP | KX_CELL_ARROW_DOWN | KX_CELL_ARROW_RIGHT | KX_CELL_ARROW_LEFT))
            list[i].arrow = 1;
          int32_t t = nb(w.c, dir);
          if (p.slot(t) >= 0) p.jump(p.slot(t), t, dir);
          list[i].c = t;
          list[i].dir = dir;
          ++i;
        } else {
          spread(w.c, w.first);
          // Writes which way to leave j to get here. A walker that comes from an arrow cell may
          // reach a seen junction and write again; the last write stands.
          if (map.junction[w.c] >= 0 && map.junction[w.c] != j) map.table[j][map.junction[w.c]] = w.first;
          list.erase(list.begin() + std::ptrdiff_t(i));
        }
      }
    }
  }
  // Set last, once the whole table is filled in.
  map.ready = 1;
}

// Cells reachable from c by the worker's walk graph.
std::vector<uint8_t> reach(const T_KX_ROUTE_INPUT& in, int32_t from) {
  // A plain breadth-first search with the same step rules but no walkers, so it can tell which
  // junctions must have a route without sharing the builder's order of work.
  PLAIN p{in};
  std::vector<uint8_t> seen(KX_MAP_CELLS, 0);
  std::deque<int32_t> q{from};
  seen[size_t(from)] = 1;
  while (!q.empty()) {
    int32_t c = q.front();
    q.pop_front();
    for (int32_t d = 0; d < 4; ++d) {
      int32_t t, dir;
      p.target(c, d, t, dir);
      if (p.blocked(c, d) || p.wall(t) || p.against(t, dir) || seen[size_t(t)]) continue;
      seen[size_t(t)] = 1;
      q.push_back(t);
    }
  }
  return seen;
}

struct FIXTURE {
  const char* name;
  std::vector<std::string> rows;
};

std::vector<std::string> wrap_column() {
  // A T-junction at (10, 30) whose column runs down over the bottom edge
  // and on from row 0 to row 3.
  std::vector<std::string> rows(41, std::string(80, '#'));
  rows[30] = "#####S.........#########";
  for (int32_t y = 31; y <= 40; ++y) rows[size_t(y)][10] = '.';
  for (int32_t y = 0; y <= 3; ++y) rows[size_t(y)][10] = '.';
  // A block closed off from the column, with junctions of its own, so that some pairs have no
  // route.
  rows[20] = "#..........#";
  rows[21] = "#.#.#.#.#..#";
  rows[22] = "#..........#";
  return rows;
}

const std::vector<FIXTURE>& fixtures() {
  static const std::vector<FIXTURE> f = {
      {"wrap column", wrap_column()},
      {"one-way loop",
       {
           "###.##.#####",
           "#S...>.....#",
           "#.####.###.#",
           "#......<...#",
           "###.##.#####",
       }},
      {"teleporter pairs, one partner without an exit",
       {
           "###.#########.##############.###",
           "#S.....T##T.........t####t  .###",
           "###.#########.##############.###",
       }},
      {"island and barrier",
       {
           "#S.....=........#",
           "#.####.####.###.#",
           "#...............#",
           "#################",
           "######.....######",
           "######.#.#.######",
           "######.....######",
       }},
  };
  return f;
}

T_KX_ROUTE_INPUT input_of(const std::vector<std::string>& rows) {
  // The level is gone on return, so the input has to carry its own copy of all it needs.
  T_KX_LEVEL lv;
  kx_test_level(lv, rows, kx_test_build(3));
  T_KX_ROUTE_INPUT in;
  kx_route_input_from(lv, in);
  return in;
}

class RouteTable : public KxTest {};

TEST_F(RouteTable, MatchesThePlainBuilderAndTheOracle) {
  for (const FIXTURE& f : fixtures()) {
    SCOPED_TRACE(f.name);
    T_KX_ROUTE_INPUT in = input_of(f.rows);
    auto map = std::make_unique<T_KX_ROUTEMAP>();
    auto ref = std::make_unique<T_KX_ROUTEMAP>();
    kx_route_build(in, *map);
    plain_build(in, *ref);
    ASSERT_EQ(map->ready.load(), 1);
    const int32_t n = map->junction_count;
    ASSERT_EQ(n, ref->junction_count.load());
    ASSERT_GT(n, 1);
    EXPECT_EQ(0, std::memcmp(map->junction, ref->junction, sizeof map->junction));
    EXPECT_EQ(0, std::memcmp(map->region, ref->region, sizeof map->region));
    EXPECT_EQ(0, std::memcmp(map->table, ref->table, sizeof map->table));
    PLAIN p{in};
    // Collects the cells that at least one junction can reach; the region check below needs the
    // union, not a single search.
    std::vector<uint8_t> flooded(KX_MAP_CELLS, 0);
    for (int32_t j = 0; j < n; ++j) {
      int32_t c = kx_test_cell(map->jx[j], map->jy[j]);
      std::vector<uint8_t> r = reach(in, c);
      for (int32_t k = 0; k < KX_MAP_CELLS; ++k) flooded[size_t(k)] |= r[size_t(k)];
      for (int32_t m = 0; m < n; ++m) {
        uint8_t d = map->table[j][m];
        int32_t cm = kx_test_cell(map->jx[m], map->jy[m]);
        if (m == j) {
          EXPECT_EQ(d, 255);
          continue;
        }
        // 255 must appear exactly where the search finds no way: a missing route and an invented
        // one both fail.
        EXPECT_EQ(d == 255, !r[size_t(cm)]) << "junction " << j << " to " << m;
        if (d != 255) {
          ASSERT_LE(d, 3);
          // The first move has to be open at j itself, or a bot following the table would walk
          // into a wall or against an arrow.
          EXPECT_FALSE(p.blocked(c, d)) << "junction " << j << " to " << m;
        }
      }
    }
    for (int32_t k = 0; k < KX_MAP_CELLS; ++k) {
      EXPECT_GE(map->region[k], -1) << k;
      EXPECT_LT(map->region[k], n) << k;
      // A cell some junction can walk to must have an owner, since a lookup for a target off the
      // junctions goes through its region.
      if (flooded[size_t(k)] && !p.wall(k)) {
        EXPECT_GE(map->region[k], 0) << "cell " << k / 41 << "," << k % 41;
      }
    }
  }
}

TEST_F(RouteTable, FloodCarriesOverTheBottomEdge) {
  T_KX_ROUTE_INPUT in = input_of(wrap_column());
  auto map = std::make_unique<T_KX_ROUTEMAP>();
  kx_route_build(in, *map);
  int32_t j = map->junction[kx_test_cell(10, 30)];
  ASSERT_GE(j, 0);
  // Rows 0 to 3 lie below row 40 on the wrapped map, so they belong to the T-junction at row 30.
  for (int32_t y : {0, 1, 2, 3, 35, 40}) EXPECT_EQ(map->region[kx_test_cell(10, y)], j) << y;
}

TEST_F(RouteTable, FirstMovesHonourArrowsTeleportersAndBarriers) {
  auto first = [](const std::vector<std::string>& rows, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    T_KX_ROUTE_INPUT in = input_of(rows);
    auto map = std::make_unique<T_KX_ROUTEMAP>();
    kx_route_build(in, *map);
    int32_t a = map->junction[kx_test_cell(x1, y1)], b = map->junction[kx_test_cell(x2, y2)];
    EXPECT_GE(a, 0);
    EXPECT_GE(b, 0);
    // -2 matches neither a direction nor 255, so a wrong coordinate cannot pass as an answer.
    return a >= 0 && b >= 0 ? int32_t(map->table[a][b]) : -2;
  };
  const auto& f = fixtures();
  // The arrow at (5, 1) forbids the short way left: down and round.
  EXPECT_EQ(first(f[1].rows, 6, 1, 3, 1), 1);
  // The other way goes with the arrow, so the short route is allowed.
  EXPECT_EQ(first(f[1].rows, 3, 1, 6, 1), 2);
  // Only the teleporter joins the two halves; the way back uses the partner's exit.
  EXPECT_EQ(first(f[2].rows, 3, 1, 13, 1), 2);
  EXPECT_EQ(first(f[2].rows, 13, 1, 3, 1), 3);
  // Through the partner that has no exit the walker keeps its direction.
  EXPECT_EQ(first(f[2].rows, 13, 1, 28, 1), 2);
  // The barrier does not stop the worker, and the island stays apart.
  EXPECT_EQ(first(f[3].rows, 6, 0, 11, 0), 2);
  EXPECT_EQ(first(f[3].rows, 11, 0, 6, 0), 3);
  EXPECT_EQ(first(f[3].rows, 6, 0, 8, 4), 255);
}

TEST_F(RouteTable, OverflowStopsAtTheTableSize) {
  T_KX_ROUTE_INPUT in;  // an open map: every cell a junction
  auto map = std::make_unique<T_KX_ROUTEMAP>();
  kx_route_build(in, *map);
  // Ready is set even when the table is cut short, so whoever waits for it is not left waiting.
  EXPECT_EQ(map->ready.load(), 1);
  EXPECT_EQ(map->overflow, 1);
  EXPECT_EQ(map->junction_count.load(), KX_ROUTE_JUNCTIONS);
  // A layout that fits clears the flag again.
  kx_route_build(input_of(fixtures()[1].rows), *map);
  EXPECT_EQ(map->overflow, 0);
}

class RouteLookup : public KxTest {
 protected:
  void SetUp() override {
    KxTest::SetUp();
    kx_route_set_runner(T_KX_ROUTE_RUNNER::inline_);
    kx_route_map_create();
    kx_test_level(lv, fixtures()[3].rows, kx_test_build(3));
    // The table ignores barriers and still leads from (6, 0) to (11, 0) through this cell, so the
    // lookups have to deal with the closed barrier themselves.
    lv.cell(7, 0).flags = KX_CELL_BARRIER_CLOSED;
    kx_route_start(lv);
    ASSERT_TRUE(kx_route_ready());
    map = kx_route_map();
  }
  void TearDown() override {
    kx_route_release();
    kx_route_set_runner(T_KX_ROUTE_RUNNER::threaded);
    KxTest::TearDown();
  }
  // Every answer over many draws.
  std::set<int32_t> answers(int32_t x, int32_t y, int32_t tx, int32_t ty, int32_t dir, bool may_reverse,
                            bool pass_barriers) const {
    // Where several ways are allowed the lookup draws one. Collecting many draws into a set makes
    // a missing direction fail as well as a wrong one.
    std::set<int32_t> out;
    for (int32_t i = 0; i < 64; ++i)
      out.insert(lv.pick_route_direction(x, y, tx, ty, dir, may_reverse, false, pass_barriers));
    return out;
  }
  int32_t table(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
    // A target that is no junction is stood in for by the owner of its region. The starting cell
    // must be a junction.
    int32_t j2 = map->junction[kx_test_cell(x2, y2)];
    if (j2 < 0) j2 = map->region[kx_test_cell(x2, y2)];
    return map->table[map->junction[kx_test_cell(x1, y1)]][j2];
  }
  T_KX_LEVEL lv;
  const T_KX_ROUTEMAP* map = nullptr;
};

TEST_F(RouteLookup, AnswersByTableRegionAndOpenWays) {
  // These checks pin down what the cases rely on: the move the barrier will block, and that (12,
  // 0) belongs to the junction at (11, 0), which the same-region case needs.
  ASSERT_EQ(table(6, 0, 11, 0), 2);
  ASSERT_EQ(map->region[kx_test_cell(12, 0)], map->junction[kx_test_cell(11, 0)]);
  const int32_t to_corridor = table(6, 2, 13, 0);
  ASSERT_NE(to_corridor, 255);
  // One wanted direction means the answer is fixed; several mean a random open way. The way back
  // appears only with may_reverse: at (3, 0) heading right the answer is 2 without it, and 2 or 3
  // with it.
  struct {
    int32_t x, y, tx, ty, dir;
    bool may_reverse, pass_barriers;
    std::set<int32_t> want;
    const char* what;
  } cases[] = {
      {6, 0, 11, 0, 2, false, true, {2}, "junction target, through a passed barrier"},
      {6, 0, 11, 0, 2, true, false, {1, 3}, "the table move runs into the closed barrier"},
      {6, 2, 13, 0, 0, false, false, {to_corridor}, "corridor target: its region's junction"},
      {6, 2, 3, 1, 0, true, false, {0, 2, 3}, "target in a wall: a random open way"},
      {3, 0, 11, 2, 2, false, false, {2}, "corridor, forward"},
      {3, 0, 11, 2, 2, true, false, {2, 3}, "corridor with may-reverse"},
      {6, 0, 8, 4, 0, true, true, {1, 2, 3}, "no walk to the island"},
      {6, 2, 6, 2, 0, true, false, {0, 2, 3}, "at the target"},
      // Same region, same row: up if open, else down, before the row test.
      {11, 0, 12, 0, 2, true, false, {1}, "same-row sidestep"},
      {11, 0, 11, 1, 2, true, false, {1}, "same region, straight down"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(answers(c.x, c.y, c.tx, c.ty, c.dir, c.may_reverse, c.pass_barriers), c.want) << c.what;
  // Closed in on every side: the current direction.
  auto box = std::make_unique<T_KX_LEVEL>();
  for (T_KX_CELL& c : box->cells) c.flags = KX_CELL_WALL;
  EXPECT_EQ(box->pick_route_direction(3, 3, 0, 0, 2, true, false, false), 2);
}

TEST_F(RouteLookup, FlightRunsAwayOrSideways) {
  std::set<int32_t> out;
  for (int32_t i = 0; i < 64; ++i) out.insert(lv.pick_random_direction(6, 2, 6, 0, false, false));
  // Down is wanted but closed; left and right are wanted for the same column.
  EXPECT_EQ(out, (std::set<int32_t>{2, 3}));
  out.clear();
  for (int32_t i = 0; i < 64; ++i) out.insert(lv.pick_random_direction(1, 2, 20, 2, false, false));
  EXPECT_EQ(out, (std::set<int32_t>{0}));  // left and both vertical ways wanted; only up is open
  auto closed = std::make_unique<T_KX_LEVEL>();
  for (T_KX_CELL& c : closed->cells) c.flags = KX_CELL_WALL;
  // Unlike pick_route_direction, which falls back on the current direction, flight answers -1 when
  // nothing is open, so a caller must check before using it as an index.
  EXPECT_EQ(closed->pick_random_direction(3, 3, 0, 0, false, false), -1);
}

class RouteWorker : public KxTest {
 protected:
  void TearDown() override {
    // Runs after tests that have released the map themselves, so a second release must do no harm.
    kx_route_release();
    kx_route_set_runner(T_KX_ROUTE_RUNNER::threaded);
    KxTest::TearDown();
  }
};

TEST_F(RouteWorker, PrepareAgainAndLeaveInALoop) {
  auto expected = std::make_unique<T_KX_ROUTEMAP>();
  // Whatever layout a pass starts with, the last start is for layout 1, so this one table serves
  // all passes.
  kx_route_build(input_of(fixtures()[1].rows), *expected);
  auto lv = std::make_unique<T_KX_LEVEL>();
  for (int32_t i = 0; i < 12; ++i) {
    KxGameScope game;
    kx_route_map_create();
    kx_test_level(*lv, fixtures()[size_t(i) % fixtures().size()].rows, kx_test_build(3));
    kx_route_start(*lv);
    // The level is rebuilt while the worker may still run: it has its copy.
    kx_test_level(*lv, fixtures()[1].rows, kx_test_build(3));
    kx_route_start(*lv);
    // Starting again while a build may be running must still end with the table of the latest
    // level.
    kx_route_start(*lv);
    // A third of the passes wait and compare; the others go straight on to leaving, while the
    // worker may still be busy.
    if (i % 3 == 0) {
      kx_route_join();
      ASSERT_TRUE(kx_route_ready());
      EXPECT_EQ(kx_route_junctions(), expected->junction_count.load());
      EXPECT_EQ(0, std::memcmp(kx_route_map()->table, expected->table, sizeof expected->table));
    }
    game->free_resident_pages();  // leaving waits for the worker
    EXPECT_EQ(kx_route_map(), nullptr);
    // Leaving twice is allowed: the map is already gone and there is nothing to wait for.
    game->free_resident_pages();
  }
}

TEST_F(RouteWorker, LeavingWithoutAWorkerReturnsAtOnce) {
  T_KX_ROUTEMAP* map = kx_route_map_create();
  // A new map counts as ready until a start clears it, so joining before any start has nothing to
  // wait for.
  EXPECT_EQ(map->ready.load(), 1);
  EXPECT_TRUE(kx_route_ready());
  kx_route_join();
  kx_route_release();
  EXPECT_EQ(kx_route_map(), nullptr);
}

TEST_F(RouteWorker, NeverRunnerLeavesReadyClearAndAbandonReturns) {
  kx_route_set_runner(T_KX_ROUTE_RUNNER::never);
  kx_route_map_create();
  auto lv = std::make_unique<T_KX_LEVEL>();
  kx_test_level(*lv, fixtures()[0].rows, kx_test_build(3));
  kx_route_start(*lv);
  EXPECT_FALSE(kx_route_ready());
  // Nothing will ever set ready here, and both calls must come back all the same.
  kx_route_abandon();
  kx_route_release();
  EXPECT_EQ(kx_route_map(), nullptr);
}

TEST_F(RouteWorker, AbandonedWorkerIsNotWaitedFor) {
  kx_route_map_create();
  auto open = std::make_unique<T_KX_LEVEL>();  // all floor: the largest walk
  // Walls on the odd rows of the even columns leave the odd columns and the even rows open: a
  // dense grid of crossings that keeps the worker busy.
  for (int32_t x = 0; x < KX_MAP_W; x += 2)
    for (int32_t y = 0; y < KX_MAP_H; ++y) open->cell(x, y).flags = (y % 2) ? uint32_t(KX_CELL_WALL) : 0u;
  kx_route_start(*open);
  kx_route_abandon();
  // The count can still be read after the abandon, whatever the worker had reached.
  EXPECT_GE(kx_route_junctions(), 0);
  kx_route_release();
  EXPECT_EQ(kx_route_map(), nullptr);
  // A new map serves the next start.
  kx_route_map_create();
  kx_route_start(*open);
  kx_route_join();
  EXPECT_TRUE(kx_route_ready());
}

TEST_F(RouteWorker, OverflowSetsReadyWithTheFlag) {
  kx_route_map_create();
  auto open = std::make_unique<T_KX_LEVEL>();
  kx_route_start(*open);
  kx_route_join();
  ASSERT_TRUE(kx_route_ready());
  EXPECT_EQ(kx_route_map()->overflow, 1);
  EXPECT_EQ(kx_route_junctions(), KX_ROUTE_JUNCTIONS);
  uint8_t u, d, r, l;
  ASSERT_EQ(open->open_directions(5, 5, u, d, r, l, false, false), 4);
  // With a table cut short the lookup must still give a usable direction, from the table or from
  // the four open ways.
  int32_t dir = open->pick_route_direction(5, 5, 9, 9, 0, true, false, false);
  EXPECT_TRUE(dir >= 0 && dir <= 3);
}

}  // namespace
