// The combat formulas: stat roll, hit and damage, gauge, defences, reel.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/arenarch/core/vorn_combat_exchange.h"
#include "vorn_battle_fixture.h"

namespace {

// Counts the draws of one roll as the difference of the stream's counter before and after it. The
// roll's own result is dropped; resetting and seeding first leaves only the stat and the seed to
// decide the count.
int32_t draws_of_roll(int32_t stat, uint32_t seed) {
  rng_reset_all();
  rng_seed(seed);
  const uint32_t before = rng_get_counter();
  vorn_stat_roll(stat, 100, VORN_ROLL_HIGH);
  return static_cast<int32_t>(rng_get_counter() - before);
}

// Both ends of a row have to be reached over the 300 seeds: stat 0 must take 2 draws on some seeds
// and 3 on others, while stat 200 takes exactly 1 on all of them.
TEST(VornStatRoll, DrawCountsByStat) {
  struct Case {
    int32_t stat, fewest, most;
  } cases[] = {{200, 1, 1}, {0, 2, 3}, {150, 2, 3}, {260, 2, 3}, {500, 2, 3}, {800, 3, 3}, {1400, 4, 4}, {5000, 4, 4}};
  for (const Case& c : cases) {
    int32_t lo = 99, hi = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      const int32_t n = draws_of_roll(c.stat, seed);
      lo = std::min(lo, n);
      hi = std::max(hi, n);
    }
    EXPECT_EQ(lo, c.fewest) << "stat " << c.stat;
    EXPECT_EQ(hi, c.most) << "stat " << c.stat;
  }
}

// Replays the roll's draws by hand on the same seed and expects the largest of the three numbers.
// A roll that drew its second number after the test draw would read the stream in another order
// and give other maxima.
TEST(VornStatRoll, HighStatDrawsTheSecondNumberBeforeTheTest) {
  for (uint32_t seed = 1; seed <= 50; ++seed) {
    rng_reset_all();
    rng_seed(seed);
    const int32_t a = rng_range(1, 99), b = rng_range(1, 99);
    // Only the place in the stream matters, so the value is dropped. None of 801 to 1400 lies
    // above the stat of 1400, and the third number counts for every seed.
    rng_range(801, 1400);
    const int32_t c = rng_range(1, 99);
    rng_reset_all();
    rng_seed(seed);
    EXPECT_EQ(vorn_stat_roll(1400, 99, VORN_ROLL_HIGH), std::max({a, b, c}));
  }
}

// Averages 4000 rolls from one fixed seed, so every run checks the same figures. Stat 200, which
// takes a single draw, is the baseline; 800 must move the mean toward the favourable end and 0
// away from it.
TEST(VornStatRoll, StatMovesTheResultTowardTheFavourableEnd) {
  auto mean = [](int32_t stat, int32_t direction) {
    rng_reset_all();
    rng_seed(7);
    int64_t sum = 0;
    for (int32_t i = 0; i < 4000; ++i) sum += vorn_stat_roll(stat, 100, direction);
    return static_cast<double>(sum) / 4000.0;
  };
  EXPECT_GT(mean(800, VORN_ROLL_HIGH), mean(200, VORN_ROLL_HIGH) + 10.0);
  EXPECT_LT(mean(0, VORN_ROLL_HIGH), mean(200, VORN_ROLL_HIGH) - 5.0);
  EXPECT_LT(mean(800, VORN_ROLL_LOW), mean(200, VORN_ROLL_LOW) - 10.0);
  EXPECT_GT(mean(0, VORN_ROLL_LOW), mean(200, VORN_ROLL_LOW) + 5.0);
}

