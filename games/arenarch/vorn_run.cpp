// The game's program state: its sub-state machine, its entry and exit.
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/vorn_game.h"
#include "runtime/error.h"
#include "shell/system.h"
#include "shell/system_games.h"
#include "shell/ui_sound.h"

namespace {

constexpr int32_t VORN_SUB_LAST = 16;

using T_VORN_SCREEN = void (*)();

// One screen per sub-state 0..16.
constexpr T_VORN_SCREEN k_screens[VORN_SUB_LAST + 1] = {
    vorn_load_data,     // 0
    vorn_title_screen,  // 1
    vorn_new_fighter_screen,
    vorn_load_game_screen,
    vorn_game_menu_screen,
    vorn_combat_board_screen,      // 5
    vorn_store_screen,             // 6
    vorn_inventory_screen,         // 7
    vorn_equip_screen,             // 8
    vorn_workshop_screen,          // 9
    vorn_training_screen,          // 10
    vorn_stats_screen,             // 11
    vorn_begin_combat_screen,      // 12
    vorn_arena_screen,             // 13
    vorn_standings_screen,         // 14
    vorn_bracket_screen,           // 15
    vorn_tournament_board_screen,  // 16
};

}  // namespace

void vorn_run_sub_states() {
  T_VORN_STATE& s = vorn();
  while (s.sub_state != VORN_SUB_LEAVE) {
    const int32_t sub = s.sub_state;
    if (sub < 0 || sub > VORN_SUB_LAST) error_fatal(ERROR_VORN_STATE, sub);
    k_screens[sub]();
  }
}

void vorn_run_game() {
  vorn().sub_state = VORN_SUB_LOAD_DATA;
  system_load_game_sounds(&VORN_GAME);
  vorn_run_sub_states();
  system_clear_exit_hook();
  system_clear_bind_hook();
  vorn_unload_data();
  system_load_game_sounds(nullptr);
  ui_sound(UI_SOUND_MOVE);
  shell().program_state = PROGRAM_STATE_RETURN;
}
