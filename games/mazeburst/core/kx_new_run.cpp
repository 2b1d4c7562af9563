// Starting a new run.
#include <cstring>
#include <vector>

#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_item_generate.h"
#include "runtime/rng.h"

namespace {

constexpr const char* DEFAULT_NAME = "Sapphire";
constexpr const char* DEBUG_NAME = "~QZWXK";

T_KX_ITEM* new_item(int32_t cls, int32_t kind, int32_t maker, int32_t variant) {
  T_KX_ITEM* item = new T_KX_ITEM;
  item->set(cls, kind, maker, variant);
  return item;
}

// The pointers are only nulled here, because the items belong to the inventory. new_run calls this
// before inventory.delete_all, so the profile never points at deleted items.
void clear_loadout(T_KX_PROFILE& p) {
  p.gear = nullptr;
  p.special = nullptr;
  for (T_KX_ITEM*& w : p.weapons) w = nullptr;
  for (T_KX_ITEM*& u : p.upgrades) u = nullptr;
  std::memset(p.weapon_labels, 0, sizeof p.weapon_labels);
  std::memset(p.special_label, 0, sizeof p.special_label);
  for (int32_t s = 0; s < KX_WEAPON_SLOTS; ++s)
    p.damage[s] = p.weapon_efficiency[s] = p.rapidity[s] = p.velocity[s] = 0;
  p.special_cooldown = p.special_effectiveness = 0;
}

// Equipping adds each item's values onto these fields, so they have to be back at their base
// before new_run equips the starting items. Speed has a base of 100, not 0.
void clear_stats(T_KX_PROFILE& p) {
  p.bonus_life = p.bonus_power = p.bonus_energy_rate = 0;
  p.life = p.armour = p.power = p.energy_rate = p.weight = 0;
  p.speed = 100;
  p.upgrade_slots = 0;
  p.burn_resist = p.flux_resist = p.break_resist = p.slow_resist = 0;
  p.anti_goop = p.radiation_deflectors = p.corruption_resists = p.bio_scanners = 0;
  p.inversion_fields = p.barrier_passthroughs = 0;
  p.efficiency = 0;
}

void debug_fill(T_KX_INVENTORY& inv) {
  for (int i = 0; i < 40; ++i) {
    int32_t level = rng_range(1, 80);
    inv.insert_sorted(new T_KX_ITEM(kx_generate_gear(level, true)));
  }
  for (int i = 0; i < 80; ++i) {
    int32_t level = rng_range(1, 80);
    inv.insert_sorted(new T_KX_ITEM(kx_generate_weapon(level, true)));
  }
  for (int i = 0; i < 40; ++i) {
    int32_t budget = rng_range(1, 80);
    inv.insert_sorted(new T_KX_ITEM(kx_draw_reward_special(budget)));
  }
  for (int i = 0; i < 200; ++i) {
    int32_t level = rng_range(1, 80);
    inv.insert_sorted(new T_KX_ITEM(kx_generate_valued_upgrade(level)));
  }
}

void clear_rewards(T_KX_LEVEL& level) {
  for (T_KX_ITEM& r : level.rewards) r = T_KX_ITEM{};
  level.energy_target = level.beast_target = level.accuracy_target = level.weapon_target = 0;
  level.challenge_ids.fill(0);
}

}  // namespace

void T_KX_GAME::new_run(int32_t skill, int64_t play_ticks, int32_t highest_level, const T_KX_ITEM* kept_item) {
  // Copied first: the kept item may be one the inventory is about to delete.
  T_KX_ITEM kept;
  const bool has_kept = kept_item != nullptr;
  if (has_kept) kept = *kept_item;

  T_KX_PROFILE& p = profile;
  resume = 0;
  clear_loadout(p);
  inventory.delete_all();
  // A name left from the previous run is kept; only an empty one gets the default. strncpy may
  // leave the last byte unwritten, so the next line terminates the string in either case.
  if (p.name[0] == 0) std::strncpy(p.name, DEFAULT_NAME, sizeof p.name - 1);
  p.name[sizeof p.name - 1] = 0;

  p.play_ticks = play_ticks < 0 ? 0 : play_ticks;
  clear_stats(p);
  p.level = 0;
  // Level 0 with position -1 means no level has been entered, which is the state prepare_level
  // refuses to resume from.
  p.cycle_pos = -1;
  p.skill = skill;
  p.highest_level = highest_level;
  p.seed_a = rng_range(0, 1000000);
  p.level_seed = rng_range(0, 1000000);
  p.recycler_seed = rng_range(0, 1000000);
  p.reset_level_tables();
  // owns_items must be 0 for the player: the inventory deletes these items, and the profile's
  // destructor would otherwise delete them a second time.
  p.game_over = p.recycler_unlocked = p.owns_items = 0;
  clear_rewards(level);

  const bool hardcore = skill == KX_SKILL_HARDCORE;
  // The plain gear is left out only when a hardcore run keeps a gear, which then takes its place.
  // Either way the inventory ends up with one gear.
  if (!(hardcore && has_kept && kept.item_class == KX_CLASS_GEAR))
    inventory.insert_sorted(new_item(KX_CLASS_GEAR, 0, 0, 0));
  p.revives = skill == KX_SKILL_EASY ? 1000000000 : skill == KX_SKILL_NORMAL ? 2 : 0;
  // The kept item is rebuilt from its four defining values, so its old slot does not carry over.
  if (hardcore && has_kept) inventory.insert_sorted(new_item(kept.item_class, kept.kind, kept.maker, kept.variant));
  inventory.insert_sorted(new_item(KX_CLASS_WEAPON, 0, 0, 0));

  std::vector<T_KX_ITEM*>& items = inventory.items;
  // A gear and the plain weapon are present in every case, so two entries exist. A third entry
  // that is a weapon goes to slot 1, as slot 0 is already taken.
  p.equip(items[0], 0);
  p.equip(items[1], 0);
  if (items.size() >= 3) p.equip(items[2], items[2]->item_class == KX_CLASS_WEAPON ? 1 : 0);

  // Runs after the equipping, since 360 sorted insertions could move other items into the first
  // three places.
  if (std::strcmp(p.name, DEBUG_NAME) == 0) debug_fill(inventory);
}
