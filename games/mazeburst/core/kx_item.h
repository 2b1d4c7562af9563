// The item record: gear, weapons, specials, upgrades and the recycler.
#pragma once

#include <cstdint>

#include "engine/grid_colour.h"
#include "engine/grid_textgrid.h"

enum {
  KX_CLASS_GEAR = 0,
  KX_CLASS_WEAPON = 1,
  KX_CLASS_SPECIAL = 2,
  KX_CLASS_UPGRADE = 3,  // valued upgrade, equipped in an upgrade slot
  KX_CLASS_PLAIN = 4,    // plain upgrade, acts at once when won
  KX_CLASS_RECYCLER = 5,
};

constexpr int32_t KX_ITEM_BYTES = 56;
constexpr int32_t KX_ITEM_NAME_BYTES = 48;

struct T_KX_ITEM {
  int8_t item_class = 0;
  int8_t kind = 0;
  int8_t maker = 0;
  uint8_t variant = 0;  // weapon variant 0-13, or the value of a valued upgrade
  char name[KX_ITEM_NAME_BYTES] = {};
  int32_t slot = -1;  // where it is equipped, -1 when not

  // Stores the four bytes, rebuilds the name, slot -1.
  void set(int32_t cls, int32_t kind, int32_t maker, int32_t variant_or_value);
  void build_name();
  // The short label of a weapon or special; empty for other classes.
  void short_name(char* buffer, int32_t size) const;
  ALLEGRO_COLOR text_colour(bool bright) const;
  void weapon_stats(int32_t& damage, int32_t& efficiency, int32_t& rapidity, int32_t& velocity) const;
  void special_stats(int32_t& effectiveness, int32_t& cooldown) const;
  // A random item of the class whose rating suits level (below 1 counts as
  // 1), on the current random stream.
  void generate_random(int32_t cls, int32_t level, bool allow_rare);
  // The picture from the current game's resident pages, top left at (x, y).
  void draw_picture(T_GLYX_TEXTGRID* grid, int32_t x, int32_t y, bool blacken, bool mark) const;
  // From 14 saved words: the four bytes (lowest first), 12 name words, the slot.
  void init_from_saved(const uint32_t words[14]);
};
static_assert(sizeof(T_KX_ITEM) == KX_ITEM_BYTES);

// Item records as stored: little-endian, field by field.
void kx_item_encode(const T_KX_ITEM& item, uint8_t out[KX_ITEM_BYTES]);
void kx_item_decode(const uint8_t in[KX_ITEM_BYTES], T_KX_ITEM* item);

// The special of a reward slot, drawn by rating within budget (raised to at
// least 1): never kind 12 nor maker 9.
T_KX_ITEM kx_draw_reward_special(int32_t budget);
