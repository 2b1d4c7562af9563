// The game table the program installs.
#include "shell/system_games.h"

namespace {

// The span does not own its rows, so the array given to system_set_games must outlive the lookups
// made here.
T_GLYX_GAME_TABLE g_games;

}  // namespace

void system_set_games(T_GLYX_GAME_TABLE games) { g_games = games; }

const T_GLYX_GAME* system_game(int32_t id) {
  return id >= 0 && size_t(id) < g_games.size() ? g_games[size_t(id)] : nullptr;
}

// Counts rows up to the first announced one, so it relies on the playable rows coming first.
int32_t system_playable_game_count() {
  int32_t n = 0;
  while (size_t(n) < g_games.size() && !g_games[size_t(n)]->announced) ++n;
  return n;
}

const T_GLYX_GAME* system_playable_game(int32_t id) {
  // A negative id passes this test and becomes nullptr in system_game.
  return id < system_playable_game_count() ? system_game(id) : nullptr;
}

int32_t system_game_of_state(int32_t program_state) {
  for (int32_t id = 0; id < system_playable_game_count(); ++id)
    if (g_games[size_t(id)]->program_state == program_state) return id;
  return -1;
}
