/*
 * Moves the launcher cursor between a top bar and the game rows below it, and follows a hidden key
 * sequence. All state lives in the caller's nav record. Left and right only shift the column, so
 * launcher_nav_wrap must follow before the column is used.
 */
#include "shell/launcher_nav.h"

#include <allegro5/keycodes.h>

#include "shell/system_games.h"

// "gxp" and E for edit; none of them moves the cursor.
const int32_t LAUNCHER_HIDDEN_KEYS[LAUNCHER_HIDDEN_LENGTH] = {ALLEGRO_KEY_G, ALLEGRO_KEY_X, ALLEGRO_KEY_P,
                                                              ALLEGRO_KEY_E};

T_GLYX_LAUNCHER_NAV launcher_nav_start(int32_t lastgame_id) {
  T_GLYX_LAUNCHER_NAV nav;
  // A remembered id that is no longer playable falls back to the first row.
  nav.row = lastgame_id >= 0 && lastgame_id < system_playable_game_count() ? lastgame_id : 0;
  return nav;
}

bool launcher_nav_up(T_GLYX_LAUNCHER_NAV& nav) {
  if (nav.row <= LAUNCHER_TOP_BAR) return false;
  nav.row -= 1;
  // The bar and the games differ in their columns, so crossing between them resets the column;
  // moving among games keeps it.
  if (nav.row == LAUNCHER_TOP_BAR) nav.column = 0;
  return true;
}

bool launcher_nav_down(T_GLYX_LAUNCHER_NAV& nav) {
  if (nav.row >= system_playable_game_count() - 1) return false;
  if (nav.row == LAUNCHER_TOP_BAR) nav.column = 0;
  nav.row += 1;
  return true;
}

void launcher_nav_left(T_GLYX_LAUNCHER_NAV& nav) { nav.column -= 1; }
void launcher_nav_right(T_GLYX_LAUNCHER_NAV& nav) { nav.column += 1; }

void launcher_nav_wrap(T_GLYX_LAUNCHER_NAV& nav) {
  const int32_t n = nav.row == LAUNCHER_TOP_BAR ? LAUNCHER_TOP_COLUMNS : LAUNCHER_GAME_COLUMNS;
  nav.column %= n;
  // The remainder of a negative column is negative: with 5 columns, -1 becomes 4.
  if (nav.column < 0) nav.column += n;
}

int32_t launcher_nav_game(const T_GLYX_LAUNCHER_NAV& nav) { return nav.row == LAUNCHER_TOP_BAR ? -1 : nav.row; }

bool launcher_nav_hidden_key(T_GLYX_LAUNCHER_NAV& nav, int32_t key) {
  if (nav.step < 0 || nav.step >= LAUNCHER_HIDDEN_LENGTH || key != LAUNCHER_HIDDEN_KEYS[nav.step]) {
    // A wrong key starts the sequence over and does not count as its first key.
    nav.step = 0;
    return false;
  }
  nav.step += 1;
  if (nav.step < LAUNCHER_HIDDEN_LENGTH) return false;
  nav.step = 0;
  return true;
}
