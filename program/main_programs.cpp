// The shipped program's game table and state table: each game's row comes
// from its folder; a new game adds its row here, its id in main_programs.h,
// and nowhere else in the shell.
#include "program/main_programs.h"

#include <iterator>

#include "editor/editor.h"
#include "games/arenarch/vorn_descriptor.h"
#include "games/mazeburst/kx_descriptor.h"
#include "shell/system.h"
#include "shell/system_games.h"

namespace {

// Announced in the launcher's manuals only; it has no program yet.
constexpr T_GLYX_GAME TIDE_GAME = {.title = "Bastion Tide",
                                   .genre = "",
                                   .description = "",
                                   .ctlmap_name = "",
                                   .announced = true,
                                   .program_state = 0,
                                   .run = nullptr,
                                   .sounds = {},
                                   .manual = "manual_tide"};

constexpr const T_GLYX_GAME* GAMES[] = {&VORN_GAME, &KX_GAME, &TIDE_GAME};
static_assert(std::size(GAMES) == GAME_COUNT);
static_assert(GAMES[GAME_VORN] == &VORN_GAME && GAMES[GAME_KX] == &KX_GAME && GAMES[GAME_TIDE] == &TIDE_GAME);
static_assert(system_games_playable_first(GAMES), "the playable games come before the announced ones");
static_assert(system_games_states_unique(GAMES), "each playable game has a program state of its own");

}  // namespace

void main_install_programs() {
  system_set_games(GAMES);
  system_clear_program_entries();
  for (int32_t id = 0; id < system_playable_game_count(); ++id)
    system_set_program_entry(GAMES[id]->program_state, GAMES[id]->run);
  system_set_program_entry(PROGRAM_STATE_EDITOR, editor_run);
}
