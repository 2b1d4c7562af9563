// What a level build needs besides the two pages, and what it reports.
#pragma once

#include <cstdint>

#include "engine/grid_colour.h"
#include "games/mazeburst/core/kx_catalogue.h"
#include "games/mazeburst/core/kx_level.h"

struct T_KX_GAME;

constexpr int32_t KX_LEVEL_PAGE_W = 80;
constexpr int32_t KX_LEVEL_PAGE_H = 50;

// First level of each beast kind, and the multiplier of its spawn interval.
constexpr int32_t KX_BEAST_FIRST_LEVEL[KX_BEAST_ALL_KINDS] = {
#define KX_BEAST(id, name, life, armour, speed, attack, fire_rate, weapon, bred, first_level, spawn_rate, ...) \
  first_level,
#include "games/mazeburst/core/kx_beast_kinds.def"
};
constexpr float KX_BEAST_SPAWN_RATE[KX_BEAST_ALL_KINDS] = {
#define KX_BEAST(id, name, life, armour, speed, attack, fire_rate, weapon, bred, first_level, spawn_rate, ...) \
  spawn_rate,
#include "games/mazeburst/core/kx_beast_kinds.def"
};
// A lair-bred kind has a first level and a spawn rate, a lairless one neither.
constexpr bool kx_breeding_rows_agree() {
  for (int32_t k = 0; k < KX_BEAST_ALL_KINDS; ++k)
    if ((KX_BEAST_FIRST_LEVEL[k] >= 1 && KX_BEAST_SPAWN_RATE[k] > 0.0f) != (k < KX_BEAST_KINDS)) return false;
  return true;
}
static_assert(kx_breeding_rows_agree(),
              "a lair-bred kind needs a first level and a spawn rate, a lairless one neither");

struct T_KX_LEVEL_BUILD {
  int32_t level = 1;
  int32_t layout = 1;  // page numbers: they label fatal errors and keep red hazards
  int32_t theme = 1;
  int32_t cyborgs = 1;
  int32_t seed = 0;
  int32_t skill = 1;  // KX_SKILL_*: scales lair life
  int32_t cyborg_first_level[KX_CYBORG_TYPES] = {};
  uint8_t beast_glyphs[KX_BEAST_KINDS] = {};
  ALLEGRO_COLOR beast_colours[KX_BEAST_TIERS][KX_BEAST_TIER_COLOURS] = {};
};

// Everything in a layout the build ignored.
struct T_KX_LEVEL_REPORT {
  int32_t extra_starts = 0;        // a fifth start and after
  int32_t extra_lairs = 0;         // a ninth lair and after
  int32_t extra_teleporters = 0;   // a ninth teleporter and after
  int32_t lonely_teleporters = 0;  // no cell of the same background
  int32_t markerless_lairs = 0;    // a lair mark without its marker
  int32_t cyborgs_dropped = 0;     // more cyborgs than types fit the level
  bool clean() const {
    return !extra_starts && !extra_lairs && !extra_teleporters && !lonely_teleporters && !markerless_lairs &&
           !cyborgs_dropped;
  }
};

// The build's inputs from the game's profile and catalogue (Normal and
// blank tables without a game).
T_KX_LEVEL_BUILD kx_level_build_for(const T_KX_GAME* game, int32_t level, int32_t layout, int32_t theme,
                                    int32_t cyborgs, int32_t seed);
