// The item tables: makers, weapon kinds, variants, specials and upgrades.
#pragma once
#include <cstdint>

constexpr int32_t KX_MAKERS = 10;
constexpr int32_t KX_WEAPON_KINDS = 10;
constexpr int32_t KX_VARIANTS = 14;
constexpr int32_t KX_SPECIAL_KINDS = 13;
constexpr int32_t KX_UPGRADE_KINDS = 22;
constexpr int32_t KX_VALUED_KINDS = 11;  // kinds 0-10 carry a value

constexpr int32_t KX_MAKER_GEARSHAPER = 7;   // +2 upgrade slots per weapon or special
constexpr int32_t KX_MAKER_HYPERARMOUR = 9;  // +60 armour per weapon or special; rare
constexpr int32_t KX_VARIANT_CUSTOM = 9;
constexpr int32_t KX_WEAPON_TESLA = 9;
constexpr int32_t KX_TESLA_VELOCITY = 7777;
constexpr int32_t KX_SPECIAL_VENGEANCE = 12;  // rare
constexpr int32_t KX_UPGRADE_MULTI_RESIST = 10;
constexpr int32_t KX_UPGRADE_RARITY = 11;
constexpr int32_t KX_UPGRADE_BIO_SCANNER = 17;
constexpr int32_t KX_UPGRADE_REVIVE = 21;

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
  int32_t cooldown;  // seconds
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

// Life (3) and the five resists (6-10) take values in steps of 5.
inline bool kx_upgrade_steps_of_five(int32_t kind) { return kind == 3 || (kind >= 6 && kind <= 10); }
