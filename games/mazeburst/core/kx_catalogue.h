// The data catalogue: gear models, cyborg types, behaviour lists and the
// game's default control rows. Constant tables, copied into the game.
#pragma once

#include <array>
#include <cstdint>

#include "engine/grid_colour.h"
#include "runtime/ctlmap.h"

constexpr int32_t KX_GEAR_MODELS = 30;
constexpr int32_t KX_BEHAVIOUR_STEPS = 32;
// Whether lairs breed a beast kind.
enum class T_KX_BREEDING : uint8_t { LAIR, EDGE };
constexpr T_KX_BREEDING KX_BRED = T_KX_BREEDING::LAIR;
constexpr T_KX_BREEDING KX_LAIRLESS = T_KX_BREEDING::EDGE;
// The beast kinds by name (kx_beast_kinds.def); lairs breed the first
// KX_BEAST_KINDS, whose glyphs the data page gives.
enum : int32_t {
#define KX_BEAST(id, ...) KX_BEAST_##id,
#include "games/mazeburst/core/kx_beast_kinds.def"
  KX_BEAST_ALL_KINDS
};
constexpr T_KX_BREEDING KX_BEAST_BREEDING[KX_BEAST_ALL_KINDS] = {
#define KX_BEAST(id, name, life, armour, speed, attack, fire_rate, weapon, bred, ...) bred,
#include "games/mazeburst/core/kx_beast_kinds.def"
};
constexpr int32_t kx_count_bred() {
  int32_t n = 0;
  while (n < KX_BEAST_ALL_KINDS && KX_BEAST_BREEDING[n] == KX_BRED) ++n;
  return n;
}
constexpr int32_t KX_BEAST_KINDS = kx_count_bred();
constexpr bool kx_lairless_last() {
  for (int32_t k = KX_BEAST_KINDS; k < KX_BEAST_ALL_KINDS; ++k)
    if (KX_BEAST_BREEDING[k] == KX_BRED) return false;
  return true;
}
static_assert(kx_lairless_last(), "the lair-bred kinds come first in kx_beast_kinds.def");
// The beast data page has rows for 24 glyphs.
static_assert(KX_BEAST_KINDS <= 24, "more lair-bred kinds than the beast data page holds");
// The cyborg types by name (kx_cyborg_types.def).
enum : int32_t {
#define KX_CYBORG(id, ...) KX_CYBORG_##id,
#include "games/mazeburst/core/kx_cyborg_types.def"
  KX_CYBORG_ALL_TYPES
};
constexpr int32_t KX_CYBORG_TYPES = KX_CYBORG_ALL_TYPES;
// The behaviour lists: one per beast kind in kind order, then one per
// cyborg type.
constexpr int32_t KX_BEHAVIOUR_LISTS = KX_BEAST_ALL_KINDS + KX_CYBORG_TYPES;
constexpr int32_t kx_cyborg_list(int32_t type) { return KX_BEAST_ALL_KINDS + type; }
// A beast's weapon: a weapon kind, but for the flux in the Missiles' place,
// or one of the three below.
constexpr int32_t KX_BEAST_WEAPON_FLUX = 8;
constexpr int32_t KX_BEAST_WEAPON_CONTACT = -1;  // fights by contact
constexpr int32_t KX_BEAST_WEAPON_RANDOM = -2;   // draws a weapon at set-up
constexpr int32_t KX_BEAST_WEAPON_NONE = -3;
constexpr int32_t KX_BEAST_TIERS = 4;
constexpr int32_t KX_BEAST_TIER_COLOURS = 6;
constexpr int32_t KX_CONTROL_ROWS = 4;
constexpr const char* KX_CONTROL_FILE = "kx_controls";

struct T_KX_GEAR_MODEL {
  char name[48];
  int32_t power;
  int32_t upgrade_slots;
  int32_t armour;
  int32_t life;
  int32_t energy_rate;
  int32_t weight;  // the profile's sixth gear stat
  int32_t rating;
  int32_t maker;
  int32_t description;  // 0-14
  uint8_t special_model;
  uint8_t second_mount;
};

