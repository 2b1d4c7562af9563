// The store's judgement and trades and the workshop's rules, on the state
// without any screen.
#include <gtest/gtest.h>

#include <set>

#include "games/arenarch/core/vorn_items.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_store.h"
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/core/vorn_workshop.h"
#include "runtime/rng.h"

namespace {

// recompute_stats comes last because it works from the type, material and condition set above it.
T_VORN_WEAPON shop_weapon(int32_t type, int32_t material, int32_t condition) {
  T_VORN_WEAPON w;
  w.type = type;
  w.material = material;
  w.condition = condition;
  w.recompute_stats();
  return w;
}

// The price is set after shop_weapon has recomputed the stats, so the test's figure is the one
// that stands.
T_VORN_WEAPON priced(int32_t price) {
  T_VORN_WEAPON w = shop_weapon(0, 0, 3);
  w.price = price;
  return w;
}

// Counts owned weapons and all three shelves. A trade only moves a weapon between these lists, so
// the sum must stay the same.
size_t weapons_everywhere() {
  const T_VORN_HOLDINGS& h = vorn().holdings;
  return h.weapons.size() + h.cheap.size() + h.standard.size() + h.rare.size();
}

}  // namespace

// r is money as a percentage of price. Below 95 the sale is refused; 95 gives message 2, 102 gives
// 3 and 105 gives 4, all allowed. An enhancer without a weapon to put it on is refused with
// message 6, however much money there is.
TEST(VornStoreRules, AffordabilityJudgement) {
  // d is the difference in digit count between price and money: 20000 against 500 is 5 - 3 = 2.
  // Refusals split on past winnings: with 5000 won, one digit short of the price, the answer is 0;
  // with 50000 it is 1. A price of 0 must not be divided by, and 30000000 * 100 needs more than 32
  // bits.
  struct Case {
    int32_t price, money, winnings;
    bool enhancer, owns_weapon;
    int32_t message;
    bool allowed;
  } cases[] = {
      {1000, 940, 0, false, true, 1, false},  // r = 94
      {1000, 950, 0, false, true, 2, true},   // r = 95
      {1000, 1020, 0, false, true, 3, true},
      {1000, 1050, 0, false, true, 4, true},
      {12000, 0, 0, false, true, 0, false},
      {5000, 0, 0, false, true, 1, false},
      {20000, 500, 5000, false, true, 0, false},  // |d| = 2, more digits than the winnings
      {20000, 500, 50000, false, true, 1, false},
      {15000, 14000, 2000, false, true, 0, false},  // |d| = 0, r < 95, dear and unheard of
      {1500, 100000, 100000, false, true, 5, true},
      {1500, 30000, 100000, false, true, 4, true},
      {2500, 100000, 100000, false, true, 4, true},  // above the pocket-change price
      {500, 100, 0, true, false, 6, false},
      {500, 100000, 0, true, false, 6, false},
      {0, 0, 0, false, true, 4, true},  // an unchecked stored price
      {-5, 10, 0, true, true, 4, true},
      {8000000, 30000000, 0, false, true, 4, true},  // r = 375: the product passes 32 bits
      {2147483647, 2147483647, 0, false, true, 3, true},
  };
  for (const Case& c : cases) {
    const T_VORN_AFFORD a = vorn_store_judge(c.price, c.money, c.winnings, c.enhancer, c.owns_weapon);
    EXPECT_EQ(a.message, c.message) << c.price << " " << c.money << " " << c.winnings;
    EXPECT_EQ(a.allowed, c.allowed) << c.price << " " << c.money << " " << c.winnings;
  }
}