// Comparing rows shows what an input does: STR from 200 to 600 doubles the damage from 107 to 214
// and leaves the hit chance at 130. Glory lifts the decap from 32 to 48 but changes nothing for
// the slash.
TEST(VornAttack, HitChanceAndRawDamageByHand) {
  struct Case {
    const char* what;
    int32_t power, move, str, attacker_skill, defender_skill;
    bool glory;
    int32_t hit, damage;
  } cases[] = {
      {"low power slash", 30, 0, 200, 0, 0, false, 68, 80},   {"high power slash", 80, 0, 200, 0, 0, false, 130, 107},
      {"strong slash", 80, 0, 600, 0, 0, false, 130, 214},    {"thrust with skills", 80, 4, 200, 2, 1, false, 174, 91},
      {"decap", 80, 16, 200, 0, 0, false, 32, 107},           {"decap with glory", 80, 16, 200, 0, 0, true, 48, 107},
      {"slash with glory", 80, 0, 200, 0, 0, true, 130, 107},
  };
  for (const Case& c : cases) {
    T_VORN_FIGHTER a = vorn_test_fighter(), d = vorn_test_fighter();
    a.stats[VORN_STR] = c.str;
    a.traits[VORN_TRAIT_BLADES] = c.attacker_skill;
    d.traits[VORN_TRAIT_BLADES] = c.defender_skill;
    if (c.glory) {
      a.weapon.enhanced = 1;
      a.weapon.enhancer = VORN_ENH_GLORY;
    }
    EXPECT_EQ(vorn_hit_chance(a, d, c.power, c.move), c.hit) << c.what;
    EXPECT_EQ(vorn_raw_damage(a, d, c.power, c.move), c.damage) << c.what;
  }
}

// The out values start at 0 and -1, so the fumble passes only if the call writes both. The later
// blows vary around 107, the raw damage of the high power slash above; in whole numbers the bounds
// are 9630 / 100 = 96 and 11770 / 100 = 117.
TEST(VornAttack, FumbleHitsForNothingAndHitsVaryAroundTheRawDamage) {
  T_VORN_FIGHTER a = vorn_test_fighter(), d = vorn_test_fighter();
  uint8_t hit = 0;
  int32_t damage = -1;
  vorn_resolve_attack(a, d, 50, VORN_MOVE_BROKEN, &hit, &damage);
  EXPECT_EQ(hit, 1);
  EXPECT_EQ(damage, 0);
  rng_reset_all();
  for (int32_t i = 0; i < 200; ++i) {
    vorn_resolve_attack(a, d, 80, VORN_MOVE_FOCUSSED, &hit, &damage);
    ASSERT_EQ(hit, 1);
    EXPECT_GE(damage, 107 * 90 / 100);
    EXPECT_LE(damage, 107 * 110 / 100);
  }
}

// The plain two-handed row is the measure at 100. Slowing by 2 doubles it, and 600 AGI or a weapon
// speed of 200 halves it. Having no shield shortens it to about 90.9, but a broken shield, also
// entered as shield 0, loses that gain and gives 100.
TEST(VornGauge, LengthByShieldGripSpeedAndSlowing) {
  struct Case {
    const char* what;
    int32_t agi, shield, speed;
    bool two_handed, broken;
    int32_t slowed;
    float length;
  } cases[] = {
      {"no shield", 200, 0, 100, false, false, 0, 10000.0f / 110.0f},
      {"two-handed", 200, 0, 100, true, false, 0, 100.0f},
      {"kite shield", 200, 5, 100, false, false, 0, 10000.0f / 60.0f},
      {"broken shield", 200, 0, 100, false, true, 0, 100.0f},
      {"slowed", 200, 0, 100, true, false, 2, 200.0f},
      {"agile", 600, 0, 100, true, false, 0, 50.0f},
      {"fast weapon", 200, 0, 200, true, false, 0, 50.0f},
      {"bad figures stay finite", -5000, 0, 0, true, false, 0, 40000.0f * 100.0f},
  };
  for (const Case& c : cases) {
    T_VORN_FIGHTER f = vorn_test_fighter();
    f.stats[VORN_AGI] = c.agi;
    f.shield = c.shield;
    f.weapon.speed = c.speed;
    f.two_handed = c.two_handed;
    f.shield_broken = c.broken;
    f.slowed = c.slowed;
    f.compute_turn_delay();
    EXPECT_NEAR(f.gauge_length, c.length, c.length * 1e-4f) << c.what;
  }
}

