// Spectators: seating, likes and dislikes, reactions, leaving, colour.
#include <gtest/gtest.h>

#include "games/arenarch/core/vorn_audience.h"
#include "vorn_battle_fixture.h"

namespace {

// Follows spectators from seating to leaving: the choice of favourites, the change of excitement
// after a blow, the walk-out at the low end and the colour made from the value. Apart from the
// colour test, each test first sets up the shared battle with vorn_test_battle, because seating
// draws on its roster and react looks up the attacker's weapon and traits there. A spectator who
// leaves during react also lowers the shared count of those present, so the audience must be
// placed before that count means anything.
TEST(VornAudience, InitFavoursPopularFightersAndFirstDrawStandsWithoutPopularity) {
  vorn_test_battle(4, vorn_test_fighter());
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    // Replays by hand the draws that init makes: one from 0 to 100 is passed over, the next from 0
    // to 3 is the favourite while nobody is popular. Seeding again gives init the same sequence,
    // so a change in the order of its draws breaks this check.
    rng_seed(seed);
    rng_range(0, 100);
    const int32_t first = rng_range(0, 3);
    rng_seed(seed);
    T_VORN_SPECTATOR s;
    s.init(vorn().battle.roster, 4);
    EXPECT_EQ(s.favourite_fighter, first);
    EXPECT_NE(s.disliked_fighter, s.favourite_fighter);
    EXPECT_NE(s.disliked_move, s.favourite_move);
    EXPECT_NE(s.disliked_defence, s.favourite_defence);
    EXPECT_LE(s.excitement, 100);
    EXPECT_GE(s.bonus, 2);
    EXPECT_LE(s.bonus, 6);
    EXPECT_EQ(s.cheered, s.favourite_fighter);
    EXPECT_EQ(s.present, 1);
  }
  vorn().battle.roster[2].popularity = 100;
  // Fighter 2 has popularity 100, and more than 380 of the 400 spectators, over 95 percent, must
  // choose it. The draw stays random, so a few others are allowed.
  int32_t favour2 = 0;
  for (int32_t i = 0; i < 400; ++i) {
    T_VORN_SPECTATOR s;
    s.init(vorn().battle.roster, 4);
    favour2 += s.favourite_fighter == 2;
    EXPECT_GE(s.excitement, 2500);
  }
  EXPECT_GT(favour2, 380);
}

TEST(VornAudience, ALoneFighterHasNobodyToDislike) {
  vorn_test_battle(1, vorn_test_fighter());
  T_VORN_SPECTATOR s;
  s.init(vorn().battle.roster, 1);
  EXPECT_EQ(s.favourite_fighter, 0);
  // With a roster of one nobody other than the favourite is left to choose, and -1 stands for no
  // fighter.
  EXPECT_EQ(s.disliked_fighter, -1);
}

TEST(VornAudience, ReactionTerms) {
  // The change is the sum of the terms noted above a row: -2 + 4 - 4 = -2 in the first, -2 - 4 +
  // 16 = 10 in the second. The -3 appears in the rows where the blow hits.
  struct Case {
    const char* what;
    int32_t favourite, disliked, cheered, mode, favourite_move, favourite_defence;
    int32_t attacker, defender, move, defence;
    bool hit, defended, knocked_out, down;
    int32_t enhancer, material, technician;
    int32_t change, cheered_after;
  } cases[] = {
      // A = 1 - 3, D = bonus 4, O = -bonus.
      {"favourite knocked out", 1, 3, 1, 1, 18, 5, 0, 1, 0, -1, true, false, true, false, -1, 0, 0, -2, 1},
      // A = 1 - 3, D = -4, O = 2 x 4 doubled.
      {"disliked killed", 2, 1, 2, 0, 18, 5, 0, 1, 0, -1, true, false, false, true, -1, 0, 0, 10, 2},
      // A = 1 x 2; the attacker is now cheered, so the old cheered defender gives 0.
      {"cheer moves to the attacker first", 3, 0, 2, 1, 5, 5, 1, 2, 5, -1, false, false, false, false, -1, 0, 0, 2, 1},
      // A = bonus (favourite) - 3; D = 0 + 1 defended + 2 favourite defence.
      {"favourite attacks a defender", 0, 3, 0, 2, 18, 4, 0, 1, 0, 4, true, true, false, false, -1, 0, 0, 4, 1},
      {"glory", 3, 2, 3, 0, 18, 5, 0, 1, 0, -1, false, false, false, false, VORN_ENH_GLORY, 0, 1, 1 + 3, 3},
      {"gold", 3, 2, 3, 0, 18, 5, 0, 1, 0, -1, false, false, false, false, -1, VORN_MAT_GOLD, 0, 1 + 1, 3},
      {"demonite", 3, 2, 3, 0, 18, 5, 0, 1, 0, -1, false, false, false, false, -1, VORN_MAT_DEMONITE, 0, 1 - 2, 3},
  };
  for (const Case& c : cases) {
    vorn_test_battle(4, vorn_test_fighter());
    T_VORN_FIGHTER& a = vorn().battle.roster[c.attacker];
    // An enhancer of -1 means a plain weapon, so the flag follows from it. In the last three rows
    // the blow itself gives 1, to which glory adds 3 and gold 1, while demonite takes 2.
    a.weapon.enhanced = c.enhancer >= 0;
    a.weapon.enhancer = c.enhancer;
    a.weapon.material = c.material;
    a.traits[VORN_TRAIT_TECHNICIAN] = c.technician;
    T_VORN_SPECTATOR s;
    s.favourite_fighter = c.favourite;
    s.disliked_fighter = c.disliked;
    s.cheered = c.cheered;
    s.mode = c.mode;
    s.favourite_move = c.favourite_move;
    // No case uses move 17 or, below, defence 3, which keeps the dislike terms out of the sums.
    s.disliked_move = 17;
    s.favourite_defence = c.favourite_defence;
    s.disliked_defence = 3;
    s.bonus = 4;
    // Far enough from 0 and from the cap of 400 that no change in the table is cut short or makes
    // the spectator leave.
    s.excitement = 200;
    s.present = 1;
    s.react(c.attacker, c.defender, c.move, c.defence, c.hit, c.defended, c.knocked_out, c.down);
    EXPECT_EQ(s.excitement - 200, c.change) << c.what;
    EXPECT_EQ(s.cheered, c.cheered_after) << c.what;
  }
}