TEST(VornStoreRules, WeaponTradesMoveMoneyItemsAndTheEquippedIndex) {
  vorn_reset_state();
  T_VORN_STATE& s = vorn();
  s.holdings.cheap = {priced(900), priced(1200)};
  s.holdings.rare = {priced(50000)};
  s.block.money = 950;
  // The price passed in is what counts, not the weapon's own 900. 950 of 1000 is r = 95, just
  // enough, so the buyer pays all 950 and is left with 0 rather than -50.
  ASSERT_TRUE(vorn_store_buy_weapon(0, 0, 1000));  // short, sold for all the money
  EXPECT_EQ(s.block.money, 0);
  EXPECT_EQ(s.holdings.weapons.size(), 1u);
  EXPECT_EQ(s.holdings.cheap.size(), 1u);
  // A position past the end of the shelf and a shelf number past 2 are both refused.
  EXPECT_FALSE(vorn_store_buy_weapon(0, 5, 10));
  EXPECT_FALSE(vorn_store_buy_weapon(3, 0, 10));
  s.block.money = 100000;
  ASSERT_TRUE(vorn_store_buy_weapon(2, 0, vorn_weapon_trade_price(50000, false, true)));
  // The rare shelf adds half again: 50000 becomes 75000.
  EXPECT_EQ(s.block.money, 100000 - 75000);  // the rare surcharge
  EXPECT_EQ(weapons_everywhere(), 3u);

  // The only weapon is never sold.
  s.holdings.weapons.resize(1);
  s.player.weapon_index = 0;
  EXPECT_FALSE(vorn_store_sell_weapon(0, 100));

  // Selling a weapon before the equipped one shifts its index down by one, selling the equipped
  // one gives -1, and selling a later one changes nothing.
  struct Case {
    int32_t sold, equipped_before, equipped_after;
  } cases[] = {{0, 2, 1}, {2, 2, -1}, {3, 2, 2}};
  for (const Case& c : cases) {
    s.holdings.weapons = {priced(2000), priced(2001), shop_weapon(5, 2, 3), priced(10)};
    s.holdings.cheap.clear();
    s.holdings.standard.clear();
    s.player.weapon_index = c.equipped_before;
    s.player.refresh_equipped_weapon();
    // Copied by value, since the sale removes an element from this vector. Its type 5 differs from
    // the others' type 0, so an index off by one would show up.
    const T_VORN_WEAPON kept = s.holdings.weapons[2];
    s.block.money = 10;
    ASSERT_TRUE(vorn_store_sell_weapon(c.sold, 40));
    EXPECT_EQ(s.block.money, 50);
    EXPECT_EQ(s.player.weapon_index, c.equipped_after) << c.sold;
    if (c.equipped_after >= 0) {
      EXPECT_EQ(s.player.weapon.type, kept.type) << c.sold;
    }
    // The rare shelf is left out of the sum on purpose: a sold weapon must land on the cheap or
    // the standard shelf.
    EXPECT_EQ(s.holdings.weapons.size() + s.holdings.cheap.size() + s.holdings.standard.size(), 4u);
  }
  // The 2,000 and 2,001 shelf rule.
  s.holdings.weapons = {priced(2000), priced(2001), priced(5)};
  s.holdings.cheap.clear();
  s.holdings.standard.clear();
  s.player.weapon_index = -1;
  // Both sales use index 0 because the second weapon moves to the front after the first sale. The
  // third one is there so that the only-weapon rule doesn't block the second sale. The shelf
  // follows the weapon's own price, not the 1 paid for it.
  ASSERT_TRUE(vorn_store_sell_weapon(0, 1));
  ASSERT_TRUE(vorn_store_sell_weapon(0, 1));
  ASSERT_EQ(s.holdings.cheap.size(), 1u);
  ASSERT_EQ(s.holdings.standard.size(), 1u);
  EXPECT_EQ(s.holdings.cheap[0].price, 2000);
  EXPECT_EQ(s.holdings.standard[0].price, 2001);
}

