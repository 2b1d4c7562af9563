// The level record: the 80 x 41 wrapping map, lairs, starts, teleporters,
// rewards and the challenge state. Built by the level loader.
#pragma once
#include <allegro5/allegro.h>

#include <array>
#include <cstdint>
#include <memory>

#include "engine/grid_point.h"
#include "engine/grid_textgrid.h"
#include "games/mazeburst/core/kx_item.h"

constexpr int32_t KX_MAP_W = 80;
constexpr int32_t KX_MAP_H = 41;
constexpr int32_t KX_MAP_CELLS = KX_MAP_W * KX_MAP_H;
constexpr int32_t KX_REWARDS = 8;
constexpr int32_t KX_LAIRS = 8;
constexpr int32_t KX_STARTS = 4;
constexpr int32_t KX_TELEPORTERS = 8;
constexpr int32_t KX_CHALLENGE_SLOTS = 3;
constexpr int32_t KX_CHALLENGES = 14;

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
};

struct T_KX_TELEPORTER {
  int32_t x = 0, partner_x = 0;
  int32_t y = 0, partner_y = 0;
  int32_t exit_direction = -1;
};

struct T_KX_LEVEL {
  std::unique_ptr<T_GLYX_TEXTGRID> layout_page;  // the level alone owns it
  std::array<T_KX_CELL, KX_MAP_CELLS> cells{};   // column by column: x * 41 + y
  std::array<T_KX_ITEM, KX_REWARDS> rewards{};
  std::array<T_KX_LAIR, KX_LAIRS> lairs{};
  std::array<T_GLYX_POINT, KX_STARTS> starts{};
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

  T_KX_CELL& cell(int32_t x, int32_t y) { return cells[size_t(x) * KX_MAP_H + size_t(y)]; }
  const T_KX_CELL& cell(int32_t x, int32_t y) const { return cells[size_t(x) * KX_MAP_H + size_t(y)]; }
};