TEST(VornDefence, OfferedBaseAndShownChances) {
  T_VORN_FIGHTER f = vorn_test_fighter();
  f.shield = 6;
  f.traits[VORN_TRAIT_BLOCKING] = 2;
  f.stats[VORN_STR] = 1000;
  f.stats[VORN_AGI] = 500;
  f.stats[VORN_END] = -400;
  EXPECT_EQ(vorn_defence_base_chance(f, VORN_DEFENCE_SHIELD_BLOCK), 80);
  EXPECT_EQ(vorn_defence_shown_chance(f, VORN_DEFENCE_SHIELD_BLOCK), 97);
  EXPECT_EQ(vorn_defence_base_chance(f, VORN_DEFENCE_WEAPON_BLOCK), 30);
  EXPECT_EQ(vorn_defence_shown_chance(f, VORN_DEFENCE_DODGE), 28);
  EXPECT_EQ(vorn_defence_shown_chance(f, VORN_DEFENCE_STAND_FAST), 0);

  // Weapon Block: two-handed 40, a Blocking enhancer adds 5 x Technician + 20.
  f.two_handed = 1;
  f.weapon.enhanced = 1;
  f.weapon.enhancer = VORN_ENH_BLOCKING;
  f.traits[VORN_TRAIT_TECHNICIAN] = 2;
  EXPECT_EQ(vorn_defence_base_chance(f, VORN_DEFENCE_WEAPON_BLOCK), 10 + 40 + 30);
  // The shield is still 6, but the two-handed grip withdraws the block, and a defence that is not
  // offered shows as 0.
  EXPECT_FALSE(vorn_defence_offered(f, VORN_DEFENCE_SHIELD_BLOCK));
  EXPECT_EQ(vorn_defence_shown_chance(f, VORN_DEFENCE_SHIELD_BLOCK), 0);

  // The lowest Weapon Block, and a Shoddy weapon that offers none.
  T_VORN_FIGHTER g = vorn_test_fighter();
  g.traits[VORN_TRAIT_BLOCKING] = -2;
  EXPECT_EQ(vorn_defence_base_chance(g, VORN_DEFENCE_WEAPON_BLOCK), 10);
  g.weapon.condition = 0;
  // The order of the codes carries the rule: those below VORN_DEFENCE_STAND_FAST must be refused
  // to this fighter, that one and all after it offered.
  for (int32_t d = 0; d < VORN_DEFENCE_COUNT; ++d)
    EXPECT_EQ(vorn_defence_offered(g, d), d >= VORN_DEFENCE_STAND_FAST) << d;
  // A chance of 100 or more shows as 99.
  g.stats[VORN_STR] = 1000;
  g.shield = 6;
  g.traits[VORN_TRAIT_BLOCKING] = 10;
  EXPECT_EQ(vorn_defence_shown_chance(g, VORN_DEFENCE_SHIELD_BLOCK), 99);
}

