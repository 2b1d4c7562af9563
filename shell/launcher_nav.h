// The launcher's cursor (top bar and game rows) and the hidden key sequence
// that opens the page editor.
#pragma once
#include <cstdint>

constexpr int32_t LAUNCHER_TOP_BAR = -1;
constexpr int32_t LAUNCHER_TOP_COLUMNS = 5;   // none, audio, controls, credits, exit
constexpr int32_t LAUNCHER_GAME_COLUMNS = 2;  // play, manual
constexpr int32_t LAUNCHER_HIDDEN_LENGTH = 4;

struct T_GLYX_LAUNCHER_NAV {
  int32_t row = 0;  // LAUNCHER_TOP_BAR or a game id
  int32_t column = 0;
  int32_t step = 0;  // keys of the hidden sequence typed so far
};

// The key codes of the hidden sequence, in order.
extern const int32_t LAUNCHER_HIDDEN_KEYS[LAUNCHER_HIDDEN_LENGTH];

// Starts on the row of the last game played (row 0 when none matches).
T_GLYX_LAUNCHER_NAV launcher_nav_start(int32_t lastgame_id);
// Each returns true when the cursor moved (a cursor sound is due).
bool launcher_nav_up(T_GLYX_LAUNCHER_NAV& nav);
bool launcher_nav_down(T_GLYX_LAUNCHER_NAV& nav);
void launcher_nav_left(T_GLYX_LAUNCHER_NAV& nav);
void launcher_nav_right(T_GLYX_LAUNCHER_NAV& nav);
// Wraps the column into the columns of the highlighted row.
void launcher_nav_wrap(T_GLYX_LAUNCHER_NAV& nav);
// The game id of the highlighted row, -1 on the top bar.
int32_t launcher_nav_game(const T_GLYX_LAUNCHER_NAV& nav);
// Feeds one released key into the hidden sequence; true when it completed.
bool launcher_nav_hidden_key(T_GLYX_LAUNCHER_NAV& nav, int32_t key);