struct T_KX_CYBORG {
  char name[48] = {};
  ALLEGRO_COLOR fg = GRID_BLACK;
  ALLEGRO_COLOR bg = GRID_BLACK;
  int32_t first_level = 0;
};

// Behaviour step codes; any other code ends the turn.
enum : int32_t {
  KX_BEH_BEGIN = 0,  // refresh, then as KX_BEH_RESTART; a non-zero argument watches
  KX_BEH_MAY_REVERSE = 1,
  KX_BEH_SPEED = 2,
  KX_BEH_AUTO_AIM = 3,
  KX_BEH_IGNORE_RIVALS = 4,
  KX_BEH_RANGE = 5,
  KX_BEH_TRUE_LOOK = 6,  // a beast shows its own glyph and colour
  KX_BEH_REVERSE = 7,
  KX_BEH_RESTART = 21,  // back to the loop marker
  KX_BEH_JUMP = 22,
  KX_BEH_JUMP_RETURN = 23,  // to the return mark
  KX_BEH_LOOP = 24,         // the loop marker
  KX_BEH_IF_HUNTING = 25,   // alert, or a living target
  KX_BEH_IF_IDLE = 26,      // neither target nor alert, or the target died
  KX_BEH_IF_JUNCTION = 27,  // three or more open ways
  KX_BEH_IF_BLOCKED = 28,
  KX_BEH_UNLESS_IN_SIGHT = 29,
  KX_BEH_SET_COUNTER = 30,
  KX_BEH_IF_COUNTER_ZERO = 31,
  KX_BEH_IF_IN_RANGE = 32,
  KX_BEH_TOSS = 33,  // coin := chance in percent
  KX_BEH_IF_COIN = 34,
  KX_BEH_UNLESS_COIN = 35,
  KX_BEH_ON_SIGHT_AHEAD = 51,  // action markers
  KX_BEH_ON_SIGHT = 52,
  KX_BEH_ON_LOSS = 53,
  KX_BEH_TARGET_FOUND = 71,  // the find of the action that fired
  KX_BEH_TARGET_IN_LINE = 72,
  KX_BEH_TARGET_AROUND = 73,
  KX_BEH_TARGET_NEAREST = 74,
  KX_BEH_TARGET_HUMAN = 75,
  KX_BEH_ALERT_NEAR_HUMAN = 76,
  KX_BEH_ALERT_PELLET_SPOT = 77,
  KX_BEH_ROUTE = 78,  // toward the target or alert
  KX_BEH_FLEE = 79,
  KX_BEH_DROP = 80,
  KX_BEH_TURN_TO_ALERT = 81,
  KX_BEH_ALERT_ON_TARGET = 82,
  KX_BEH_WANDER = 91,  // movement; ends the turn
  KX_BEH_STEP_AHEAD = 92,
  KX_BEH_PELLETS = 93,
  KX_BEH_PASS_THROUGH = 94,
  KX_BEH_WAIT = 95,  // ends the turn
  KX_BEH_NOTHING = 254,
  KX_BEH_LOOP_BACK = 255,  // to the loop mark
};

struct T_KX_BEHAVIOUR_STEP {
  uint16_t code = 0;
  uint16_t arg = 0;
};

struct T_KX_BEHAVIOUR_LIST {
  T_KX_BEHAVIOUR_STEP steps[KX_BEHAVIOUR_STEPS] = {};
};

extern const T_KX_GEAR_MODEL KX_GEAR_MODEL_TABLE[KX_GEAR_MODELS];
// List k drives beast kind k, list kx_cyborg_list(t) cyborg type t.
extern const std::array<T_KX_BEHAVIOUR_LIST, KX_BEHAVIOUR_LISTS> KX_BEHAVIOUR_TABLE;
// Number of steps written in list k (the rest are zero).
int32_t kx_behaviour_length(int32_t list);

void kx_cyborg_types(T_KX_CYBORG out[KX_CYBORG_TYPES]);
// Movement, Fire, Use Special, Swap Weapons on logical buttons 20-26.
void kx_default_control_rows(T_GLYX_CTLMAP_ROW out[KX_CONTROL_ROWS]);
