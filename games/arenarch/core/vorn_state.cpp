#include "games/arenarch/core/vorn_state.h"

#include <memory>

namespace {
T_VORN_STATE g_state;
}

T_VORN_STATE& vorn() { return g_state; }

void vorn_reset_state() {
  // Built on the heap: the state holds two rosters of 64 fighters.
  auto fresh = std::make_unique<T_VORN_STATE>();
  g_state = std::move(*fresh);
}

bool vorn_player_has_weapon() {
  const int32_t index = g_state.player.weapon_index;
  return index >= 0 && index < static_cast<int32_t>(g_state.holdings.weapons.size());
}
