// Program state 101: the game's sub-state machine, its entry and exit.
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/vorn_game.h"
#include "runtime/error.h"
#include "shell/system.h"
#include "shell/ui_sound.h"

namespace {

constexpr int32_t ERROR_VORN_SUB_STATE = 18;
constexpr int32_t VORN_SUB_LAST = 16;
constexpr int32_t VORN_SOUND_BANK = 0;
constexpr int32_t SHELL_SOUND_BANK = -1;

using T_VORN_SCREEN = void (*)();

// One screen per sub-state 0..16; the later screens fill their rows.
constexpr T_VORN_SCREEN k_screens[VORN_SUB_LAST + 1] = {
    vorn_load_data,        // 0
    vorn_title_screen,     // 1
    vorn_new_fighter_screen,
    vorn_load_game_screen,
    vorn_game_menu_screen,
    vorn_not_built_screen,  // 5 combat board
    vorn_not_built_screen,  // 6 store
    vorn_not_built_screen,  // 7 inventory
    vorn_not_built_screen,  // 8 equip
    vorn_not_built_screen,  // 9 workshop
    vorn_not_built_screen,  // 10 training
    vorn_stats_screen,      // 11
    vorn_not_built_screen,  // 12 begin combat
    vorn_not_built_screen,  // 13 arena
    vorn_not_built_screen,  // 14 standings
    vorn_not_built_screen,  // 15 bracket
    vorn_not_built_screen,  // 16 tournament board
};

}  // namespace

void vorn_not_built_screen() {
  vorn_message_box("This part of Arenarch is not built yet.", al_map_rgb(255, 255, 87), -1, 1, true);
  vorn().sub_state = VORN_SUB_GAME_MENU;
}

void vorn_run_sub_states() {
  T_VORN_STATE& s = vorn();
  while (s.sub_state != VORN_SUB_LEAVE) {
    const int32_t sub = s.sub_state;
    if (sub < 0 || sub > VORN_SUB_LAST) error_fatal(ERROR_VORN_SUB_STATE, sub);
    k_screens[sub]();
  }
}

void vorn_run_game() {
  vorn().sub_state = VORN_SUB_LOAD_DATA;
  system_load_sound_bank(VORN_SOUND_BANK);
  vorn_run_sub_states();
  system_clear_exit_hook();
  system_clear_bind_hook();
  vorn_unload_data();
  system_load_sound_bank(SHELL_SOUND_BANK);
  ui_sound(UI_SOUND_MOVE);
  shell().program_state = PROGRAM_STATE_RETURN;
}
