/*
 * Makes items from class, kind, maker and variant numbers and checks what follows from them:
 * names, stats and the saved form. The generation tests draw many items from the random stream
 * that KxTest seeds afresh, and mostly check limits that each draw must keep instead of one exact
 * item. The inventory test works on a single list from start to end, so each of its steps relies
 * on the positions left by the one before.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "games/mazeburst/core/kx_item_generate.h"
#include "games/mazeburst/core/kx_item_tables.h"
#include "kx_fixture.h"

namespace {

class KxItemTest : public KxTest {};

TEST_F(KxItemTest, NamesAndShortNamesByClass) {
  struct Case {
    T_KX_ITEM item;
    const char* name;
    const char* short_name;
  };
  const Case cases[] = {
      {kx_item(0, 21, 5, 0), "Star Phasor X2000 Experimental", ""},
      {kx_item(1, 0, 6, 9), "Luminessence Custom Blaster", "Lumi Custom Blaster"},
      {kx_item(1, 9, 3, 0), "Ion Tactics Tesla Cannon", "IT Tesla Cannon"},
      {kx_item(2, 0, 1, 0), "Omnicorp Chronosphere Generator", "Omni Chronosphere Generator"},
      {kx_item(3, 0, 0, 7), "+7% Speed", ""},
      {kx_item(3, 3, 0, 200), "+200 Life", ""},
      {kx_item(3, 13, 0, 0), "Anti-Goop", ""},
      {kx_item(4, 21, 0, 0), "+1 Revive", ""},
      {kx_item(5, 0, 0, 0), "The Recycler! :)", ""},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(c.item.name, c.name);
    EXPECT_EQ(c.item.slot, -1);
    char buf[48];
    // The buffer is filled with letters first, so an expected empty short name shows that
    // short_name wrote the end mark itself and did not just leave the buffer alone.
    std::memset(buf, 'x', sizeof buf);
    c.item.short_name(buf, sizeof buf);
    EXPECT_STREQ(buf, c.short_name);
  }
  // The longest names still end inside the field.
  T_KX_ITEM longest = kx_item(1, 5, 6, 13);
  EXPECT_STREQ(longest.name, "Luminessence Anti-Blob Proton Buster");
  // The name field is 48 bytes, so index 47 is its last byte and must stay free for the end mark.
  EXPECT_EQ(longest.name[47], 0);
}

TEST_F(KxItemTest, WeaponAndSpecialStats) {
  int d, e, r, v;
  kx_item(1, 0, 6, 9).weapon_stats(d, e, r, v);  // Custom: maker percentages twice
  EXPECT_EQ(d, 225);
  EXPECT_EQ(e, 25);
  EXPECT_EQ(r, 225);
  EXPECT_EQ(v, 100);
  kx_item(1, 9, 5, 4).weapon_stats(d, e, r, v);  // Star Phasor Fast Tesla Cannon
  EXPECT_EQ(d, 120);
  EXPECT_EQ(e, 72 * 75 / 100);
  EXPECT_EQ(r, 216 * 125 / 100);
  EXPECT_EQ(v, 7777);
  kx_item(1, 2, 2, 2).weapon_stats(d, e, r, v);  // Dynatron Heavy Plasma Gun, each step truncated
  EXPECT_EQ(d, 144 * 150 / 100);
  EXPECT_EQ(e, 120 * 50 / 100);
  EXPECT_EQ(r, 200 * 80 / 100);
  // The only one of the four with a remainder: 37 * 90 / 100 is 33.3 and becomes 33. The others
  // come out whole at 216, 60 and 160.
  EXPECT_EQ(v, 37 * 90 / 100);

  int eff, cool;
  kx_item(2, 5, 6, 0).special_stats(eff, cool);  // Luminessence Megashot
  EXPECT_EQ(eff, 200);
  EXPECT_EQ(cool, 180);
  kx_item(2, 10, 6, 0).special_stats(eff, cool);  // Deathmine: effectiveness fixed at 100
  EXPECT_EQ(eff, 100);
  EXPECT_EQ(cool, 120);
}

TEST_F(KxItemTest, SavedWordsAndRecordCodec) {
  // Word 0 packs four bytes, lowest first: class, kind, maker, variant. Words 1 to 12 are the 48
  // bytes of the name and word 13 is the slot. Starting from zero gives the four copied letters
  // their end mark.
  uint32_t words[14] = {};
  words[0] = 0x0b060301u;  // weapon, kind 3, maker 6, variant 11
  std::memcpy(&words[1], "Name", 4);
  words[13] = 1;
  T_KX_ITEM it;
  it.init_from_saved(words);
  EXPECT_EQ(it.item_class, 1);
  EXPECT_EQ(it.kind, 3);
  EXPECT_EQ(it.maker, 6);
  EXPECT_EQ(it.variant, 11);
  EXPECT_STREQ(it.name, "Name");
  EXPECT_EQ(it.slot, 1);

  T_KX_ITEM up = kx_item(3, 3, 0, 200);
  up.slot = -1;
  uint8_t b[KX_ITEM_BYTES];
  kx_item_encode(up, b);
  // The variant has one unsigned byte at offset 3, so 200 must not turn negative. The slot starts
  // at byte 52, after 4 bytes of numbers and 48 of name, and -1 is stored there as 0xff.
  EXPECT_EQ(b[3], 200);
  EXPECT_EQ(b[52], 0xff);
  T_KX_ITEM back;
  kx_item_decode(b, &back);
  // Compares the whole object, so the name bytes behind the end mark have to survive the round
  // trip too.
  EXPECT_EQ(std::memcmp(&back, &up, sizeof up), 0);
}

// Puts gear, weapons and specials on one scale that can be compared with a level. A gear model
// rated 250 gives (250 - 240) / 10 = 1 and so fits from level 1. Upgrades must not be passed in:
// they would fall into the special's formula.
int32_t rating(const T_KX_ITEM& i) {
  switch (i.item_class) {
    case KX_CLASS_GEAR: return (KX_GEAR_MODEL_TABLE[i.kind].rating - 240) / 10;
    case KX_CLASS_WEAPON: return kx_weapon_rating(i.kind, i.maker, i.variant);
    default: return kx_special_rating(i.kind, i.maker);
  }
}

TEST_F(KxItemTest, GenerationStaysWithinTheLevelAndTheRareRules) {
  for (int level = 1; level <= 100; ++level) {
    for (int cls = 0; cls <= 2; ++cls) {
      for (bool rare : {false, true}) {
        T_KX_ITEM i;
        i.generate_random(cls, level, rare);
        SCOPED_TRACE(std::string(i.name) + " level " + std::to_string(level));
        EXPECT_EQ(i.item_class, cls);
        EXPECT_LE(rating(i), level);
        EXPECT_EQ(i.slot, -1);
        EXPECT_EQ(i.name[47], 0);
        EXPECT_LE(std::strlen(i.name), 47u);
        // These bans hold only without the rare flag. With it such items are allowed but not
        // demanded, so nothing is checked for them.
        if (!rare) {
          EXPECT_FALSE(cls == 0 && KX_GEAR_MODEL_TABLE[i.kind].special_model);
          EXPECT_FALSE(cls != 0 && i.maker == KX_MAKER_HYPERARMOUR);
          EXPECT_FALSE(cls == 2 && i.kind == KX_SPECIAL_VENGEANCE);
        }
        EXPECT_TRUE(cls != 0 || i.maker == KX_GEAR_MODEL_TABLE[i.kind].maker);
      }
    }
    T_KX_ITEM u;
    u.generate_random(KX_CLASS_UPGRADE, level, false);
    EXPECT_LE(u.kind, KX_UPGRADE_BIO_SCANNER);
    EXPECT_NE(u.kind, KX_UPGRADE_MULTI_RESIST);
    // Kinds below KX_VALUED_KINDS carry their value in variant, from 1 up to the cap of the kind;
    // the others must leave it at 0.
    if (u.kind < KX_VALUED_KINDS) {
      EXPECT_GE(u.variant, 1);
      EXPECT_LE(u.variant, KX_UPGRADE_TABLE[u.kind].cap);
    } else {
      EXPECT_EQ(u.variant, 0);
    }
  }
  // A level below 1 counts as 1.
  T_KX_ITEM low;
  low.generate_random(KX_CLASS_WEAPON, -50, false);
  EXPECT_LE(rating(low), 1);
}

TEST_F(KxItemTest, ValuedUpgradeValuesByLevel) {
  // Level 30: Speed 8, Power 16, Armour 16, Life 55, Energy Rate 3, resists 50.
  const int expected[11] = {8, 16, 16, 55, 3, 8, 50, 50, 50, 50, 0};
  // Notes which kinds were drawn. Without it a kind that never turned up would pass with its value
  // unchecked.
  bool seen[11] = {};
  for (int n = 0; n < 4000; ++n) {
    T_KX_ITEM u = kx_generate_valued_upgrade(30);
    if (u.kind < 10) {
      EXPECT_EQ(u.variant, expected[u.kind]) << int(u.kind);
      seen[u.kind] = true;
    }
  }
  for (int k = 0; k < 10; ++k) EXPECT_TRUE(seen[k]) << k;
}

TEST_F(KxItemTest, PlainUpgradeReviveOnlyOnNormal) {
  bool revive[3] = {};
  // One Revive in 200 draws is enough to set the flag, while the other two skills must go through
  // all 200 without one.
  for (int skill = 0; skill < 3; ++skill)
    for (int n = 0; n < 200; ++n) revive[skill] |= kx_generate_plain_upgrade(skill).kind == KX_UPGRADE_REVIVE;
  EXPECT_FALSE(revive[KX_SKILL_EASY]);
  EXPECT_TRUE(revive[KX_SKILL_NORMAL]);
  EXPECT_FALSE(revive[KX_SKILL_HARDCORE]);
}

// Reads through every pointer, so it may only be called when the list has no null entries; below,
// remove_nulls has to run first.
std::vector<std::string> names(const T_KX_INVENTORY& inv) {
  std::vector<std::string> out;
  for (const T_KX_ITEM* i : inv.items) out.push_back(i->name);
  return out;
}

TEST_F(KxItemTest, InventoryOrder) {
  T_KX_INVENTORY inv;
  const T_KX_ITEM inserts[] = {
      kx_item(3, 1, 0, 5),   // +5 Power
      kx_item(1, 0, 0, 0),   // Gravitix Blaster
      kx_item(3, 1, 0, 3),   // +3 Power goes before +5 Power
      kx_item(3, 13, 0, 0),  // Anti-Goop before every valued upgrade
      kx_item(0, 0, 0, 0),   // gear before everything
      kx_item(3, 2, 0, 1),   // +1 Armour: key 10001, after Anti-Goop
      kx_item(2, 3, 0, 0),   // Gravitix Magnetizer
  };
  for (const T_KX_ITEM& i : inserts) inv.insert_sorted(new T_KX_ITEM(i));
  EXPECT_EQ(names(inv), (std::vector<std::string>{"Gravitix HCP-200X", "Gravitix Blaster", "Gravitix Magnetizer",
                                                  "Anti-Goop", "+1 Armour", "+3 Power", "+5 Power"}));
  // Equal names: a new weapon goes before; an equal upgrade key goes after.
  T_KX_ITEM* second_blaster = new T_KX_ITEM(kx_item(1, 0, 0, 0));
  inv.insert_sorted(second_blaster);
  EXPECT_EQ(inv.items[1], second_blaster);
  T_KX_ITEM* second_power = new T_KX_ITEM(kx_item(3, 1, 0, 5));
  inv.insert_sorted(second_power);
  EXPECT_EQ(inv.items.back(), second_power);

  // Both ends are inclusive. The nine items now stand as gear at 0, blasters at 1 and 2, the
  // magnetizer at 3 and upgrades at 4 to 8.
  int32_t first = -1, last = -1;
  EXPECT_TRUE(inv.find_class_range(KX_CLASS_WEAPON, first, last));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 2);
  EXPECT_TRUE(inv.find_class_range(KX_CLASS_UPGRADE, first, last));
  EXPECT_EQ(first, 4);
  EXPECT_EQ(last, 8);
  EXPECT_FALSE(inv.find_class_range(KX_CLASS_RECYCLER, first, last));

  // Each item is deleted before its pointer is set to null, because afterwards the list no longer
  // leads to it. The nulls hold their places until remove_nulls, so index 0 is still the gear
  // here, and 9 - 2 leaves 7.
  delete inv.items[2];
  inv.items[2] = nullptr;
  delete inv.items[0];
  inv.items[0] = nullptr;
  inv.remove_nulls();
  EXPECT_EQ(names(inv).front(), "Gravitix Blaster");
  EXPECT_EQ(inv.size(), 7);
  T_KX_INVENTORY empty;
  EXPECT_FALSE(empty.find_class_range(0, first, last));
}

}  // namespace
