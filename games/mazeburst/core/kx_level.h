// The level record: the 80 x 41 wrapping map, lairs, starts, teleporters,
// rewards and the challenge state. Built by the level loader.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/grid_colour.h"
#include "engine/grid_point.h"
#include "engine/grid_textgrid.h"
#include "games/mazeburst/core/kx_item.h"

constexpr int32_t KX_MAP_W = 80;
constexpr int32_t KX_MAP_H = 41;
constexpr int32_t KX_MAP_CELLS = KX_MAP_W * KX_MAP_H;
// The four directions (a bot without one has -1), their steps and reverses.
enum : int32_t { KX_UP = 0, KX_DOWN = 1, KX_RIGHT = 2, KX_LEFT = 3, KX_DIRECTIONS = 4 };
constexpr int32_t KX_DX[KX_DIRECTIONS] = {0, 0, 1, -1};
constexpr int32_t KX_DY[KX_DIRECTIONS] = {-1, 1, 0, 0};
constexpr int32_t KX_REVERSE[KX_DIRECTIONS] = {KX_DOWN, KX_UP, KX_LEFT, KX_RIGHT};
inline bool kx_is_direction(int32_t d) { return d >= 0 && d < KX_DIRECTIONS; }
constexpr int32_t KX_REWARDS = 8;
constexpr int32_t KX_LAIRS = 8;
constexpr int32_t KX_STARTS = 4;
constexpr int32_t KX_TELEPORTERS = 8;
constexpr int32_t KX_CHALLENGE_SLOTS = 3;
constexpr int32_t KX_CHALLENGES = 14;

// The level pages' legend (kx_level_legend.def): KX_GLYPH_* characters,
// KX_HAZARD_* background colours as bytes, and the layouts that keep red.
enum : uint8_t {
#define KX_GLYPH(name, code) KX_GLYPH_##name = code,
#define KX_HAZARD(name, r, g, b)
#define KX_RED_KEPT(layout)
#include "games/mazeburst/core/kx_level_legend.def"
#undef KX_GLYPH
#undef KX_HAZARD
#undef KX_RED_KEPT
};
struct T_KX_RGB {
  uint8_t r, g, b;
};
#define KX_GLYPH(name, code)
#define KX_HAZARD(name, r, g, b) constexpr T_KX_RGB KX_HAZARD_##name = {r, g, b};
#define KX_RED_KEPT(layout)
#include "games/mazeburst/core/kx_level_legend.def"
#undef KX_GLYPH
#undef KX_HAZARD
#undef KX_RED_KEPT
constexpr bool kx_layout_keeps_red(int32_t layout) {
#define KX_GLYPH(name, code)
#define KX_HAZARD(name, r, g, b)
#define KX_RED_KEPT(kept) \
  if (layout == kept) return true;
#include "games/mazeburst/core/kx_level_legend.def"
#undef KX_GLYPH
#undef KX_HAZARD
#undef KX_RED_KEPT
  return false;
}

// Cell flags.
enum : uint32_t {
  KX_CELL_PELLET = 0x1,
  KX_CELL_START = 0x2,
  KX_CELL_WALL = 0x4,
  KX_CELL_GOOP = 0x8,
  KX_CELL_RADIATION = 0x10,
  KX_CELL_CORRUPTION = 0x20,
  KX_CELL_CYCLING = 0x40,
  KX_CELL_ARROW_UP = 0x80,
  KX_CELL_ARROW_DOWN = 0x100,
  KX_CELL_ARROW_RIGHT = 0x200,
  KX_CELL_ARROW_LEFT = 0x400,
  KX_CELL_BARRIER_CLOSED = 0x800,
  KX_CELL_BARRIER_OPEN = 0x1000,
  KX_CELL_STAR = 0x2000,
  KX_CELL_TELEPORTER = 0x4000,
  KX_CELL_PELLET_SPOT = 0x8000,
  KX_CELL_LAIR_WALL = 0x10000,
  KX_CELL_ONE_WAY = 0x20000,
};

struct T_KX_CELL {
  float anim = 0.0f;  // colour-cycle phase of a cycling wall
  uint32_t flags = 0;

  // Entering this cell moving in direction is blocked.
  bool blocks_move(int32_t direction, bool ignore_arrows, bool pass_barriers) const;
  // A fresh opaque background for the cell's hazards; black without one.
  ALLEGRO_COLOR hazard_colour() const;
};

struct T_KX_LAIR {
  int32_t left = 0, top = 0, right = 0, bottom = 0;  // inclusive map area
  int32_t spawn_x = 0, spawn_y = 0;
  int32_t direction = 0;  // taken by new beasts
  int32_t armour = 0;
  int32_t life = 0;
  int32_t life_start = 0;
  int32_t target_bot = -1;
  int32_t beast_kind = 0;      // 0-17
  int32_t colour_variant = 0;  // 0-23: row variant / 6, column variant % 6
  int32_t rating = 0;
  float spawn_rate = 0.0f;  // multiplier of the spawn interval
  float spawn_timer = 0.0f;
  float blast_countdown = 0.0f;
  uint8_t charging = 0;
  uint8_t super_lair = 0;

