// The end of a tournament day: points, eliminations, rank-up and award.
#include <algorithm>
#include <cstdio>

#include "games/arenarch/core/vorn_results.h"
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/core/vorn_tournament.h"

namespace {
// Points are 0 unless the place is 1..10.
int32_t points_for(int32_t place) { return place >= 1 && place <= 10 ? VORN_TOURNAMENT_POINTS[place] : 0; }
int32_t entry_of(const T_VORN_FIGHTER& f) { return std::clamp(f.tournament_entry, 0, VORN_ROSTER_MAX - 1); }
}  // namespace

// Reads the finished battle's roster and fills the pages. It must run once per day and before
// vorn_tournament_pay: wins and totals accumulate, and the sorts need the remaining count that
// vorn_tournament_pay lowers later.
void vorn_tournament_day_end(T_VORN_TOURNAMENT_PAGES* pages) {
  T_VORN_STATE& st = vorn();
  T_VORN_TOURNAMENT& t = st.block.tournament;
  const T_VORN_BATTLE& b = st.battle;
  *pages = T_VORN_TOURNAMENT_PAGES{};
  const int32_t rank = std::clamp(st.player.rank, 0, VORN_TOURNAMENT_RANKS - 1);
  const int32_t size = std::clamp(b.roster_size, 0, VORN_ROSTER_MAX);

  for (int32_t i = 0; i < size; ++i) {
    const int32_t e = entry_of(b.roster[i]);
    if (b.roster[i].place == 1) ++t.day_wins[e];
    // Day points are overwritten while totals grow, so both standings below depend on this loop
    // having finished.
    t.day_points[e] = points_for(b.roster[i].place);
    t.total_points[e] += t.day_points[e];
  }
  pages->count = size;
  for (int32_t i = 0; i < size; ++i) pages->day_order[i] = entry_of(b.roster[i]);
  pages->day_position = vorn_sort_tournament_standings(t, true, pages->day_order);
  // Both sorts reorder a list of entry numbers in place, so the second starts from a copy and
  // leaves the day's page intact.
  std::copy(pages->day_order, pages->day_order + size, pages->total_order);
  pages->total_position = vorn_sort_tournament_standings(t, false, pages->total_order);

  const int32_t count = vorn_tournament_eliminations(rank, t.day);
  const bool master_day4 = rank == 4 && t.day == 4;
  if (count != 0) {
    for (int32_t i = 0; i < size; ++i) {
      const T_VORN_FIGHTER& f = b.roster[i];
      bool out;
      // On day 4 of rank 4 the running totals decide, not today's place: positions 4 to 7, the
      // fifth to eighth entries, go out.
      if (master_day4) {
        out = false;
        for (int32_t p = 4; p < 8 && p < size; ++p) out = out || pages->total_order[p] == entry_of(f);
      } else if (b.kind == VORN_MATCH_BRACKET) {
        // In a bracket the places up to the number of rounds stay in; with 3 rounds, place 4 and
        // below go out.
        out = f.place > b.rounds;
      } else {
        // Otherwise the last count places go out: 16 fighters with 4 eliminations lose places 13
        // to 16.
        out = f.place > size - count;
      }
      if (!out) continue;
      t.eliminated[entry_of(f)] = 1;
      if (entry_of(f) == 0) pages->eliminated = 1;
    }
  }
  pages->last_day = t.day >= t.last_day;
  // Below rank 4, surviving the last day is enough to advance; at rank 4 the player must also lead
  // the total standings.
  if (pages->last_day && pages->eliminated == 0) {
    if (rank < 4) {
      pages->rank_up = 1;
    } else if (pages->total_position == 0) {
      pages->rank_up = 1;
      pages->champion = 1;
      st.block.champion_day = st.block.day;
    }
  }
  if (pages->last_day || pages->eliminated) {
    st.award.reset();
    // The standing is zero-based, so position 0 becomes place 1; elimination replaces it with 99.
    const int32_t place = pages->eliminated ? 99 : pages->total_position + 1;
    st.award.compute(st.block.tournament_match, b.roster, place);
    pages->award_made = 1;
  }
  if (pages->rank_up)
    std::snprintf(pages->sentence, sizeof pages->sentence, "You have advanced to %s Rank!",
                  VORN_RANK_NAMES[std::min(st.player.rank + 1, VORN_RANK_COUNT - 1)]);
  else if (pages->eliminated)
    std::snprintf(pages->sentence, sizeof pages->sentence, "You have been eliminated from the tournament");
}

bool vorn_tournament_pay(const T_VORN_TOURNAMENT_PAGES* pages) {
  T_VORN_STATE& st = vorn();
  T_VORN_GAME_BLOCK& block = st.block;
  T_VORN_TOURNAMENT& t = block.tournament;
  // Taken before the rank rises, so the eliminations below are looked up for the rank the day was
  // fought at.
  const int32_t rank = std::clamp(st.player.rank, 0, VORN_TOURNAMENT_RANKS - 1);
  if (pages->award_made) {
    T_VORN_AWARD& award = st.award;
    vorn_pay_award(block.tournament_match, award);
    award.reset();
    block.tournament_running = 0;
  }
  bool champion = false;
  if (pages->rank_up) {
    st.player.rank = std::min(st.player.rank + 1, VORN_RANK_CHAMPION);
    st.player.popularity = 0;
    champion = st.player.rank == VORN_RANK_CHAMPION;
  }
  // Paying an award has already cleared this flag, so only a tournament that goes on updates its
  // field.
  if (block.tournament_running != 0) {
    t.remaining -= vorn_tournament_eliminations(rank, t.day);
    if (rank == 4 && t.day == 4) {
      // Survivors of this day start again from zero, so later total standings count only the days
      // that follow.
      for (int32_t e = 0; e < VORN_ROSTER_MAX; ++e) {
        if (t.eliminated[e] != 0) continue;
        t.total_points[e] = t.day_wins[e] = t.damage[e] = 0;
      }
    }
  }
  return champion;
}
