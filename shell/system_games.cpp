// The game table the program installs.
#include "shell/system_games.h"

namespace {

const T_GLYX_GAME* const* g_games = nullptr;
int32_t g_count = 0;

}  // namespace

void system_set_games(const T_GLYX_GAME* const* games, int32_t count) {
  g_games = games;
  g_count = games ? count : 0;
}

const T_GLYX_GAME* system_game(int32_t id) { return id >= 0 && id < g_count ? g_games[id] : nullptr; }

int32_t system_playable_game_count() {
  int32_t n = 0;
  while (n < g_count && g_games[n]->program_state != 0) ++n;
  return n;
}

const T_GLYX_GAME* system_playable_game(int32_t id) {
  return id < system_playable_game_count() ? system_game(id) : nullptr;
}

int32_t system_game_of_state(int32_t program_state) {
  for (int32_t id = 0; id < system_playable_game_count(); ++id)
    if (g_games[id]->program_state == program_state) return id;
  return -1;
}
