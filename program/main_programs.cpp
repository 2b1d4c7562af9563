// The shipped program's state table: the screen function of each game and
// of the editor. The shell lists its games itself (the game table of
// shell/launcher.h, the launcher's program states, the sound banks): a new
// game adds its rows there too.
#include "program/main_programs.h"

#include "editor/editor.h"
#include "games/arenarch/vorn_game.h"
#include "games/mazeburst/kx_run.h"
#include "shell/system.h"

void main_install_programs() {
  system_clear_program_entries();
  system_set_program_entry(PROGRAM_STATE_VORN, vorn_run_game);
  system_set_program_entry(PROGRAM_STATE_KX, kx_run_game);
  system_set_program_entry(PROGRAM_STATE_EDITOR, editor_run);
}
