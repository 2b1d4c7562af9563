/*
 * Fills an item record from its identifying bytes, derives its name, label, colour and combat
 * figures from the tables, and converts it to and from its stored bytes. Table rows are fetched
 * through a bounds-checked lookup, so an unknown index that a result needs leaves an empty text or
 * zero stats. The name is kept in the record, so a changed byte calls for build_name again, which
 * set takes care of. Stats are worked out afresh on each call.
 */
#include "games/mazeburst/core/kx_item.h"

#include <cstdio>
#include <cstring>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_bytes.h"
#include "games/mazeburst/core/kx_catalogue.h"
#include "games/mazeburst/core/kx_item_tables.h"

namespace {

// The table length comes from the array type, so each table brings its own bound; an index outside
// it gives null.
template <class T, size_t N>
const T* row(const T (&table)[N], int32_t i) {
  return i >= 0 && size_t(i) < N ? &table[i] : nullptr;
}

// Division drops the fraction, so the order of chained percentages matters: 15 at 150 and then 50
// percent gives 22 and 11, the other way round 7 and 10.
int32_t pct(int32_t value, int32_t percent) { return value * percent / 100; }

}  // namespace

void T_KX_ITEM::set(int32_t cls, int32_t k, int32_t m, int32_t variant_or_value) {
  // Each argument is cut to one byte: variant_or_value keeps its number only within 0 to 255, the
  // others within -128 to 127.
  item_class = static_cast<int8_t>(cls);
  kind = static_cast<int8_t>(k);
  maker = static_cast<int8_t>(m);
  variant = static_cast<uint8_t>(variant_or_value);
  build_name();
  slot = -1;
}

void T_KX_ITEM::build_name() {
  // snprintf writes no further than its terminator, while the encoder stores all 48 bytes; without
  // the clearing, the tail of a longer old name would be saved too.
  std::memset(name, 0, sizeof name);
  const T_KX_MAKER* mk = row(KX_MAKER_TABLE, maker);
  switch (item_class) {
    case KX_CLASS_GEAR:
      if (const T_KX_GEAR_MODEL* g = row(KX_GEAR_MODEL_TABLE, kind)) std::snprintf(name, sizeof name, "%s", g->name);
      break;
    case KX_CLASS_WEAPON: {
      const T_KX_WEAPON_KIND* w = row(KX_WEAPON_TABLE, kind);
      const T_KX_VARIANT* v = row(KX_VARIANT_TABLE, variant);
      if (!mk || !w || !v) break;
      // Variant 0 has an empty name, which in the three-part format would leave a double space.
      if (variant == 0) std::snprintf(name, sizeof name, "%s %s", mk->name, w->name);
      else std::snprintf(name, sizeof name, "%s %s %s", mk->name, v->name, w->name);
      break;
    }
    case KX_CLASS_SPECIAL:
      if (const T_KX_SPECIAL_KIND* s = row(KX_SPECIAL_TABLE, kind); s && mk)
        std::snprintf(name, sizeof name, "%s %s", mk->name, s->name);
      break;
    case KX_CLASS_UPGRADE:
    case KX_CLASS_PLAIN:
      if (const T_KX_UPGRADE_KIND* u = row(KX_UPGRADE_TABLE, kind)) {
        // The table name is itself the format here and takes the value.
        if (kind < KX_VALUED_KINDS) std::snprintf(name, sizeof name, u->name, int(variant));
        else std::snprintf(name, sizeof name, "%s", u->name);
      }
      break;
    case KX_CLASS_RECYCLER: std::snprintf(name, sizeof name, "The Recycler! :)"); break;
    default: break;
  }
}

void T_KX_ITEM::short_name(char* buffer, int32_t size) const {
  if (!buffer || size <= 0) return;
  std::memset(buffer, 0, size_t(size));
  const T_KX_MAKER* mk = row(KX_MAKER_TABLE, maker);
  if (!mk) return;
  if (item_class == KX_CLASS_WEAPON) {
    const T_KX_WEAPON_KIND* w = row(KX_WEAPON_TABLE, kind);
    const T_KX_VARIANT* v = row(KX_VARIANT_TABLE, variant);
    if (!w || !v) return;
    if (variant == 0) std::snprintf(buffer, size_t(size), "%s %s", mk->abbr, w->name);
    else std::snprintf(buffer, size_t(size), "%s %s %s", mk->abbr, v->name, w->name);
  } else if (item_class == KX_CLASS_SPECIAL) {
    if (const T_KX_SPECIAL_KIND* s = row(KX_SPECIAL_TABLE, kind))
      std::snprintf(buffer, size_t(size), "%s %s", mk->abbr, s->name);
  }
}