TEST(VornStoreRules, IngotStarAndEnhancerTrades) {
  vorn_reset_state();
  T_VORN_STATE& s = vorn();
  const int32_t m = 2;
  const int32_t buy = vorn_ingot_trade_price(m, false), sell = vorn_ingot_trade_price(m, true);
  s.block.store_ingots[m] = 1;
  s.block.money = 100000;
  EXPECT_FALSE(vorn_store_buy_ingot(m));  // no weapon yet
  s.holdings.weapons = {priced(100)};
  ASSERT_TRUE(vorn_store_buy_ingot(m));
  EXPECT_EQ(s.block.money, 100000 - buy);
  EXPECT_FALSE(vorn_store_buy_ingot(m));  // the last one is gone
  EXPECT_EQ(s.block.store_ingots[m], 0);
  EXPECT_EQ(s.block.ingots[m], 1);
  s.block.store_ingots[m] = 5;
  // Ingots have no leeway: being one short is refused, unlike the weapon sold above at 95 percent.
  s.block.money = buy - 1;
  EXPECT_FALSE(vorn_store_buy_ingot(m));
  s.block.money = 0;
  ASSERT_TRUE(vorn_store_sell_ingot(m));
  EXPECT_EQ(s.block.money, sell);
  // The store's stock grows from 5 to 6 with the sale. The next attempt fails because the player
  // has none left, and the one after because the material index is out of range.
  EXPECT_EQ(s.block.store_ingots[m], 6);
  EXPECT_FALSE(vorn_store_sell_ingot(m));
  EXPECT_FALSE(vorn_store_sell_ingot(VORN_MATERIAL_COUNT));

  s.block.stars[6] = 1;
  s.block.money = 0;
  ASSERT_TRUE(vorn_store_sell_star(6));
  // A star brings its full table value, with no trade price worked out in between.
  EXPECT_EQ(s.block.money, VORN_STARS[6].value);
  EXPECT_FALSE(vorn_store_sell_star(6));
  EXPECT_FALSE(vorn_store_sell_star(-1));

  T_VORN_ENHANCER e;
  e.type = 3;
  e.duration = 1;
  e.compute_price();
  s.holdings.store_enhancers = {e};
  s.block.money = 1000;
  ASSERT_TRUE(vorn_store_buy_enhancer(0, 600));
  EXPECT_EQ(s.block.money, 400);
  ASSERT_EQ(s.holdings.enhancers.size(), 1u);
  EXPECT_TRUE(s.holdings.store_enhancers.empty());
  ASSERT_TRUE(vorn_store_sell_enhancer(0, 100));
  EXPECT_EQ(s.block.money, 500);
  EXPECT_EQ(s.holdings.store_enhancers.size(), 1u);
  EXPECT_FALSE(vorn_store_sell_enhancer(0, 100));
  // Money never wraps.
  s.block.money = 2147483000;
  s.holdings.enhancers = {e};
  ASSERT_TRUE(vorn_store_sell_enhancer(0, 100000));
  EXPECT_EQ(s.block.money, 2147483647);
}

TEST(VornWorkshopRules, RepairBySmithingConditionAndIngots) {
  // A type that needs two ingots.
  int32_t type = -1;
  // Takes the first matching type from the table, so the test doesn't depend on a fixed type
  // number.
  for (int32_t t = 0; t < VORN_WEAPON_TYPE_COUNT && type < 0; ++t)
    if (VORN_WEAPON_TYPES[t].repair_ingots == 2) type = t;
  ASSERT_GE(type, 0);
  for (int32_t smithing = -2; smithing <= 2; ++smithing) {
    for (int32_t c = 0; c < VORN_CONDITION_COUNT; ++c) {
      for (int32_t owned = 1; owned <= 3; ++owned) {
        const T_VORN_WEAPON w = shop_weapon(type, 4, c);
        const T_VORN_WORKSHOP_CHECK r = vorn_workshop_repair_check(w, smithing, owned);
        // Smithing + 3 is the best condition the smith can reach. Condition 5 is tested first, so
        // at Smithing 2, where the limit is also 5, the answer is 3 and not 1. Too few ingots
        // block the repair without a message, leaving -1.
        int32_t message = -1;
        if (c == 5) message = 3;
        else if (c > smithing + 3) message = 2;
        else if (c == smithing + 3) message = 1;
        EXPECT_EQ(r.message, message) << smithing << " " << c << " " << owned;
        EXPECT_EQ(r.allowed, message < 0 && owned >= 2) << smithing << " " << c << " " << owned;
      }
    }
  }
  // The worked case: Smithing 0, condition 1, two needed, two owned.
  vorn_reset_state();
  T_VORN_STATE& s = vorn();
  s.holdings.weapons = {shop_weapon(type, 4, 1)};
  s.player.weapon_index = 0;
  s.player.refresh_equipped_weapon();
  s.block.ingots[4] = 2;
  const int32_t damage_before = s.holdings.weapons[0].damage;
  ASSERT_TRUE(vorn_workshop_repair_owned(0));
  // Repair lifts the weapon straight to the limit, 0 + 3, and not by one step from 1.
  EXPECT_EQ(s.holdings.weapons[0].condition, 3);
  EXPECT_EQ(s.block.ingots[4], 0);
  EXPECT_GT(s.holdings.weapons[0].damage, damage_before);
  EXPECT_EQ(s.player.weapon.condition, 3);      // the equipped copy follows
  EXPECT_FALSE(vorn_workshop_repair_owned(0));  // now as good as it gets
  EXPECT_FALSE(vorn_workshop_repair_owned(1));
  // A Smithing level out of range still forges within 0..5.
  T_VORN_WEAPON w = shop_weapon(type, 4, 0);
  // 7 + 3 would be 10, so the result has to be capped at the top condition.
  vorn_workshop_repair(w, 7);
  EXPECT_EQ(w.condition, 5);
}

