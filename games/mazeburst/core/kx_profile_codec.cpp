// The stored profile record, field by field at fixed offsets.
#include <cmath>
#include <cstring>

#include "games/mazeburst/core/kx_bytes.h"
#include "games/mazeburst/core/kx_profile.h"

namespace {

// The 20 pointer words fill bytes 0-79, then come the name (24 bytes), two weapon labels (96) and
// the special label (48), which ends at 248.
constexpr int32_t NAME_AT = 80;
constexpr int32_t LABELS_AT = 104;
constexpr int32_t SPECIAL_LABEL_AT = 200;
constexpr int32_t WORDS_AT = 248;  // seed A ... cyborg type, then the level tables
// The word block holds 100 values of 4 bytes: 248 + 400 = 648.
constexpr int32_t TIME_AT = 648;
constexpr int32_t FLAGS_AT = 652;

// Every i32 of the record from offset 248 on, in file order.
template <class P, class F>
void each_word(P& p, F&& f) {
  // Encoding and decoding both walk this one list, so its order is the file format. Adding,
  // removing or moving a line shifts every later word and breaks existing records as well as
  // TIME_AT.
  int32_t at = WORDS_AT;
  auto one = [&](auto& v) {
    f(at, v);
    at += 4;
  };
  one(p.seed_a);
  one(p.level_seed);
  one(p.recycler_seed);
  one(p.skill);
  one(p.level);
  one(p.cycle_pos);
  one(p.revives);
  one(p.highest_level);
  one(p.bonus_life);
  one(p.bonus_power);
  one(p.bonus_energy_rate);
  one(p.life);
  one(p.armour);
  one(p.power);
  one(p.energy_rate);
  one(p.weight);
  one(p.speed);
  one(p.upgrade_slots);
  one(p.burn_resist);
  one(p.flux_resist);
  one(p.break_resist);
  one(p.slow_resist);
  one(p.anti_goop);
  one(p.radiation_deflectors);
  one(p.corruption_resists);
  one(p.bio_scanners);
  one(p.inversion_fields);
  one(p.barrier_passthroughs);
  one(p.efficiency);
  for (auto& v : p.damage) one(v);
  for (auto& v : p.weapon_efficiency) one(v);
  for (auto& v : p.rapidity) one(v);
  for (auto& v : p.velocity) one(v);
  one(p.special_cooldown);
  one(p.special_effectiveness);
  one(p.cyborg_type);
  for (auto& v : p.layout) one(v);
  for (auto& v : p.theme) one(v);
  for (auto& v : p.cyborgs) one(v);
}

}  // namespace

void kx_profile_encode(const T_KX_PROFILE& p, uint8_t out[KX_PROFILE_BYTES]) {
  std::memset(out, 0, KX_PROFILE_BYTES);
  // Word order is gear, two weapons, special, then the 16 upgrades from index 4. Only whether a
  // slot is filled gets stored, never the item itself.
  const T_KX_ITEM* ptrs[20] = {p.gear, p.weapons[0], p.weapons[1], p.special};
  for (int i = 0; i < KX_UPGRADE_SLOTS; ++i) ptrs[4 + i] = p.upgrades[i];
  for (int i = 0; i < 20; ++i) kx_put_u32(out + 4 * i, ptrs[i] ? 1 : 0);
  std::memcpy(out + NAME_AT, p.name, KX_NAME_BYTES);
  std::memcpy(out + LABELS_AT, p.weapon_labels, sizeof p.weapon_labels);
  std::memcpy(out + SPECIAL_LABEL_AT, p.special_label, KX_LABEL_BYTES);
  each_word(p, [&](int32_t at, const int32_t& v) { kx_put_u32(out + at, static_cast<uint32_t>(v)); });
  float seconds = static_cast<float>(p.play_seconds());
  uint32_t bits;
  std::memcpy(&bits, &seconds, 4);
  kx_put_u32(out + TIME_AT, bits);
  out[FLAGS_AT] = p.game_over;
  out[FLAGS_AT + 1] = p.recycler_unlocked;
  out[FLAGS_AT + 2] = p.owns_items;
  out[FLAGS_AT + 3] = p.reserved;
}

float kx_profile_decode(const uint8_t in[KX_PROFILE_BYTES], T_KX_PROFILE* p) {
  // The old pointers are overwritten without being deleted, so the profile passed in must not be
  // the sole owner of any items.
  p->gear = p->special = nullptr;
  for (T_KX_ITEM*& w : p->weapons) w = nullptr;
  for (T_KX_ITEM*& u : p->upgrades) u = nullptr;
  std::memcpy(p->name, in + NAME_AT, KX_NAME_BYTES);
  std::memcpy(p->weapon_labels, in + LABELS_AT, sizeof p->weapon_labels);
  std::memcpy(p->special_label, in + SPECIAL_LABEL_AT, KX_LABEL_BYTES);
  each_word(*p, [&](int32_t at, int32_t& v) { v = static_cast<int32_t>(kx_get_u32(in + at)); });
  uint32_t bits = kx_get_u32(in + TIME_AT);
  float seconds;
  std::memcpy(&seconds, &bits, 4);
  double t = double(seconds);
  // NaN fails both comparisons and gives 0 ticks. The upper limit keeps the product at 1.2e17,
  // well inside int64, before llround converts it. A stored 1.5 s becomes 180 ticks.
  p->play_ticks = (t >= 0.0 && t <= KX_PLAY_SECONDS_MAX) ? std::llround(t * double(KX_TICKS_PER_SECOND)) : 0;
  p->game_over = in[FLAGS_AT];
  p->recycler_unlocked = in[FLAGS_AT + 1];
  p->owns_items = in[FLAGS_AT + 2];
  p->reserved = in[FLAGS_AT + 3];
  return seconds;
}

float kx_profile_decode_v4(const uint8_t in[KX_PROFILE_V4_BYTES], T_KX_PROFILE* p) {
  constexpr int32_t SPLIT = 276;  // version 4 has no highest-level word here
  uint8_t v5[KX_PROFILE_BYTES] = {};
  std::memcpy(v5, in, SPLIT);
  // Everything from bonus_life on moves up by 4 bytes, from 276 to 280, and the 376 bytes copied
  // end exactly at 656. The gap decodes as a highest level of 0, which is replaced by the level
  // below.
  std::memcpy(v5 + SPLIT + 4, in + SPLIT, KX_PROFILE_V4_BYTES - SPLIT);
  float seconds = kx_profile_decode(v5, p);
  p->highest_level = p->level;
  return seconds;
}