// Against a class 2 move a shield or a two-handed blocking weapon gives a block, and having
// neither gives a roll. A diamond weapon rules out the shield block for a defender of rank 2 but
// not of rank 1. For the other classes the outcome turns on how full the gauge is (90, 50 or 10),
// then on STR and END.
TEST(VornDefence, ComputerChoiceByRule) {
  struct Case {
    const char* what;
    int32_t move;
    float gauge;  // of a length of 100
    int32_t shield, rank, attacker_material;
    bool two_handed, blocking_enhancer;
    int32_t str, end;
    int32_t expected;
  } cases[] = {
      {"class 2 with a shield", 7, 50, 3, 0, 0, false, false, 200, 200, VORN_DEFENCE_SHIELD_BLOCK},
      {"class 2 with a blocking weapon", 7, 50, 0, 0, 0, true, true, 200, 200, VORN_DEFENCE_WEAPON_BLOCK},
      {"class 2 against diamond at rank 2", 7, 50, 3, 2, VORN_MAT_DIAMOND, false, false, 200, 200, VORN_DEFENCE_ROLL},
      {"class 2 against diamond at rank 1", 7, 50, 3, 1, VORN_MAT_DIAMOND, false, false, 200, 200,
       VORN_DEFENCE_SHIELD_BLOCK},
      {"class 2 without either", 7, 50, 0, 0, 0, true, false, 200, 200, VORN_DEFENCE_ROLL},
      {"class 0 late and strong", 4, 90, 0, 0, 0, false, false, 400, 200, VORN_DEFENCE_WEAPON_BLOCK},
      {"class 0 late, strong, diamond skips rule 3", 4, 90, 0, 2, VORN_MAT_DIAMOND, false, false, 400, 200,
       VORN_DEFENCE_DODGE},
      {"class 0 late and weak", 4, 90, 0, 0, 0, false, false, 200, 200, VORN_DEFENCE_DODGE},
      {"class 1 early, strong", 0, 10, 0, 0, 0, false, false, 400, 200, VORN_DEFENCE_PARRY},
      {"class 1 early, enduring", 0, 10, 0, 0, 0, false, false, 200, 400, VORN_DEFENCE_STAND_FAST},
      {"class 1 early, plain", 0, 10, 0, 0, 0, false, false, 200, 200, VORN_DEFENCE_DODGE},
      {"class 0 early, diamond, strong", 4, 10, 0, 2, VORN_MAT_DIAMOND, false, false, 400, 200, VORN_DEFENCE_PARRY},
      {"class 1 midway", 0, 50, 0, 0, 0, false, false, 400, 200, VORN_DEFENCE_DODGE},
  };
  for (const Case& c : cases) {
    T_VORN_FIGHTER a = vorn_test_fighter(), d = vorn_test_fighter();
    a.weapon.material = c.attacker_material;
    d.gauge = c.gauge;
    d.gauge_length = 100.0f;
    d.shield = c.shield;
    d.rank = c.rank;
    d.two_handed = c.two_handed;
    if (c.blocking_enhancer) {
      d.weapon.enhanced = 1;
      d.weapon.enhancer = VORN_ENH_BLOCKING;
    }
    d.stats[VORN_STR] = c.str;
    d.stats[VORN_END] = c.end;
    EXPECT_EQ(vorn_computer_defence(a, d, c.move), c.expected) << c.what;
  }
}

