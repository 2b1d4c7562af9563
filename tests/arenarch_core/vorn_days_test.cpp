// The calendar: offers, enhancements, the store, a new career.
#include <gtest/gtest.h>

#include "games/arenarch/core/vorn_items.h"
#include "games/arenarch/core/vorn_tables.h"
#include "vorn_career_fixture.h"

namespace {

TEST(VornDays, ANewCareerStartsOnDayOneWithAFullStore) {
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    vorn_test_career(seed, false);
    const T_VORN_STATE& st = vorn();
    EXPECT_EQ(st.block.day, 1);
    EXPECT_EQ(st.block.money, 1000);
    EXPECT_EQ(st.block.version, 1);
    EXPECT_EQ(st.block.challenge_cooldown, -1);
    EXPECT_EQ(st.block.challenge_level, 1);
    EXPECT_EQ(st.block.champion_day, -1);
    // Tournaments fall on days divisible by 10, so day 1 has 9 days to go.
    EXPECT_EQ(st.block.days_to_tournament, 9);
    EXPECT_EQ(st.player.max_hp, 220 + 100);
    EXPECT_EQ(st.story_flag, 1);
    // The first turnover runs on the restocked shelves.
    EXPECT_GE(st.holdings.cheap.size(), 12u);
    EXPECT_LE(st.holdings.cheap.size(), 48u);
    EXPECT_GE(st.holdings.standard.size(), 8u);
    EXPECT_LE(st.holdings.standard.size(), 32u);
    EXPECT_GE(st.holdings.rare.size(), 2u);
    EXPECT_LE(st.holdings.rare.size(), 12u);
    EXPECT_GE(st.holdings.store_enhancers.size(), 4u);
    EXPECT_LE(st.holdings.store_enhancers.size(), 24u);
  }
}

// The front slots fill in a fixed order: the tournament if the day has one, the champion if due,
// then a free-for-all. On a tenth day with a champion due, slots 0, 1 and 2 hold these three.
TEST(VornDays, OffersOverThirtyDays) {
  vorn_test_career(3, false);
  for (int32_t day = 2; day <= 31; ++day) {
    T_VORN_STATE& st = vorn();
    if (day == 12) st.player.rank = 1;  // a challenge level of 1 is now due
    if (day == 20) st.block.challenge_cooldown = 2;
    vorn_advance_day(false);
    ASSERT_EQ(st.block.day, day);
    const T_VORN_MATCH* o = st.block.offers;
    EXPECT_EQ(o[7].kind, VORN_MATCH_CHALLENGE) << day;
    EXPECT_EQ(o[0].kind == VORN_MATCH_TOURNAMENT, day % 10 == 0) << day;
    // Worked out after the advance, so it uses the cooldown as the day change left it.
    const bool due = st.block.challenge_level <= st.player.rank && st.block.challenge_cooldown <= 0;
    const int32_t at = day % 10 == 0 ? 1 : 0;
    EXPECT_EQ(o[at].kind == VORN_MATCH_CHAMPION, due) << day;
    EXPECT_EQ(o[at + (due ? 1 : 0)].kind, VORN_MATCH_FREE_FOR_ALL) << day;
    // The right side is false just for slot 0 on a tenth day, so the tournament must be there and
    // in no other slot.
    for (int32_t i = 0; i < 8; ++i) EXPECT_NE(o[i].kind == VORN_MATCH_TOURNAMENT, i != 0 || day % 10 != 0) << day;
  }
}

TEST(VornDays, TimedEnhancementsRunOutPermanentOnesStay) {
  vorn_test_career(4, false);
  std::vector<T_VORN_WEAPON>& owned = vorn().holdings.weapons;
  owned[0].enhanced = 1;
  owned[0].enhancer = VORN_ENH_SPEED;
  owned[0].days_left = 1;
  owned[0].recompute_stats();
  T_VORN_WEAPON permanent = owned[0];
  permanent.permanent = 1;
  owned.push_back(permanent);
  // The player holds a copy of the weapon, so the enhancement set in the list reaches it only
  // through this refresh.
  vorn().player.refresh_equipped_weapon();
  ASSERT_EQ(vorn().player.weapon.enhanced, 1);
  vorn_advance_day(false);
  EXPECT_EQ(owned[0].enhanced, 0);
  EXPECT_EQ(vorn().player.weapon.enhanced, 0);  // the equipped copy follows
  // Recomputing the expired weapon must leave its speed as it is, which shows that the day change
  // updated the figures and did not just clear the flag.
  T_VORN_WEAPON plain = owned[0];
  plain.recompute_stats();
  EXPECT_EQ(owned[0].speed, plain.speed);
  // The permanent copy also had 1 day left, and it must outlast all 21 advances.
  for (int32_t d = 0; d < 20; ++d) vorn_advance_day(false);
  EXPECT_EQ(owned[1].enhanced, 1);
}

// With one price for the whole shelf, and that price at the top, zero or negative, the turnover
// still has to finish and keep the shelf within the 8 to 32 weapons of a new career.
TEST(VornDays, ShelvesOfOddPricesStillTurnOver) {
  struct Case {
    const char* what;
    int32_t price;
  } cases[] = {{"every weapon at the top price", 5000}, {"all free", 0}, {"negative prices", -40}};
  for (const Case& c : cases) {
    vorn_test_career(9, false);
    std::vector<T_VORN_WEAPON>& shelf = vorn().holdings.standard;
    shelf.assign(30, shelf.front());
    for (T_VORN_WEAPON& w : shelf) w.price = c.price;
    vorn_advance_day(false);  // ends
    EXPECT_LE(shelf.size(), 32u) << c.what;
    EXPECT_GE(shelf.size(), 8u) << c.what;
  }
}

// Adds up the stock found on each of 200 days. The rarity 0 materials together must average more
// than 2 a day, while a rarity 3 material shows at most 1 at a time and all of them fewer than 20
// in total.
TEST(VornDays, StoreIngotsFollowRarity) {
  vorn_test_career(2, false);
  int64_t common = 0, rarest = 0;
  for (int32_t d = 0; d < 200; ++d) {
    vorn_advance_day(false);
    for (int32_t m = 0; m < VORN_MATERIAL_COUNT; ++m) {
      const int32_t n = vorn().block.store_ingots[m];
      EXPECT_GE(n, 0);
      if (VORN_MATERIALS[m].rarity == 0) common += n;
      if (VORN_MATERIALS[m].rarity == 3) {
        EXPECT_LE(n, 1);
        rarest += n;
      }
    }
  }
  EXPECT_GT(common, 200 * 2);
  EXPECT_LT(rarest, 20);
}

}  // namespace
