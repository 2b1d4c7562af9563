// The game's fixed tables: weapon types, materials, enhancer types, name
// words, and the constant tables of ranks, traits, moves, defences, stars,
// shields, prizes, brackets and tournaments. All data lives in code.
#pragma once
#include <cstdint>

#include "engine/grid_colour.h"
#include "engine/grid_textgrid.h"
#include "games/arenarch/core/vorn_records.h"

constexpr int32_t VORN_MOVE_SLOTS = 36;

struct T_VORN_WEAPON_TYPE {
  const char* name;
  int32_t moves[VORN_MOVE_SLOTS];  // each 0..21
  int32_t weapon_class;
  int32_t damage;
  int32_t speed;
  int32_t accuracy;
  int32_t rarity;
  int32_t price;
  int32_t repair_ingots;
  uint8_t two_handed;
};

struct T_VORN_MATERIAL {
  const char* name;
  int32_t damage_pct;
  int32_t speed_pct;
  int32_t wear_rate;
  int32_t rarity;
  int32_t price_pct;  // also the price of one ingot
  // Colours 1, 2, 3 (k = 0..2), from the key colours.
  ALLEGRO_COLOR colour(int32_t k) const;
};

struct T_VORN_ENHANCER_TYPE {
  const char* name;
  int32_t permanent_price_pct;
  int32_t base_price;
  int32_t animation;  // 0..4: sparkle, pulse, cycle, embers, sweep
  // The type's four colours (k = 0..3), from the key colours.
  ALLEGRO_COLOR colour(int32_t k) const;
  // Sets the four colours to the foreground colours of four page cells.
  void read_colours(const T_GLYX_TEXTGRID* page, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                    int32_t x4, int32_t y4) const;
};

extern const T_VORN_WEAPON_TYPE VORN_WEAPON_TYPES[VORN_WEAPON_TYPE_COUNT];
extern const T_VORN_MATERIAL VORN_MATERIALS[VORN_MATERIAL_COUNT];
extern const T_VORN_ENHANCER_TYPE VORN_ENHANCER_TYPES[VORN_ENHANCER_TYPE_COUNT];

// Name words of named fighters: modifier (code, value) pairs, code 0 ends.
constexpr int32_t VORN_WORD_MODIFIERS = 4;
constexpr int32_t VORN_FIRST_WORD_COUNT = 54;
constexpr int32_t VORN_SECOND_WORD_COUNT = 56;
constexpr int32_t VORN_MODIFIER_CODE_MAX = 22;

struct T_VORN_MODIFIER {
  int32_t code;
  int32_t value;
};

struct T_VORN_NAME_WORD {
  const char* text;
  uint8_t joins;
  int32_t colour;  // text-palette index 0..7
  T_VORN_MODIFIER modifiers[VORN_WORD_MODIFIERS];
};

extern const T_VORN_NAME_WORD VORN_FIRST_WORDS[VORN_FIRST_WORD_COUNT];
extern const T_VORN_NAME_WORD VORN_SECOND_WORDS[VORN_SECOND_WORD_COUNT];
extern const char* const VORN_SPECIALTY_WORDS[6];

// Names and words.
extern const char* const VORN_RANK_NAMES[VORN_RANK_COUNT];
extern const char* const VORN_TRAIT_NAMES[VORN_TRAIT_COUNT];
extern const char* const VORN_CONDITION_PREFIXES[VORN_CONDITION_COUNT];
extern const char* const VORN_CONDITION_WORDS[VORN_CONDITION_COUNT];
extern const int32_t VORN_CONDITION_COLOURS[VORN_CONDITION_COUNT];  // text-palette indexes
extern const int32_t VORN_CONDITION_PRICE_PCT[VORN_CONDITION_COUNT];
extern const int32_t VORN_CONDITION_DAMAGE_PCT[VORN_CONDITION_COUNT];
extern const char* const VORN_STATE_WORDS[VORN_STATE_COUNT];

struct T_VORN_DEFENCE {
  const char* name;
  const char* help;
};
extern const T_VORN_DEFENCE VORN_DEFENCES[VORN_DEFENCE_COUNT];

