// The tournament schedule, the day's match and audience, the standings.
#include "games/arenarch/core/vorn_tournament.h"

#include <algorithm>
#include <utility>

#include "games/arenarch/core/vorn_audience.h"
#include "games/arenarch/core/vorn_sort.h"
#include "games/arenarch/core/vorn_tables.h"
#include "runtime/rng.h"

namespace {
// Short names for the kind column of SCHEDULE. Its fighters column must follow the field and
// elimination tables: Master starts at 32, and taking off 16, 0, 8 and 4 gives 16, 16, 8 and 4.
constexpr int32_t BR = VORN_MATCH_BRACKET, ROY = VORN_MATCH_BATTLE_ROYALE, END = VORN_MATCH_ENDURANCE,
                  BER = VORN_MATCH_BERSERKER, FFA = VORN_MATCH_FREE_FOR_ALL;
// By rank, one row per day (group: group_size, out: eliminated_per_group,
// final: final_size).
// clang-format off
const T_VORN_TOURNAMENT_DAY SCHEDULE[VORN_TOURNAMENT_RANKS][VORN_TOURNAMENT_DAYS_MAX] = {
    // kind  fighters  rounds  group  out  final  rule
    {{ BR,   64,       6,      2,     1,   2,     VORN_RULE_BOTTOM_OUT},  // Beginner
     { ROY,  32,       0,      0,     0,   0,     VORN_RULE_BOTTOM_OUT},
     { END,  24,       4,      0,     0,   0,     VORN_RULE_BOTTOM_OUT},
     { BR,   16,       2,      4,     3,   4,     VORN_RULE_RANK_UP},
     { BR,   16,       2,      4,     3,   4,     VORN_RULE_RANK_UP}},
    {{ BR,   40,       3,      10,    5,   10,    VORN_RULE_BOTTOM_OUT},  // Intermediate
     { BER,  20,       3,      0,     0,   0,     VORN_RULE_BOTTOM_OUT},
     { FFA,  12,       0,      0,     0,   0,     VORN_RULE_RANK_UP},
     { FFA,  12,       0,      0,     0,   0,     VORN_RULE_RANK_UP},
     { FFA,  12,       0,      0,     0,   0,     VORN_RULE_RANK_UP}},
    {{ BR,   64,       3,      16,    8,   16,    VORN_RULE_BOTTOM_OUT},  // Veteran
     { ROY,  32,       0,      0,     0,   0,     VORN_RULE_BOTTOM_OUT},
     { BR,   24,       4,      2,     1,   3,     VORN_RULE_BOTTOM_OUT},
     { END,  12,       6,      0,     0,   0,     VORN_RULE_RANK_UP},
     { END,  12,       6,      0,     0,   0,     VORN_RULE_RANK_UP}},
    {{ BR,   40,       3,      4,     2,   10,    VORN_RULE_BOTTOM_OUT},  // Elite
     { ROY,  20,       0,      0,     0,   0,     VORN_RULE_BOTTOM_OUT},
     { BER,  10,       4,      0,     0,   0,     VORN_RULE_RANK_UP},
     { BER,  10,       4,      0,     0,   0,     VORN_RULE_RANK_UP},
     { BER,  10,       4,      0,     0,   0,     VORN_RULE_RANK_UP}},
    {{ ROY,  32,       0,      0,     0,   0,     VORN_RULE_BOTTOM_OUT},  // Master
     { BR,   16,       4,      2,     1,   2,     VORN_RULE_NO_ELIMINATION},
     { END,  16,       4,      0,     0,   0,     VORN_RULE_BOTTOM_OUT},
     { FFA,  8,        0,      0,     0,   0,     VORN_RULE_RANKING_OUT},
     { BR,   4,        2,      2,     1,   2,     VORN_RULE_CHAMPION_FINAL}},
};
// clang-format on

int32_t rank_index(int32_t rank) { return std::clamp(rank, 0, VORN_TOURNAMENT_RANKS - 1); }
// Days 1..last day of the rank only: the tables hold no more.
int32_t day_index(int32_t rank, int32_t day) { return std::clamp(day, 1, VORN_TOURNAMENT_DAYS[rank_index(rank)]); }
}  // namespace

// Out-of-range arguments are clamped, so a row is always returned. Intermediate has three days, so
// day 5 reads day 3; rank 5 reads the Master schedule. The repeated rows that pad the shorter
// ranks are therefore never reached.
const T_VORN_TOURNAMENT_DAY& vorn_tournament_schedule(int32_t rank, int32_t day) {
  return SCHEDULE[rank_index(rank)][day_index(rank, day) - 1];
}

// No minus one here, unlike the schedule: entry 0 of this table is a filler. Beginner day 2 gives
// 8.
int32_t vorn_tournament_eliminations(int32_t rank, int32_t day) {
  return VORN_TOURNAMENT_ELIMINATED[rank_index(rank)][day_index(rank, day)];
}

// Sorts the caller's list of fighter numbers in place and returns the position of fighter 0, or -1
// when it is not among those remaining. The list must hold at least that many entries.
int32_t vorn_sort_tournament_standings(const T_VORN_TOURNAMENT& t, bool by_day, int32_t* order) {
  const int32_t n = std::clamp(t.remaining, 0, VORN_ROSTER_MAX);
  auto at = [](int32_t e) { return std::clamp(e, 0, VORN_ROSTER_MAX - 1); };
  // Points decide first, then the day's wins, then damage. The day's wins break ties even when
  // total points are compared. A full tie is better in neither direction.
  auto better = [&](int32_t a, int32_t b) {
    const int32_t pa = by_day ? t.day_points[at(a)] : t.total_points[at(a)];
    const int32_t pb = by_day ? t.day_points[at(b)] : t.total_points[at(b)];
    if (pa != pb) return pa > pb;
    if (t.day_wins[at(a)] != t.day_wins[at(b)]) return t.day_wins[at(a)] > t.day_wins[at(b)];
    return t.damage[at(a)] > t.damage[at(b)];
  };
  // The sort passes positions, which are turned into fighter numbers through the list. Only the
  // list is rearranged; the tournament's own arrays stay as they are.
  vorn_exchange_sort(
      n, [&](int32_t a, int32_t b) { return better(order[a], order[b]); },
      [&](int32_t a, int32_t b) { std::swap(order[a], order[b]); });
  for (int32_t i = 0; i < n; ++i)
    if (order[i] == 0) return i;
  return -1;
}

// Configures the match first and then writes the day's sizes over it, so the schedule has the last
// word. The day's rule is not copied into the match.
void vorn_tournament_day_match() {
  T_VORN_STATE& st = vorn();
  const int32_t rank = rank_index(st.player.rank);
  const T_VORN_TOURNAMENT_DAY& day = vorn_tournament_schedule(rank, st.block.tournament.day);
  T_VORN_MATCH& m = st.block.current_match;
  m.configure(day.kind, rank, false);
  m.fighters = day.fighters;
  m.rounds = day.rounds;
  m.group_size = day.group_size;
  m.eliminated_per_group = day.eliminated_per_group;
  m.final_size = day.final_size;
}

// Lower ranks may leave more seats empty: up to 40 for Beginner, 10 fewer per rank, and none for
// Master, where the draw is from 0 to 0. The clamped rank keeps that upper bound from turning
// negative.
void vorn_tournament_audience() {
  const int32_t rank = rank_index(vorn().player.rank);
  vorn().audience_size = std::clamp(VORN_SPECTATOR_COUNT - rng_range(0, (4 - rank) * 10), 0, VORN_SPECTATOR_COUNT);
}