  // Draws a beast for the lair within the budget; returns its rating.
  int32_t pick_beast(int32_t budget);
};

struct T_KX_TELEPORTER {
  int32_t x = 0, partner_x = 0;
  int32_t y = 0, partner_y = 0;
  int32_t exit_direction = -1;
};

struct T_KX_LEVEL_BUILD;
struct T_KX_LEVEL_REPORT;

struct T_KX_LEVEL {
  std::unique_ptr<T_GLYX_TEXTGRID> layout_page;  // the level alone owns it
  std::array<T_KX_CELL, KX_MAP_CELLS> cells{};   // column by column: x * 41 + y
  std::array<T_KX_ITEM, KX_REWARDS> rewards{};
  std::array<T_KX_LAIR, KX_LAIRS> lairs{};
  std::array<T_GLYX_POINT, KX_STARTS> starts{};
  int32_t start_count = 0;
  std::array<ALLEGRO_COLOR, 3> theme_colours{};
  int32_t pellets_start = 0;
  int32_t pellets_on_map = 0;
  int32_t level_digit = 0;
  int32_t pellet_refill = 0;
  int32_t lair_armour = 0;
  int32_t lair_count = 0;
  int32_t lairs_alive = 0;
  int32_t cyborg_count = 0;
  int32_t cyborgs_alive = 0;
  std::array<int32_t, 3> cyborg_types{};
  int32_t time_stop = 0;
  int32_t beasts_alive = 0;
  int32_t special_spawns = 0;
  std::array<T_KX_TELEPORTER, KX_TELEPORTERS> teleporters{};
  std::array<int32_t, KX_CHALLENGE_SLOTS> challenge_ids{};
  int32_t energy_target = 0;
  int32_t beast_target = 0;
  int32_t accuracy_target = 0;
  int32_t weapon_target = 0;
  std::array<uint8_t, KX_CHALLENGES> challenge_flags{};
  int32_t kills_player = 0;
  int32_t kills_cyborgs = 0;
  int32_t shots_hit = 0;
  int32_t shots_resolved = 0;

  // Reads "kx_level_%02d" as layout and as theme and builds the level.
  void load(int32_t level, int32_t layout, int32_t theme, int32_t cyborgs, int32_t seed);
  // Builds the level from two 80 x 50 pages: the layout becomes the level's
  // picture, the theme is read and dropped. report (optional) counts what
  // the layout held that the build ignored.
  void build(const T_KX_LEVEL_BUILD& what, std::unique_ptr<T_GLYX_TEXTGRID> layout,
             std::unique_ptr<T_GLYX_TEXTGRID> theme, T_KX_LEVEL_REPORT* report);

  static int32_t wrap_x(int32_t x);
  static int32_t wrap_y(int32_t y);
  T_KX_CELL& cell_at(int32_t x, int32_t y) { return cell(wrap_x(x), wrap_y(y)); }
  const T_KX_CELL& cell_at(int32_t x, int32_t y) const { return cell(wrap_x(x), wrap_y(y)); }
  bool step_blocked(int32_t x, int32_t y, int32_t direction, bool ignore_arrows, bool pass_barriers) const;
  // The out-flags are set when the step that way is blocked; returns the
  // number of open ways.
  int32_t open_directions(int32_t x, int32_t y, uint8_t& blocked_up, uint8_t& blocked_down, uint8_t& blocked_right,
                          uint8_t& blocked_left, bool ignore_arrows, bool pass_barriers) const;
  int32_t pellet_neighbours(int32_t x, int32_t y, uint8_t& up, uint8_t& down, uint8_t& right, uint8_t& left) const;
  // Line of sight from (x, y) along direction to the target.
  bool path_blocked(int32_t x, int32_t y, int32_t tx, int32_t ty, int32_t direction, bool ignore_arrows,
                    bool pass_barriers) const;
  // The teleporter slot at the cell, or -1.
  int32_t find_teleporter(int32_t x, int32_t y) const;
  // Route lookup for a hunting bot, and the flight direction.
  int32_t pick_route_direction(int32_t x, int32_t y, int32_t tx, int32_t ty, int32_t direction, bool may_reverse,
                               bool ignore_arrows, bool pass_barriers) const;
  int32_t pick_random_direction(int32_t x, int32_t y, int32_t tx, int32_t ty, bool ignore_arrows,
                                bool pass_barriers) const;

  T_KX_CELL& cell(int32_t x, int32_t y) { return cells[size_t(x) * KX_MAP_H + size_t(y)]; }
  const T_KX_CELL& cell(int32_t x, int32_t y) const { return cells[size_t(x) * KX_MAP_H + size_t(y)]; }
};
