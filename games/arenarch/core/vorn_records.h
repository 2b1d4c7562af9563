// The saved records of a career: weapons, enhancers, fighters, matches, the
// tournament and the game block, and the six item lists. In memory these are
// plain structs; the save codec (vorn_codec.h) writes them field by field in
// the order below, so the field order here is the file order.
//
// Chance rule for the whole game: "chance a in b" (also "with chance p",
// meaning p in 100, and "odds 1 in n") is one draw rng_range(1, b) <= a;
// "a coin" is rng_range(0, 1) with 0 for heads; "random 0..N" is
// rng_range(0, N). Every draw is made in the order its rule names it, also
// when its outcome cannot matter.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/grid_colour.h"

// Stats, in this order.
enum { VORN_STR = 0, VORN_CON, VORN_AGI, VORN_END, VORN_LUCK, VORN_STAT_COUNT };

// Traits, in this order; the last four are the weapon-class skills.
enum {
  VORN_TRAIT_SMITHING = 0,
  VORN_TRAIT_MERCANTILE,
  VORN_TRAIT_PERSONALITY,
  VORN_TRAIT_BLOCKING,
  VORN_TRAIT_TECHNICIAN,
  VORN_TRAIT_STEALTH,
  VORN_TRAIT_INTUITION,
  VORN_TRAIT_DEATHPROOF,
  VORN_TRAIT_NIMBLENESS,
  VORN_TRAIT_STARGUIDED,
  VORN_TRAIT_BLADES,
  VORN_TRAIT_AXES,
  VORN_TRAIT_BLUNTS,
  VORN_TRAIT_STAVES,
  VORN_TRAIT_COUNT
};

constexpr int32_t VORN_CLASS_COUNT = 4;      // Blades, Axes, Blunts, Staves
constexpr int32_t VORN_CONDITION_COUNT = 6;  // Shoddy .. Exceptional
constexpr int32_t VORN_CONDITION_NORMAL = 3;
constexpr int32_t VORN_RANK_COUNT = 6;  // Beginner .. Champion
constexpr int32_t VORN_RANK_CHAMPION = 5;
constexpr int32_t VORN_SHIELD_COUNT = 7;  // None .. Scutum
constexpr int32_t VORN_WEAPON_TYPE_COUNT = 26;
constexpr int32_t VORN_MATERIAL_COUNT = 14;
constexpr int32_t VORN_ENHANCER_TYPE_COUNT = 16;
constexpr int32_t VORN_DURATION_COUNT = 4;  // 1-Day, 3-Day, Week-Long, Permanent
constexpr int32_t VORN_DURATION_PERMANENT = 3;
constexpr int32_t VORN_GRIP_COUNT = 4;
constexpr int32_t VORN_STAR_COUNT = 8;
// Star colours, as the stars owned are kept.
enum : int32_t {
  VORN_STAR_GREEN = 0,
  VORN_STAR_RED = 1,
  VORN_STAR_BLUE = 2,
  VORN_STAR_PURPLE = 3,
  VORN_STAR_BROWN = 4,
  VORN_STAR_CYAN = 5,
  VORN_STAR_GOLD = 6,
  VORN_STAR_WHITE = 7,
};
constexpr int32_t VORN_MOVE_COUNT = 22;
constexpr int32_t VORN_DEFENCE_COUNT = 6;
constexpr int32_t VORN_STATE_COUNT = 6;  // fighter battle states
constexpr int32_t VORN_MATCH_KIND_COUNT = 10;
constexpr int32_t VORN_OFFER_COUNT = 8;
constexpr int32_t VORN_ROSTER_MAX = 64;
constexpr int32_t VORN_NAME_BYTES = 24;
constexpr int32_t VORN_SAVE_VERSION = 1;  // the game block's version

// Fighter battle states.
enum { VORN_STANDING = 0, VORN_KNOCKED_OUT, VORN_DEAD, VORN_ASHES, VORN_SPLAT, VORN_FROZEN };

// Match kinds.
enum {
  VORN_MATCH_FREE_FOR_ALL = 0,
  VORN_MATCH_BATTLE_ROYALE,
  VORN_MATCH_BRACKET,
  VORN_MATCH_BERSERKER,
  VORN_MATCH_ENDURANCE,
  VORN_MATCH_EQUAL_FOOTING,
  VORN_MATCH_CHALLENGED,
  VORN_MATCH_CHALLENGE,
  VORN_MATCH_TOURNAMENT,
  VORN_MATCH_CHAMPION
};

