// Equipping and unequipping: each slot's contribution to the stat block.
#include <algorithm>
#include <cstring>

#include "games/mazeburst/core/kx_catalogue.h"
#include "games/mazeburst/core/kx_item_tables.h"
#include "games/mazeburst/core/kx_profile.h"

namespace {

// Keeps the profile's totals in step with what is equipped. Equipping adds an item's effect and
// removal subtracts the same amounts, so an item's model, maker, kind and variant must not change
// while it sits in a slot. Figures that belong to one weapon or special are overwritten and
// cleared instead of summed. Gear and makers can change the number of upgrade slots, so the
// upgrades are trimmed after such changes. Removal also deletes the item if the profile owns its
// items, unless it is only being moved.
const T_KX_GEAR_MODEL* model_of(const T_KX_ITEM* gear) {
  if (!gear || gear->kind < 0 || gear->kind >= KX_GEAR_MODELS) return nullptr;
  return &KX_GEAR_MODEL_TABLE[gear->kind];
}

// Maker 7 adds upgrade slots, maker 9 armour, for a weapon or special.
void maker_bonus(T_KX_PROFILE& p, const T_KX_ITEM& item, int32_t sign) {
  // sign is 1 when equipping and -1 when removing, so the same code undoes itself.
  if (item.maker == KX_MAKER_GEARSHAPER) p.upgrade_slots += 2 * sign;
  if (item.maker == KX_MAKER_HYPERARMOUR) p.armour += 60 * sign;
}

void upgrade_effect(T_KX_PROFILE& p, const T_KX_ITEM& item, int32_t sign) {
  // Plain items share the upgrade slots but have no effect here, so their kind must not be read as
  // an upgrade kind.
  if (item.item_class != KX_CLASS_UPGRADE) return;
  int32_t v = item.variant * sign;
  switch (item.kind) {
    case KX_UPGRADE_SPEED: p.speed += v; break;
    case KX_UPGRADE_POWER: p.power += v; break;
    case KX_UPGRADE_ARMOUR: p.armour += v; break;
    case KX_UPGRADE_LIFE: p.life += v; break;
    case KX_UPGRADE_ENERGY_RATE: p.energy_rate += v; break;
    case KX_UPGRADE_EFFICIENCY: p.efficiency += v; break;
    case KX_UPGRADE_BURN_RESIST: p.burn_resist += v; break;
    case KX_UPGRADE_FLUX_RESIST: p.flux_resist += v; break;
    case KX_UPGRADE_BREAK_RESIST: p.break_resist += v; break;
    case KX_UPGRADE_SLOW_RESIST: p.slow_resist += v; break;
    // The full value goes to each of the four resistances: a variant of 5 adds 5 to every one, not
    // a share of it.
    case KX_UPGRADE_MULTI_RESIST:
      p.burn_resist += v;
      p.flux_resist += v;
      p.break_resist += v;
      p.slow_resist += v;
      break;
    // Counted and not switched on or off, so with two fitted, taking one out leaves the other
    // working.
    case KX_UPGRADE_INVERSION_FIELD: p.inversion_fields += sign; break;
    case KX_UPGRADE_ANTI_GOOP: p.anti_goop += sign; break;
    case KX_UPGRADE_RADIATION_DEFLECTOR: p.radiation_deflectors += sign; break;
    case KX_UPGRADE_BARRIER_PASSTHROUGH: p.barrier_passthroughs += sign; break;
    case KX_UPGRADE_CORRUPTION_RESIST: p.corruption_resists += sign; break;
    case KX_UPGRADE_BIO_SCANNER: p.bio_scanners += sign; break;
    default: break;  // Rarity Maximizer and plain upgrades change nothing
  }
}

void gear_effect(T_KX_PROFILE& p, const T_KX_GEAR_MODEL& g, int32_t sign) {
  p.life += g.life * sign;
  p.power += g.power * sign;
  p.energy_rate += g.energy_rate * sign;
  p.armour += g.armour * sign;
  p.weight += g.weight * sign;
  p.upgrade_slots += g.upgrade_slots * sign;
}

// Must be the last step of a removal, because the item may be deleted here and its effect has to
// be read before that. The pointer comes by reference, so the profile's own slot is emptied.
void finish_removal(T_KX_PROFILE& p, T_KX_ITEM*& ptr, bool release_only) {
  ptr->slot = -1;
  if (p.owns_items && !release_only) delete ptr;
  ptr = nullptr;
}

enum { SLOT_GEAR, SLOT_WEAPON, SLOT_SPECIAL, SLOT_UPGRADE };

// Takes out what sits in one slot; release_only keeps the item alive.
void remove_slot(T_KX_PROFILE& p, int32_t what, int32_t slot, bool release_only) {
  switch (what) {
    case SLOT_GEAR:
      if (!p.gear) return;
      // Gear without a known model is refused by equip, so there is nothing to subtract for it.
      if (const T_KX_GEAR_MODEL* g = model_of(p.gear)) gear_effect(p, *g, -1);
      finish_removal(p, p.gear, release_only);
      break;
    case SLOT_WEAPON:
      if (!p.weapons[slot]) return;
      maker_bonus(p, *p.weapons[slot], -1);
      // These figures describe the weapon in this slot alone, so clearing them is enough; only the
      // maker bonus is part of a sum.
      p.damage[slot] = p.weapon_efficiency[slot] = p.rapidity[slot] = p.velocity[slot] = 0;
      std::memset(p.weapon_labels[slot], 0, KX_LABEL_BYTES);
      finish_removal(p, p.weapons[slot], release_only);
      break;
    case SLOT_SPECIAL:
      if (!p.special) return;
      maker_bonus(p, *p.special, -1);
      p.special_effectiveness = p.special_cooldown = 0;
      std::memset(p.special_label, 0, KX_LABEL_BYTES);
      finish_removal(p, p.special, release_only);
      break;
    case SLOT_UPGRADE:
      if (!p.upgrades[slot]) return;
      // Uses the item's variant to undo its share, so it must run before finish_removal.
      upgrade_effect(p, *p.upgrades[slot], -1);
      finish_removal(p, p.upgrades[slot], release_only);
      break;
  }
}

// Takes item out of every slot of p that holds it, except (what, slot).
void release_elsewhere(T_KX_PROFILE& p, const T_KX_ITEM* item, int32_t what, int32_t slot) {
  // Release only: the item is about to go into another slot and must survive, but its old
  // contribution has to leave the totals or it would count twice.
  if (p.gear == item && what != SLOT_GEAR) remove_slot(p, SLOT_GEAR, 0, true);
  for (int32_t s = 0; s < KX_WEAPON_SLOTS; ++s)
    if (p.weapons[s] == item && !(what == SLOT_WEAPON && s == slot)) remove_slot(p, SLOT_WEAPON, s, true);
  if (p.special == item && what != SLOT_SPECIAL) remove_slot(p, SLOT_SPECIAL, 0, true);
  for (int32_t s = 0; s < KX_UPGRADE_SLOTS; ++s)
    if (p.upgrades[s] == item && !(what == SLOT_UPGRADE && s == slot)) remove_slot(p, SLOT_UPGRADE, s, true);
}

}  // namespace

