/*
 * Drives the game from screen to screen and keeps the pointer to the current game. Each screen
 * picks its successor by changing sub_state, which the loop reads again after every call. The exit
 * hook and the play-time tick do nothing while no game is set.
 */
#include "games/mazeburst/core/kx_game.h"

#include "games/mazeburst/core/kx_route.h"
#include "runtime/error.h"

namespace {

T_KX_GAME* g_current = nullptr;

T_KX_SUBSTATE_FN screen_of(const T_KX_SUBSTATE_TABLE& table, int32_t sub_state) {
  for (const T_KX_SUBSTATE_ROW& row : table)
    if (row.sub_state == sub_state) return row.screen;
  return nullptr;
}

}  // namespace

T_KX_GAME* kx_game() { return g_current; }

void kx_set_current_game(T_KX_GAME* game) { g_current = game; }

T_KX_GAME::~T_KX_GAME() { free_resident_pages(); }

void T_KX_GAME::free_resident_pages() {
  for (T_GLYX_TEXTGRID*& page : pages) {
    // The loop variable refers to the array element, so the null is stored there and a second call
    // deletes nothing.
    delete page;
    page = nullptr;
  }
  kx_route_release();
}

void T_KX_GAME::run_substates(const T_KX_SUBSTATE_TABLE& table) {
  while (sub_state != KX_SUBSTATE_END) {
    T_KX_SUBSTATE_FN screen = screen_of(table, sub_state);
    if (!screen) error_fatal(ERROR_KX_STATE, sub_state);
    screen(*this);
  }
}

void kx_exit_cleanup() {
  if (g_current) g_current->free_resident_pages();
}

void kx_tick_play_time() {
  if (g_current) g_current->profile.play_ticks += 1;
}
