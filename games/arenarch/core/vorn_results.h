// After a battle: the standings, the award and its payment, the next step.
#pragma once
#include <cstdint>

#include "engine/grid_colour.h"
#include "games/arenarch/core/vorn_state.h"

// Footers of a standings page ("%s" is "key" or "button").
enum {
  VORN_FOOTER_NONE = 0,
  VORN_FOOTER_CONTINUE,      // "Press any %s to continue"
  VORN_FOOTER_VIEW_BRACKET,  // "Press any %s to view the bracket"
  VORN_FOOTER_NEXT_ROUND,    // "Press any %s to start the next round!"
  VORN_FOOTER_NEXT_DAY,      // "Press any %s to begin your next day"
  VORN_FOOTER_TOURNAMENT,    // "Press any %s for tournament progress"
};
const char* vorn_footer_text(int32_t footer);

// Layouts of the standings table.
enum { VORN_TABLE_PLACES = 0, VORN_TABLE_WINS, VORN_TABLE_SCORES };

struct T_VORN_STANDINGS_PAGE {
  char title[48];
  int32_t layout;                 // VORN_TABLE_*
  int32_t count;                  // rows
  int32_t rows[VORN_ROSTER_MAX];  // battle-roster indices in order
  int32_t keys[VORN_ROSTER_MAX];  // the figure shown (place, score, total)
  uint8_t win[VORN_ROSTER_MAX];   // "Win" beside the row
  int32_t player_row;             // the player's row, -1 when absent
  int32_t footer;
};

struct T_VORN_RESULTS {
  uint8_t forfeited;
  uint8_t player_in_battle;
  uint8_t award_made;
  int32_t award_place;
  int32_t page_count;
  T_VORN_STANDINGS_PAGE pages[2];
};

// What follows the results.
enum { VORN_NEXT_DAY_END = 0, VORN_NEXT_GROUP, VORN_NEXT_TOURNAMENT_DAY };
struct T_VORN_NEXT {
  int32_t step;            // VORN_NEXT_*
  uint8_t processing_box;  // "Processing Bracket..." before the next group
};

// Sorts the parallel arrays by key (ascending when set, else descending),
// ties by tie key descending; stable. Returns the index of id 0, or -1.
int32_t vorn_sort_standings(int32_t* ids, int32_t* keys, int32_t* ties, int32_t n, bool ascending);

// The battle-over sentence for the player's state, and its colour.
void vorn_battle_over_message(char* buffer, int32_t size, int32_t state, int32_t kind, ALLEGRO_COLOR* colour);

// The forfeit, the bracket places, the pages and the award (vorn().award).
void vorn_results_prepare(T_VORN_RESULTS* results);
// Money, tribute, items and stars of an award into the career.
void vorn_pay_award(const T_VORN_MATCH& match, const T_VORN_AWARD& award);
// The counters and vorn().award paid; the award reset.
void vorn_results_pay();
// The weapon carried back, HP restored, tournament damage; the next step.
T_VORN_NEXT vorn_results_finish(const T_VORN_RESULTS* results);
// The spectators freed and the day advanced; the caller saves.
void vorn_day_end();