// Puts an item in its slot and adds its effect. Each case refuses bad input before changing
// anything, then frees the item from other slots, clears the target slot, stores the item and adds
// its stats. Equipping an item where it already sits does nothing. Whatever was in the target slot
// is deleted if the profile owns its items.
void T_KX_PROFILE::equip(T_KX_ITEM* item, int32_t slot) {
  if (!item) return;
  switch (item->item_class) {
    case KX_CLASS_GEAR: {
      const T_KX_GEAR_MODEL* g = model_of(item);
      if (gear == item || !g) return;
      release_elsewhere(*this, item, SLOT_GEAR, 0);
      remove_slot(*this, SLOT_GEAR, 0, false);
      gear = item;
      item->slot = 0;
      gear_effect(*this, *g, 1);
      // Gear without a second mount cannot carry weapon 1. It goes before the trim, because that
      // weapon's maker may have been supplying upgrade slots.
      if (!g->second_mount) remove_slot(*this, SLOT_WEAPON, 1, false);
      trim_upgrades();
      break;
    }
    case KX_CLASS_WEAPON: {
      if (slot < 0 || slot >= KX_WEAPON_SLOTS || weapons[slot] == item) return;
      const T_KX_GEAR_MODEL* g = model_of(gear);
      // The second weapon needs fitted gear with a second mount, so without gear only slot 0 is
      // usable.
      if (slot == 1 && !(g && g->second_mount)) return;
      release_elsewhere(*this, item, SLOT_WEAPON, slot);
      remove_slot(*this, SLOT_WEAPON, slot, false);
      weapons[slot] = item;
      item->slot = slot;
      // Reads the weapon through the slot, so it must follow the assignment, and also the removal,
      // which zeroes the same figures.
      refresh_weapon_stats(slot);
      item->short_name(weapon_labels[slot], KX_LABEL_BYTES);
      maker_bonus(*this, *item, 1);
      // Waits until both bonuses are settled. Swapping one slot-giving weapon for another takes 2
      // away and adds 2, and trimming in between would throw out upgrades that still fit.
      trim_upgrades();
      break;
    }
    case KX_CLASS_SPECIAL:
      if (special == item) return;
      release_elsewhere(*this, item, SLOT_SPECIAL, 0);
      remove_slot(*this, SLOT_SPECIAL, 0, false);
      special = item;
      item->slot = 0;  // the one special slot, whatever the caller passed: saves link it by 0
      item->short_name(special_label, KX_LABEL_BYTES);
      // Fills both figures directly, replacing the zeros left by the removal.
      item->special_stats(special_effectiveness, special_cooldown);
      maker_bonus(*this, *item, 1);
      trim_upgrades();
      break;
    case KX_CLASS_UPGRADE:
    case KX_CLASS_PLAIN:
      if (slot < 0 || slot >= KX_UPGRADE_SLOTS || upgrades[slot] == item) return;
      release_elsewhere(*this, item, SLOT_UPGRADE, slot);
      remove_slot(*this, SLOT_UPGRADE, slot, false);
      upgrades[slot] = item;
      item->slot = slot;
      // No upgrade changes the number of upgrade slots, so this case needs no trim.
      upgrade_effect(*this, *item, 1);
      break;
    default: break;
  }
}