struct T_VORN_MOVE {
  const char* name;
  int32_t defence_class;
  int32_t damage_pct;
  int32_t hit_pct;
  const char* phrase;
};
extern const T_VORN_MOVE VORN_MOVES[VORN_MOVE_COUNT];

struct T_VORN_STAR {
  const char* colour;
  int32_t value;
  const char* caption;
  const char* options[3];
};
extern const T_VORN_STAR VORN_STARS[VORN_STAR_COUNT];

struct T_VORN_SHIELD {
  const char* name;
  int32_t speed_pct;
  int32_t rating;
  int32_t durability;
  const char* line;
};
extern const T_VORN_SHIELD VORN_SHIELDS[VORN_SHIELD_COUNT];

// Money for 1st, 2nd, 3rd place and consolation, by match kind and level.
extern const int32_t VORN_PRIZE_MONEY[VORN_MATCH_KIND_COUNT][VORN_RANK_COUNT][4];

// Bracket shapes by group size 2..6 (index size - 2) and row 0..11; a row
// of chance 0 is never kept.
constexpr int32_t VORN_BRACKET_SETS = 5;
constexpr int32_t VORN_BRACKET_ROWS = 12;
struct T_VORN_BRACKET_SHAPE {
  int32_t fighters;
  int32_t rounds;
  int32_t out_per_group;
  int32_t final_size;
  int32_t chance;
};
extern const T_VORN_BRACKET_SHAPE VORN_BRACKETS[VORN_BRACKET_SETS][VORN_BRACKET_ROWS];

// Tournaments by rank 0..4.
constexpr int32_t VORN_TOURNAMENT_RANKS = 5;
constexpr int32_t VORN_TOURNAMENT_DAYS_MAX = 5;
extern const int32_t VORN_TOURNAMENT_DAYS[VORN_TOURNAMENT_RANKS];
extern const int32_t VORN_TOURNAMENT_FIELD[VORN_TOURNAMENT_RANKS];
// Fighters eliminated at the end of day 1..5 (entry 0 is 0).
extern const int32_t VORN_TOURNAMENT_ELIMINATED[VORN_TOURNAMENT_RANKS][VORN_TOURNAMENT_DAYS_MAX + 1];
// Points by place 1..10 (entry 0 is 0).
extern const int32_t VORN_TOURNAMENT_POINTS[11];

// Odds 1 in n of a named fighter by level 0..5.
extern const int32_t VORN_NAMED_ODDS[VORN_RANK_COUNT];
// Stat percentage t0 of generated fighters by level 0..5.
extern const int32_t VORN_LEVEL_STAT_PCT[VORN_RANK_COUNT];
// Attack-reel speed by Intuition -2..+2 (index Intuition + 2).
extern const int32_t VORN_REEL_SPEED[5];

extern const char* const VORN_AWARD_OPENINGS[11];
// Store and workshop notices; some hold one "%s" for the item's name.
extern const char* const VORN_NOTICES[11];

// Description sentences: one per material, two per weapon type (one that
// names the type, one that begins with "It"), two per enhancer type (a verb
// phrase and a participle phrase).
extern const char* const VORN_MATERIAL_SENTENCES[VORN_MATERIAL_COUNT];
extern const char* const VORN_WEAPON_NAMED_SENTENCES[VORN_WEAPON_TYPE_COUNT];
extern const char* const VORN_WEAPON_IT_SENTENCES[VORN_WEAPON_TYPE_COUNT];
extern const char* const VORN_ENHANCER_VERB_PHRASES[VORN_ENHANCER_TYPE_COUNT];
extern const char* const VORN_ENHANCER_PARTICIPLES[VORN_ENHANCER_TYPE_COUNT];

// The five champions, by level 1..5 (entry 0 unused).
struct T_VORN_CHAMPION {
  const char* name;
  int32_t stats[VORN_STAT_COUNT];
  int32_t base_hp;
  int32_t traits[VORN_TRAIT_COUNT];
  int32_t condition;
  int32_t material;
  int32_t type;
  int32_t enhancer;
  int32_t shield;
  uint8_t fg[3];
  uint8_t bg[3];
};
extern const T_VORN_CHAMPION VORN_CHAMPIONS[VORN_RANK_COUNT];