ALLEGRO_COLOR T_KX_ITEM::text_colour(bool bright) const {
  // For weapons this gives 255, 87, 87 when bright and 171, 0, 0 otherwise.
  int32_t hi = bright ? 255 : 171, lo = bright ? 87 : 0;
  switch (item_class) {
    case KX_CLASS_GEAR: return colour_from_rgb_bytes(lo, hi, lo);
    case KX_CLASS_WEAPON: return colour_from_rgb_bytes(hi, lo, lo);
    case KX_CLASS_SPECIAL: return colour_from_rgb_bytes(hi, hi, lo);
    case KX_CLASS_UPGRADE: return colour_from_rgb_bytes(lo, hi, hi);
    case KX_CLASS_PLAIN:
    case KX_CLASS_RECYCLER: return colour_from_rgb_bytes(hi, lo, hi);
    default: return GRID_WHITE;
  }
}

void T_KX_ITEM::weapon_stats(int32_t& damage, int32_t& efficiency, int32_t& rapidity, int32_t& velocity) const {
  damage = efficiency = rapidity = velocity = 0;
  const T_KX_WEAPON_KIND* w = row(KX_WEAPON_TABLE, kind);
  const T_KX_MAKER* mk = row(KX_MAKER_TABLE, maker);
  const T_KX_VARIANT* v = row(KX_VARIANT_TABLE, variant);
  if (!w || !mk || !v) return;
  int32_t s[4] = {w->damage, w->efficiency, w->rapidity, w->velocity};
  // Custom's own percentages are all 100; its effect is a second pass of the maker's. A damage of
  // 100 from a maker at 150 becomes 150 and then 225.
  int32_t times = variant == KX_VARIANT_CUSTOM ? 2 : 1;
  for (int32_t t = 0; t < times; ++t)
    for (int i = 0; i < 4; ++i) s[i] = pct(s[i], mk->weapon_pct[i]);
  for (int i = 0; i < 4; ++i) s[i] = pct(s[i], v->pct[i]);
  // Set after the scaling, so neither maker nor variant changes it.
  if (kind == KX_WEAPON_TESLA) s[3] = KX_TESLA_VELOCITY;
  damage = s[0];
  efficiency = s[1];
  rapidity = s[2];
  velocity = s[3];
}

void T_KX_ITEM::special_stats(int32_t& effectiveness, int32_t& cooldown) const {
  effectiveness = cooldown = 0;
  const T_KX_SPECIAL_KIND* s = row(KX_SPECIAL_TABLE, kind);
  const T_KX_MAKER* mk = row(KX_MAKER_TABLE, maker);
  if (!s || !mk) return;
  // These three kinds ignore the maker's effectiveness, but their cooldown still follows the
  // maker.
  effectiveness =
      (kind == KX_SPECIAL_LAIR_ELIMINATOR || kind == KX_SPECIAL_DEATHMINE || kind == KX_SPECIAL_STEALTH_CLOAK)
          ? 100
          : mk->special_effectiveness_pct;
  // A lower percentage means a shorter wait: 20 seconds become 12 at 60 percent and 60 at 300.
  cooldown = mk->special_cooldown_pct * s->cooldown / 100;
}

void T_KX_ITEM::init_from_saved(const uint32_t words[14]) {
  item_class = static_cast<int8_t>(words[0] & 0xff);
  kind = static_cast<int8_t>((words[0] >> 8) & 0xff);
  maker = static_cast<int8_t>((words[0] >> 16) & 0xff);
  variant = static_cast<uint8_t>((words[0] >> 24) & 0xff);
  // The lowest byte of a word is the earliest character, so 0x00434241 holds "ABC" and its
  // terminator. The name is taken as stored, not rebuilt.
  for (int i = 0; i < 12; ++i)
    for (int b = 0; b < 4; ++b) name[i * 4 + b] = static_cast<char>((words[1 + i] >> (8 * b)) & 0xff);
  slot = static_cast<int32_t>(words[13]);
}

// Layout: 4 identifying bytes, 48 of name, then the slot at offset 52, where -1 is stored as
// 0xffffffff.
void kx_item_encode(const T_KX_ITEM& item, uint8_t out[KX_ITEM_BYTES]) {
  out[0] = static_cast<uint8_t>(item.item_class);
  out[1] = static_cast<uint8_t>(item.kind);
  out[2] = static_cast<uint8_t>(item.maker);
  out[3] = item.variant;
  std::memcpy(out + 4, item.name, KX_ITEM_NAME_BYTES);
  kx_put_u32(out + 52, static_cast<uint32_t>(item.slot));
}

void kx_item_decode(const uint8_t in[KX_ITEM_BYTES], T_KX_ITEM* item) {
  uint32_t words[14];
  // Reading little-endian words puts byte 0 of the record in the low byte of word 0, as
  // init_from_saved expects, so decoding reverses encoding on any host.
  for (int i = 0; i < 14; ++i) words[i] = kx_get_u32(in + 4 * i);
  item->init_from_saved(words);
}
