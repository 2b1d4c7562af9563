// The shipped program's game table and state table: each game's row comes
// from its folder; a new game adds its row here and nowhere else in the shell.
#include "program/main_programs.h"

#include "editor/editor.h"
#include "games/arenarch/vorn_game.h"
#include "games/mazeburst/kx_run.h"
#include "shell/system.h"
#include "shell/system_games.h"
#include "shell/ui_page_errors.h"

namespace {

// Announced in the launcher's manuals only; it has no program yet.
const T_GLYX_GAME TIDE_GAME = {.title = "Bastion Tide",
                               .genre = "",
                               .description = "",
                               .ctlmap_name = "",
                               .program_state = 0,
                               .run = nullptr,
                               .sounds = {},
                               .manual = "manual_tide",
                               .manual_base = GLYX_PAGES_MANUAL_TIDE};

constexpr const T_GLYX_GAME* GAMES[] = {&VORN_GAME, &KX_GAME, &TIDE_GAME};
constexpr int32_t GAME_ROWS = int32_t(sizeof GAMES / sizeof GAMES[0]);
static_assert(GAMES[GAME_VORN] == &VORN_GAME && GAMES[GAME_KX] == &KX_GAME && GAMES[GAME_TIDE] == &TIDE_GAME);
static_assert(GAME_ROWS == GAME_TIDE + 1);

}  // namespace

void main_install_programs() {
  system_set_games(GAMES, GAME_ROWS);
  system_clear_program_entries();
  for (int32_t id = 0; id < system_playable_game_count(); ++id)
    system_set_program_entry(GAMES[id]->program_state, GAMES[id]->run);
  system_set_program_entry(PROGRAM_STATE_EDITOR, editor_run);
}