TEST(VornAudience, ExcitementCapsAndSpectatorsLeave) {
  vorn_test_battle(2, vorn_test_fighter());
  vorn_place_audience(10);
  // The list has an entry for each seat, taken or not; the present flag marks the taken ones, and
  // their sum must agree with the shared counter.
  ASSERT_EQ(vorn().spectators.size(), static_cast<size_t>(VORN_SPECTATOR_COUNT));
  int32_t present = 0;
  for (const T_VORN_SPECTATOR& s : vorn().spectators) present += s.present;
  EXPECT_EQ(present, 10);
  EXPECT_EQ(vorn().spectators_present, 10);

  T_VORN_SPECTATOR* s = nullptr;
  // Ends on the last seated spectator. The pointer stays null if nobody is seated, so this depends
  // on the ten placed above.
  for (T_VORN_SPECTATOR& x : vorn().spectators)
    if (x.present != 0) s = &x;
  // Its favourite is hit and knocked out: 1 - 3, + bonus, - bonus.
  s->excitement = 1;
  s->favourite_fighter = 1;
  s->disliked_fighter = 3;
  s->cheered = 1;
  s->favourite_move = 18;
  s->disliked_move = 16;
  // The bonus drawn at seating cancels out, so the change is -2 whatever it was: 1 falls to -1 and
  // the spectator leaves.
  s->react(0, 1, 0, -1, true, false, true, false);
  EXPECT_EQ(s->present, 0);
  EXPECT_EQ(vorn().spectators_present, 9);

  T_VORN_SPECTATOR hot = *s;
  hot.present = 1;
  // Starting far above the cap shows that a reaction cuts the total to 400 and not merely the
  // amount it adds.
  hot.excitement = 5000;
  hot.react(0, 1, 17, -1, false, false, false, false);
  EXPECT_EQ(hot.excitement, 400);

  // The audience is placed anew here, so the pointer s must not be used from this point on.
  vorn_place_audience(5000);  // clamped
  EXPECT_EQ(vorn().spectators_present, VORN_SPECTATOR_COUNT);
  vorn_free_audience();
  EXPECT_TRUE(vorn().spectators.empty());
}

TEST(VornAudience, ColourRampsFromRedToWhite) {
  // Four steps of 100 each: green rises, red falls, blue rises, then red returns. At 150 red is
  // halfway down, giving 0.5, 1, 0. Values below 0 stay red and those above 400 stay white.
  struct Case {
    int32_t excitement;
    float r, g, b;
  } cases[] = {{-50, 1, 0, 0},    {0, 1, 0, 0},      {50, 1, 0.5f, 0}, {150, 0.5f, 1, 0},
               {250, 0, 1, 0.5f}, {350, 0.5f, 1, 1}, {400, 1, 1, 1},   {900, 1, 1, 1}};
  for (const Case& c : cases) {
    T_VORN_SPECTATOR s;
    s.excitement = c.excitement;
    s.update_colour();
    EXPECT_FLOAT_EQ(s.colour.r, c.r) << c.excitement;
    EXPECT_FLOAT_EQ(s.colour.g, c.g) << c.excitement;
    EXPECT_FLOAT_EQ(s.colour.b, c.b) << c.excitement;
    EXPECT_FLOAT_EQ(s.colour.a, 1.0f);
  }
}

}  // namespace
