// What a loaded save must hold before anything of it reaches the game:
// indices, divisors and ownership all come from the file.
#include "games/mazeburst/core/kx_catalogue.h"
#include "games/mazeburst/core/kx_item_tables.h"
#include "games/mazeburst/core/kx_save.h"

namespace {

// Decides whether a record read from a file may enter the game. kx_save_validate ends the strings,
// then checks the profile, rewards, targets, challenge ids and items in turn, and stops at the
// first refusal with the code the decoder uses for that group. It also repairs as it goes, so a
// refused record may already be partly changed.
bool in(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

bool valid_item(const T_KX_ITEM& x) {
  switch (x.item_class) {
    case KX_CLASS_GEAR: return in(x.kind, 0, KX_GEAR_MODELS - 1) && in(x.maker, 0, KX_MAKERS - 1) && x.variant == 0;
    case KX_CLASS_WEAPON:
      return in(x.kind, 0, KX_WEAPON_KINDS - 1) && in(x.maker, 0, KX_MAKERS - 1) && x.variant < KX_VARIANTS;
    case KX_CLASS_SPECIAL:
      return in(x.kind, 0, KX_SPECIAL_KINDS - 1) && in(x.maker, 0, KX_MAKERS - 1) && x.variant == 0;
    case KX_CLASS_UPGRADE: return in(x.kind, 0, KX_UPGRADE_BIO_SCANNER) && x.maker == 0;
    // Plain items and recyclers can pass only as rewards, because items_ok limits the inventory to
    // the classes from gear to upgrade.
    case KX_CLASS_PLAIN:
      return in(x.kind, KX_UPGRADE_PERMANENT_LIFE, KX_UPGRADE_REVIVE) && x.maker == 0 && x.variant == 0;
    case KX_CLASS_RECYCLER: return x.kind == 0 && x.maker == 0 && x.variant == 0;
    default: return false;
  }
}

int32_t slot_limit(int32_t cls) {
  switch (cls) {
    case KX_CLASS_GEAR:
    case KX_CLASS_SPECIAL: return 1;
    case KX_CLASS_WEAPON: return KX_WEAPON_SLOTS;
    default: return KX_UPGRADE_SLOTS;
  }
}

bool profile_ok(const T_KX_PROFILE& p, const std::vector<T_KX_ITEM>& items) {
  if (!in(p.skill, 0, 2) || !in(p.level, 0, KX_SAVE_MAX_LEVEL) || p.highest_level < 0) return false;
  if (!in(p.cycle_pos, -1, KX_CYCLE_LENGTH - 1)) return false;
  for (int32_t i = 0; i < KX_CYCLE_LENGTH; ++i)
    if (!in(p.layout[i], 1, 20) || !in(p.theme[i], 1, 20) || !in(p.cyborgs[i], 0, 3)) return false;
  if (!in(p.upgrade_slots, 0, KX_UPGRADE_SLOTS) || p.speed <= 0) return false;
  // Gear always weighs something, and the stat block never goes below 0.
  if (p.weight <= 0 || p.life < 0 || p.armour < 0) return false;
  for (const T_KX_ITEM& x : items) {
    // Slot -1 passes, but an equipped upgrade must fit the slots the profile has: with
    // upgrade_slots 3, slot 3 is refused.
    if (x.item_class == KX_CLASS_UPGRADE && x.slot >= p.upgrade_slots) return false;
    // items_ok has not run yet, so the slot is still raw file data and must be in range before it
    // indexes rapidity.
    if (x.item_class != KX_CLASS_WEAPON || !in(x.slot, 0, KX_WEAPON_SLOTS - 1)) continue;
    // The sum is taken in 64 bits because two large int32 values could overflow. Only the total
    // must be positive: 5 and -5 give 0 and are refused.
    if (p.rapidity[x.slot] <= 0 || int64_t(p.weapon_efficiency[x.slot]) + p.efficiency <= 0) return false;
  }
  return true;
}

bool items_ok(std::vector<T_KX_ITEM>& items) {
  bool taken[4][KX_UPGRADE_SLOTS] = {};
  for (T_KX_ITEM& x : items) {
    // The class is bounded first because it indexes taken below.
    if (!in(x.item_class, KX_CLASS_GEAR, KX_CLASS_UPGRADE) || !valid_item(x)) return false;
    if (x.slot != -1) {
      if (!in(x.slot, 0, slot_limit(x.item_class) - 1) || taken[x.item_class][x.slot]) return false;
      taken[x.item_class][x.slot] = true;
    }
    // Built after valid_item, so kind and maker are already in range.
    x.build_name();
  }
  return true;
}

}  // namespace

T_KX_SAVE_RESULT kx_save_validate(T_KX_SAVE_DATA* d) {
  T_KX_PROFILE& p = d->profile;
  p.owns_items = 0;
  // A name that fills its whole field would have no end, so the last byte is forced to zero.
  p.name[KX_NAME_BYTES - 1] = 0;
  for (auto& label : p.weapon_labels) label[KX_LABEL_BYTES - 1] = 0;
  p.special_label[KX_LABEL_BYTES - 1] = 0;
  if (!profile_ok(p, d->items)) return {KX_LOAD_CORRUPT, 4};
  for (T_KX_ITEM& r : d->rewards) {
    if (!valid_item(r)) return {KX_LOAD_CORRUPT, 5};
    // A reward is not equipped, so a saved slot is overwritten rather than refused.
    r.slot = -1;
    r.build_name();
  }
  if (!in(d->accuracy_target, 0, 100)) return {KX_LOAD_CORRUPT, 6};
  if (d->beast_target < 0) return {KX_LOAD_CORRUPT, 7};
  // From level 1 on the target must be at least 1; level 0 may hold 0.
  if (!in(d->energy_target, p.level >= 1 ? 1 : 0, 9999)) return {KX_LOAD_CORRUPT, 8};
  if (!in(d->weapon_target, 0, KX_WEAPON_KINDS - 1)) return {KX_LOAD_CORRUPT, 9};
  for (int32_t id : d->challenge_ids)
    if (!in(id, 0, KX_CHALLENGES - 1)) return {KX_LOAD_CORRUPT, 10};
  // The decoder has already limited the count; this covers records that come from elsewhere.
  if (d->items.size() > size_t(KX_SAVE_MAX_ITEMS)) return {KX_LOAD_CORRUPT, 11};
  if (!items_ok(d->items)) return {KX_LOAD_CORRUPT, 12};
  return {};
}