// With trim false the upgrades stay in place even beyond the slot count, so the caller can finish
// other changes first and trim afterwards.
void T_KX_PROFILE::unequip_gear(bool trim) {
  remove_slot(*this, SLOT_GEAR, 0, false);
  if (trim) trim_upgrades();
}

void T_KX_PROFILE::unequip_weapon(int32_t slot, bool trim) {
  // remove_slot indexes the arrays directly, so the range is checked here.
  if (slot < 0 || slot >= KX_WEAPON_SLOTS) return;
  remove_slot(*this, SLOT_WEAPON, slot, false);
  if (trim) trim_upgrades();
}

// An empty special slot is left as it is, but the trim still runs if asked for.
void T_KX_PROFILE::unequip_special(bool trim) {
  remove_slot(*this, SLOT_SPECIAL, 0, false);
  if (trim) trim_upgrades();
}

void T_KX_PROFILE::unequip_upgrade(int32_t slot, bool trim) {
  if (slot < 0 || slot >= KX_UPGRADE_SLOTS) return;
  remove_slot(*this, SLOT_UPGRADE, slot, false);
  if (trim) trim_upgrades();
}

// Recomputes the four figures from the weapon and overwrites the old ones, so repeated calls do
// not add up. An empty slot keeps what it has.
void T_KX_PROFILE::refresh_weapon_stats(int32_t slot) {
  if (slot < 0 || slot >= KX_WEAPON_SLOTS) return;
  if (!weapons[slot]) return;
  weapons[slot]->weapon_stats(damage[slot], weapon_efficiency[slot], rapidity[slot], velocity[slot]);
}

void T_KX_PROFILE::trim_upgrades() {
  // Empties each slot at or beyond the current count: with 4 slots, index 4 and up are cleared. A
  // negative total counts as 0. Removing upgrades does not alter the count, so the starting point
  // stays valid during the loop.
  for (int32_t s = std::max(upgrade_slots, 0); s < KX_UPGRADE_SLOTS; ++s) remove_slot(*this, SLOT_UPGRADE, s, false);
}
