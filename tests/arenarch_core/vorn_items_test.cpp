/*
 * Builds weapons and enhancers from a few chosen fields, lets the game code derive the rest, and
 * compares prices, stats, names and texts with exact figures. Weapons come from a local helper
 * that fills the inputs before it has the derived fields worked out. Texts are also wrapped into
 * an off-screen grid to measure their height, and the shop generators are run over thousands of
 * seeds with their output held to ranges. Trade prices depend on a trait in the shared career
 * state, so that state and the random streams are reset before each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_items.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_tables.h"
#include "runtime/rng.h"
#include "vorn_fixture.h"

namespace {

// Enhancer -1 means none, and then permanent and days have no effect. The inputs must be in place
// before the recompute, because price, damage, speed and the like are derived from them.
T_VORN_WEAPON weapon(int type, int material, int condition, int enhancer = -1, bool permanent = true, int days = 0) {
  T_VORN_WEAPON w;
  w.type = type;
  w.material = material;
  w.condition = condition;
  // Type 0 is a real enhancer (Fire), so the test is for not negative rather than for nonzero.
  if (enhancer >= 0) {
    w.enhanced = 1;
    w.enhancer = enhancer;
    w.permanent = permanent;
    w.days_left = days;
  }
  w.recompute_stats();
  return w;
}

// Rows the text takes when wrapped 45 wide (the wrapped lines follow one
// another, so the first empty row ends them).
int wrapped_rows(const char* text) {
  // The grid is kept between calls because the page test below measures a very large number of
  // texts. dirty is how many rows the next call has to blank; it starts at 60 so that the first
  // call clears the whole grid.
  static T_GLYX_TEXTGRID g;
  static int dirty = 60;
  if (!g.created) {
    EXPECT_EQ(g.create(45, 60, 1), 0);
  }
  const ALLEGRO_COLOR black = al_map_rgb(0, 0, 0);
  // Both corners are inclusive, hence 44 and dirty - 1. Without this, the tail of a longer earlier
  // text would be counted as part of a shorter one.
  grid_fill_rect(&g, 0, 0, 44, dirty - 1, 0, black, black);
  grid_print_wrapped(&g, 0, 0, 45, text, al_map_rgb(255, 255, 255), black, 0);
  int rows = 0;
  for (; rows < 60; ++rows) {
    bool used = false;
    // Codes up to and including the space count as empty, so untouched cells and blanks are
    // treated alike.
    for (int x = 0; x < 45 && !used; ++x) used = grid_get_char(&g, x, rows) > ' ';
    if (!used) break;
  }
  // A text of 5 rows leaves dirty at 6, and the next call blanks rows 0 to 5.
  dirty = rows + 1;
  return rows;
}

// The mercantile test writes to the live player, and the shelf test reseeds the default stream;
// the resets keep such changes from reaching the next test.
struct VornItems : ::testing::Test {
  void SetUp() override {
    vorn_reset_state();
    rng_reset_all();
  }
};

}  // namespace

// Condition 3 is the neutral one: an Iron Dagger costs 400 and deals 40. Condition 0 halves the
// damage to 20 and brings the price down to 150, while 4 and 5 raise the damage to 42 and 44.
TEST_F(VornItems, WeaponStatsAndPrices) {
  struct {
    T_VORN_WEAPON w;
    int price;
    int damage;
  } const cases[] = {
      {weapon(0, 0, 3), 400, 40},
      {weapon(0, 0, 0), 150, 20},
      {weapon(0, 0, 4), 475, 42},
      {weapon(0, 0, 5), 550, 44},
      {weapon(25, 13, 5, VORN_ENH_GLORY), 2772500, 330},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.w.price, c.price) << c.w.type;
    EXPECT_EQ(c.w.damage, c.damage) << c.w.type;
  }
  const T_VORN_WEAPON iron = weapon(0, 0, 3);
  EXPECT_EQ(iron.accuracy, 80);
  EXPECT_EQ(iron.speed, 200);
  EXPECT_EQ(iron.wear_rate, 125);
  // A timed enhancement acts on the stats in full: speed goes from 200 to 250, a quarter more, and
  // accuracy below from 80 to 88, a tenth more.
  EXPECT_EQ(weapon(0, 0, 3, VORN_ENH_SPEED, false, 3).speed, 250);
  EXPECT_EQ(weapon(0, 0, 3, VORN_ENH_MASTERY, false, 3).accuracy, 88);
  // A timed enhancement adds nothing to the price.
  EXPECT_EQ(weapon(0, 0, 3, VORN_ENH_FIRE, false, 1).price, 400);
}

// Prices are rounded down to a step that grows with their size: 25 just below 1,000, then 50, 250,
// 500 and 2,500 from each further bound tested. So 999 gives 975 and 9,999 gives 9,950. The pairs
// sit on both sides of a bound to catch a step chosen one too early or late; 10,000,001 passes
// through unrounded.
TEST_F(VornItems, PriceRoundingByMagnitude) {
  struct {
    int64_t in;
    int out;
  } const cases[] = {
      {999, 975},         {1000, 1000},       {1049, 1000},       {9999, 9950},         {10000, 10000},
      {10249, 10000},     {99999, 99750},     {100000, 100000},   {100499, 100000},     {999999, 999500},
      {1000000, 1000000}, {1002499, 1000000}, {9999999, 9997500}, {10000001, 10000001}, {0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(vorn_round_price(c.in), c.out) << c.in;
}

TEST_F(VornItems, TradePricesByMercantile) {
  // A reference into the live state: each assignment below changes what the following price calls
  // see.
  int& merc = vorn().player.traits[VORN_TRAIT_MERCANTILE];
  merc = -2;
  EXPECT_EQ(vorn_weapon_trade_price(1234, true, true), 123);
  merc = -1;
  EXPECT_EQ(vorn_trade_price(1234, false), 1357);
  // The fraction is dropped twice: 1234 plus a tenth is 1357.4, cut to 1357, and half as much
  // again is 2035.5, cut to 2035. Multiplying by 1.65 in one step would give 2036.
  EXPECT_EQ(vorn_weapon_trade_price(1234, false, true), 2035);
  merc = 2;
  EXPECT_EQ(vorn_trade_price(1000, false), 800);
  EXPECT_EQ(vorn_ingot_trade_price(13, true), 480);
  merc = 0;
  EXPECT_EQ(vorn_ingot_trade_price(0, false), 100);
  merc = 3;
  // Trait value 3 has no rate, so both directions give the same fixed price of 9,999,999.
  EXPECT_EQ(vorn_trade_price(1000, false), 9999999);
  EXPECT_EQ(vorn_trade_price(1000, true), 9999999);
}

// The initialiser order is type, duration, price. The price isn't refreshed when a field is
// assigned, so compute_price is called again after duration changes; it returns the price and also
// stores it.
TEST_F(VornItems, EnhancerPricesAndNames) {
  T_VORN_ENHANCER e{VORN_ENH_FIRE, 0, 0};
  EXPECT_EQ(e.compute_price(), 312);
  e.duration = 3;
  EXPECT_EQ(e.compute_price(), 25000);
  EXPECT_STREQ(e.format_name(), "Permanent Fire Enhancer");
  e.duration = 2;
  EXPECT_STREQ(e.format_name(), "Week-Long Fire Enhancer");
  EXPECT_EQ(std::string(e.format_description()),
            "This enhancer will add the \"Fire\" effect to a weapon for one full week. This effect " +
                std::string(VORN_ENHANCER_VERB_PHRASES[0]));
  // A random-type enhancer is named "Random", keeps its price, has no text.
  T_VORN_ENHANCER r{-1, 0, 777};
  EXPECT_EQ(r.compute_price(), 777);
  EXPECT_EQ(r.price, 777);
  EXPECT_STREQ(r.format_name(), "1-Day Random Enhancer");
  EXPECT_STREQ(r.format_description(), "");
}

TEST_F(VornItems, WeaponNamesAndDescriptions) {
  // With false the name carries the condition and the enhancer; with true both give way to the
  // single word "Enhanced". Condition 3 adds no word at all.
  EXPECT_STREQ(weapon(12, 1, 4, VORN_ENH_FIRE).format_name(false), "Fine Steel Axe of Fire");
  EXPECT_STREQ(weapon(12, 1, 4, VORN_ENH_FIRE).format_name(true), "Enhanced Steel Axe");
  EXPECT_STREQ(weapon(0, 0, 3).format_name(false), "Iron Dagger");
  EXPECT_STREQ(weapon(0, 0, 0).format_name(false), "Shoddy Iron Dagger");
  // The text is copied into a string at once, since the temporary weapon ends with this statement.
  const std::string normal = weapon(0, 0, 3).format_description();
  EXPECT_EQ(normal,
            std::string(VORN_WEAPON_NAMED_SENTENCES[0]) + " It is made out of Iron, " + VORN_MATERIAL_SENTENCES[0]);
  // A poor condition puts its own sentence first. That sentence already names the Dagger, so the
  // "It" form of the weapon sentence follows instead of the named form. One day left reads "after
  // today"; larger counts are spelled as a number of days.
  const std::string shoddy = weapon(0, 0, 0, VORN_ENH_ICE, false, 1).format_description();
  EXPECT_EQ(shoddy, "This Dagger has been badly neglected and is in dire need of repair. " +
                        std::string(VORN_WEAPON_IT_SENTENCES[0]) + " It is made out of Iron, " +
                        VORN_MATERIAL_SENTENCES[0] + " It has been further enhanced with Ice, " +
                        VORN_ENHANCER_PARTICIPLES[1] + " The effect will disappear after today.");
  const std::string fine = weapon(0, 0, 4, VORN_ENH_ICE, false, 3).format_description();
  EXPECT_TRUE(fine.ends_with(" The effect will disappear in 3 days.")) << fine;
  // rfind with start 0 can match at the very beginning alone, which makes this a prefix check.
  EXPECT_EQ(fine.rfind("Finely crafted by experienced blacksmiths out of Iron, ", 0), 0u);
}

// Goes through the combinations of type, material, condition and enhancer, and requires the
// wrapped text to fit 14 rows of 45 columns. A longer sentence in one table can therefore fail
// here for many weapons at once.
TEST_F(VornItems, DescriptionsFitTheDetailPages) {
  auto sentence_ok = [](const char* s) { return std::strlen(s) <= 255; };
  for (int k = 0; k < VORN_MATERIAL_COUNT; ++k) EXPECT_TRUE(sentence_ok(VORN_MATERIAL_SENTENCES[k]));
  for (int k = 0; k < VORN_WEAPON_TYPE_COUNT; ++k) {
    EXPECT_TRUE(sentence_ok(VORN_WEAPON_NAMED_SENTENCES[k]));
    EXPECT_EQ(std::strncmp(VORN_WEAPON_IT_SENTENCES[k], "It ", 3), 0);
    EXPECT_NE(std::strstr(VORN_WEAPON_NAMED_SENTENCES[k], VORN_WEAPON_TYPES[k].name), nullptr);
  }
  int worst = 0;
  for (int t = 0; t < VORN_WEAPON_TYPE_COUNT; ++t)
    for (int m = 0; m < VORN_MATERIAL_COUNT; ++m)
      for (int c = 0; c < VORN_CONDITION_COUNT; ++c)
        for (int e = -1; e < VORN_ENHANCER_TYPE_COUNT; ++e)
          for (int form = 0; form < (e < 0 ? 1 : 3); ++form) {
            // Form 0 is timed with one day left, 1 is timed with seven, 2 is permanent; these
            // produce different closing words. Without an enhancer the forms would be identical,
            // so a single one is tried.
            const T_VORN_WEAPON w = weapon(t, m, c, e, form == 2, form == 0 ? 1 : 7);
            const int rows = wrapped_rows(w.format_description());
            worst = rows > worst ? rows : worst;
            ASSERT_LE(rows, 14) << w.format_description();
          }
  for (int e = 0; e < VORN_ENHANCER_TYPE_COUNT; ++e)
    for (int d = 0; d < VORN_DURATION_COUNT; ++d) {
      const T_VORN_ENHANCER x{e, d, 0};
      EXPECT_LE(wrapped_rows(x.format_description()), 14);
    }
  // Guards the measurement itself: if nothing were drawn, every count would be 0 and the upper
  // limits would hold without proving anything.
  EXPECT_GT(worst, 3);
}

// The tables are indexed by material or enhancer type, so a row moved or inserted would attach a
// text to the wrong rule. Each enhancer type from 0 to 15 is checked once, in one of its two
// phrase tables.
TEST_F(VornItems, MaterialAndEnhancerSentencesNameTheirRule) {
  struct {
    const char* text;
    const char* keyword;
  } const cases[] = {
      {VORN_MATERIAL_SENTENCES[3], "pleases the audience"},
      {VORN_MATERIAL_SENTENCES[4], "instant death"},
      {VORN_MATERIAL_SENTENCES[6], "blind"},
      {VORN_MATERIAL_SENTENCES[8], "poison"},
      {VORN_MATERIAL_SENTENCES[9], "pleases audiences less"},
      {VORN_MATERIAL_SENTENCES[10], "slows"},
      {VORN_MATERIAL_SENTENCES[12], "damages whatever blocks it"},
      {VORN_MATERIAL_SENTENCES[13], "incinerate"},
      {VORN_ENHANCER_VERB_PHRASES[0], "ablaze"},
      {VORN_ENHANCER_PARTICIPLES[1], "freeze"},
      {VORN_ENHANCER_VERB_PHRASES[2], "damage"},
      {VORN_ENHANCER_VERB_PHRASES[3], "speed"},
      {VORN_ENHANCER_VERB_PHRASES[4], "accuracy"},
      {VORN_ENHANCER_PARTICIPLES[5], "blind"},
      {VORN_ENHANCER_VERB_PHRASES[6], "poison"},
      {VORN_ENHANCER_PARTICIPLES[7], "slay"},
      {VORN_ENHANCER_VERB_PHRASES[8], "miss a turn"},
      {VORN_ENHANCER_PARTICIPLES[9], "sleep"},
      {VORN_ENHANCER_VERB_PHRASES[10], "audience"},
      {VORN_ENHANCER_PARTICIPLES[11], "double damage"},
      {VORN_ENHANCER_VERB_PHRASES[12], "blocking"},
      {VORN_ENHANCER_PARTICIPLES[13], "damage, speed and accuracy"},
      {VORN_ENHANCER_VERB_PHRASES[14], "heals"},
      {VORN_ENHANCER_PARTICIPLES[15], "wearing out"},
  };
  for (const auto& c : cases) EXPECT_NE(std::strstr(c.text, c.keyword), nullptr) << c.text;
}

TEST_F(VornItems, ShelvesOverManySeeds) {
  int week = 0, permanent = 0;
  for (uint32_t seed = 1; seed <= 3000; ++seed) {
    // One seed covers the whole iteration. An extra draw in one generator shifts what the later
    // ones produce, so the checks are ranges rather than exact items. The same w is refilled each
    // time, and nothing from the previous weapon may survive.
    rng_seed_on(RNG_STREAM_DEFAULT, seed);
    T_VORN_WEAPON w;
    vorn_generate_cheap_weapon(w, true);
    ASSERT_LE(w.price, 1000);
    EXPECT_FALSE(w.type == 5 && w.material == 0);  // an Iron Long Sword is 5,000
    vorn_generate_cheap_weapon(w, false);
    ASSERT_LE(w.price, 2000);
    EXPECT_EQ(VORN_MATERIALS[w.material].rarity, 0);
    EXPECT_EQ(VORN_WEAPON_TYPES[w.type].rarity, 0);
    EXPECT_GE(w.condition, 0);
    EXPECT_LE(w.condition, 2);
    EXPECT_FALSE(w.enhanced);
    vorn_generate_standard_weapon(w);
    EXPECT_LT(VORN_MATERIALS[w.material].rarity, 3);
    EXPECT_LT(VORN_WEAPON_TYPES[w.type].rarity, 3);
    EXPECT_GE(w.condition, 2);
    EXPECT_LE(w.condition, 5);
    EXPECT_TRUE(!w.enhanced || w.permanent);
    vorn_generate_rare_weapon(w);
    const int mr = VORN_MATERIALS[w.material].rarity, tr = VORN_WEAPON_TYPES[w.type].rarity;
    // In effect the two rarities must add up to at least 2. The pair 1 and 1 reaches that with no
    // rare part, so below it must also be permanently enhanced and of condition 4 or better.
    EXPECT_TRUE(mr >= 2 || (mr == 1 && tr >= 1) || (mr == 0 && tr >= 2)) << mr << " " << tr;
    EXPECT_GE(w.condition, 3);
    EXPECT_LE(w.condition, 5);
    if (mr == 1 && tr == 1) {
      EXPECT_TRUE(w.enhanced && w.permanent && w.condition >= 4);
    }
    // Recomputing a copy must not move the price, which shows that the generator left the derived
    // fields in step with its final inputs.
    T_VORN_WEAPON check = w;
    check.recompute_stats();
    EXPECT_EQ(check.price, w.price);
    T_VORN_ENHANCER e;
    vorn_random_enhancer(e);
    EXPECT_GE(e.type, 0);
    EXPECT_LE(e.type, 15);
    week += e.duration == 2;
    permanent += e.duration == 3;
    T_VORN_ENHANCER priced{e.type, e.duration, 0};
    EXPECT_EQ(e.price, priced.compute_price());
  }
  // Week-Long comes about a tenth of the time, Permanent about a thirtieth.
  EXPECT_GT(week, 150);
  EXPECT_LT(week, 450);
  EXPECT_GT(permanent, 30);
  EXPECT_LT(permanent, 170);
}
