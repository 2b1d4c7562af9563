// The level validator: every shipped level page, built by the game's own
// build and route builder, checked against the rules a playable maze needs.
// Each failure names the page, the rule and the cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_level_build.h"
#include "games/mazeburst/core/kx_page.h"
#include "games/mazeburst/core/kx_page_errors.h"
#include "games/mazeburst/core/kx_route.h"
#include "games/mazeburst/core/kx_world.h"
#include "kx_dead_ends.h"
#include "kx_fixture.h"
#include "kx_test_map.h"
#include "runtime/util.h"

namespace {

constexpr uint32_t HAZARDS = KX_CELL_GOOP | KX_CELL_RADIATION | KX_CELL_CORRUPTION;

bool same_rgb(ALLEGRO_COLOR a, ALLEGRO_COLOR b) { return util_colour_equal(a, b, false); }

std::string page_name(int32_t n) {
  char name[16];
  std::snprintf(name, sizeof name, "kx_level_%02d", n);
  return name;
}

std::unique_ptr<T_GLYX_TEXTGRID> read_page(int32_t n) {
  return std::unique_ptr<T_GLYX_TEXTGRID>(kx_load_page(page_name(n).c_str(), false, kx_level_layout_error_base(n)));
}

// A level as the player meets it: the raw page, the built record and the
// player's reach from start 0.
struct CHECKED {
  int32_t n = 0;
  std::unique_ptr<T_GLYX_TEXTGRID> raw;
  std::unique_ptr<T_KX_LEVEL> lv = std::make_unique<T_KX_LEVEL>();
  std::vector<uint8_t> reached;

