// The stable exchange sort of the standings and the battle-over sentence.
#include <cstdio>
#include <utility>

#include "engine/grid_colour.h"
#include "games/arenarch/core/vorn_results.h"
#include "games/arenarch/core/vorn_sort.h"

// Orders the standings and supplies the fixed texts shown after a battle. The sort works on three
// parallel arrays through the shared exchange sort, then looks up where the player ended. The
// message and footer functions only map their arguments to a text and, for the message, a colour.
int32_t vorn_sort_standings(int32_t* ids, int32_t* keys, int32_t* ties, int32_t n, bool ascending) {
  auto better = [&](int32_t a, int32_t b) {
    if (keys[a] != keys[b]) return ascending ? keys[a] < keys[b] : keys[a] > keys[b];
    // Ties rank downwards even when the keys ascend. Descending keys 5, 9, 9 with ties 1, 2, 7 end
    // as 9 (7), 9 (2), 5 (1).
    return ties[a] > ties[b];
  };
  // The comparison reads by position, so all three arrays must be swapped together or keys would
  // part from their ids.
  vorn_exchange_sort(n, better, [&](int32_t a, int32_t b) {
    std::swap(ids[a], ids[b]);
    std::swap(keys[a], keys[b]);
    std::swap(ties[a], ties[b]);
  });
  for (int32_t i = 0; i < n; ++i)
    if (ids[i] == 0) return i;
  return -1;
}

void vorn_battle_over_message(char* buffer, int32_t size, int32_t state, int32_t kind, ALLEGRO_COLOR* colour) {
  const char* text;
  if (state == VORN_STANDING) {
    text = kind == VORN_MATCH_BERSERKER ? "The battle is over... You survived to the end!"
                                        : "The battle is over... You stand victorious!";
    *colour = GRID_LIGHT_GREEN;
  } else {
    // Every state other than standing or knocked out reads as killed.
    text = state == VORN_KNOCKED_OUT ? "The battle is over... you were knocked out."
                                     : "The battle is over... you were killed.";
    *colour = GRID_LIGHT_RED;
  }
  // The check also keeps a negative size from turning into a huge one in the cast; a long text is
  // cut to fit.
  if (size > 0) std::snprintf(buffer, static_cast<size_t>(size), "%s", text);
}

const char* vorn_footer_text(int32_t footer) {
  switch (footer) {
    case VORN_FOOTER_CONTINUE: return "Press any %s to continue";
    case VORN_FOOTER_VIEW_BRACKET: return "Press any %s to view the bracket";
    case VORN_FOOTER_NEXT_ROUND: return "Press any %s to start the next round!";
    case VORN_FOOTER_NEXT_DAY: return "Press any %s to begin your next day";
    case VORN_FOOTER_TOURNAMENT: return "Press any %s for tournament progress";
    default: return "";
  }
}
