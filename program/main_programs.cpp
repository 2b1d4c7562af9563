// The shipped program's state table; a new game adds its one row here.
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
