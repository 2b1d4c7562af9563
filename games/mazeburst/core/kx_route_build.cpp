// The route table builder: junctions, regions by flood, and the first move
// from every junction by walkers that sweep the maze.
#include <cstring>
#include <vector>

#include "games/mazeburst/core/kx_route.h"

namespace {

// Turns a copied level into a table that tells which way to leave one junction to reach another.
// CELLS first works out blocked ways and teleporter landings for the later steps. find_junctions
// numbers the open cells with at most one blocked way, flood_regions spreads their ownership over
// the cells around them, and walk_from fills one table row per junction with walkers. The flood
// and the walks need the junction numbers, so this order is fixed.
constexpr uint32_t ARROWS = KX_CELL_ARROW_UP | KX_CELL_ARROW_DOWN | KX_CELL_ARROW_RIGHT | KX_CELL_ARROW_LEFT;

int32_t index_of(int32_t x, int32_t y) { return x * KX_MAP_H + y; }

// Cells are numbered down the columns: with a height of 41, cell 83 is x 2, y 1. A step off an
// edge must be wrapped before it becomes an index.
int32_t neighbour(int32_t c, int32_t d) {
  int32_t x = c / KX_MAP_H + KX_DX[d], y = c % KX_MAP_H + KX_DY[d];
  return index_of(T_KX_LEVEL::wrap_x(x), T_KX_LEVEL::wrap_y(y));
}

// Per cell: the four blocked steps as bits, and the teleporter slot.
struct CELLS {
  const T_KX_ROUTE_INPUT& in;
  uint8_t blocked[KX_MAP_CELLS];
  int8_t slot[KX_MAP_CELLS];
  int32_t partner[KX_TELEPORTERS];

