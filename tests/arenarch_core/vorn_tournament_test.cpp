// Tournaments played headless, and their standings.
#include <gtest/gtest.h>

#include <vector>

#include "games/arenarch/core/vorn_headless_day.h"
#include "games/arenarch/core/vorn_results.h"
#include "games/arenarch/core/vorn_setup.h"
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/core/vorn_tournament.h"
#include "vorn_career_fixture.h"

namespace {

// Starts the rank's tournament for a strong player and plays it out;
// returns the fighters remaining after each day.
std::vector<int32_t> play_tournament(int32_t rank, std::vector<T_VORN_DAY_RESULT>* days) {
  vorn_test_career(11u + static_cast<uint32_t>(rank), true, rank);
  vorn().block.offers[0].configure(VORN_MATCH_TOURNAMENT, rank, true);
  EXPECT_EQ(vorn_accept_offer(0), VORN_SUB_TOURNAMENT_BOARD);
  // The field before the first day comes first, so the list ends up one longer than days.
  std::vector<int32_t> remaining{vorn().block.tournament.remaining};
  // The limit of 8 days stops a tournament that never ends from hanging the test. It counts what
  // is already in days, so the caller must pass an empty vector.
  while (vorn().block.tournament_running != 0 && days->size() < 8) {
    days->push_back(vorn_headless_day(nullptr));
    remaining.push_back(vorn().block.tournament.remaining);
  }
  return remaining;
}

TEST(VornTournament, EveryRankIsWonByAStrongPlayer) {
  // One list per rank: the full field, then the number left after each day. Rank 0 starts with 64
  // and has four more numbers, one for each of its four days.
  const std::vector<int32_t> expected[VORN_TOURNAMENT_RANKS] = {
      {64, 32, 24, 16, 16}, {40, 20, 12, 12}, {64, 32, 24, 12, 12}, {40, 20, 10, 10}, {32, 16, 16, 8, 4, 4}};
  for (int32_t rank = 0; rank < VORN_TOURNAMENT_RANKS; ++rank) {
    std::vector<T_VORN_DAY_RESULT> days;
    EXPECT_EQ(play_tournament(rank, &days), expected[rank]) << "rank " << rank;
    ASSERT_EQ(static_cast<int32_t>(days.size()), VORN_TOURNAMENT_DAYS[rank]) << "rank " << rank;
    for (size_t d = 0; d < days.size(); ++d) {
      EXPECT_EQ(days[d].tournament, 1);
      // d counts from 0 but the schedule counts days from 1.
      EXPECT_EQ(days[d].kind, vorn_tournament_schedule(rank, static_cast<int32_t>(d) + 1).kind);
    }
    // Winning moves the player up one rank, where popularity must stand at 0. Only the win at rank
    // 4 makes a champion.
    EXPECT_EQ(vorn().player.rank, rank + 1) << "rank " << rank;
    EXPECT_EQ(vorn().player.popularity, 0);
    EXPECT_EQ(days.back().champion, rank == 4);
    if (rank == 4) {
      EXPECT_EQ(days.back().place, 1);
      // The day counter has already moved on when the last day returns, so the title carries the
      // day before.
      EXPECT_EQ(vorn().block.champion_day, vorn().block.day - 1);
      EXPECT_GE(vorn().block.stars[6], 1);
    }
  }
}

TEST(VornTournament, BracketDayEliminatesTheFirstRoundLosers) {
  vorn_test_career(5, true, 0);
  vorn().block.offers[0].configure(VORN_MATCH_TOURNAMENT, 0, true);
  vorn_accept_offer(0);
  vorn_headless_day(nullptr);
  const T_VORN_TOURNAMENT& t = vorn().block.tournament;
  const T_VORN_BATTLE& b = vorn().battle;
  int32_t out = 0;
  for (int32_t i = 0; i < b.roster_size; ++i) {
    // The battle roster has its own order, so each fighter is traced back to the tournament
    // through tournament_entry before the two records are compared.
    const int32_t e = b.roster[i].tournament_entry;
    // A place above the number of rounds means a loss in the first round: in a battle of 6 rounds,
    // place 7 is out and place 6 stays in.
    EXPECT_EQ(t.eliminated[e] != 0, b.roster[i].place > b.rounds) << e;
    out += t.eliminated[e];
  }
  EXPECT_EQ(out, 32);
  EXPECT_EQ(t.day, 2);
}

TEST(VornTournament, StandingsTiesFallToDayWinsThenDamage) {
  T_VORN_TOURNAMENT t;
  // Only the first five places of order are sorted; the 7 in the sixth must stay where it is.
  t.remaining = 5;
  const int32_t points[] = {40, 60, 40, 40, 10};
  const int32_t wins[] = {1, 0, 2, 1, 3};
  const int32_t damage[] = {100, 0, 5, 300, 9};
  for (int32_t e = 0; e < 5; ++e) {
    t.total_points[e] = t.day_points[e] = points[e];
    t.day_wins[e] = wins[e];
    t.damage[e] = damage[e];
  }
  int32_t order[] = {0, 1, 2, 3, 4, 7};
  // Entry 1 leads with 60 points. Entries 0, 2 and 3 tie on 40: entry 2 has two day wins, then 3
  // beats 0 by 300 damage to 100. The returned 3 is the index where entry 0 ends up.
  EXPECT_EQ(vorn_sort_tournament_standings(t, false, order), 3);
  const int32_t expected[] = {1, 2, 3, 0, 4, 7};
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(order[i], expected[i]) << i;
}

TEST(VornTournament, ForfeitEndsItAndLeavingTheBoardKeepsIt) {
  vorn_test_career(6, false, 0);
  vorn().block.offers[0].configure(VORN_MATCH_TOURNAMENT, 0, true);
  vorn_accept_offer(0);
  vorn_tournament_day_match();
  vorn_tournament_audience();
  EXPECT_EQ(vorn().block.tournament_running, 1);  // the board left alone
  vorn_battle_setup();
  vorn_bracket_next();
  // The flag is set once the battle exists and before it is run, so the run ends by forfeit.
  vorn().battle.forfeit = 1;
  vorn_battle_run_headless(nullptr);
  T_VORN_RESULTS r;
  vorn_results_prepare(&r);
  EXPECT_EQ(vorn_results_finish(&r).step, VORN_NEXT_DAY_END);
  EXPECT_EQ(vorn().block.tournament_running, 0);
  // The forfeit adds neither a win nor a loss to the career's record.
  EXPECT_EQ(vorn().block.wins + vorn().block.losses, 0);
}

TEST(VornTournament, MasterDayFourResetsAndDayFiveEliminatesNoOne) {
  EXPECT_EQ(vorn_tournament_eliminations(4, 5), 0);
  EXPECT_EQ(vorn_tournament_eliminations(4, 4), 4);
  EXPECT_EQ(vorn_tournament_eliminations(4, 9), 0);  // days past the last read the last
  vorn_test_career(8, true, 4);
  vorn().block.offers[0].configure(VORN_MATCH_TOURNAMENT, 4, true);
  vorn_accept_offer(0);
  for (int32_t d = 0; d < 4; ++d) vorn_headless_day(nullptr);
  const T_VORN_TOURNAMENT& t = vorn().block.tournament;
  ASSERT_EQ(vorn().block.tournament_running, 1);
  EXPECT_EQ(t.day, 5);
  EXPECT_EQ(t.remaining, 4);
  int32_t in = 0;
  for (int32_t e = 0; e < VORN_ROSTER_MAX; ++e) {
    // The roster array is larger than this rank's field, so the entries past field_size are
    // skipped along with those already out.
    if (e >= t.field_size || t.eliminated[e] != 0) continue;
    ++in;
    // The four finalists start day five level, with points, day wins and damage all back at 0.
    EXPECT_EQ(t.total_points[e] + t.day_wins[e] + t.damage[e], 0) << e;
  }
  EXPECT_EQ(in, 4);
}

TEST(VornTournament, PointsOnlyForPlacesOneToTen) {
  vorn_reset_state();
  T_VORN_BATTLE& b = vorn().battle;
  T_VORN_TOURNAMENT& t = vorn().block.tournament;
  vorn().block.tournament_running = 1;
  t.day = 2;
  t.last_day = 4;
  t.remaining = 4;
  b.kind = VORN_MATCH_BATTLE_ROYALE;
  b.roster_size = 4;
  // No battle is run here; the places are set by hand to try values around the paid range. Only
  // place 1 earns anything, while -1, 11 and 0 must give no points.
  const int32_t places[] = {1, -1, 11, 0};
  for (int32_t i = 0; i < 4; ++i) {
    b.roster[i].tournament_entry = i;
    b.roster[i].place = places[i];
  }
  T_VORN_TOURNAMENT_PAGES pages;
  vorn_tournament_day_end(&pages);
  EXPECT_EQ(t.day_points[0], 100);
  EXPECT_EQ(t.day_wins[0], 1);
  for (int32_t e = 1; e < 4; ++e) EXPECT_EQ(t.day_points[e], 0) << e;
  EXPECT_EQ(pages.day_position, 0);
}

}  // namespace