// An offset of -32 lies midway between entries 2 and 3. Outside the window the nearer entry is
// taken whatever it holds, so -33 takes the slip. Inside it a fumble loses to a real move even
// with more power (50 against 10), then the higher power wins, and a tie goes to entry 3. With two
// fumbles the offset decides again: -30 is nearer entry 2.
TEST(VornReel, StopTakesEntryByWindowAndFumbles) {
  struct Case {
    const char* what;
    int32_t intuition, offset, move2, power2, move3, power3;
    int32_t taken_move;
  } cases[] = {
      {"intuition -2: -32 is the window", -2, -32, VORN_MOVE_OOPS, 50, 1, 10, 1},
      {"intuition -2: -31 is outside", -2, -31, VORN_MOVE_OOPS, 50, 1, 10, VORN_MOVE_OOPS},
      {"intuition -2: -33 is outside", -2, -33, 2, 50, VORN_MOVE_SLIP, 10, VORN_MOVE_SLIP},
      {"intuition 0: -31 assists", 0, -31, VORN_MOVE_OOPS, 50, 1, 10, 1},
      {"higher power wins in the window", 0, -30, 2, 60, 1, 40, 2},
      {"a tie takes entry 3", 0, -30, 2, 40, 1, 40, 1},
      {"two fumbles fall back to the offset", 0, -30, VORN_MOVE_OOPS, 40, VORN_MOVE_SLIP, 90, VORN_MOVE_OOPS},
      {"far left takes entry 3", 0, -60, 2, 90, 1, 10, 1},
      {"far right takes entry 2", 0, -2, 2, 10, 1, 90, 2},
  };
  for (const Case& c : cases) {
    // The reel is part of the shared state and stopping rewrites it, so each row needs a fresh
    // one.
    vorn_reset_state();
    T_VORN_FIGHTER f = vorn_test_fighter();
    f.traits[VORN_TRAIT_INTUITION] = c.intuition;
    T_VORN_REEL& reel = vorn().reel;
    for (int32_t i = 0; i < 6; ++i) {
      reel.move[i] = 0;
      reel.power[i] = 1;
    }
    reel.move[2] = c.move2;
    reel.power[2] = c.power2;
    reel.move[3] = c.move3;
    reel.power[3] = c.power3;
    reel.offset = c.offset;
    vorn_stop_attack_reel(f);
    // The taken entry is always read from place 2, since a stop that chooses entry 3 moves it
    // there and sets the offset back to 0.
    EXPECT_EQ(reel.move[2], c.taken_move) << c.what;
    EXPECT_EQ(reel.offset, 0) << c.what;
  }
}

TEST(VornReel, BlindPowersAndScrolling) {
  vorn_reset_state();
  rng_reset_all();
  T_VORN_FIGHTER f = vorn_test_fighter();
  f.stats[VORN_LUCK] = 1400;
  f.blind = 2;
  for (int32_t round = 0; round < 50; ++round) {
    vorn_fill_attack_reel(f);
    for (int32_t i = 0; i < 6; ++i) {
      EXPECT_GE(vorn().reel.power[i], 1);
      EXPECT_LE(vorn().reel.power[i], 25);
    }
  }
  // Thirteen ticks at speed 5 pass one entry: entry 3 becomes entry 2.
  f.blind = 0;
  vorn_fill_attack_reel(f);
  const int32_t next = vorn().reel.move[3];
  vorn().reel.pending_ticks = 13;
  vorn_scroll_attack_reel(f);
  EXPECT_EQ(vorn().reel.pending_ticks, 0);
  // 13 x 5 = 65 takes the offset from 0 to -65; passing one entry adds its width of 64 back and
  // leaves -1. Twelve ticks would reach only -60 and pass nothing.
  EXPECT_EQ(vorn().reel.offset, -65 + 64);
  EXPECT_EQ(vorn().reel.move[2], next);
}

// Counts the fumbles in the first place over 3000 fills. One slot in 36 alone would give about 83,
// so more than 100 shows that nimbleness -2 adds fumbles. At 2 the count must fall, yet some must
// remain: with 120 clumsy fumbles, between 36 and 84.
TEST(VornReel, NimblenessRedrawsFumbles) {
  // A weapon whose table holds one fumble slot in 36.
  auto fumbles = [](int32_t nimbleness) {
    vorn_reset_state();
    rng_reset_all();
    T_VORN_FIGHTER f = vorn_test_fighter();
    f.traits[VORN_TRAIT_NIMBLENESS] = nimbleness;
    f.weapon.type = 0;
    int32_t n = 0;
    for (int32_t i = 0; i < 3000; ++i) {
      vorn_fill_attack_reel(f);
      n += vorn().reel.move[0] == VORN_MOVE_OOPS || vorn().reel.move[0] == VORN_MOVE_SLIP;
    }
    return n;
  };
  const int32_t clumsy = fumbles(-2), nimble = fumbles(2);
  EXPECT_GT(clumsy, 100);
  EXPECT_LT(nimble, clumsy * 7 / 10);
  EXPECT_GT(nimble, clumsy * 3 / 10);
}

}  // namespace
