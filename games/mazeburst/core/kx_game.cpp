#include "games/mazeburst/core/kx_game.h"

#include "games/mazeburst/core/kx_route.h"
#include "runtime/error.h"

namespace {

T_KX_GAME* g_current = nullptr;

bool substate_has_screen(int32_t s) {
  return (s >= KX_SUBSTATE_LOAD_DATA && s <= KX_SUBSTATE_PLAY) ||
         (s >= KX_SUBSTATE_NEXT_LEVEL && s <= KX_SUBSTATE_KEEP_ITEM);
}

}  // namespace

T_KX_GAME* kx_game() { return g_current; }

void kx_set_current_game(T_KX_GAME* game) { g_current = game; }

T_KX_GAME::~T_KX_GAME() { free_resident_pages(); }

void T_KX_GAME::free_resident_pages() {
  for (T_GLYX_TEXTGRID*& page : pages) {
    delete page;
    page = nullptr;
  }
  kx_route_release();
}

void T_KX_GAME::run_substates(const T_KX_SUBSTATE_TABLE& table) {
  while (sub_state != KX_SUBSTATE_END) {
    if (!substate_has_screen(sub_state) || !table[size_t(sub_state)]) error_fatal(ERROR_KX_STATE, sub_state);
    table[size_t(sub_state)](*this);
  }
}

void kx_exit_cleanup() {
  if (g_current) g_current->free_resident_pages();
}

void kx_tick_play_time() {
  if (g_current) g_current->profile.play_ticks += 1;
}