// Enhancer types the rules name.
enum {
  VORN_ENH_FIRE = 0,
  VORN_ENH_ICE,
  VORN_ENH_POWER,
  VORN_ENH_SPEED,
  VORN_ENH_ACCURACY,
  VORN_ENH_BLINDNESS,
  VORN_ENH_POISON,
  VORN_ENH_DEATH,
  VORN_ENH_WIND,
  VORN_ENH_SLUMBER,
  VORN_ENH_GLORY,
  VORN_ENH_LIGHTNING,
  VORN_ENH_BLOCKING,
  VORN_ENH_MASTERY,
  VORN_ENH_SOULS,
  VORN_ENH_INFINITY
};

// Record sizes on file.
constexpr int32_t VORN_WEAPON_BYTES = 52;
constexpr int32_t VORN_ENHANCER_BYTES = 12;
constexpr int32_t VORN_FIGHTER_BYTES = 304;
constexpr int32_t VORN_MATCH_BYTES = 436;
constexpr int32_t VORN_TOURNAMENT_BYTES = 21008;
constexpr int32_t VORN_GAME_BLOCK_BYTES = 25608;

// v within 0..count - 1: item fields from save files index tables and
// template pages only through this.
inline int32_t vorn_clamp_index(int32_t v, int32_t count) { return v < 0 ? 0 : v >= count ? count - 1 : v; }

// A weapon item (52 bytes on file).
struct T_VORN_WEAPON {
  int32_t weapon_class = 0;  // 0..3, copied from the type
  int32_t condition = 0;     // 0..5
  int32_t type = 0;          // 0..25
  int32_t material = 0;      // 0..13
  int32_t enhancer = 0;      // enhancer type 0..15 while enhanced
  int32_t grip = 0;          // grip colour 0..3
  int32_t days_left = 0;     // of a timed enhancement
  int32_t damage = 0;        // derived
  int32_t accuracy = 0;      // derived
  int32_t speed = 0;         // derived
  int32_t wear_rate = 0;     // derived
  int32_t price = 0;         // derived
  uint8_t enhanced = 0;
  uint8_t permanent = 0;
  uint8_t blue_star = 0;  // earned its one Blue star; never cleared
  uint8_t pad = 0;

  // Derives class, damage, accuracy, speed, wear rate and price.
  void recompute_stats();
  // Names and the long description, in the state's item text buffer.
  const char* format_name(bool short_form) const;
  const char* format_description() const;
};

// An enhancer item (12 bytes on file).
struct T_VORN_ENHANCER {
  int32_t type = 0;      // 0..15, -1 for a random type chosen when applied
  int32_t duration = 0;  // 0..3
  int32_t price = 0;

  // Sets and returns the price; a random-type enhancer keeps its price.
  int32_t compute_price();
  const char* format_name() const;
  const char* format_description() const;  // "" for a random type
};

// A fighter (304 bytes on file): the player, opponents, roster entries.
struct T_VORN_FIGHTER {
  int32_t stats[VORN_STAT_COUNT] = {};
  int32_t traits[VORN_TRAIT_COUNT] = {};  // -2..+2
  int32_t hp = 0;
  int32_t base_hp = 0;
  int32_t max_hp = 0;
  int32_t shield = 0;        // 0..6
  int32_t weapon_index = 0;  // into the owned weapons, -1 none (player only)
  int32_t popularity = 0;
  int32_t rank = 0;          // 0..5
  int32_t reserved[2] = {};  // kept as read
  // Battle fields.
  int32_t damage_dealt = 0;
  int32_t turns = 0;
  int32_t place = 0;
  int32_t damage_rate = 0;
  int32_t target = 0;
  int32_t cell_x = 0;
  int32_t cell_y = 0;
  int32_t state = 0;  // VORN_STANDING ..
  int32_t tournament_entry = 0;
  int32_t reel_speed = 0;
  int32_t slowed = 0;
  int32_t poison = 0;
  int32_t burn_turns = 0;
  int32_t burn_damage = 0;
  int32_t blind = 0;
  int32_t turns_to_miss = 0;
  int32_t miss_reason = 0;  // 0..2
  int32_t one_hit_finishes = 0;
  float gauge = 0.0f;
  float gauge_length = 0.0f;
  uint8_t two_handed = 0;
  uint8_t shield_broken = 0;
  uint8_t one_hit_finished = 0;
  uint8_t pad = 0;
  ALLEGRO_COLOR fg = {0, 0, 0, 0};
  ALLEGRO_COLOR bg = {0, 0, 0, 0};
  T_VORN_WEAPON weapon;  // the equipped weapon's copy
  char name[VORN_NAME_BYTES] = {};

