// The profile and loadout of the player or of one cyborg.
#pragma once
#include <cstdint>

#include "games/mazeburst/core/kx_item.h"

constexpr int32_t KX_WEAPON_SLOTS = 2;
constexpr int32_t KX_UPGRADE_SLOTS = 16;
constexpr int32_t KX_CYCLE_LENGTH = 20;
// The last level number: a run that reaches it plays on at it, so every
// level a run can reach is one its save file may hold.
constexpr int32_t KX_LEVEL_MAX = 100000;
constexpr int32_t KX_NAME_BYTES = 24;
constexpr int32_t KX_LABEL_BYTES = 48;
constexpr int64_t KX_TICKS_PER_SECOND = 120;

// Seeds come from files as they were saved: they advance with wrap-around.
inline int32_t kx_seed_add(int32_t seed, int32_t step) { return int32_t(uint32_t(seed) + uint32_t(step)); }

enum { KX_SKILL_EASY = 0, KX_SKILL_NORMAL = 1, KX_SKILL_HARDCORE = 2 };

struct T_KX_PROFILE {
  T_KX_ITEM* gear = nullptr;
  T_KX_ITEM* weapons[KX_WEAPON_SLOTS] = {};
  T_KX_ITEM* special = nullptr;
  T_KX_ITEM* upgrades[KX_UPGRADE_SLOTS] = {};
  char name[KX_NAME_BYTES] = {};
  char weapon_labels[KX_WEAPON_SLOTS][KX_LABEL_BYTES] = {};
  char special_label[KX_LABEL_BYTES] = {};
  int32_t seed_a = 0;
  int32_t level_seed = 0;
  int32_t recycler_seed = 0;
  int32_t skill = 0;
  int32_t level = 0;
  int32_t cycle_pos = -1;
  int32_t revives = 0;
  int32_t highest_level = 0;
  int32_t bonus_life = 0;
  int32_t bonus_power = 0;
  int32_t bonus_energy_rate = 0;
  int32_t life = 0;
  int32_t armour = 0;
  int32_t power = 0;
  int32_t energy_rate = 0;
  int32_t weight = 0;  // the sixth gear stat: heavier gear steps more slowly
  int32_t speed = 100;
  int32_t upgrade_slots = 0;
  int32_t burn_resist = 0;
  int32_t flux_resist = 0;
  int32_t break_resist = 0;
  int32_t slow_resist = 0;
  int32_t anti_goop = 0;
  int32_t radiation_deflectors = 0;
  int32_t corruption_resists = 0;
  int32_t bio_scanners = 0;
  int32_t inversion_fields = 0;
  int32_t barrier_passthroughs = 0;
  int32_t efficiency = 0;
  int32_t damage[KX_WEAPON_SLOTS] = {};
  int32_t weapon_efficiency[KX_WEAPON_SLOTS] = {};
  int32_t rapidity[KX_WEAPON_SLOTS] = {};
  int32_t velocity[KX_WEAPON_SLOTS] = {};
  int32_t special_cooldown = 0;
  int32_t special_effectiveness = 0;
  int32_t cyborg_type = 0;
  int32_t layout[KX_CYCLE_LENGTH] = {};
  int32_t theme[KX_CYCLE_LENGTH] = {};
  int32_t cyborgs[KX_CYCLE_LENGTH] = {};
  // Play time in ticks of 1/120 s; a float of seconds would stop counting.
  int64_t play_ticks = 0;
  uint8_t game_over = 0;
  uint8_t recycler_unlocked = 0;
  uint8_t owns_items = 0;  // deletes its equipped items (cyborg profiles)
  uint8_t reserved = 0;

  T_KX_PROFILE() { reset_level_tables(); }
  // A copy shares the item pointers: never copy a profile that owns items.
  T_KX_PROFILE(const T_KX_PROFILE&) = default;
  T_KX_PROFILE& operator=(const T_KX_PROFILE&) = default;
  ~T_KX_PROFILE();

  double play_seconds() const { return double(play_ticks) / double(KX_TICKS_PER_SECOND); }
  // Layout = theme = position + 1; the cyborg counts of a new run.
  void reset_level_tables();

  // Equips item in slot; an item sitting in another slot of this profile
  // is taken out of it first (never deleted). Trims the upgrades at the end
  // for gear, weapons and specials.
  void equip(T_KX_ITEM* item, int32_t slot);
  // Each reverses what equip added, sets the item's slot to -1 and deletes
  // it when the profile owns its items. trim = false leaves upgrades beyond
  // a lowered slot count for a later trim_upgrades (multi-step changes).
  void unequip_gear(bool trim = true);
  void unequip_weapon(int32_t slot, bool trim = true);
  void unequip_special(bool trim = true);
  void unequip_upgrade(int32_t slot, bool trim = true);
  void refresh_weapon_stats(int32_t slot);
  // Unequips every upgrade in slots from the upgrade-slot count up to 15.
  void trim_upgrades();

  void build_cyborg_loadout(int32_t type, int32_t level);
};

// The stored record: 656 bytes (version 4: 652), little-endian at fixed
// offsets. The 20 pointer words are written 1 for a filled slot, 0 for an
// empty one, and ignored on read; the play time is the file's f32 of seconds.
constexpr int32_t KX_PROFILE_BYTES = 656;
constexpr int32_t KX_PROFILE_V4_BYTES = 652;
void kx_profile_encode(const T_KX_PROFILE& profile, uint8_t out[KX_PROFILE_BYTES]);
// Reads into profile, pointers left null, and returns the stored f32 play
// time so that a caller can refuse one that is not finite or negative; the
// tick counter gets it rounded to whole ticks (0 when out of range).
float kx_profile_decode(const uint8_t in[KX_PROFILE_BYTES], T_KX_PROFILE* profile);
// Version 4: bytes 0-275 as version 5, 276-651 as 280-655; the highest level
// becomes the level.
float kx_profile_decode_v4(const uint8_t in[KX_PROFILE_V4_BYTES], T_KX_PROFILE* profile);
// The largest play time in seconds the tick counter takes from a file.
constexpr double KX_PLAY_SECONDS_MAX = 1.0e15;