TEST(VornWorkshopRules, ApplyingByDuration) {
  struct Case {
    int32_t duration, days;
    uint8_t permanent;
  } cases[] = {{0, 1, 0}, {1, 3, 0}, {2, 7, 0}, {3, 9, 1}};
  for (const Case& c : cases) {
    T_VORN_WEAPON w = shop_weapon(3, 2, 3);
    // The preset 9 shows which durations write the counter: 0, 1 and 2 replace it with 1, 3 and 7
    // days, while the permanent duration 3 leaves it alone.
    w.days_left = 9;
    EXPECT_TRUE(vorn_workshop_enhance_check(w).allowed);
    T_VORN_ENHANCER e;
    e.type = VORN_ENH_POWER;
    e.duration = c.duration;
    vorn_workshop_apply(w, e);
    EXPECT_EQ(w.enhanced, 1) << c.duration;
    EXPECT_EQ(w.permanent, c.permanent) << c.duration;
    EXPECT_EQ(w.days_left, c.days) << c.duration;
    EXPECT_EQ(w.enhancer, VORN_ENH_POWER);
    EXPECT_EQ(vorn_workshop_enhance_check(w).message, 0);
    EXPECT_FALSE(vorn_workshop_enhance_check(w).allowed);
  }
  // A duration out of range leaves the weapon as it was.
  T_VORN_WEAPON w = shop_weapon(3, 2, 3);
  T_VORN_ENHANCER bad;
  bad.duration = 4;
  vorn_workshop_apply(w, bad);
  EXPECT_EQ(w.enhanced, 0);
  // A random enhancer lands on one of the sixteen types.
  rng_seed_on(0, 99u);
  rng_select(0);
  std::set<int32_t> types;
  for (int i = 0; i < 400; ++i) {
    T_VORN_WEAPON r = shop_weapon(3, 2, 3);
    T_VORN_ENHANCER random;
    // Type -1 asks for a random type, which is picked when the enhancer is applied.
    random.type = -1;
    vorn_workshop_apply(r, random);
    ASSERT_GE(r.enhancer, 0);
    ASSERT_LT(r.enhancer, VORN_ENHANCER_TYPE_COUNT);
    types.insert(r.enhancer);
  }
  EXPECT_EQ(types.size(), size_t(VORN_ENHANCER_TYPE_COUNT));

  // On the owned lists: the enhancer is used up.
  vorn_reset_state();
  T_VORN_STATE& s = vorn();
  s.holdings.weapons = {shop_weapon(3, 2, 3)};
  T_VORN_ENHANCER e;
  e.type = VORN_ENH_FIRE;
  e.duration = 3;
  s.holdings.enhancers = {e};
  s.player.weapon_index = 0;
  ASSERT_TRUE(vorn_workshop_apply_owned(0, 0));
  EXPECT_TRUE(s.holdings.enhancers.empty());
  // The test never refreshes the equipped weapon itself, so the call must have updated the
  // player's copy as well as the list entry.
  EXPECT_EQ(s.player.weapon.enhanced, 1);
  EXPECT_FALSE(vorn_workshop_apply_owned(0, 0));
}
