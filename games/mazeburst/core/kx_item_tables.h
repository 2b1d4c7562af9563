// The item tables: makers, weapon kinds, variants, specials and upgrades.
#pragma once
#include <cstdint>

#include "games/mazeburst/core/kx_sounds.h"

constexpr int32_t KX_MAKERS = 10;
constexpr int32_t KX_VARIANTS = 14;

constexpr int32_t KX_MAKER_GEARSHAPER = 7;   // +2 upgrade slots per weapon or special
constexpr int32_t KX_MAKER_HYPERARMOUR = 9;  // +60 armour per weapon or special; rare
constexpr int32_t KX_VARIANT_GUARDIAN = 6;   // fires a second shot backwards
constexpr int32_t KX_VARIANT_CUSTOM = 9;
constexpr int32_t KX_VARIANT_PIERCING = 10;  // counts half the armour
constexpr int32_t KX_VARIANT_ANTI_BLOB = 13;
constexpr int32_t KX_TESLA_VELOCITY = 7777;

// The kinds by name (kx_item_kinds.def), each list ending in its count.
enum : int32_t {
#define KX_WEAPON(id, ...) KX_WEAPON_##id,
#include "games/mazeburst/core/kx_item_kinds.def"
  KX_WEAPON_KINDS
};
// Vengeance Flash is rare.
enum : int32_t {
#define KX_SPECIAL(id, ...) KX_SPECIAL_##id,
#include "games/mazeburst/core/kx_item_kinds.def"
  KX_SPECIAL_KINDS
};
// Upgrades up to Multi-Resist carry a value, those up to the Bio-Scanner
// are equipped, the rest act when received.
enum : int32_t {
#define KX_UPGRADE(id, ...) KX_UPGRADE_##id,
#include "games/mazeburst/core/kx_item_kinds.def"
  KX_UPGRADE_KINDS
};
constexpr int32_t KX_VALUED_KINDS = KX_UPGRADE_MULTI_RESIST + 1;

struct T_KX_MAKER {
  const char* name;
  const char* abbr;
  const char* code;  // on the pictures
  int32_t rating;
  int32_t weapon_pct[4];  // damage, efficiency, rapidity, velocity
  int32_t special_effectiveness_pct;
  int32_t special_cooldown_pct;
};

struct T_KX_WEAPON_KIND {
  const char* name;
  const char* short_name;
  int32_t damage, efficiency, rapidity, velocity;
  int32_t rating;
  T_KX_SOUND fire_sound;  // the Tesla Cannon's is the first of five
};

struct T_KX_VARIANT {
  const char* name;  // "" for variant 0
  const char* code;
  int32_t rating;
  int32_t pct[4];  // damage, efficiency, rapidity, velocity; 100 leaves a stat
};

struct T_KX_SPECIAL_KIND {
  const char* name;
  const char* effect;
  int32_t rating;
  int32_t cooldown;      // seconds
  float active_seconds;  // of the kinds that stay active for a time
  T_KX_SOUND sound;
};

struct T_KX_UPGRADE_KIND {
  const char* name;  // a format with %d for kinds 0-10
  int32_t weight;    // a draw keeps the kind with probability 1/weight; 0 never
  int32_t cap;
  int32_t top_cap;  // reached only by recycling
  int32_t worth;    // of one value unit
  int32_t sort_key;
};

extern const T_KX_MAKER KX_MAKER_TABLE[KX_MAKERS];
extern const T_KX_WEAPON_KIND KX_WEAPON_TABLE[KX_WEAPON_KINDS];
extern const T_KX_VARIANT KX_VARIANT_TABLE[KX_VARIANTS];
extern const T_KX_SPECIAL_KIND KX_SPECIAL_TABLE[KX_SPECIAL_KINDS];
extern const T_KX_UPGRADE_KIND KX_UPGRADE_TABLE[KX_UPGRADE_KINDS];

// Life and the five resists take values in steps of 5.
inline bool kx_upgrade_steps_of_five(int32_t kind) {
  return kind == KX_UPGRADE_LIFE || (kind >= KX_UPGRADE_BURN_RESIST && kind <= KX_UPGRADE_MULTI_RESIST);
}
