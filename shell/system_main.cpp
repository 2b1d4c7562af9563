// The program state machine and the hooks the games set.
#include "runtime/error.h"
#include "shell/launcher.h"
#include "shell/system.h"
#include "shell/videocfg.h"

namespace {

// The screen function of each game or editor state, installed by the
// program (program/main_programs.cpp); a state with none is unknown.
using T_PROGRAM_FN = void (*)();
struct T_PROGRAM_ENTRY {
  int32_t state;
  T_PROGRAM_FN fn;
};
constexpr int32_t PROGRAM_ENTRY_MAX = 8;
T_PROGRAM_ENTRY g_entries[PROGRAM_ENTRY_MAX] = {};
int32_t g_entry_count = 0;

// Searches the rows in use; nullptr makes system_main fall through to its own switch.
T_PROGRAM_FN program_entry(int32_t state) {
  for (int32_t i = 0; i < g_entry_count; ++i)
    if (g_entries[i].state == state) return g_entries[i].fn;
  return nullptr;
}

void return_to_launcher() {
  // These two calls, in the order start_input uses, give the launcher the shell's input set-up
  // back after a game.
  system_install_game_mappings(0, nullptr, nullptr);
  system_bind_buttons(SHELL_BUTTON_COUNT);
  screen_set_text_mode(0, shell().config->active_mode().font_style);
  shell().program_state = PROGRAM_STATE_LAUNCHER;
}

}  // namespace

T_GLYX_SHELL& shell() {
  // Built on the first call. system_main makes that call before start-up registers system_shutdown
  // with atexit, so on a normal exit the clean-up runs while this object still exists.
  static T_GLYX_SHELL state;
  return state;
}

int system_main() {
  for (;;) {
    // Read afresh on each pass: a screen moves on by setting program_state and returning, and one
    // that leaves it unchanged is run again.
    const int32_t state = shell().program_state;
    // Installed functions are looked up first, so one installed for a shell state would replace
    // the shell's own screen.
    if (T_PROGRAM_FN entry = program_entry(state)) {
      entry();
      continue;
    }
    switch (state) {
      case PROGRAM_STATE_STARTUP: system_startup(); break;
      case PROGRAM_STATE_VIDEO_CONFIG: videocfg_run(); break;
      case PROGRAM_STATE_TITLE: launcher_title_screen(); break;
      case PROGRAM_STATE_LAUNCHER: launcher_run(); break;
      case PROGRAM_STATE_CREDITS: launcher_credits_screen(); break;
      case PROGRAM_STATE_RECREATE_DISPLAY: system_recreate_display(); break;
      case PROGRAM_STATE_RETURN: return_to_launcher(); break;
      case PROGRAM_STATE_EXIT: return 0;
      default: error_fatal(ERROR_PROGRAM_STATE, state);
    }
  }
}

void system_set_exit_hook(void (*fn)()) { shell().exit_hook = fn; }
void system_clear_exit_hook() { shell().exit_hook = nullptr; }
void system_set_menu_redraw_hook(void (*fn)()) { shell().menu_redraw_hook = fn; }
void system_clear_menu_redraw_hook() { shell().menu_redraw_hook = nullptr; }

void system_set_program_entry(int32_t state, void (*fn)()) {
  // A state already listed has its function replaced, which keeps each state to one row.
  for (int32_t i = 0; i < g_entry_count; ++i) {
    if (g_entries[i].state != state) continue;
    g_entries[i].fn = fn;
    return;
  }
  if (g_entry_count < PROGRAM_ENTRY_MAX) g_entries[g_entry_count++] = {state, fn};
}

// The rows stay in the array, but program_entry looks no further than the count.
void system_clear_program_entries() { g_entry_count = 0; }
void system_set_bind_hook(void (*fn)()) { shell().bind_hook = fn; }
void system_clear_bind_hook() { shell().bind_hook = nullptr; }