  // Copies owned weapon weapon_index into the copy and sets the two-handed
  // byte; an index outside the owned list only clears the byte.
  T_VORN_FIGHTER& refresh_equipped_weapon();
  // The stat roll of a new fighter: five stats from their tiers 0..2 and
  // the fourteen traits.
  void roll_stats(int32_t tier_str, int32_t tier_con, int32_t tier_agi, int32_t tier_end, int32_t tier_luck);
  // The fighter shown before the first roll.
  void init_placeholder();
  // A whole opponent for a level 0..5; mode 0 random, 1 named, 2 numbered,
  // 3 champion. kind is not used.
  void generate(int32_t kind, int32_t level, int32_t mode);
  // Sets the gauge length (combat rules).
  void compute_turn_delay();
};

// A match: an offer, the current match or the tournament match (436 bytes).
struct T_VORN_MATCH {
  int32_t kind = 0;
  int32_t fighters = 0;
  int32_t rounds = 0;
  T_VORN_FIGHTER opponent;
  T_VORN_WEAPON prize_weapon;
  T_VORN_ENHANCER prize_enhancer;
  int32_t ingot_material = 0;
  int32_t weapon_place = 0;  // 1..3, 0 none
  int32_t enhancer_place = 0;
  int32_t ingot_place = 0;
  int32_t ingot_count = 0;
  int32_t money[4] = {};  // 1st, 2nd, 3rd, consolation
  int32_t group_size = 0;
  int32_t eliminated_per_group = 0;
  int32_t final_size = 0;
  uint32_t roster_seed = 0;  // stream 10's seed and counter for the field
  uint32_t roster_counter = 0;

  // Matches and prizes (the rules).
  void configure(int32_t kind, int32_t level, bool allowed);
  bool roll_prize(int32_t weapon_pct, int32_t enhancer_pct, int32_t ingot_pct, int32_t level, int32_t place);
  // The offer's title centred at (x, y), and its panel, into any grid.
  void draw_title(struct T_GLYX_TEXTGRID* grid, int32_t x, int32_t y) const;
  void draw_details(struct T_GLYX_TEXTGRID* grid) const;
};

// The tournament under way (21,008 bytes).
struct T_VORN_TOURNAMENT {
  int32_t day = 0;  // from 1
  int32_t last_day = 0;
  int32_t field_size = 0;
  int32_t remaining = 0;
  int32_t eliminated[VORN_ROSTER_MAX] = {};
  int32_t day_points[VORN_ROSTER_MAX] = {};
  int32_t total_points[VORN_ROSTER_MAX] = {};
  int32_t marker[VORN_ROSTER_MAX] = {};  // set to 99, never read
  int32_t day_wins[VORN_ROSTER_MAX] = {};
  int32_t damage[VORN_ROSTER_MAX] = {};
  T_VORN_FIGHTER roster[VORN_ROSTER_MAX];  // entry 0 is the player
};

// The career (25,608 bytes).
struct T_VORN_GAME_BLOCK {
  int32_t version = 0;  // always 1
  int32_t ingots[VORN_MATERIAL_COUNT] = {};
  int32_t store_ingots[VORN_MATERIAL_COUNT] = {};
  int32_t stars[VORN_STAR_COUNT] = {};
  int32_t day = 0;
  int32_t money = 0;
  int32_t wins = 0;
  int32_t losses = 0;
  int32_t knockouts_dealt = 0;
  int32_t kills = 0;
  int32_t times_knocked_out = 0;
  int32_t times_out_otherwise = 0;
  int32_t winnings = 0;
  int32_t weapons_won = 0;
  int32_t enhancers_won = 0;
  int32_t ingots_won = 0;
  int32_t stars_won = 0;
  int32_t damage_dealt = 0;
  int32_t damage_taken = 0;
  int32_t reserved = 0;  // kept as read
  int32_t days_to_tournament = 0;
  int32_t challenge_cooldown = 0;
  int32_t challenge_level = 0;
  int32_t champion_day = 0;
  // Kept as double so long careers go on counting; f32 on file.
  double play_seconds = 0.0;
  double battle_seconds = 0.0;
  uint8_t tournament_running = 0;
  uint8_t pad[3] = {};
  T_VORN_MATCH offers[VORN_OFFER_COUNT];
  T_VORN_MATCH current_match;
  T_VORN_MATCH tournament_match;
  T_VORN_TOURNAMENT tournament;
};

// The six growable item lists, in file order.
struct T_VORN_HOLDINGS {
  std::vector<T_VORN_WEAPON> weapons;  // owned; the player's weapon index refers here
  std::vector<T_VORN_ENHANCER> enhancers;
  std::vector<T_VORN_WEAPON> cheap;
  std::vector<T_VORN_WEAPON> standard;
  std::vector<T_VORN_WEAPON> rare;
  std::vector<T_VORN_ENHANCER> store_enhancers;
};
