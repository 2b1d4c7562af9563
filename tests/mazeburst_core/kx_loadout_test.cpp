/*
 * Drives the profile's equip and unequip calls with fixed cases and seeded random sequences, then
 * checks slots, stats and labels. The random test compares the encoded profile with the one taken
 * before its first step, so a bonus not fully removed on unequip shows up as a byte difference. An
 * item carries its own slot number, -1 while unequipped, and the helpers use it to decide who must
 * delete it. The cyborg tests reseed the generator before each build, so equal seeds can be
 * compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "games/mazeburst/core/kx_item_tables.h"
#include "kx_fixture.h"

namespace {

class KxLoadoutTest : public KxTest {};

// Returns a raw heap item: an owning profile takes it over once it is equipped, otherwise a pool
// or the test must free it.
T_KX_ITEM* make(int cls, int kind, int maker, int variant) {
  T_KX_ITEM* i = new T_KX_ITEM;
  i->set(cls, kind, maker, variant);
  return i;
}

std::vector<uint8_t> record(const T_KX_PROFILE& p) {
  std::vector<uint8_t> b(KX_PROFILE_BYTES);
  kx_profile_encode(p, b.data());
  return b;
}

// Lists items in a fixed order, so name lists of two builds can be compared. An item held in two
// slots is listed twice, which check_invariants relies on.
std::vector<T_KX_ITEM*> equipped(const T_KX_PROFILE& p) {
  std::vector<T_KX_ITEM*> out;
  if (p.gear) out.push_back(p.gear);
  for (T_KX_ITEM* w : p.weapons)
    if (w) out.push_back(w);
  if (p.special) out.push_back(p.special);
  for (T_KX_ITEM* u : p.upgrades)
    if (u) out.push_back(u);
  return out;
}

void check_invariants(const T_KX_PROFILE& p) {
  std::vector<T_KX_ITEM*> all = equipped(p);
  EXPECT_EQ(std::set<T_KX_ITEM*>(all.begin(), all.end()).size(), all.size()) << "an item in two slots";
  // Slots at or beyond the open count must be empty; the lower bound of 0 keeps a negative count
  // from indexing before the array.
  for (int s = std::max(p.upgrade_slots, 0); s < KX_UPGRADE_SLOTS; ++s) EXPECT_EQ(p.upgrades[s], nullptr) << s;
  if (p.gear) {
    EXPECT_EQ(p.gear->slot, 0);
  }
  for (int s = 0; s < KX_WEAPON_SLOTS; ++s)
    if (p.weapons[s]) {
      EXPECT_EQ(p.weapons[s]->slot, s);
    }
  for (int s = 0; s < KX_UPGRADE_SLOTS; ++s)
    if (p.upgrades[s]) {
      EXPECT_EQ(p.upgrades[s]->slot, s);
    }
}

// Also calls unequip on empty slots. Weapons come off before upgrades, so losing a weapon that
// granted slots may already have trimmed some upgrades when the second loop runs.
void unequip_all(T_KX_PROFILE& p) {
  p.unequip_special();
  for (int s = 0; s < KX_WEAPON_SLOTS; ++s) p.unequip_weapon(s);
  for (int s = 0; s < KX_UPGRADE_SLOTS; ++s) p.unequip_upgrade(s);
  p.unequip_gear();
}

// A random item of the kinds that move the stat block the most: both gear
// mounts, Gearshaper and Hyperarmour weapons and specials, upgrades.
T_KX_ITEM* random_item() {
  switch (rng_range(0, 3)) {
    case 0: return make(0, rng_range(0, 1) ? 6 : 0, 0, 0);  // second mount, single mount
    // Maker 7 is Gearshaper, which adds upgrade slots, and 9 is Hyperarmour, which adds armour.
    case 1: return make(1, rng_range(0, 9), rng_range(0, 1) ? 7 : 9, rng_range(0, 13));
    case 2: return make(2, rng_range(0, 12), rng_range(0, 1) ? 7 : 9, 0);
    default: return make(3, rng_range(0, 17), 0, rng_range(1, 50));
  }
}

// One random step on p: equip a new item (or move an equipped one) or
// unequip a slot. pool keeps the items a non-owning profile does not own.
void random_step(T_KX_PROFILE& p, std::vector<std::unique_ptr<T_KX_ITEM>>* pool) {
  // Values 0 to 2 equip, and 2 moves an item already on if there is one; 3 to 5 unequip.
  int what = rng_range(0, 5);
  if (what <= 2) {
    T_KX_ITEM* item = nullptr;
    std::vector<T_KX_ITEM*> on = equipped(p);
    if (what == 2 && !on.empty()) {
      item = on[size_t(rng_range(0, int(on.size()) - 1))];  // moved, never deleted
    } else {
      item = random_item();
      if (pool) pool->emplace_back(item);
    }
    int slot = 0;
    if (item->item_class == KX_CLASS_WEAPON) slot = rng_range(0, 1);
    if (item->item_class == KX_CLASS_UPGRADE) {
      if (p.upgrade_slots <= 0) {
        // With no open slot the range below would be 0 to -1. Only a fresh item is freed here,
        // since one with a slot still belongs to the profile.
        if (!pool && item->slot < 0) delete item;
        return;
      }
      slot = rng_range(0, std::min(p.upgrade_slots, KX_UPGRADE_SLOTS) - 1);
    }
    // Read before equip, which changes the slot: a fresh item still at -1 afterwards was refused.
    bool fresh = item->slot < 0;
    p.equip(item, slot);
    // An owning profile that refused a fresh item does not own it.
    if (!pool && fresh && item->slot < 0) delete item;
  } else if (what == 3) {
    p.unequip_weapon(rng_range(0, 1));
  } else if (what == 4) {
    p.unequip_upgrade(rng_range(0, 15));
  } else {
    rng_range(0, 1) ? p.unequip_gear() : p.unequip_special();
  }
}

TEST_F(KxLoadoutTest, EquipAndUnequipAreSymmetric) {
  for (bool owning : {false, true}) {
    for (int round = 0; round < 40; ++round) {
      rng_seed(uint32_t(1000 + round));
      // Declared before p and so destroyed after it, which keeps pooled items alive as long as the
      // non-owning profile.
      std::vector<std::unique_ptr<T_KX_ITEM>> pool;
      T_KX_PROFILE p;
      p.owns_items = owning;
      // Taken after owns_items is set, so the flag itself cannot make the records differ.
      const std::vector<uint8_t> base = record(p);
      for (int step = 0; step < 60; ++step) {
        random_step(p, owning ? nullptr : &pool);
        check_invariants(p);
      }
      unequip_all(p);
      EXPECT_EQ(record(p), base) << "round " << round << (owning ? " owning" : "");
      for (auto& i : pool) EXPECT_EQ(i->slot, -1);
    }
  }
}

TEST_F(KxLoadoutTest, SingleMountGearDropsSlotOneAndItsBonus) {
  T_KX_PROFILE p;
  p.owns_items = 1;
  p.equip(make(0, 6, 1, 0), 0);  // second mount
  p.equip(make(1, 0, 0, 0), 0);
  p.equip(make(1, 1, 9, 0), 1);  // Hyperarmour: +60 armour
  EXPECT_EQ(p.armour, 100 + 60);
  EXPECT_STREQ(p.weapon_labels[1], "Hyp Laser");
  p.equip(make(0, 0, 0, 0), 0);  // single mount
  EXPECT_EQ(p.weapons[1], nullptr);
  // From 160, the lost weapon takes its 60 and the change of gear another 60, leaving 40.
  EXPECT_EQ(p.armour, 40);
  EXPECT_EQ(p.weapon_labels[1][0], 0);
  EXPECT_EQ(p.damage[1], 0);
  T_KX_ITEM* refused = make(1, 2, 0, 0);
  p.equip(refused, 1);
  EXPECT_EQ(p.weapons[1], nullptr);
  EXPECT_EQ(refused->slot, -1);
  delete refused;
}

TEST_F(KxLoadoutTest, EquippingAnEquippedItemMovesIt) {
  T_KX_PROFILE p;
  // These items live on the stack, so the profile must not own them.
  T_KX_ITEM gear, w, u;
  gear.set(0, 6, 1, 0);
  w.set(1, 3, 7, 0);  // Gearshaper: +2 slots
  u.set(3, 1, 0, 9);
  p.equip(&gear, 0);
  p.equip(&w, 0);
  EXPECT_EQ(p.upgrade_slots, 8);
  p.equip(&w, 1);
  EXPECT_EQ(p.weapons[0], nullptr);
  EXPECT_EQ(p.weapons[1], &w);
  // The gear's 6 slots plus 2 from the weapon; a move that added the bonus again without removing
  // it would give 10.
  EXPECT_EQ(p.upgrade_slots, 8);
  p.equip(&u, 2);
  p.equip(&u, 5);
  EXPECT_EQ(p.upgrades[2], nullptr);
  EXPECT_EQ(p.upgrades[5], &u);
  EXPECT_EQ(p.power, 80 + 9);
}

// Gear opens 2 slots and the Gearshaper weapon 2 more, so upgrade slots 2 and 3 exist only while
// it is on. With trim the count falls to 2 and both upgrades drop out; without it they stay in
// place until the weapon returns.
TEST_F(KxLoadoutTest, DeferredTrimKeepsUpgradesAcrossAnUnequipAndEquip) {
  for (bool trim : {false, true}) {
    T_KX_PROFILE p;
    T_KX_ITEM gear, shaper, up2, up3;
    gear.set(0, 0, 0, 0);    // 2 slots
    shaper.set(1, 0, 7, 0);  // +2
    up2.set(3, 3, 0, 10);
    up3.set(3, 13, 0, 0);
    p.equip(&gear, 0);
    p.equip(&shaper, 0);
    p.equip(&up2, 2);
    p.equip(&up3, 3);
    p.unequip_weapon(0, trim);
    p.equip(&shaper, 0);
    EXPECT_EQ(p.upgrades[2] == &up2, !trim);
    EXPECT_EQ(p.upgrades[3] == &up3, !trim);
    EXPECT_EQ(p.anti_goop, trim ? 0 : 1);
  }
  // The equip of a second Gearshaper weapon over the first keeps them too.
  T_KX_PROFILE p;
  T_KX_ITEM gear, a, b, up;
  gear.set(0, 0, 0, 0);
  a.set(1, 0, 7, 0);
  b.set(1, 4, 7, 0);
  up.set(3, 0, 0, 3);
  p.equip(&gear, 0);
  p.equip(&a, 0);
  p.equip(&up, 3);
  // Swapping a for b ends at 4 slots again, so the upgrade in slot 3 must survive the moment
  // between them.
  p.equip(&b, 0);
  EXPECT_EQ(p.upgrades[3], &up);
  EXPECT_EQ(p.speed, 103);
  // A lone unequip that lowers the count trims.
  p.unequip_weapon(0);
  EXPECT_EQ(p.upgrades[3], nullptr);
  EXPECT_EQ(p.speed, 100);
}

// Names are copied as strings because the profile and the items it owns are gone once cyborg
// returns.
struct Loadout {
  std::vector<std::string> names;
  int life, speed;
};

Loadout cyborg(int type, int level, uint32_t seed) {
  rng_seed(seed);
  T_KX_PROFILE p;
  p.build_cyborg_loadout(type, level);
  Loadout l{{}, p.life, p.speed};
  for (T_KX_ITEM* i : equipped(p)) l.names.push_back(i->name);
  return l;
}

TEST_F(KxLoadoutTest, CyborgLoadoutsFollowTheirRules) {
  for (int type = 0; type < KX_CYBORG_TYPES; ++type) {
    for (int level : {1, 21, 60}) {
      SCOPED_TRACE("type " + std::to_string(type) + " level " + std::to_string(level));
      for (uint32_t seed = 1; seed <= 6; ++seed) {
        rng_seed(seed * 7919 + uint32_t(type));
        T_KX_PROFILE p;
        p.build_cyborg_loadout(type, level);
        EXPECT_EQ(p.owns_items, 1);
        EXPECT_EQ(p.cyborg_type, type);
        // An ASSERT, because the gear is dereferenced on the next line.
        ASSERT_NE(p.gear, nullptr);
        const T_KX_GEAR_MODEL& g = KX_GEAR_MODEL_TABLE[p.gear->kind];
        ASSERT_NE(p.weapons[0], nullptr);
        EXPECT_EQ(p.weapons[1] != nullptr, g.second_mount != 0);
        for (T_KX_ITEM* w : p.weapons)
          if (w) {
            EXPECT_NE(w->maker, KX_MAKER_HYPERARMOUR);
          }
        ASSERT_NE(p.special, nullptr);
        for (int bad : {0, 6, 10, 12}) EXPECT_NE(p.special->kind, bad);
        for (int s = 0; s < KX_UPGRADE_SLOTS; ++s) {
          // Both directions are checked: an open slot must be filled and a closed one empty.
          EXPECT_EQ(p.upgrades[s] != nullptr, s < p.upgrade_slots) << s;
          if (p.upgrades[s]) {
            EXPECT_NE(p.upgrades[s]->kind, KX_UPGRADE_BIO_SCANNER);
          }
        }
        if (level < 21) {
          EXPECT_FALSE(g.special_model);
          EXPECT_NE(p.special->maker, KX_MAKER_HYPERARMOUR);
        }
        check_invariants(p);
      }
      Loadout a = cyborg(type, level, 77), b = cyborg(type, level, 77);
      EXPECT_EQ(a.names, b.names);
    }
  }
}

TEST_F(KxLoadoutTest, CyborgSkillScaling) {
  KxGameScope game;
  // Skill is set on the game's profile, not on the one being built; cyborg makes its own local
  // profile.
  game->profile.skill = KX_SKILL_NORMAL;
  Loadout normal = cyborg(4, 30, 5);
  game->profile.skill = KX_SKILL_EASY;
  Loadout easy = cyborg(4, 30, 5);
  game->profile.skill = KX_SKILL_HARDCORE;
  Loadout hard = cyborg(4, 30, 5);
  EXPECT_EQ(easy.names, normal.names);
  // Multiplies before dividing and drops the fraction: a life of 75 gives 375 / 10 = 37.
  EXPECT_EQ(easy.life, normal.life * 5 / 10);
  EXPECT_EQ(hard.life, normal.life * 15 / 10);
  EXPECT_EQ(easy.speed, normal.speed * 3 / 4);
  EXPECT_EQ(hard.speed, normal.speed * 5 / 4);
}

}  // namespace