  explicit CELLS(const T_KX_ROUTE_INPUT& input) : in(input) {
    for (int32_t c = 0; c < KX_MAP_CELLS; ++c) {
      uint8_t m = 0;
      for (int32_t d = 0; d < 4; ++d) {
        uint32_t f = in.flags[neighbour(c, d)];
        if ((f & KX_CELL_WALL) || kx_arrow_blocks(f) == d) m |= uint8_t(1u << d);
      }
      blocked[c] = m;
      slot[c] = -1;
    }
    for (int32_t i = 0; i < KX_TELEPORTERS; ++i) {
      const T_KX_TELEPORTER& t = in.teleporters[i];
      partner[i] = -1;
      // A cell gets a slot only after both ends pass these range checks, so slot[c] >= 0 promises
      // a usable partner index. When two entries name one cell, the first keeps it.
      if (t.x < 0 || t.x >= KX_MAP_W || t.y < 0 || t.y >= KX_MAP_H) continue;
      if (t.partner_x < 0 || t.partner_x >= KX_MAP_W || t.partner_y < 0 || t.partner_y >= KX_MAP_H) continue;
      int32_t c = index_of(t.x, t.y);
      if ((in.flags[c] & KX_CELL_TELEPORTER) && slot[c] < 0) slot[c] = int8_t(i);
      partner[i] = index_of(t.partner_x, t.partner_y);
    }
  }
  bool wall(int32_t c) const { return in.flags[c] & KX_CELL_WALL; }
  bool may_enter(int32_t c, int32_t d) const { return kx_arrow_blocks(in.flags[c]) != d; }
  int32_t count_blocked(int32_t c) const { return __builtin_popcount(blocked[c]); }
  // The cell a step lands on, through a teleporter to its partner with the
  // slot's exit (a slot without an exit keeps the direction).
  void target(int32_t c, int32_t d, int32_t& t, int32_t& dir) const {
    t = neighbour(c, d);
    dir = d;
    int32_t s = slot[t];
    if (s >= 0) {
      int32_t e = in.teleporters[s].exit_direction;
      t = partner[s];
      if (e >= 0 && e <= 3) dir = e;
    }
  }
};

struct WALKER {
  int32_t cell;
  int32_t dir;
  uint8_t first;
  uint8_t arrow;
  uint8_t fresh;  // made in this sweep: moves from the next one
};

void find_junctions(const CELLS& cells, T_KX_ROUTEMAP& map, int32_t& n) {
  n = 0;
  for (int32_t c = 0; c < KX_MAP_CELLS; ++c) {
    map.junction[c] = -1;
    if (cells.wall(c) || cells.count_blocked(c) >= 2) continue;
    // The 513th junction sets overflow and ends the scan, leaving the numbers of later cells as
    // they were before. Readers must test overflow before they use the map.
    if (n == KX_ROUTE_JUNCTIONS) {
      map.overflow = 1;
      return;
    }
    map.junction[c] = int16_t(n);
    map.jx[n] = int16_t(c / KX_MAP_H);
    map.jy[n] = int16_t(c % KX_MAP_H);
    ++n;
  }
}

// Frontier cells hold n + 512, cells claimed ahead of the scan n + 1024.
// Passes go on while a pass claims a cell or turns a mark into a frontier.
void flood_regions(const CELLS& cells, T_KX_ROUTEMAP& map, int32_t n) {
  for (int32_t c = 0; c < KX_MAP_CELLS; ++c) map.region[c] = -1;
  for (int32_t j = 0; j < n; ++j) map.region[index_of(map.jx[j], map.jy[j])] = int16_t(j + 512);
  bool changed = true;
  while (changed) {
    changed = false;
    for (int32_t c = 0; c < KX_MAP_CELLS; ++c) {
      int32_t v = map.region[c];
      if (v >= 1024) {
        map.region[c] = int16_t(v - 512);
        changed = true;
      } else if (v >= 512) {
        int32_t owner = v - 512;
        map.region[c] = int16_t(owner);
        for (int32_t d = 0; d < 4; ++d) {
          int32_t t, dir;
          cells.target(c, d, t, dir);
          if (map.region[t] >= 0 || cells.wall(t) || !cells.may_enter(t, dir)) continue;
          // Wraps and teleporters apart, steps 0 and 3 reach a lower index that this scan has
          // passed, so the cell can be a frontier at once. Steps 1 and 2 reach cells still ahead;
          // their mark only drops by 512 when the scan arrives, and they spread in the next pass.
          // Owner 7 goes 1031, 519, 7. Without the second mark a region could run down a whole
          // column in one pass.
          map.region[t] = int16_t(owner + (d == 0 || d == 3 ? 512 : 1024));
          changed = true;
        }
      }
    }
  }
}

void walk_from(const CELLS& cells, T_KX_ROUTEMAP& map, int32_t n, std::vector<WALKER>& list,
               std::vector<uint8_t>& visited) {
  std::fill(visited.begin(), visited.end(), 0);
  list.clear();
  // Spreads walkers from a junction-like cell; first < 0 for the start.
  auto spread = [&](int32_t c, int32_t first) {
    for (int32_t d = 0; d < 4; ++d) {
      if (cells.blocked[c] & (1u << d)) continue;
      int32_t t, dir;
      cells.target(c, d, t, dir);
      if (visited[size_t(t)] || cells.wall(t) || !cells.may_enter(t, dir)) continue;
      list.push_back(WALKER{t, dir, uint8_t(first < 0 ? d : first), 0, 1});
    }
  };
  int32_t start = index_of(map.jx[n], map.jy[n]);
  visited[size_t(start)] = 1;
  spread(start, -1);
  while (!list.empty()) {
    size_t pos = 0;
    while (pos < list.size()) {
      WALKER& w = list[pos];
      // Walkers appended during a sweep are reached by the same loop, so they sit out one turn to
      // gain no cell on the others.
      if (w.fresh) {
        w.fresh = 0;
        ++pos;
        continue;
      }
      int32_t c = w.cell;
      int32_t b = cells.count_blocked(c);
      bool as_junction = false;
      // Tested before visited, so the cell right after an arrow is spread from even when another
      // walker has already been there.
      if (w.arrow) {
        w.arrow = 0;
        as_junction = true;
      } else if (visited[size_t(c)]) {
        list.erase(list.begin() + std::ptrdiff_t(pos));
        pos = 0;
        continue;
      }
      visited[size_t(c)] = 1;
      if (!as_junction && b == 4) {
        list.erase(list.begin() + std::ptrdiff_t(pos));
        continue;
      }
      if (!as_junction && b == 3) {
        // With one open way, a walker goes on only if that way is straight ahead. Otherwise it
        // takes the teleporter under it or ends. A teleporter cell without a slot leaves it in
        // place, and the visited test removes it on its next turn.
        if (!(cells.blocked[c] & (1u << w.dir))) {
          w.cell = neighbour(c, w.dir);
        } else if (cells.slot[c] >= 0) {
          int32_t s = cells.slot[c];
          int32_t e = cells.in.teleporters[s].exit_direction;
          w.cell = cells.partner[s];
          if (e >= 0 && e <= 3) w.dir = e;
        } else if (!(cells.in.flags[c] & KX_CELL_TELEPORTER)) {
          list.erase(list.begin() + std::ptrdiff_t(pos));
          continue;
        }
        ++pos;
        continue;
      }
      if (!as_junction && b == 2) {
        if (cells.blocked[c] & (1u << w.dir)) {
          // At a corner the walker takes the open way that does not lead back. Moving 2 with 0 and
          // 3 open, 3 is the reverse, so dir becomes 0.
          for (int32_t d = 0; d < 4; ++d)
            if (!(cells.blocked[c] & (1u << d)) && d != KX_REVERSE[w.dir]) {
              w.dir = d;
              break;
            }
        }
        if (cells.in.flags[c] & ARROWS) w.arrow = 1;
        int32_t t = neighbour(c, w.dir);
        int32_t s = cells.slot[t];
        if (s >= 0) {
          int32_t e = cells.in.teleporters[s].exit_direction;
          t = cells.partner[s];
          if (e >= 0 && e <= 3) w.dir = e;
        }
        w.cell = t;
        ++pos;
        continue;
      }
      // A junction, or a cell after an arrow.
      uint8_t first = w.first;
      // first is a copy because spread appends to list, which may reallocate and leave w dangling.
      spread(c, first);
      // The start's own entry stays 255, even when an arrow leads back to it.
      int16_t m = map.junction[c];
      if (m >= 0 && m != n) map.table[n][m] = first;
      list.erase(list.begin() + std::ptrdiff_t(pos));
    }
  }
}

}  // namespace

