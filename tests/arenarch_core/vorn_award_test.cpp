// Awards, their payment, and what follows a battle.
#include <gtest/gtest.h>

#include <string>

#include "games/arenarch/core/vorn_audience.h"
#include "games/arenarch/core/vorn_results.h"
#include "games/arenarch/core/vorn_tables.h"
#include "vorn_battle_fixture.h"

namespace {

// Checks what a battle pays, how the outcome is worded and which step follows. The award tests
// build a match whose four money prizes come from the first row of the price table for its kind,
// then call compute on the shared award. The results tests go through vorn_results_prepare, which
// decides whether an award is due, then vorn_results_pay if it is, and last vorn_results_finish.
// Fighter 0 of the roster is the player throughout, and vorn_test_battle has to come first because
// these steps read the shared battle.
T_VORN_MATCH plain_match(int32_t kind, int32_t fighters) {
  T_VORN_MATCH m;
  m.kind = kind;
  m.fighters = fighters;
  for (int32_t i = 0; i < 4; ++i) m.money[i] = VORN_PRIZE_MONEY[kind][0][i];
  return m;
}

TEST(VornAward, FirstOfSixteenInABattleRoyale) {
  vorn_test_battle(16, vorn_test_fighter());
  vorn_place_audience(50);
  // Tallies the expected tribute per spectator with whole-number division, so it must be rounded
  // for each one and not once for the sum. At excitement 100 a fan gives 100 / 40 + 1 = 3, a
  // neutral spectator 100 / 60 + 1 = 2, and one who dislikes the player nothing.
  int64_t whole = 0;
  for (const T_VORN_SPECTATOR& s : vorn().spectators)
    if (s.present && s.disliked_fighter != 0)
      whole += s.favourite_fighter == 0 ? s.excitement / 40 + 1 : s.excitement / 60 + 1;
  const T_VORN_MATCH m = plain_match(VORN_MATCH_BATTLE_ROYALE, 16);
  T_VORN_AWARD& a = vorn().award;
  a.compute(m, vorn().battle.roster, 1);
  EXPECT_EQ(a.money, 5000);
  EXPECT_EQ(a.tribute, whole);
  EXPECT_EQ(a.tribute_paid, 1);
  EXPECT_EQ(a.popularity_delta, 1);
  EXPECT_EQ(a.stars[2], 1);  // Blue, once per weapon
  EXPECT_GE(a.stars[0], 1);  // S = 1000: the first Green roll always wins
  EXPECT_EQ(vorn().battle.roster[0].weapon.blue_star, 1);
  // Clears the award but not the blue_star mark on the weapon, and that mark is what keeps the
  // second compute from giving another Blue star.
  a.reset();
  a.compute(m, vorn().battle.roster, 1);
  EXPECT_EQ(a.stars[2], 0);
}

TEST(VornAward, LastOfEightAndTheYearsBattle) {
  vorn_test_battle(8, vorn_test_fighter());
  vorn().battle.roster[0].place = 8;
  // 300 wins and 64 losses make 364 battles, so the one being judged is number 365.
  vorn().block.wins = 300;
  vorn().block.losses = 64;
  T_VORN_AWARD& a = vorn().award;
  a.compute(plain_match(VORN_MATCH_FREE_FOR_ALL, 8), vorn().battle.roster, 8);
  EXPECT_EQ(a.opening, 6);
  EXPECT_EQ(a.money, 400);
  EXPECT_EQ(a.stars[4], 1);  // Brown
  EXPECT_EQ(a.stars[7], 1);  // White: the 365th battle
  EXPECT_EQ(a.popularity_delta, -1);
  // The award takes one point of popularity, but from 0 it cannot fall further, so the value after
  // payment is still 0.
  vorn().player.popularity = 0;
  vorn().battle.roster[0].state = VORN_KNOCKED_OUT;
  vorn().block.current_match = plain_match(VORN_MATCH_FREE_FOR_ALL, 8);
  // Pays the award computed above. This is also where the defeat is booked, 64 to 65, so compute
  // has to run before it to see 364 battles.
  vorn_results_pay();
  EXPECT_EQ(vorn().player.popularity, 0);
  EXPECT_EQ(vorn().block.losses, 65);
  EXPECT_EQ(vorn().block.times_knocked_out, 1);
  EXPECT_EQ(vorn().block.money, 400);
  EXPECT_EQ(vorn().block.stars[4], 1);
  // One Brown and one White star.
  EXPECT_EQ(vorn().block.stars_won, 2);
}

TEST(VornAward, CyanStarsByLiveStatuses) {
  // A standing player with one live status gets 1 or 2 stars, with both statuses exactly 2.
  // Without a status, or once knocked out, there are none.
  struct Case {
    int32_t poison, blind, state;
    int32_t lo, hi;
  } cases[] = {{0, 0, VORN_STANDING, 0, 0},
               {3, 0, VORN_STANDING, 1, 2},
               {3, 2, VORN_STANDING, 2, 2},
               {3, 2, VORN_KNOCKED_OUT, 0, 0}};
  for (const Case& c : cases) {
    vorn_test_battle(4, vorn_test_fighter());
    T_VORN_FIGHTER& p = vorn().battle.roster[0];
    p.poison = c.poison;
    p.blind = c.blind;
    p.state = c.state;
    vorn().award.compute(plain_match(VORN_MATCH_FREE_FOR_ALL, 4), vorn().battle.roster, 2);
    EXPECT_GE(vorn().award.stars[5], c.lo);
    EXPECT_LE(vorn().award.stars[5], c.hi);
  }
}

TEST(VornAward, SentencesWordForWord) {
  // A weapon and one Green star: search a seed that rolls exactly that.
  std::string text;
  // The loop ends at the first seed that fits. If none of the 200 does, the text stays empty and
  // the comparison fails. The battle is set up afresh for each seed, so nothing from an earlier
  // compute carries over.
  for (uint32_t seed = 1; seed <= 200 && text.empty(); ++seed) {
    vorn_test_battle(4, vorn_test_fighter());
    rng_seed(seed);
    T_VORN_MATCH m = plain_match(VORN_MATCH_FREE_FOR_ALL, 4);
    // The same place that is passed to compute, so the weapon is won and named in the sentence.
    m.weapon_place = 1;
    m.prize_weapon.type = 12;
    m.prize_weapon.material = 1;
    m.prize_weapon.condition = 4;
    // Comes after type, material and condition are set, since the weapon's stats follow from them.
    m.prize_weapon.recompute_stats();
    vorn().award.compute(m, vorn().battle.roster, 1);
    const T_VORN_AWARD& a = vorn().award;
    if (a.stars[0] == 1 && a.stars[1] == 0) text = a.sentence;
  }
  EXPECT_EQ(text,
            "For your triumphant victory you are awarded with a Fine Steel Axe, one Green Star and 4,000 credits.");

  vorn_test_battle(8, vorn_test_fighter());
  vorn().battle.roster[0].place = 8;
  vorn_place_audience(1);
  // The values go to the empty seats too, but just one spectator is present. By the sum in the
  // first test this fan would be worth 400 / 40 + 1 = 11, yet the sentence speaks of 2, so more
  // than excitement decides what is paid.
  for (T_VORN_SPECTATOR& s : vorn().spectators) {
    s.favourite_fighter = 0;
    s.disliked_fighter = 1;
    s.excitement = 400;
  }
  vorn().award.compute(plain_match(VORN_MATCH_FREE_FOR_ALL, 8), vorn().battle.roster, 8);
  EXPECT_STREQ(vorn().award.sentence,
               "For your participation in this battle you receive one Brown Star and 400 credits. "
               "You also receive 2 credits in audience tribute.");

  vorn_test_battle(4, vorn_test_fighter());
  T_VORN_MATCH t = plain_match(VORN_MATCH_TOURNAMENT, 64);
  // The ingots belong to place 3 while compute is given 99, so the sentence must not mention them.
  // Such a finish also brings neither tribute nor a change of popularity.
  t.ingot_place = 3;
  t.ingot_material = 2;
  t.ingot_count = 3;
  vorn().award.reset();
  vorn().award.compute(t, vorn().battle.roster, 99);
  EXPECT_STREQ(vorn().award.sentence, "For participating in this tournament you receive 1,250 credits.");
  EXPECT_EQ(vorn().award.tribute, 0);
  EXPECT_EQ(vorn().award.popularity_delta, 0);
}

TEST(VornResults, BattleOverSentences) {
  // The wording for a standing player depends on the kind of match: surviving in a berserker,
  // victory in a bracket. The red channel is enough to tell the two colours apart, 87 for standing
  // and 255 for fallen.
  struct Case {
    int32_t state, kind;
    const char* text;
    unsigned char red;
  } cases[] = {{VORN_STANDING, VORN_MATCH_BERSERKER, "The battle is over... You survived to the end!", 87},
               {VORN_STANDING, VORN_MATCH_BRACKET, "The battle is over... You stand victorious!", 87},
               {VORN_KNOCKED_OUT, VORN_MATCH_BRACKET, "The battle is over... you were knocked out.", 255},
               {VORN_ASHES, VORN_MATCH_FREE_FOR_ALL, "The battle is over... you were killed.", 255}};
  for (const Case& c : cases) {
    char buffer[80];
    ALLEGRO_COLOR colour;
    vorn_battle_over_message(buffer, sizeof buffer, c.state, c.kind, &colour);
    EXPECT_STREQ(buffer, c.text);
    unsigned char r, g, b;
    al_unmap_rgb(colour, &r, &g, &b);
    EXPECT_EQ(r, c.red);
  }
}

TEST(VornResults, SortStandingsIsStableWithTies) {
  // Higher keys come first, and equal keys are ordered by the higher tie value: ids 1 and 0 both
  // have 7, but 3 beats 2. Ids 3 and 2 are equal in both and keep their input order. The result is
  // the index of id 0, here 2.
  int32_t ids[] = {3, 0, 1, 2, 4};
  int32_t keys[] = {5, 7, 7, 5, 9};
  int32_t ties[] = {1, 2, 3, 1, 0};
  EXPECT_EQ(vorn_sort_standings(ids, keys, ties, 5, false), 2);
  const int32_t order[] = {4, 1, 0, 3, 2};
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(ids[i], order[i]) << i;
  // Works on the arrays as the first call left them, so keys and ties must have moved along with
  // the ids. The keys now rise, but the higher tie still goes first: 3, 2, 1, 0, 4, which puts id
  // 0 at index 3.
  EXPECT_EQ(vorn_sort_standings(ids, keys, ties, 5, true), 3);
  EXPECT_EQ(ids[0], 3);
  EXPECT_EQ(ids[1], 2);
}

// Appendix of the next step: each case built by hand.
TEST(VornResults, NextStepAfterABattle) {
  // A forfeit ends the day whatever is left to play. With rounds left the next group follows,
  // except when the player falls in a bracket outside a tournament. After the last round a running
  // tournament goes on to its next day, and otherwise the day ends. The box is wanted just for
  // further bracket groups.
  struct Case {
    const char* what;
    int32_t kind;
    bool tournament, player_in, player_stands, forfeit;
    int32_t round, rounds;
    int32_t next;
    bool box;
  } cases[] = {
      {"forfeit in a tournament bracket", VORN_MATCH_BRACKET, true, true, true, true, 1, 3, VORN_NEXT_DAY_END, false},
      {"forfeit in a berserker", VORN_MATCH_BERSERKER, false, true, true, true, 1, 3, VORN_NEXT_DAY_END, false},
      {"group without the player", VORN_MATCH_BRACKET, false, false, false, false, 1, 3, VORN_NEXT_GROUP, true},
      {"player still stands", VORN_MATCH_BRACKET, false, true, true, false, 2, 3, VORN_NEXT_GROUP, true},
      {"tournament, the player fell", VORN_MATCH_BRACKET, true, true, false, false, 1, 3, VORN_NEXT_GROUP, true},
      {"berserker round", VORN_MATCH_BERSERKER, false, true, false, false, 2, 4, VORN_NEXT_GROUP, false},
      {"endurance round", VORN_MATCH_ENDURANCE, true, true, true, false, 1, 4, VORN_NEXT_GROUP, false},
      {"bracket, the player fell", VORN_MATCH_BRACKET, false, true, false, false, 1, 3, VORN_NEXT_DAY_END, false},
      {"bracket final", VORN_MATCH_BRACKET, false, true, true, false, 3, 3, VORN_NEXT_DAY_END, false},
      {"tournament final", VORN_MATCH_BRACKET, true, true, true, false, 3, 3, VORN_NEXT_TOURNAMENT_DAY, false},
      {"tournament free-for-all", VORN_MATCH_FREE_FOR_ALL, true, true, false, false, 0, 0, VORN_NEXT_TOURNAMENT_DAY,
       false},
      {"challenge", VORN_MATCH_CHALLENGE, false, true, true, false, 0, 0, VORN_NEXT_DAY_END, false},
      {"last endurance round", VORN_MATCH_ENDURANCE, false, true, true, false, 4, 4, VORN_NEXT_DAY_END, false},
  };
  for (const Case& c : cases) {
    vorn_test_battle(4, vorn_test_fighter());
    T_VORN_BATTLE& b = vorn().battle;
    b.kind = c.kind;
    b.bracket_round = c.round;
    b.rounds = c.rounds;
    b.forfeit = c.forfeit;
    b.in_battle[0] = c.player_in;
    b.roster[0].state = c.player_stands ? VORN_STANDING : VORN_KNOCKED_OUT;
    b.roster[0].hp = c.player_stands ? 10 : -5;
    vorn().block.tournament_running = c.tournament;
    vorn().block.current_match = plain_match(c.kind, 4);
    T_VORN_RESULTS r;
    vorn_results_prepare(&r);
    // Payment depends on prepare having made an award, and finish comes last because it picks the
    // next step from the state the others leave.
    if (r.award_made) vorn_results_pay();
    const T_VORN_NEXT next = vorn_results_finish(&r);
    EXPECT_EQ(next.step, c.next) << c.what;
    EXPECT_EQ(next.processing_box, c.box) << c.what;
    // Giving up costs the award and the money, and it also ends a running tournament.
    if (c.forfeit) {
      EXPECT_EQ(r.award_made, 0) << c.what;
      EXPECT_EQ(vorn().block.tournament_running, 0) << c.what;
      EXPECT_EQ(vorn().block.money, 0) << c.what;
    }
  }
}

TEST(VornResults, BracketPlacesAndAwardPlaces) {
  // Falling in round r of n gives place n - r + 2: in round 1 of 3 that is 4, in the final 2.
  // Standing after the final gives 1. The award uses places 1 to 3 as they are, and place 4
  // becomes 999.
  struct Case {
    int32_t round, rounds;
    bool stands;
    int32_t place, award;
  } cases[] = {{1, 3, false, 4, 999}, {2, 3, false, 3, 3}, {3, 3, false, 2, 2}, {3, 3, true, 1, 1}};
  for (const Case& c : cases) {
    vorn_test_battle(2, vorn_test_fighter());
    T_VORN_BATTLE& b = vorn().battle;
    b.kind = VORN_MATCH_BRACKET;
    b.bracket_round = c.round;
    b.rounds = c.rounds;
    b.roster[0].state = c.stands ? VORN_STANDING : VORN_DEAD;
    vorn().block.current_match = plain_match(VORN_MATCH_BRACKET, 16);
    T_VORN_RESULTS r;
    vorn_results_prepare(&r);
    EXPECT_EQ(b.roster[0].place, c.place);
    EXPECT_TRUE(r.award_made);
    EXPECT_EQ(r.award_place, c.award);
    // The player's row is taken from player_row, as prepare decides where on the page the player
    // stands.
    EXPECT_EQ(r.pages[0].win[r.pages[0].player_row], c.stands);
  }
  // Standing before the final: no award, the bracket is shown.
  vorn_test_battle(2, vorn_test_fighter());
  vorn().battle.kind = VORN_MATCH_BRACKET;
  vorn().battle.bracket_round = 1;
  vorn().battle.rounds = 3;
  T_VORN_RESULTS r;
  vorn_results_prepare(&r);
  EXPECT_FALSE(r.award_made);
  EXPECT_EQ(r.pages[0].footer, VORN_FOOTER_VIEW_BRACKET);
}

TEST(VornResults, RoundScoresAddUpOverRounds) {
  vorn_test_battle(3, vorn_test_fighter());
  T_VORN_BATTLE& b = vorn().battle;
  b.kind = VORN_MATCH_BERSERKER;
  b.rounds = 2;
  vorn().block.current_match = plain_match(VORN_MATCH_BERSERKER, 3);
  const int32_t damage[2][3] = {{10, 50, 20}, {45, 0, 20}};
  for (int32_t round = 1; round <= 2; ++round) {
    b.bracket_round = round;
    // Overwrites the damage with that of the current round, so the running totals have to be kept
    // by prepare. For the same reason the battle is set up once, before the loop.
    for (int32_t i = 0; i < 3; ++i) b.roster[i].damage_dealt = damage[round - 1][i];
    T_VORN_RESULTS r;
    vorn_results_prepare(&r);
    ASSERT_EQ(r.page_count, 2);
    // The first page ranks the round alone: fighter 1 leads round 1 with 50, the player leads
    // round 2 with 45.
    EXPECT_EQ(r.pages[0].rows[0], round == 1 ? 1 : 0);
    EXPECT_EQ(r.award_made, round == 2);
    if (round == 2) {
      // Totals 55, 50, 40: the player first.
      EXPECT_EQ(r.award_place, 1);
      EXPECT_STREQ(r.pages[1].title, "Final Standings");
      // Third with 40 in total, although this fighter was second in both rounds; the final place
      // follows the sums and not the places of single rounds.
      EXPECT_EQ(b.roster[2].place, 3);
    } else {
      EXPECT_STREQ(r.pages[1].title, "Current Standings");
      EXPECT_EQ(r.pages[1].footer, VORN_FOOTER_NEXT_ROUND);
    }
  }
}

}  // namespace
