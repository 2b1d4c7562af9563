/*
 * Checks how fighters are made, from the stat roll with its gifts and penalties to generation in
 * its modes, and how the player's copy of the equipped weapon is refreshed. Tests that draw seed
 * the default stream first, so a result follows from the seed, the arguments and the shared values
 * that generation reads, such as the numbered counter and the day. General rules are tried over
 * many seeds, and champions are compared with their table rows. The stream's counter pins how many
 * draws are made, and replaying the stream by hand pins their order.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_codec.h"
#include "games/arenarch/core/vorn_fighter.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_tables.h"
#include "runtime/rng.h"
#include "runtime/util.h"

namespace {

// State and random streams are global, so they are reset before each test. Loops inside one test
// still share them: the numbered counter keeps rising from one generated fighter to the next.
struct VornFighter : ::testing::Test {
  void SetUp() override {
    vorn_reset_state();
    rng_reset_all();
  }
};

// Undoes the factor of 20 between a raw value and its stat, so five stats of 200 give 50. This
// holds only straight after roll_stats, before generation scales the stats by level.
int raw_sum(const T_VORN_FIGHTER& f) {
  int s = 0;
  for (int v : f.stats) s += v / 20;
  return s;
}

int trait_sum(const T_VORN_FIGHTER& f) {
  int s = 0;
  for (int v : f.traits) s += v;
  return s;
}

// Counts the traits that are not zero, whatever their size. Two gifts on the same trait give a
// trait_sum of 2 but only 1 here.
int changed_traits(const T_VORN_FIGHTER& f) {
  int n = 0;
  for (int v : f.traits) n += v != 0;
  return n;
}

// Rates a weapon so that it can be compared with a fighter's level. Rarity 3 counts as 4; a
// material of rarity 3 on a type of rarity 1 in condition 4 with an enhancement scores 4 + 1 + 1 +
// 1 = 7.
int weapon_score(const T_VORN_WEAPON& w) {
  auto r = [](int rarity) { return rarity == 3 ? 4 : rarity; };
  int s = r(VORN_MATERIALS[w.material].rarity) + r(VORN_WEAPON_TYPES[w.type].rarity);
  if (w.condition <= 2) s -= 1;
  if (w.condition >= 4) s += 1;
  return s + (w.enhanced ? 1 : 0);
}

std::vector<uint8_t> bytes_of(const T_VORN_FIGHTER& f) {
  std::vector<uint8_t> b(VORN_FIGHTER_BYTES);
  vorn_encode_fighter(f, b.data());
  return b;
}

}  // namespace

// Sums from 47 to 53 change nothing. Below that there is one gift and another for every full 5
// further down, so 46 gives 1 and 41 gives 2; above it penalties mirror this, with 54 giving -1
// and 59 giving -2.
TEST_F(VornFighter, RollSumsDecideGiftsAndPenalties) {
  // Raw sum -> the net trait change (the free exchanges add one and take
  // one, so they never change the sum from a zero start).
  struct {
    int sum;
    int net;
  } const cases[] = {{46, 1}, {47, 0}, {50, 0}, {53, 0}, {54, -1}, {59, -2}, {41, 2}};
  for (const auto& c : cases) {
    bool clean_seen = false;
    int found = 0;
    for (uint32_t seed = 1; seed < 20000 && found < 20; ++seed) {
      rng_seed_on(RNG_STREAM_DEFAULT, seed);
      T_VORN_FIGHTER f;
      f.roll_stats(1, 1, 1, 1, 1);
      if (raw_sum(f) != c.sum) continue;
      ++found;
      EXPECT_EQ(trait_sum(f), c.net) << "sum " << c.sum << " seed " << seed;
      // A stream on which no free exchange happens shows only the roll.
      if (changed_traits(f) == std::abs(c.net)) clean_seen = true;
    }
    EXPECT_EQ(found, 20) << c.sum;
    EXPECT_TRUE(clean_seen) << c.sum;
  }
}

TEST_F(VornFighter, EveryGiftIsADrawEvenWhenItIsLost) {
  // Tier 0 everywhere: raw sums 25..40, so 3 to 5 gifts; every gift is one
  // trait draw whether or not the trait is already at +2.
  bool lost_seen = false;
  for (uint32_t seed = 1; seed < 3000; ++seed) {
    rng_seed_on(RNG_STREAM_DEFAULT, seed);
    T_VORN_FIGHTER f;
    f.roll_stats(0, 0, 0, 0, 0);
    // Distance from the lower edge of the neutral band: a raw sum of 25 gives -22 and so 1 + 22 /
    // 5 = 5 gifts, in whole numbers.
    int s = raw_sum(f) - 50 + 3;
    const int gifts = 1 + (-s) / 5;
    // Seeding puts the counter at zero, so it reads directly as the draws of this roll. Five gifts
    // with no, one or two exchanges make 12, 14 or 16.
    const uint32_t draws = rng_get_counter();
    // 5 raw values, the gifts, 2 exchange draws and 2 per exchange taken.
    EXPECT_TRUE(draws == uint32_t(5 + gifts + 2) || draws == uint32_t(5 + gifts + 4) ||
                draws == uint32_t(5 + gifts + 6))
        << seed;
    for (int v : f.traits) {
      ASSERT_GE(v, -2);
      ASSERT_LE(v, 2);
    }
    // A sum below the number of gifts means that some gain fell on a trait already at +2 and was
    // lost, while the draw count still held.
    if (trait_sum(f) < gifts) lost_seen = true;
  }
  EXPECT_TRUE(lost_seen);
}

TEST_F(VornFighter, Placeholder) {
  T_VORN_FIGHTER f;
  f.hp = 17;
  f.init_placeholder();
  const int stats[5] = {100, 100, 100, 100, 300};
  const int traits[14] = {2, 2, 2, 0, 0, 0, 2, 0, 0, 0, -2, -2, -2, -2};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(f.stats[i], stats[i]);
  for (int i = 0; i < 14; ++i) EXPECT_EQ(f.traits[i], traits[i]);
  EXPECT_STREQ(f.name, "Y U NO ROLL FIRST??");
  EXPECT_EQ(f.hp, 17);  // nothing else is set
}

TEST_F(VornFighter, GeneratedFightersKeepTheirRules) {
  for (int mode = 0; mode < 3; ++mode)
    for (int level = 0; level <= 5; ++level)
      for (uint32_t seed = 1; seed <= 150; ++seed) {
        // Levels stay below 31, so no two pairs of seed and level share a stream within a mode.
        rng_seed_on(RNG_STREAM_DEFAULT, seed * 31 + uint32_t(level));
        T_VORN_FIGHTER f;
        f.generate(0, level, mode);
        SCOPED_TRACE(std::string(f.name) + " mode " + std::to_string(mode) + " level " + std::to_string(level));
        for (int v : f.traits) {
          ASSERT_GE(v, -2);
          ASSERT_LE(v, 2);
        }
        EXPECT_GE(f.traits[VORN_TRAIT_BLADES + f.weapon.weapon_class], 0);
        EXPECT_GE(f.popularity, 0);
        EXPECT_LE(std::strlen(f.name), 23u);
        EXPECT_EQ(f.rank, level);
        EXPECT_EQ(f.max_hp, f.base_hp + f.stats[VORN_CON]);
        EXPECT_EQ(f.hp, f.max_hp);
        EXPECT_GE(f.max_hp, 1);
        EXPECT_EQ(f.weapon_index, -1);
        EXPECT_EQ(f.two_handed, VORN_WEAPON_TYPES[f.weapon.type].two_handed);
        // Recomputing a copy must give the stored price, so generation may not change the weapon
        // after its last recompute.
        T_VORN_WEAPON w = f.weapon;
        w.recompute_stats();
        EXPECT_EQ(w.price, f.weapon.price);
        // The name tells the two kinds apart, because the mode alone does not settle it for every
        // fighter. Finding a space first also proves the name is not empty, so strlen - 1 cannot
        // wrap.
        const bool numbered = std::strchr(f.name, ' ') && f.name[std::strlen(f.name) - 1] >= '0' &&
                              f.name[std::strlen(f.name) - 1] <= '9';
        if (numbered) {
          // Numbered fighters keep their drawn weapon and start at the
          // player's popularity (0) plus 0..3.
          const int score = weapon_score(f.weapon);
          EXPECT_GE(score, level - 1);
          EXPECT_LE(score, level + 1);
          EXPECT_LE(f.popularity, 3);
          char expect[32];
          const char* space = std::strrchr(f.name, ' ');
          std::snprintf(expect, sizeof expect, "%d", vorn_fighter_number(vorn().numbered_counter, vorn().block.day));
          EXPECT_STREQ(space + 1, expect);
        } else {
          EXPECT_NE(mode, 2);
          EXPECT_GE(f.popularity, 1);
        }
      }
}

TEST_F(VornFighter, NamedWordsNeverRepeat) {
  for (uint32_t seed = 1; seed <= 2000; ++seed) {
    rng_seed_on(RNG_STREAM_DEFAULT, seed);
    T_VORN_FIGHTER f;
    f.generate(0, 3, VORN_GEN_NAMED);
    const std::string name = f.name;
    for (const T_VORN_NAME_WORD& w : VORN_FIRST_WORDS) {
      if (name.rfind(w.text, 0) != 0) continue;
      // What follows the first word must not be that word again, whether joined directly or after
      // a space.
      const std::string rest = name.substr(std::strlen(w.text));
      EXPECT_NE(rest == w.text || rest == std::string(" ") + w.text, true) << name;
    }
  }
}

TEST_F(VornFighter, NumberedFighterNumbers) {
  EXPECT_EQ(vorn_fighter_number(3, 2), (3 * 349 + 2 * 6) % 1000);
  EXPECT_EQ(vorn_fighter_number(999, 999), (999 * 349 + 999 * 6) % 1000);
  // Past the point where counter x 349 overflows 32 bits.
  EXPECT_EQ(vorn_fighter_number(6200000, 5), 30);
  // Reducing the inputs modulo 1000 first keeps the expected value within int: 647 x 349 + 647 x 6
  // = 229685, so the number is 685.
  EXPECT_EQ(vorn_fighter_number(2147483647, 2147483647), int((647 * 349 + 647 * 6) % 1000));
  vorn().block.day = 12;
  vorn().numbered_counter = 41;
  rng_seed_on(RNG_STREAM_DEFAULT, 9);
  T_VORN_FIGHTER f;
  f.generate(0, 1, VORN_GEN_NUMBERED);
  // The counter rises before the number is made, so the name uses 42 and not 41: 14658 + 72 =
  // 14730, which ends in 730.
  EXPECT_EQ(vorn().numbered_counter, 42);
  char expect[32];
  std::snprintf(expect, sizeof expect, " %d", (42 * 349 + 12 * 6) % 1000);
  EXPECT_TRUE(std::string(f.name).ends_with(expect)) << f.name;
}

TEST_F(VornFighter, ChampionsAreTheirTableRows) {
  for (int level = 1; level <= 5; ++level) {
    rng_seed_on(RNG_STREAM_DEFAULT, 3);
    T_VORN_FIGHTER f;
    f.generate(9, level, VORN_GEN_CHAMPION);
    const T_VORN_CHAMPION& c = VORN_CHAMPIONS[level];
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(f.name, c.name);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(f.stats[i], c.stats[i]);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(f.traits[i], c.traits[i]);
    EXPECT_EQ(f.base_hp, c.base_hp);
    EXPECT_EQ(f.max_hp, c.base_hp + c.stats[VORN_CON]);
    EXPECT_EQ(f.weapon.type, c.type);
    EXPECT_EQ(f.weapon.material, c.material);
    EXPECT_EQ(f.weapon.condition, c.condition);
    EXPECT_TRUE(f.weapon.enhanced && f.weapon.permanent);
    EXPECT_EQ(f.weapon.enhancer, c.enhancer);
    EXPECT_EQ(f.shield, c.shield);
    // The same seed before every level repeats the popularity draw, which is why one figure fits
    // all five champions.
    EXPECT_EQ(f.popularity, 12);
    EXPECT_TRUE(util_colour_equal(f.fg, colour_from_rgb_bytes(c.fg[0], c.fg[1], c.fg[2]), true));
    EXPECT_TRUE(util_colour_equal(f.bg, colour_from_rgb_bytes(c.bg[0], c.bg[1], c.bg[2]), true));
    // Popularity, then the grip colour.
    EXPECT_EQ(rng_get_counter(), 2u);
  }
  rng_seed_on(RNG_STREAM_DEFAULT, 3);
  T_VORN_FIGHTER paladin;
  paladin.generate(9, 2, VORN_GEN_CHAMPION);
  EXPECT_STREQ(paladin.weapon.format_name(false), "Exceptional Cobalt War Hammer of Souls");
  EXPECT_EQ(paladin.two_handed, 1);
  EXPECT_EQ(paladin.shield, 0);
}

TEST_F(VornFighter, GenerateStartsFromAZeroedFighter) {
  for (int mode = 0; mode < 4; ++mode)
    for (int level : {0, 3}) {
      T_VORN_FIGHTER f;
      // Numbered fighters read and raise this counter, so both runs must start from the same value
      // or their names would differ.
      vorn().numbered_counter = 0;
      rng_seed_on(RNG_STREAM_DEFAULT, 21);
      f.generate(0, level, mode);
      const std::vector<uint8_t> first = bytes_of(f);
      f.generate(0, 4, 1);  // something else in between
      f.gauge = 3.5f;
      vorn().numbered_counter = 0;
      rng_seed_on(RNG_STREAM_DEFAULT, 21);
      f.generate(0, level, mode);
      EXPECT_EQ(bytes_of(f), first) << "mode " << mode << " level " << level;
    }
}

TEST_F(VornFighter, DrawCountsOfEachMode) {
  // Pinned once: a change in the order or the number of draws shows here.
  struct {
    int mode;
    int level;
    uint32_t draws;
  } const cases[] = {
      {VORN_GEN_CHAMPION, 0, 1}, {VORN_GEN_CHAMPION, 4, 2},  {VORN_GEN_RANDOM, 2, 28},
      {VORN_GEN_NAMED, 2, 35},   {VORN_GEN_NUMBERED, 2, 35},
  };
  // The counts belong to seed 1234. The stat roll takes a varying number of draws, so another seed
  // may need other figures.
  for (const auto& c : cases) {
    rng_seed_on(RNG_STREAM_DEFAULT, 1234);
    T_VORN_FIGHTER f;
    f.generate(0, c.level, c.mode);
    EXPECT_EQ(rng_get_counter(), c.draws) << "mode " << c.mode << " level " << c.level;
  }
}

TEST_F(VornFighter, GeneratedStatTiersAreDrawnStrConAgiEndLuck) {
  // A numbered fighter: popularity, then the five tiers, then the stat roll;
  // its stats are the roll of those tiers scaled by t0, one of them perhaps
  // raised by its specialty.
  const int level = 2;
  const int t = VORN_LEVEL_STAT_PCT[level];
  int order_told = 0;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    rng_seed_on(RNG_STREAM_DEFAULT, seed);
    T_VORN_FIGHTER f;
    f.generate(0, level, VORN_GEN_NUMBERED);

    rng_seed_on(RNG_STREAM_DEFAULT, seed);
    rng_range(-3, 3);
    int tiers[5];
    for (int& tier : tiers) tier = rng_range(0, 2);
    const uint32_t after_tiers = rng_get_counter();
    T_VORN_FIGHTER in_order, reversed;
    in_order.roll_stats(tiers[0], tiers[1], tiers[2], tiers[3], tiers[4]);
    // Goes back to the point after the tiers, so both rolls use the same draws and differ only in
    // which stat gets which tier.
    rng_set_counter(after_tiers);
    reversed.roll_stats(tiers[4], tiers[3], tiers[2], tiers[1], tiers[0]);
    int exact = 0;
    bool differs = false;
    for (int i = 0; i < VORN_STAT_COUNT; ++i) {
      const int scaled = t * in_order.stats[i] / 100;
      exact += f.stats[i] == scaled;
      // A specialty adds a quarter in whole numbers: a scaled stat of 150 may also appear as 187.
      // At most one stat may be raised this way.
      EXPECT_TRUE(f.stats[i] == scaled || f.stats[i] == scaled * 125 / 100) << "seed " << seed << " stat " << i;
      differs = differs || in_order.stats[i] != reversed.stats[i];
    }
    EXPECT_GE(exact, VORN_STAT_COUNT - 1) << "seed " << seed;
    order_told += differs;
  }
  EXPECT_GT(order_told, 10);  // most seeds tell the order of the tiers apart
}

TEST_F(VornFighter, RefreshEquippedWeapon) {
  vorn().holdings.weapons = {T_VORN_WEAPON{}, T_VORN_WEAPON{}};
  vorn().holdings.weapons[1].type = 6;  // Claymore, two-handed
  vorn().holdings.weapons[1].recompute_stats();
  T_VORN_FIGHTER& p = vorn().player;
  p.weapon_index = 1;
  EXPECT_EQ(&p.refresh_equipped_weapon(), &p);
  EXPECT_EQ(p.weapon.type, 6);
  EXPECT_EQ(p.two_handed, 1);
  // Below 0 and past the end: the copy stays, only the byte clears.
  for (int index : {-1, 2, 1000}) {
    // Set again on every pass, since the refresh before it cleared the byte and a missed clear
    // would otherwise go unseen.
    p.two_handed = 1;
    p.weapon_index = index;
    p.refresh_equipped_weapon();
    EXPECT_EQ(p.weapon.type, 6) << index;
    EXPECT_EQ(p.two_handed, 0) << index;
  }
}