void kx_route_input_from(const T_KX_LEVEL& level, T_KX_ROUTE_INPUT& input) {
  for (int32_t c = 0; c < KX_MAP_CELLS; ++c) input.flags[c] = level.cells[size_t(c)].flags;
  for (int32_t i = 0; i < KX_TELEPORTERS; ++i) input.teleporters[i] = level.teleporters[size_t(i)];
}

void kx_route_build(const T_KX_ROUTE_INPUT& input, T_KX_ROUTEMAP& map) {
  map.ready.store(0, std::memory_order_relaxed);
  map.overflow = 0;
  CELLS cells(input);
  int32_t n = 0;
  find_junctions(cells, map, n);
  map.junction_count.store(n, std::memory_order_relaxed);
  if (!map.overflow) {
    flood_regions(cells, map, n);
    std::memset(map.table, KX_ROUTE_NONE, sizeof map.table);
    std::vector<WALKER> list;
    list.reserve(256);
    std::vector<uint8_t> visited(KX_MAP_CELLS);
    for (int32_t j = 0; j < n; ++j) walk_from(cells, map, j, list, visited);
  }
  // The release store publishes the plain arrays to a reader that loads ready with acquire, so map
  // writes must stay above it.
  map.ready.store(1, std::memory_order_release);
}