  uint8_t ch(int32_t x, int32_t y) const { return grid_get_char(raw.get(), x, y + 1); }
  uint32_t flags(int32_t x, int32_t y) const { return lv->cell_at(x, y).flags; }
  bool wall(int32_t x, int32_t y) const { return flags(x, y) & KX_CELL_WALL; }
  bool reach(int32_t x, int32_t y) const { return reached[size_t(kx_test_cell(x, y))]; }
  std::string where(const char* rule, int32_t x, int32_t y) const {
    return page_name(n) + ": rule " + rule + " at cell (" + std::to_string(x) + ", " + std::to_string(y) + ")";
  }
};

// The player's moves: walls block, barriers toggle (open), one-way cells are
// directed, a teleporter puts the mover on its partner. Steps from (x0, y0)
// to every cell, -1 where none leads.
std::vector<int32_t> player_steps(const T_KX_LEVEL& lv, int32_t x0, int32_t y0) {
  std::vector<int32_t> steps(KX_MAP_CELLS, -1);
  std::deque<int32_t> q{kx_test_cell(x0, y0)};
  steps[size_t(kx_test_cell(x0, y0))] = 0;
  while (!q.empty()) {
    int32_t c = q.front();
    q.pop_front();
    for (int32_t d = 0; d < 4; ++d) {
      int32_t x = c / KX_MAP_H + KX_DX[d], y = c % KX_MAP_H + KX_DY[d];
      if (lv.cell_at(x, y).blocks_move(d, false, true)) continue;
      int32_t s = lv.find_teleporter(T_KX_LEVEL::wrap_x(x), T_KX_LEVEL::wrap_y(y));
      if (s >= 0) x = lv.teleporters[size_t(s)].partner_x, y = lv.teleporters[size_t(s)].partner_y;
      int32_t t = kx_test_cell(x, y);
      if (steps[size_t(t)] < 0) {
        steps[size_t(t)] = steps[size_t(c)] + 1;
        q.push_back(t);
      }
    }
  }
  return steps;
}

std::vector<uint8_t> player_reach(const T_KX_LEVEL& lv, int32_t x0, int32_t y0) {
  std::vector<uint8_t> seen;
  for (int32_t s : player_steps(lv, x0, y0)) seen.push_back(s >= 0);
  return seen;
}

// The reached cells from which no walk by the same moves comes back to
// (x0, y0): a one-way road that traps the player.
int32_t trapped_cells(const T_KX_LEVEL& lv, const std::vector<uint8_t>& reached, int32_t x0, int32_t y0) {
  std::vector<std::vector<int32_t>> from(KX_MAP_CELLS);
  for (int32_t c = 0; c < KX_MAP_CELLS; ++c) {
    if (!reached[size_t(c)]) continue;
    for (int32_t d = 0; d < 4; ++d) {
      int32_t x = c / KX_MAP_H + KX_DX[d], y = c % KX_MAP_H + KX_DY[d];
      if (lv.cell_at(x, y).blocks_move(d, false, true)) continue;
      int32_t s = lv.find_teleporter(T_KX_LEVEL::wrap_x(x), T_KX_LEVEL::wrap_y(y));
      if (s >= 0) x = lv.teleporters[size_t(s)].partner_x, y = lv.teleporters[size_t(s)].partner_y;
      from[size_t(kx_test_cell(x, y))].push_back(c);
    }
  }
  std::vector<uint8_t> back(KX_MAP_CELLS, 0);
  std::deque<int32_t> q{kx_test_cell(x0, y0)};
  back[size_t(q.front())] = 1;
  while (!q.empty()) {
    const int32_t c = q.front();
    q.pop_front();
    for (int32_t p : from[size_t(c)])
      if (!back[size_t(p)]) back[size_t(p)] = 1, q.push_back(p);
  }
  int32_t trapped = 0;
  for (int32_t c = 0; c < KX_MAP_CELLS; ++c) trapped += reached[size_t(c)] && !back[size_t(c)];
  return trapped;
}

// The wall cell a straight shot from (x, y) moving d hits, or -1: it follows
// teleporters with their exit and stops at one-way cells against it and stars.
int32_t shot_hits(const T_KX_LEVEL& lv, int32_t x, int32_t y, int32_t d) {
  for (int32_t steps = 0; steps < 4 * KX_MAP_CELLS; ++steps) {
    uint32_t f = lv.cell_at(x, y).flags;
    if (f & KX_CELL_WALL) return kx_test_cell(x, y);
    if ((f & KX_CELL_STAR) || kx_arrow_blocks(f) == d) return -1;
    int32_t s = lv.find_teleporter(T_KX_LEVEL::wrap_x(x), T_KX_LEVEL::wrap_y(y));
    if (s >= 0 && steps > 0) {
      const T_KX_TELEPORTER& t = lv.teleporters[size_t(s)];
      x = t.partner_x;
      y = t.partner_y;
      if (t.exit_direction >= 0) d = t.exit_direction;
    }
    x += KX_DX[d];
    y += KX_DY[d];
  }
  return -1;
}

std::unique_ptr<T_KX_ROUTEMAP> routes(const T_KX_LEVEL& lv) {
  T_KX_ROUTE_INPUT in;
  kx_route_input_from(lv, in);
  auto map = std::make_unique<T_KX_ROUTEMAP>();
  kx_route_build(in, *map);
  return map;
}

// Loops of the maze: edges less cells plus parts of the graph of open
// cells (barriers and arrows count as open, the edges wrap).
int32_t loop_count(const T_KX_LEVEL& lv) {
  auto open = [&](int32_t x, int32_t y) { return !(lv.cell_at(x, y).flags & KX_CELL_WALL); };
  int32_t cells = 0, edges = 0, parts = 0;
  std::vector<uint8_t> seen(KX_MAP_CELLS, 0);
  for (int32_t c = 0; c < KX_MAP_CELLS; ++c) {
    const int32_t x = c / KX_MAP_H, y = c % KX_MAP_H;
    if (!open(x, y)) continue;
    ++cells;
    edges += open(x + 1, y) + open(x, y + 1);
    if (seen[size_t(c)]) continue;
    ++parts;
    std::deque<int32_t> q{c};
    seen[size_t(c)] = 1;
    while (!q.empty()) {
      const int32_t e = q.front();
      q.pop_front();
      for (int32_t d = 0; d < 4; ++d) {
        const int32_t n = kx_test_cell(e / KX_MAP_H + KX_DX[d], e % KX_MAP_H + KX_DY[d]);
        if (open(n / KX_MAP_H, n % KX_MAP_H) && !seen[size_t(n)]) seen[size_t(n)] = 1, q.push_back(n);
      }
    }
  }
  return edges - cells + parts;
}

void check_page(CHECKED& p) {
  const T_KX_LEVEL& lv = *p.lv;
  const T_GLYX_TEXTGRID* raw = p.raw.get();
  // 1: one plain page.
  EXPECT_EQ(raw->page_count, 1) << page_name(p.n) << ": rule 1";
  EXPECT_EQ(raw->animated, 0) << page_name(p.n) << ": rule 1";
  // 6: digit and keys.
  uint8_t digit = grid_get_char(raw, 17, 45);
  EXPECT_TRUE(digit >= '1' && digit <= '9') << page_name(p.n) << ": rule 6, digit";
  ALLEGRO_COLOR key[3];
  for (int32_t k = 0; k < 3; ++k) key[k] = grid_get_fg(raw, 20, 42 + k);
  for (int32_t k = 0; k < 3; ++k) {
    EXPECT_FALSE(same_rgb(key[k], colour_from_rgb_bytes(255, 255, 255)))
        << page_name(p.n) << ": rule 6, key " << k + 1 << " is white";
    EXPECT_FALSE(same_rgb(key[k], key[(k + 1) % 3])) << page_name(p.n) << ": rule 6, keys not distinct";
  }
  // 2: four starts, distinct, on open ground outside lairs and hazards.
  ASSERT_EQ(lv.start_count, 4) << page_name(p.n) << ": rule 2";
  for (int32_t i = 0; i < 4; ++i) {
    const T_GLYX_POINT s = lv.starts[size_t(i)];
    for (int32_t j = 0; j < i; ++j)
      EXPECT_FALSE(s.x == lv.starts[size_t(j)].x && s.y == lv.starts[size_t(j)].y) << p.where("2", s.x, s.y);
    EXPECT_FALSE(p.flags(s.x, s.y) & HAZARDS) << p.where("2", s.x, s.y);
    for (int32_t l = 0; l < lv.lair_count; ++l)
      EXPECT_FALSE(kx_test_in_lair(lv.lairs[size_t(l)], s.x, s.y)) << p.where("2", s.x, s.y);
    EXPECT_TRUE(p.reach(s.x, s.y)) << p.where("2/11 start unreachable", s.x, s.y);
  }
  // 3, 4: lairs.
  EXPECT_GE(lv.lair_count, 1) << page_name(p.n) << ": rule 3";
  int32_t supers = 0;
  for (int32_t i = 0; i < lv.lair_count; ++i) {
    const T_KX_LAIR& l = lv.lairs[size_t(i)];
    EXPECT_TRUE(l.left >= 0 && l.top >= 0 && l.right < KX_MAP_W && l.bottom < KX_MAP_H)
        << p.where("3/4 area outside the map", l.left, l.top);
    for (int32_t j = 0; j < i; ++j) {
      const T_KX_LAIR& o = lv.lairs[size_t(j)];
      EXPECT_FALSE(l.left <= o.right && o.left <= l.right && l.top <= o.bottom && o.top <= l.bottom)
          << p.where("3 areas overlap", l.left, l.top);
    }
    if (l.super_lair) {
      ++supers;
      EXPECT_EQ(i, 0) << p.where("4 super lair not lair 0", l.left, l.top);
      const int32_t ex[8][3] = {{4, 1, 0},  {15, 1, 0},  {4, 18, 1}, {15, 18, 1},
                                {18, 4, 2}, {18, 15, 2}, {1, 4, 3},  {1, 15, 3}};
      for (auto& e : ex) {
        int32_t x = l.left + e[0], y = l.top + e[1];
        for (int32_t k = 0; k < 2; ++k) {
          EXPECT_FALSE(p.wall(x + KX_DX[e[2]] * k, y + KX_DY[e[2]] * k)) << p.where("4 exit", x, y);
        }
        EXPECT_TRUE(p.reach(x + KX_DX[e[2]] * 2, y + KX_DY[e[2]] * 2)) << p.where("4/11 exit joins nothing", x, y);
      }
      for (int32_t x = l.left + 7; x <= l.left + 12; ++x)
        for (int32_t y = l.top + 7; y <= l.top + 12; ++y)
          if (p.ch(x, y) != 2) {
            EXPECT_TRUE(p.wall(x, y)) << p.where("4 centre", x, y);
          }
      continue;
    }
    // The mouth is floor and joins the maze; the rest of the area is walls,
    // the marker, the spawn mark and decoration.
    int32_t mx = l.spawn_x + KX_DX[l.direction], my = l.spawn_y + KX_DY[l.direction];
    EXPECT_FALSE(p.wall(mx, my)) << p.where("3 mouth", mx, my);
    EXPECT_TRUE(p.reach(mx + KX_DX[l.direction], my + KX_DY[l.direction]))
        << p.where("3/11 mouth joins nothing", mx, my);
    int32_t markers = 0;
    for (int32_t d = 0; d < 4; ++d) markers += p.ch(l.spawn_x + 2 * KX_DX[d], l.spawn_y + 2 * KX_DY[d]) == 1;
    EXPECT_EQ(markers, 1) << p.where("3 markers", l.spawn_x, l.spawn_y);
    for (int32_t x = l.left; x <= l.right; ++x)
      for (int32_t y = l.top; y <= l.bottom; ++y) {
        if ((x == mx && y == my) || (x == l.spawn_x && y == l.spawn_y)) continue;
        uint8_t c = p.ch(x, y);
        EXPECT_TRUE(p.wall(x, y) && !(p.flags(x, y) & HAZARDS) && c != 2) << p.where("3 inside a lair", x, y);
      }
  }
  EXPECT_LE(supers, p.n == 20 ? 1 : 0) << page_name(p.n) << ": rule 4";
  // 5: teleporters in pairs with exits; 9: black map backgrounds.
  int32_t teleporters = 0, pellets = 0, reached_pellets = 0;
  for (int32_t x = 0; x < KX_MAP_W; ++x)
    for (int32_t y = 0; y < KX_MAP_H; ++y) {
      uint8_t c = p.ch(x, y);
      ALLEGRO_COLOR fg = grid_get_fg(raw, x, y + 1), bg = grid_get_bg(raw, x, y + 1);
      uint32_t f = p.flags(x, y);
      if (c == 232) {
        ++teleporters;
        int32_t s = lv.find_teleporter(x, y);
        EXPECT_GE(s, 0) << p.where("5 lonely teleporter", x, y);
        if (s >= 0) {
          EXPECT_GE(lv.teleporters[size_t(s)].exit_direction, 0) << p.where("5 partner without exit", x, y);
        }
        int32_t same_bg = 0;
        for (int32_t qx = 0; qx < KX_MAP_W; ++qx)
          for (int32_t qy = 0; qy < KX_MAP_H; ++qy)
            same_bg += p.ch(qx, qy) == 232 && same_rgb(grid_get_bg(raw, qx, qy + 1), bg);
        EXPECT_EQ(same_bg, 2) << p.where("5 pair colour", x, y);
        EXPECT_FALSE(f & HAZARDS) << p.where("5 teleporter on a hazard key", x, y);
      } else if (!(f & HAZARDS)) {
        EXPECT_TRUE(same_rgb(bg, colour_from_rgb_bytes(0, 0, 0))) << p.where("9 background", x, y);
      }
      if (same_rgb(fg, key[0]) || same_rgb(fg, key[2])) {
        EXPECT_TRUE((f & KX_CELL_WALL) || c == 186 || c == 205) << p.where("6 key colour off a wall", x, y);
      }
      if (c == 186 || c == 205) {
        EXPECT_TRUE(same_rgb(fg, key[0])) << p.where("6 barrier not in key 1", x, y);
      }
      if (c == 2) {
        EXPECT_TRUE(p.n == 20 && lv.lairs[0].super_lair) << p.where("4 stray super mark", x, y);
      }
      if (f & KX_CELL_PELLET) {
        ++pellets;
        reached_pellets += p.reach(x, y);
      }
      // 8: no open rooms.
      bool room = true;
      for (int32_t k = 0; k < 4; ++k) room = room && !p.wall(x + k % 2, y + k / 2);
      EXPECT_FALSE(room) << p.where("8 open room", x, y);
    }
  EXPECT_LE(teleporters, 8) << page_name(p.n) << ": rule 5";
  // 7: pellets.
  EXPECT_GE(pellets, 300) << page_name(p.n) << ": rule 7";
  EXPECT_GE(reached_pellets * 10, pellets * 9) << page_name(p.n) << ": rule 7, reached " << reached_pellets;
  // 8: junctions by the worker's rule.
  auto map = routes(lv);
  EXPECT_EQ(map->overflow, 0) << page_name(p.n) << ": rule 8";
  EXPECT_LE(map->junction_count.load(), 400) << page_name(p.n) << ": rule 8";
  // 10: wrap tunnels on every edge.
  int32_t edges[4] = {};
  for (int32_t x = 1; x <= 78; ++x) edges[0] += !p.wall(x, 0), edges[1] += !p.wall(x, 40);
  for (int32_t y = 1; y <= 39; ++y) edges[2] += !p.wall(0, y), edges[3] += !p.wall(79, y);
  for (int32_t e = 0; e < 4; ++e) EXPECT_GE(edges[e], 4) << page_name(p.n) << ": rule 10, edge " << e;
  // 11: every lair can be shot from a cell the player reaches.
  std::vector<uint8_t> shot(size_t(lv.lair_count), 0);
  for (int32_t c = 0; c < KX_MAP_CELLS; ++c) {
    if (!p.reached[size_t(c)]) continue;
    int32_t x = c / KX_MAP_H, y = c % KX_MAP_H;
    for (int32_t d = 0; d < 4; ++d) {
      if (p.wall(x + KX_DX[d], y + KX_DY[d])) continue;
      int32_t hit = shot_hits(lv, x + KX_DX[d], y + KX_DY[d], d);
      if (hit < 0) continue;
      for (int32_t l = 0; l < lv.lair_count; ++l)
        if (kx_test_in_lair(lv.lairs[size_t(l)], hit / KX_MAP_H, hit % KX_MAP_H)) shot[size_t(l)] = 1;
    }
  }
  for (int32_t l = 0; l < lv.lair_count; ++l)
    EXPECT_TRUE(shot[size_t(l)]) << p.where("11 lair cannot be shot", lv.lairs[size_t(l)].spawn_x,
                                            lv.lairs[size_t(l)].spawn_y);
  // 13: one-way arrows never trap: every cell reached leads back to start 0
  // (the barriers open, as they all do in time).
  EXPECT_EQ(trapped_cells(lv, p.reached, lv.starts[0].x, lv.starts[0].y), 0) << page_name(p.n) << ": rule 13";
}

// The first maze: two lairs over one another with open columns between.
void check_first_layout(const CHECKED& p) {
  const T_KX_LEVEL& lv = *p.lv;
  ASSERT_EQ(lv.lair_count, 2) << "kx_level_01: two lairs";
  const T_KX_LAIR *up = &lv.lairs[0], *down = &lv.lairs[1];
  EXPECT_EQ(up->direction, 0) << "kx_level_01: the upper lair's mouth is up";
  EXPECT_EQ(down->direction, 1) << "kx_level_01: the lower lair's mouth is down";
  EXPECT_EQ(up->left, down->left);
  EXPECT_EQ(up->right, down->right);
  ASSERT_LT(up->bottom, down->top);
  std::set<int32_t> open_columns;
  for (int32_t x = up->left; x <= up->right; ++x) {
    bool open = true;
    for (int32_t y = up->bottom + 1; y < down->top; ++y)
      open = open && !(p.flags(x, y) & (KX_CELL_WALL | KX_CELL_STAR | KX_CELL_BARRIER_CLOSED | KX_CELL_BARRIER_OPEN |
                                        KX_CELL_ONE_WAY | KX_CELL_TELEPORTER));
    if (open) open_columns.insert(x);
  }
  EXPECT_GE(open_columns.size(), 2u) << "kx_level_01: open columns between the lairs";
  for (int32_t i = 0; i < 4; ++i) {
    const T_GLYX_POINT s = lv.starts[size_t(i)];
    EXPECT_TRUE(open_columns.count(s.x)) << p.where("layout 1 start off the columns", s.x, s.y);
    EXPECT_GE(s.y - up->bottom, 6) << p.where("layout 1 start near a lair", s.x, s.y);
    EXPECT_GE(down->top - s.y, 6) << p.where("layout 1 start near a lair", s.x, s.y);
    // Up and Fire, then Down and Fire.
    int32_t hit_up = shot_hits(lv, s.x, s.y - 1, 0), hit_down = shot_hits(lv, s.x, s.y + 1, 1);
    EXPECT_TRUE(hit_up >= 0 && kx_test_in_lair(*up, hit_up / KX_MAP_H, hit_up % KX_MAP_H))
        << p.where("layout 1 up shot", s.x, s.y);
    EXPECT_TRUE(hit_down >= 0 && kx_test_in_lair(*down, hit_down / KX_MAP_H, hit_down % KX_MAP_H))
        << p.where("layout 1 down shot", s.x, s.y);
  }
}

class KxLevelPages : public KxTest {
 protected:
  KxGameScope game;
  std::unique_ptr<T_KX_LEVEL> built(int32_t n) {
    auto lv = std::make_unique<T_KX_LEVEL>();
    lv->build(kx_level_build_for(game.game.get(), 1, n, n, 1, 4242), read_page(n), read_page(n), nullptr);
    return lv;
  }
};

TEST_F(KxLevelPages, EveryLayoutIsPlayable) {
  game->load_catalogue();
  for (int32_t n = 1; n <= 20; ++n) {
    SCOPED_TRACE(page_name(n));
    CHECKED p;
    p.n = n;
    p.raw = read_page(n);
    T_KX_LEVEL_REPORT report;
    p.lv->build(kx_level_build_for(game.game.get(), 1, n, n, 1, 4242), read_page(n), read_page(n), &report);
    EXPECT_TRUE(report.clean()) << page_name(n) << ": rule 12";
    p.reached = player_reach(*p.lv, p.lv->starts[0].x, p.lv->starts[0].y);
    check_page(p);
    if (n == 1) check_first_layout(p);
  }
}

TEST_F(KxLevelPages, EveryLayoutBuildsCleanAtLaterLevels) {
  game->load_catalogue();
  auto lv = std::make_unique<T_KX_LEVEL>();
  for (int32_t n = 1; n <= 20; ++n)
    for (int32_t level : {1, 13, 21, 41})
      for (int32_t cyborgs : {1, 2, 3}) {
        T_KX_LEVEL_REPORT report;
        int32_t theme = level > 20 ? 21 - n : n;
        lv->build(kx_level_build_for(game.game.get(), level, n, theme, cyborgs, level * 7 + n), read_page(n),
                  read_page(theme), &report);
        // Level 1 has one cyborg type: more cyborgs than that are dropped
        // whatever the page.
        const int32_t fit = level == 1 ? 1 : cyborgs;
        EXPECT_EQ(report.cyborgs_dropped, cyborgs - fit);
        report.cyborgs_dropped = 0;
        EXPECT_TRUE(report.clean()) << page_name(n) << ": rule 12 at level " << level << " with " << cyborgs
                                    << " cyborgs";
        EXPECT_EQ(lv->cyborg_count, fit);
        EXPECT_EQ(lv->start_count, 4);
      }
}

// The fields of cells that carry all of flag: parts joined side by side.
int32_t fields_of(const T_KX_LEVEL& lv, uint32_t flag) {
  std::vector<uint8_t> seen(KX_MAP_CELLS, 0);
  int32_t fields = 0;
  for (int32_t c = 0; c < KX_MAP_CELLS; ++c) {
    if (seen[size_t(c)] || (lv.cells[size_t(c)].flags & flag) != flag) continue;
    ++fields;
    std::deque<int32_t> q{c};
    seen[size_t(c)] = 1;
    while (!q.empty()) {
      const int32_t e = q.front();
      q.pop_front();
      for (int32_t d = 0; d < 4; ++d) {
        const int32_t x = e / KX_MAP_H + KX_DX[d], y = e % KX_MAP_H + KX_DY[d];
        if (x < 0 || x >= KX_MAP_W || y < 0 || y >= KX_MAP_H) continue;
        const int32_t n = kx_test_cell(x, y);
        if (!seen[size_t(n)] && (lv.cells[size_t(n)].flags & flag) == flag) seen[size_t(n)] = 1, q.push_back(n);
      }
    }
  }
  return fields;
}

// The features the layouts are named for, as many as their plan asks:
// arrows, barriers, teleporter pairs, stars, and fields of goop, radiation,
// cycling walls and corruption; the locks of layout 11, the fallout round the
// stars of layout 12.
TEST_F(KxLevelPages, EveryLayoutHoldsTheFeaturesOfItsPlan) {
  game->load_catalogue();
  const struct {
    int32_t layout, arrows, barriers, gates, stars, goop, radiation, cycling, red;
  } cases[] = {
      // clang-format off
      // layout arrows barriers gates stars goop radiation cycling red
      { 2,  0,  0, 0, 6, 0, 0,  0, 0},
      { 3,  0,  0, 1, 4, 0, 0,  0, 0},
      { 4,  8,  0, 1, 4, 0, 0,  0, 0},
      { 5,  6, 10, 1, 4, 0, 0,  0, 0},
      { 6,  6,  8, 1, 4, 4, 0,  0, 0},
      { 7,  6,  8, 1, 4, 2, 4,  0, 0},
      { 8,  6,  8, 1, 4, 2, 2,  6, 0},
      { 9,  6,  8, 1, 4, 2, 2,  3, 1},
      {10,  6,  8, 2, 4, 2, 2,  3, 1},
      {11, 14, 16, 2, 4, 2, 2,  3, 1},
      {12, 10, 10, 2, 6, 2, 6,  3, 1},
      {13, 10, 12, 2, 4, 2, 3,  4, 1},
      {14, 10, 12, 3, 4, 2, 3,  4, 1},
      {15, 10, 12, 2, 4, 2, 2,  3, 5},
      {16, 10, 12, 2, 4, 4, 4,  3, 1},
      {17, 18, 20, 3, 4, 2, 2,  3, 1},
      {18, 12, 12, 2, 4, 1, 1, 10, 5},
      {19, 18, 20, 4, 6, 3, 3,  8, 3},
      {20, 10, 12, 2, 4, 1, 1,  4, 4},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(page_name(c.layout));
    auto lv = built(c.layout);
    int32_t arrows = 0, barriers = 0, gates = 0, stars = 0, locked = 0, fallout = 0;
    for (int32_t a = 0; a < KX_MAP_CELLS; ++a) {
      const uint32_t f = lv->cells[size_t(a)].flags;
      barriers += (f & (KX_CELL_BARRIER_CLOSED | KX_CELL_BARRIER_OPEN)) != 0;
      gates += (f & KX_CELL_TELEPORTER) != 0;
      stars += (f & KX_CELL_STAR) != 0;
      fallout += (f & KX_CELL_STAR) && (f & KX_CELL_RADIATION);
      if (!(f & KX_CELL_ONE_WAY)) continue;
      ++arrows;
      // In line with a barrier, six cells away at most: a lock on its road.
      bool lock = false;
      for (int32_t d = 0; d < 4 && !lock; ++d)
        for (int32_t k = 1; k <= 6 && !lock; ++k)
          lock = (lv->cell_at(a / KX_MAP_H + KX_DX[d] * k, a % KX_MAP_H + KX_DY[d] * k).flags &
                  (KX_CELL_BARRIER_CLOSED | KX_CELL_BARRIER_OPEN)) != 0;
      locked += lock;
    }
    EXPECT_GE(arrows, c.arrows);
    EXPECT_GE(barriers, c.barriers);
    EXPECT_GE(gates, 2 * c.gates);
    EXPECT_GE(stars, c.stars);
    EXPECT_GE(fields_of(*lv, KX_CELL_GOOP), c.goop);
    EXPECT_GE(fields_of(*lv, KX_CELL_RADIATION), c.radiation);
    EXPECT_GE(fields_of(*lv, KX_CELL_CYCLING), c.cycling);
    EXPECT_GE(fields_of(*lv, KX_CELL_CORRUPTION), c.red);
    if (c.layout == 11) {
      EXPECT_GE(locked * 2, arrows) << "arrows on the roads of its locks";
    }
    if (c.layout == 12) {
      EXPECT_EQ(fallout, stars) << "stars outside the radiation";
    }
  }
}

// Cells from (x, y) to the lair's area (or any block) on the farther axis,
// across the wrap.
int32_t lair_gap(const T_KX_LAIR& l, int32_t x, int32_t y) {
  auto off = [](int32_t v, int32_t lo, int32_t hi, int32_t size) {
    if (v >= lo && v <= hi) return 0;
    return std::min(((lo - v) % size + size) % size, ((v - hi) % size + size) % size);
  };
  return std::max(off(x, l.left, l.right, KX_MAP_W), off(y, l.top, l.bottom, KX_MAP_H));
}

// The longest straight run of open ground out from the lair's wall on side d
// (0 top, 1 bottom, 2 right, 3 left): its cells, nearest first.
std::vector<int32_t> lane_cells(const T_KX_LEVEL& lv, const T_KX_LAIR& l, int32_t d) {
  std::vector<int32_t> best;
  const bool across = d < 2;
  for (int32_t v = across ? l.left : l.top; v <= (across ? l.right : l.bottom); ++v) {
    int32_t x = across ? v : (d == 2 ? l.right : l.left), y = across ? (d == 0 ? l.top : l.bottom) : v;
    std::vector<int32_t> run;
    while (run.size() < 30) {
      x += KX_DX[d], y += KX_DY[d];
      if (lv.cell_at(x, y).flags & KX_TEST_LANE_STOP) break;
      run.push_back(kx_test_cell(x, y));
    }
    if (run.size() > best.size()) best = run;
  }
  return best;
}

// Open cells a shooter reaches by backing off the lane from outside the
// lair's blast, the lane and the blast itself barred (counted up to `enough`).
int32_t retreat_room(const T_KX_LEVEL& lv, const T_KX_LAIR& l, const std::vector<int32_t>& lane, int32_t enough) {
  std::vector<uint8_t> seen(KX_MAP_CELLS, 0);
  for (int32_t x = l.left - 2; x <= l.right + 2; ++x)
    for (int32_t y = l.top - 2; y <= l.bottom + 2; ++y) seen[size_t(kx_test_cell(x, y))] = 1;
  for (int32_t c : lane) seen[size_t(c)] = 1;
  std::deque<int32_t> q;
  int32_t room = 0;
  auto visit = [&](int32_t c) {
    for (int32_t d = 0; d < 4; ++d) {
      const int32_t x = kx_test_cell_x(c) + KX_DX[d], y = kx_test_cell_y(c) + KX_DY[d];
      const int32_t n = kx_test_cell(x, y);
      if (seen[size_t(n)] || lv.cell_at(x, y).blocks_move(d, false, true)) continue;
      seen[size_t(n)] = 1, q.push_back(n), ++room;
    }
  };
  for (size_t k = 2; k < lane.size(); ++k) visit(lane[k]);
  while (!q.empty() && room < enough) {
    const int32_t c = q.front();
    q.pop_front();
    visit(c);
  }
  return room;
}

// A layout the draft script keeps as an earlier tree drew it (a page source
// in resources/tools/kx_level_kept/) rather than drafting it: the rules of
// the later drafts' shapes (aprons, lanes, walled lanes, mirrored halves) are
// not asked of it.
bool kept_layout(int32_t n) {
  return std::filesystem::exists(std::string(GLYX_SOURCE_DIR "/resources/tools/kx_level_kept/") + page_name(n) +
                                 ".gxt");
}

// A lane walled in on both sides from its sixth cell up to its last, where it
// turns, and closed past it, so that only its own cells see down it; with
// five cells 5 to 12 from the lair's wall, where a shooter that reacts late
// starts a pass. Nearer the lair side exits lead out of it: it is no dead end.
bool walled_lane(const T_KX_LEVEL& lv, const std::vector<int32_t>& lane, int32_t d) {
  if (lane.size() < 9) return false;
  auto wall = [&](int32_t c, int32_t dir) {
    return (lv.cell_at(kx_test_cell_x(c) + KX_DX[dir], kx_test_cell_y(c) + KX_DY[dir]).flags & KX_CELL_WALL) != 0;
  };
  for (size_t k = 5; k + 1 < lane.size(); ++k)
    for (int32_t across : {d < 2 ? 2 : 0, d < 2 ? 3 : 1})
      if (!wall(lane[k], across)) return false;
  return wall(lane.back(), d);
}

// The first five mazes teach the game: every start well away from every
// lair and, but in the first maze (its four stand between its lairs), from
// the others; each start more than 12 steps from the next, where the level's
// cyborg starts when the player draws it; in layouts 2, 3 and 5 no ground within
// a lair's blast but on its middle row and column, where its lane and its
// mouth's way out run (walled aprons); and every lair shot at down a
// lane long enough to stand outside its blast, a lane that leads back into
// the maze, not into a pocket that a beast closes behind you. Starlight
// Halls, the Gates of Passage and the Barrier Works wall their lanes in
// (walled_lane). A kept layout keeps the rules of its starts.
TEST_F(KxLevelPages, TheFirstMazesGiveLanesAndStartsAwayFromLairs) {
  game->load_catalogue();
  for (int32_t n = 1; n <= 5; ++n) {
    SCOPED_TRACE(page_name(n));
    auto lv = built(n);
    for (int32_t a = 0; a < lv->start_count && n > 1; ++a)
      for (int32_t b = a + 1; b < lv->start_count; ++b) {
        T_KX_LAIR spot;  // the one cell of start b
        spot.left = spot.right = lv->starts[size_t(b)].x, spot.top = spot.bottom = lv->starts[size_t(b)].y;
        EXPECT_GE(lair_gap(spot, lv->starts[size_t(a)].x, lv->starts[size_t(a)].y), 12)
            << "starts " << a << " and " << b << " together";
      }
    for (int32_t a = 0; a < lv->start_count; ++a) {
      const T_GLYX_POINT s = lv->starts[size_t(a)], next = lv->starts[size_t((a + 1) % lv->start_count)];
      const int32_t steps = player_steps(*lv, s.x, s.y)[size_t(kx_test_cell(next.x, next.y))];
      EXPECT_GT(steps, 12) << "start " << a << ": the cyborg's start is " << steps << " steps away";
    }
    for (int32_t i = 0; i < lv->lair_count; ++i) {
      const T_KX_LAIR& l = lv->lairs[size_t(i)];
      for (int32_t s = 0; s < lv->start_count; ++s)
        EXPECT_GE(lair_gap(l, lv->starts[size_t(s)].x, lv->starts[size_t(s)].y), 6)
            << "start " << s << " near lair " << i;
      int32_t open_in_blast = 0;
      if (kept_layout(n)) continue;
      const bool apron = n == 2 || n == 3 || n == 5;
      for (int32_t x = l.left - 2; x <= l.right + 2 && apron; ++x)
        for (int32_t y = l.top - 2; y <= l.bottom + 2; ++y)
          open_in_blast += !kx_test_in_lair(l, x, y) && x != l.left + 3 && y != l.top + 3 &&
                           !(lv->cell_at(x, y).flags & KX_CELL_WALL);
      EXPECT_EQ(open_in_blast, 0) << "lair " << i << ": open ground in its blast";
      bool lane_ok = false, walled = n == 1 || n == 4;
      for (int32_t d = 0; d < 4; ++d) {
        if (d == l.direction) continue;  // the mouth's side, where its beasts come out
        const std::vector<int32_t> lane = lane_cells(*lv, l, d);
        lane_ok = lane_ok || (lane.size() >= 5 && retreat_room(*lv, l, lane, 300) >= 300);
        walled = walled || walled_lane(*lv, lane, d);
      }
      EXPECT_TRUE(lane_ok) << "lair " << i << ": no lane of 5 cells with a way back";
      EXPECT_TRUE(walled) << "lair " << i << ": no lane walled in with 5 cells 5 to 12 from its wall";
    }
  }
}

// No lair is fought from a dead end: on every layout most firing cells lie
// on ground with a way round, and every lair keeps some there.
TEST_F(KxLevelPages, NoLairIsFoughtFromADeadEnd) {
  game->load_catalogue();
  for (int32_t n = 1; n <= 20; ++n) {
    auto lv = built(n);
    const T_KX_DEAD_ENDS f = kx_dead_ends(*lv);
    EXPECT_EQ(kx_dead_end_fault(f), "") << page_name(n);
    EXPECT_EQ(f.outside.size(), size_t(lv->lair_count)) << page_name(n);
  }
}

// The rule's fixture, with the figures the draft script finds on it too.
TEST_F(KxLevelPages, DeadEndsCountAsTheDraftScriptCounts) {
  std::vector<std::string> rows;
  T_KX_DEAD_ENDS want;
#define KX_DEAD_END(name, value)
#define KX_DEAD_END_ROW(row) rows.push_back(row);
#define KX_DEAD_END_FIGURES(o, od, fi, fd) want.open = o, want.open_dead = od, want.fire = fi, want.fire_dead = fd;
#define KX_DEAD_END_LAIR(n) want.outside.push_back(n);
#include "resources/tools/kx_dead_ends.def"
#undef KX_DEAD_END
#undef KX_DEAD_END_ROW
#undef KX_DEAD_END_FIGURES
#undef KX_DEAD_END_LAIR
  ASSERT_FALSE(rows.empty());
  T_KX_LEVEL lv;
  kx_test_level(lv, rows, kx_test_build(3, 3));
  ASSERT_EQ(lv.lair_count, 1);
  const T_KX_DEAD_ENDS f = kx_dead_ends(lv);
  EXPECT_EQ(f.open, want.open);
  EXPECT_EQ(f.open_dead, want.open_dead);
  EXPECT_EQ(f.fire, want.fire);
  EXPECT_EQ(f.fire_dead, want.fire_dead);
  EXPECT_EQ(f.outside, want.outside);
  EXPECT_EQ(kx_dead_end_fault(f), "15 of 19 firing cells in dead ends");
  // Its lane given a side exit into the loop beside it: the lane's firing
  // cells come out of the dead end, and with them the share.
  rows[10][9] = rows[10][8] = rows[10][7] = rows[10][6] = '.';
  kx_test_level(lv, rows, kx_test_build(3, 3));
  const T_KX_DEAD_ENDS braided = kx_dead_ends(lv);
  EXPECT_EQ(braided.fire_dead, want.fire_dead - 2);
  EXPECT_EQ(braided.outside[0], want.outside[0] + 2);
}

// Starlight Halls is two halves, each the other's mirror.
TEST_F(KxLevelPages, StarlightHallsMirrorsItsHalves) {
  if (kept_layout(2)) GTEST_SKIP() << "kx_level_02 is kept as an earlier tree drew it";
  game->load_catalogue();
  auto lv = built(2);
  constexpr uint32_t KEPT = KX_CELL_WALL | KX_CELL_PELLET | KX_CELL_STAR | KX_CELL_START | KX_CELL_LAIR_WALL;
  int32_t differ = 0;
  for (int32_t x = 1; x < KX_MAP_W / 2; ++x)
    for (int32_t y = 0; y < KX_MAP_H; ++y)
      differ += (lv->cell_at(x, y).flags & KEPT) != (lv->cell_at(KX_MAP_W - x, y).flags & KEPT);
  EXPECT_EQ(differ, 0) << "cells unlike their mirror";
}

TEST_F(KxLevelPages, TheBroodBranchesAndLoopsMoreThanEveryEarlierMaze) {
  game->load_catalogue();
  auto brood = built(13);
  const int32_t junctions = routes(*brood)->junction_count.load(), loops = loop_count(*brood);
  for (int32_t n = 1; n < 13; ++n) {
    auto lv = built(n);
    EXPECT_GT(junctions, routes(*lv)->junction_count.load()) << page_name(n);
    EXPECT_GT(loops, loop_count(*lv)) << page_name(n);
  }
}

TEST_F(KxLevelPages, CorruptionSurroundsTheHive) {
  game->load_catalogue();
  auto lv = built(20);
  const T_KX_LAIR& hive = lv->lairs[0];
  ASSERT_TRUE(hive.super_lair);
  auto red = [&](int32_t x, int32_t y) { return (lv->cell_at(x, y).flags & KX_CELL_CORRUPTION) != 0; };
  // All of it lies round the hive, within three cells of its walls.
  int32_t away = 0;
  for (int32_t x = 0; x < KX_MAP_W; ++x)
    for (int32_t y = 0; y < KX_MAP_H; ++y) {
      const int32_t off = std::max({hive.left - x, x - hive.right, hive.top - y, y - hive.bottom});
      away += red(x, y) && (off < 1 || off > 3);
    }
  EXPECT_EQ(away, 0) << "kx_level_20: corruption cells away from the hive";
  // And it closes every side: out from each wall cell but the corners, it is
  // met within three cells.
  for (int32_t d = 0; d < 4; ++d) {
    const bool across = d < 2;  // the top and bottom walls run across
    const int32_t from = across ? hive.left + 1 : hive.top + 1, to = across ? hive.right - 1 : hive.bottom - 1;
    int32_t open_cells = 0;
    for (int32_t v = from; v <= to; ++v) {
      const int32_t x = across ? v : (d == 2 ? hive.right : hive.left);
      const int32_t y = across ? (d == 0 ? hive.top : hive.bottom) : v;
      bool met = false;
      for (int32_t k = 1; k <= 3; ++k) met = met || red(x + KX_DX[d] * k, y + KX_DY[d] * k);
      open_cells += !met;
    }
    EXPECT_EQ(open_cells, 0) << "kx_level_20: wall cells of the hive with no corruption outside, direction " << d;
  }
}

}  // namespace
