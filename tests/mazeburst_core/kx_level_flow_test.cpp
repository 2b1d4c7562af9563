/*
 * Plays through the start of a run and the levels after it, checking the state that each step
 * leaves in the game. new_run comes first and resets the profile, inventory and level record;
 * advance_level then moves the profile along a cycle of twenty layouts and themes, and
 * roll_rewards fills the level's rewards, challenges and targets from the profile. Most tests take
 * a fresh KxGameScope for each case, so nothing carries over, and many write profile fields
 * directly to reach a level without playing up to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <vector>
#include <string>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_challenges.h"
#include "games/mazeburst/core/kx_item_tables.h"
#include "games/mazeburst/core/kx_page.h"
#include "games/mazeburst/core/kx_page_errors.h"
#include "kx_fixture.h"

namespace {

class KxLevelFlowTest : public KxTest {};

TEST_F(KxLevelFlowTest, NewRunThenFirstLevel) {
  KxGameScope game;
  // Stale values go in before new_run, so the zero checks further down pass only if new_run clears
  // them itself.
  game->level.rewards[3].set(1, 4, 4, 4);
  game->level.energy_target = 77;
  game->level.challenge_ids[2] = 9;
  game->resume = 1;
  game->new_run(KX_SKILL_NORMAL, 360, 7, nullptr);
  // A reference to the live profile, not a copy: the checks after advance_level read the new
  // values through it.
  const T_KX_PROFILE& p = game->profile;
  EXPECT_STREQ(p.name, "Sapphire");
  EXPECT_EQ(p.revives, 2);
  EXPECT_EQ(p.play_ticks, 360);
  EXPECT_EQ(p.highest_level, 7);
  EXPECT_EQ(game->resume, 0);
  ASSERT_EQ(game->inventory.size(), 2);
  // These compare pointers. The profile's equipment refers to the very items the inventory holds,
  // gear first and weapon second.
  EXPECT_EQ(p.gear, game->inventory.items[0]);
  EXPECT_EQ(p.weapons[0], game->inventory.items[1]);
  EXPECT_STREQ(p.weapon_labels[0], "Grav Blaster");
  EXPECT_EQ(p.life, 500);
  EXPECT_EQ(p.speed, 100);
  EXPECT_EQ(p.upgrade_slots, 2);
  // Nothing rolled yet: the first save writes cleared records.
  for (const T_KX_ITEM& r : game->level.rewards) {
    EXPECT_EQ(r.item_class, 0);
    EXPECT_EQ(r.name[0], 0);
    EXPECT_EQ(r.slot, -1);
  }
  EXPECT_EQ(game->level.energy_target, 0);
  EXPECT_EQ(game->level.challenge_ids[2], 0);

  game->advance_level();
  EXPECT_EQ(p.level, 1);
  EXPECT_EQ(p.cycle_pos, 0);
  EXPECT_EQ(p.layout[p.cycle_pos], 1);
  EXPECT_EQ(p.theme[p.cycle_pos], 1);
  EXPECT_EQ(p.cyborgs[p.cycle_pos], 1);
  // Level 1 is below the 7 handed to new_run, so the record stays.
  EXPECT_EQ(p.highest_level, 7);

  game->profile.seed_a = INT32_MAX;  // a loaded seed near the top wraps
  game->profile.level_seed = INT32_MAX;
  game->advance_level();
  // A negative value is the sign of the wrap. Signed overflow is undefined in C++, so the seed
  // step must not depend on plain int addition going past the top.
  EXPECT_LT(game->profile.seed_a, 0);
}

TEST_F(KxLevelFlowTest, SkillsKeptItemsAndTheDebugFill) {
  struct Case {
    int skill;
    bool kept;
    T_KX_ITEM kept_item;
    int revives;
    std::vector<std::string> names;
  };
  T_KX_ITEM gear, special;
  gear.set(0, 12, 3, 0);
  special.set(2, 3, 1, 0);
  // The easy row offers a kept item and still gets the standard pair, while hardcore takes it.
  // Kept gear replaces the standard gear, so the count stays at two; a kept special replaces
  // nothing and comes third.
  const Case cases[] = {
      {KX_SKILL_EASY, true, gear, 1000000000, {"Gravitix HCP-200X", "Gravitix Blaster"}},
      {KX_SKILL_HARDCORE, true, gear, 0, {"Ion Tactics Scorpion R", "Gravitix Blaster"}},
      {KX_SKILL_HARDCORE, true, special, 0, {"Gravitix HCP-200X", "Gravitix Blaster", "Omnicorp Magnetizer"}},
      {KX_SKILL_HARDCORE, false, gear, 0, {"Gravitix HCP-200X", "Gravitix Blaster"}},
  };
  for (const Case& c : cases) {
    KxGameScope game;
    game->new_run(c.skill, 0, 1, c.kept ? &c.kept_item : nullptr);
    std::vector<std::string> names;
    for (const T_KX_ITEM* i : game->inventory.items) names.push_back(i->name);
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(game->profile.revives, c.revives);
    EXPECT_EQ(game->profile.gear, game->inventory.items[0]);
    if (c.names.size() == 3) {
      EXPECT_EQ(game->profile.special, game->inventory.items[2]);
    }
  }
  // Keeping an item of the inventory being replaced.
  KxGameScope game;
  game->new_run(KX_SKILL_HARDCORE, 0, 1, nullptr);
  // The kept item belongs to the inventory this call replaces, so new_run must read it before the
  // old items go. A kept weapon joins the standard pair instead of replacing the Blaster, hence
  // three items.
  game->new_run(KX_SKILL_HARDCORE, 0, 1, game->inventory.items[1]);
  EXPECT_EQ(game->inventory.size(), 3);

  KxGameScope debug;
  // The fill depends on the name already in the profile, so it is set before new_run. The match is
  // exact in case: the lower-case name below gets only the two standard items.
  std::strcpy(debug->profile.name, "~QZWXK");
  debug->new_run(KX_SKILL_NORMAL, 0, 1, nullptr);
  EXPECT_EQ(debug->inventory.size(), 2 + 40 + 80 + 40 + 200);
  KxGameScope almost;
  std::strcpy(almost->profile.name, "~qzwxk");
  almost->new_run(KX_SKILL_NORMAL, 0, 1, nullptr);
  EXPECT_EQ(almost->inventory.size(), 2);
}

TEST_F(KxLevelFlowTest, TheTwentiethLayoutNeverMoves) {
  KxGameScope game;
  game->new_run(KX_SKILL_NORMAL, 0, 0, nullptr);
  bool reshuffled = false;
  for (int level = 1; level <= 200; ++level) {
    game->advance_level();
    const T_KX_PROFILE& p = game->profile;
    EXPECT_EQ(p.level, level);
    // Level 20 gives position 19, and level 21 starts the next cycle at position 0.
    EXPECT_EQ(p.cycle_pos, (level - 1) % 20);
    EXPECT_EQ(p.layout[19], 20);
    if (level % 20 == 0) {
      EXPECT_EQ(p.layout[p.cycle_pos], 20);
    }
    // Sorting a copy shows that the themes are still 1 to 20, each once, without disturbing the
    // order the run goes on using.
    int sorted[20];
    std::copy(p.theme, p.theme + 20, sorted);
    std::sort(sorted, sorted + 20);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(sorted[i], i + 1);
    // A shuffle may leave theme 1 in front, so one changed cycle among the ten is enough.
    reshuffled = reshuffled || p.theme[0] != 1;
  }
  EXPECT_TRUE(reshuffled);
}

TEST_F(KxLevelFlowTest, RewardsChallengesAndTargets) {
  for (int lv = 1; lv <= 40; ++lv) {
    for (bool unlocked : {false, true}) {
      KxGameScope game;
      game->new_run(KX_SKILL_NORMAL, 0, 0, nullptr);
      game->profile.level = lv;
      game->profile.recycler_unlocked = unlocked;
      game->level.lair_count = 3;
      game->level.lairs[1].super_lair = 1;
      game->roll_rewards();
      const T_KX_LEVEL& l = game->level;
      SCOPED_TRACE("level " + std::to_string(lv));
      // Levels 10, 12, 14 and so on offer the recycler in reward 0 until it is unlocked. It then
      // stands outside the rule that the main rewards differ in class, which leaves two to compare
      // instead of three.
      const bool recycler = lv >= 10 && lv % 2 == 0 && !unlocked;
      EXPECT_EQ(l.rewards[0].item_class == KX_CLASS_RECYCLER, recycler);
      std::set<int> main_classes;
      for (int i = recycler ? 1 : 0; i < 3; ++i) main_classes.insert(l.rewards[size_t(i)].item_class);
      EXPECT_EQ(main_classes.size(), size_t(recycler ? 2 : 3));
      EXPECT_EQ(l.rewards[3].item_class, KX_CLASS_WEAPON);
      for (int i = 4; i < 8; ++i) {
        int c = l.rewards[size_t(i)].item_class;
        EXPECT_TRUE(c == KX_CLASS_UPGRADE || c == KX_CLASS_PLAIN);
      }
      for (const T_KX_ITEM& r : l.rewards) {
        EXPECT_EQ(r.slot, -1);
        EXPECT_NE(r.name[0], 0);
      }
      EXPECT_LE(l.challenge_ids[0], 5);
      EXPECT_GE(l.challenge_ids[1], 6);
      EXPECT_GE(l.challenge_ids[2], 6);
      EXPECT_NE(l.challenge_ids[1], l.challenge_ids[2]);
      for (int id : l.challenge_ids) EXPECT_GE(lv, KX_CHALLENGE_TABLE[id].min_level) << id;
      // Level 1 gives 2000 and level 40 gives 5900. The cap of 9999 would first matter at level
      // 81, beyond this loop.
      EXPECT_EQ(l.energy_target, std::min((lv + 19) * 100, 9999));
      EXPECT_EQ(l.accuracy_target % 5, 0);
      EXPECT_GE(l.accuracy_target, 50);
      EXPECT_LE(l.accuracy_target, 85);
      // Level 12 with the three lairs set above gives (3 + 2 + 2) * 5 + 25 = 60. The division
      // drops the remainder, so the target rises only at every fifth level.
      EXPECT_EQ(l.beast_target, (3 + lv / 5 + 2) * 5 + 25);
      EXPECT_EQ(l.weapon_target, 0);  // the only weapon is a Blaster
    }
  }
}

// Each level's message names, on its header, the energy target the level
// sets (frame 21 is level 21's).
TEST_F(KxLevelFlowTest, EveryLevelMessageNamesItsEnergyTarget) {
  std::unique_ptr<T_GLYX_TEXTGRID> g(kx_load_page("kx_levelmessages", true, KX_PAGES_LEVEL_MESSAGES));
  ASSERT_TRUE(g);
  for (int lv = 1; lv <= 21; ++lv) {
    g->set_page(lv);
    std::string head;
    for (int x = 0; x < 80; ++x) head += char(grid_get_char(g.get(), x, 0));
    KxGameScope game;
    game->new_run(KX_SKILL_NORMAL, 0, 0, nullptr);
    game->profile.level = lv;
    game->roll_rewards();
    const int target = game->level.energy_target;
    // Adding 1000 and cutting the first digit keeps the leading zeros: 2000 becomes "2," and
    // "000", where the bare remainder would give "2,0".
    const std::string named = std::to_string(target / 1000) + "," + std::to_string(target % 1000 + 1000).substr(1);
    EXPECT_NE(head.find("gather " + named + " energy"), std::string::npos) << "level " << lv << ": " << head;
  }
}

TEST_F(KxLevelFlowTest, ReviveRewardsOnlyOnNormalAndWeaponlessTargets) {
  for (int skill = 0; skill < 3; ++skill) {
    bool revive = false;
    // Rewards are random, so each skill gets 60 runs of four slots. Normal must show a revive at
    // least once, the other skills not at all.
    for (int n = 0; n < 60; ++n) {
      KxGameScope game;
      game->new_run(skill, 0, 0, nullptr);
      game->profile.level = 5;
      game->roll_rewards();
      for (int i = 4; i < 8; ++i)
        revive |= game->level.rewards[size_t(i)].kind == KX_UPGRADE_REVIVE &&
                  game->level.rewards[size_t(i)].item_class == KX_CLASS_PLAIN;
    }
    EXPECT_EQ(revive, skill == KX_SKILL_NORMAL) << skill;
  }
  KxGameScope game;
  game->new_run(KX_SKILL_NORMAL, 0, 0, nullptr);
  // The order matters: the profile lets go of the weapon before it is deleted, and the erase then
  // removes the dangling pointer, since the inventory holds raw pointers.
  game->profile.unequip_weapon(0);
  delete game->inventory.items[1];
  game->inventory.items.erase(game->inventory.items.begin() + 1);
  game->profile.level = 3;
  game->roll_rewards();  // must not hang
  EXPECT_GE(game->level.weapon_target, 0);
  EXPECT_LE(game->level.weapon_target, 9);
}

TEST_F(KxLevelFlowTest, SameSeedsSameLevel) {
  auto roll = [](uint32_t seed) {
    // Seeding comes before the game is made, so that every later draw follows from the seed.
    rng_seed(seed);
    KxGameScope game;
    game->new_run(KX_SKILL_NORMAL, 0, 0, nullptr);
    // 23 levels go past the end of the first cycle, so the layout order of the second cycle is
    // compared too.
    for (int i = 0; i < 23; ++i) game->advance_level();
    game->roll_rewards();
    std::string s;
    for (const T_KX_ITEM& r : game->level.rewards) s += std::string(r.name) + "|";
    for (int id : game->level.challenge_ids) s += std::to_string(id) + ",";
    for (int v : game->profile.layout) s += std::to_string(v) + ",";
    return s + std::to_string(game->profile.level_seed);
  };
  EXPECT_EQ(roll(31), roll(31));
  EXPECT_NE(roll(31), roll(32));
}

}  // namespace
