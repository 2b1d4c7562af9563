// The data catalogue: gear models, cyborg types, behaviour lists and the
// game's default control rows. Constant tables, copied into the game.
#pragma once
#include <allegro5/allegro.h>

#include <cstdint>

#include "engine/grid_palette.h"
#include "runtime/ctlmap.h"

constexpr int32_t KX_GEAR_MODELS = 30;
constexpr int32_t KX_CYBORG_TYPES = 9;
constexpr int32_t KX_BEHAVIOUR_LISTS = 30;
constexpr int32_t KX_BEHAVIOUR_STEPS = 32;
constexpr int32_t KX_BEAST_KINDS = 18;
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

struct T_KX_BEHAVIOUR_STEP {
  uint16_t code = 0;
  uint16_t arg = 0;
};

struct T_KX_BEHAVIOUR_LIST {
  T_KX_BEHAVIOUR_STEP steps[KX_BEHAVIOUR_STEPS] = {};
};

extern const T_KX_GEAR_MODEL KX_GEAR_MODEL_TABLE[KX_GEAR_MODELS];
// Lists 0-20 drive the beast kinds, 21 + t cyborg type t.
extern const T_KX_BEHAVIOUR_LIST KX_BEHAVIOUR_TABLE[KX_BEHAVIOUR_LISTS];
// Number of steps written in list k (the rest are zero).
int32_t kx_behaviour_length(int32_t list);

void kx_cyborg_types(T_KX_CYBORG out[KX_CYBORG_TYPES]);
// Movement, Fire, Use Special, Swap Weapons on logical buttons 20-26.
void kx_default_control_rows(T_GLYX_CTLMAP_ROW out[KX_CONTROL_ROWS]);

// Error number and detail bases of the pages the catalogue loads.
constexpr int32_t KX_ERROR_PAGE = 27;
constexpr int32_t KX_ERROR_SUBSTATE = 26;
