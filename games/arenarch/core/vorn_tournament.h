// Tournaments: the day's match, its audience, the day end and the payment.
#pragma once
#include <cstdint>

#include "games/arenarch/core/vorn_state.h"

// Day rules of the schedule.
enum {
  VORN_RULE_NO_ELIMINATION = 0,
  VORN_RULE_BOTTOM_OUT,
  VORN_RULE_RANK_UP,
  VORN_RULE_RANKING_OUT,
  VORN_RULE_CHAMPION_FINAL
};

struct T_VORN_TOURNAMENT_DAY {
  int32_t kind, fighters, rounds, group_size, eliminated_per_group, final_size, rule;
};
// The schedule of rank 0..4 and day 1..last day (clamped).
const T_VORN_TOURNAMENT_DAY& vorn_tournament_schedule(int32_t rank, int32_t day);
// Fighters eliminated at the end of that day.
int32_t vorn_tournament_eliminations(int32_t rank, int32_t day);

// Sorts the first fighters-remaining entry numbers of order by day or total
// points, descending, ties by day wins then damage; returns entry 0's
// position or -1.
int32_t vorn_sort_tournament_standings(const T_VORN_TOURNAMENT& tournament, bool by_day, int32_t* order);

// The current match configured for today's battle.
void vorn_tournament_day_match();
// The audience size of today's battle.
void vorn_tournament_audience();

struct T_VORN_TOURNAMENT_PAGES {
  int32_t count;                         // entries listed
  int32_t day_order[VORN_ROSTER_MAX];    // page 1, by day points
  int32_t total_order[VORN_ROSTER_MAX];  // page 2, by total points
  int32_t day_position, total_position;  // the player's, -1 absent
  uint8_t eliminated;                    // the player was eliminated today
  uint8_t rank_up;                       // the player's rank rises
  uint8_t champion;                      // and the player becomes Champion
  uint8_t award_made;                    // vorn().award holds the tournament award
  uint8_t last_day;
  char sentence[64];  // page 2's sentence, "" for none
};
// Day wins and points, the pages, the eliminations, the rank-up and the award.
void vorn_tournament_day_end(T_VORN_TOURNAMENT_PAGES* pages);
// Pays the award when one was made, ends the tournament, raises the rank,
// counts the fighters remaining; true when the player has just become
// Champion.
bool vorn_tournament_pay(const T_VORN_TOURNAMENT_PAGES* pages);
