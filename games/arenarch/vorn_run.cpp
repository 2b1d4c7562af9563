// The game's program state: its sub-state machine, its entry and exit.
#include <array>
#include <iterator>

#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/vorn_descriptor.h"
#include "games/arenarch/vorn_game.h"
#include "runtime/error.h"
#include "shell/system.h"
#include "shell/system_games.h"
#include "shell/ui_sound.h"

namespace {

using T_VORN_SCREEN = void (*)();

// Runs the game as a chain of screens: each sub-state number has a function, and the loop calls
// whichever one vorn().sub_state names when the previous function returns. Screens thus hand over
// by writing that field, and VORN_SUB_LEAVE ends the chain. vorn_run_game wraps the loop, starting
// it at the data load and clearing up hooks, data and sounds afterwards.
struct T_VORN_SCREEN_ROW {
  int32_t sub_state;
  T_VORN_SCREEN screen;
};

// The order of the rows is free, since each is filed under its own number.
constexpr T_VORN_SCREEN_ROW k_screen_rows[] = {
    {VORN_SUB_LOAD_DATA, vorn_load_data},
    {VORN_SUB_TITLE, vorn_title_screen},
    {VORN_SUB_NEW_FIGHTER, vorn_new_fighter_screen},
    {VORN_SUB_LOAD_GAME, vorn_load_game_screen},
    {VORN_SUB_GAME_MENU, vorn_game_menu_screen},
    {VORN_SUB_COMBAT_BOARD, vorn_combat_board_screen},
    {VORN_SUB_STORE, vorn_store_screen},
    {VORN_SUB_INVENTORY, vorn_inventory_screen},
    {VORN_SUB_EQUIP, vorn_equip_screen},
    {VORN_SUB_WORKSHOP, vorn_workshop_screen},
    {VORN_SUB_TRAINING, vorn_training_screen},
    {VORN_SUB_STATS, vorn_stats_screen},
    {VORN_SUB_BEGIN_COMBAT, vorn_begin_combat_screen},
    {VORN_SUB_ARENA, vorn_arena_screen},
    {VORN_SUB_RESULTS, vorn_standings_screen},
    {VORN_SUB_BRACKET, vorn_bracket_screen},
    {VORN_SUB_TOURNAMENT_BOARD, vorn_tournament_board_screen},
};

// The rows by sub-state; every sub-state below VORN_SUB_COUNT has one.
constexpr std::array<T_VORN_SCREEN, VORN_SUB_COUNT> by_sub_state() {
  // Starts as null pointers; a sub-state without a row would stay null, which the checks below
  // rule out at compile time.
  std::array<T_VORN_SCREEN, VORN_SUB_COUNT> screens{};
  for (const T_VORN_SCREEN_ROW& row : k_screen_rows) screens[size_t(row.sub_state)] = row.screen;
  return screens;
}

constexpr std::array<T_VORN_SCREEN, VORN_SUB_COUNT> k_screens = by_sub_state();
// As many rows as sub-states, none out of range or doubled: each has one.
static_assert(std::size(k_screen_rows) == VORN_SUB_COUNT);
static_assert([] {
  std::array<bool, VORN_SUB_COUNT> seen{};
  for (const T_VORN_SCREEN_ROW& row : k_screen_rows) {
    // The range is tested before the number is used as an index into seen.
    if (row.sub_state < 0 || row.sub_state >= VORN_SUB_COUNT || seen[size_t(row.sub_state)]) return false;
    seen[size_t(row.sub_state)] = true;
  }
  return true;
}());

}  // namespace

void vorn_run_sub_states() {
  T_VORN_STATE& s = vorn();
  while (s.sub_state != VORN_SUB_LEAVE) {
    const int32_t sub = s.sub_state;
    // A number outside the table must stop here, before it indexes k_screens.
    if (sub < 0 || sub >= VORN_SUB_COUNT) error_fatal(ERROR_VORN_STATE, sub);
    k_screens[size_t(sub)]();
  }
}

void vorn_run_game() {
  // Needed on every entry: the previous run left the field at VORN_SUB_LEAVE, which would end the
  // loop at once.
  vorn().sub_state = VORN_SUB_LOAD_DATA;
  system_load_game_sounds(&VORN_GAME);
  vorn_run_sub_states();
  // Both hooks go before the data is unloaded, so neither can be called once that data is gone.
  system_clear_exit_hook();
  system_clear_bind_hook();
  vorn_unload_data();
  system_load_game_sounds(nullptr);
  ui_sound(UI_SOUND_MOVE);
  shell().program_state = PROGRAM_STATE_RETURN;
}
