// The one sound and the rumble of an exchange that involves the player.
#pragma once
#include <cstdint>
#include <optional>

#include "games/arenarch/core/vorn_battle_turn.h"
#include "games/arenarch/vorn_sounds.h"

struct T_VORN_RUMBLE {
  int32_t flags;
  float seconds, strength;
};

struct T_VORN_FEEDBACK {
  std::optional<T_VORN_SOUND> slot;  // none: nothing to play (the player not involved)
  int32_t rumbles = 0;
  T_VORN_RUMBLE rumble[2] = {};
};

// From the exchange report's final message kinds; the rumble follows the
// player's role (defending; attacking for fumbles; either for the blocks).
T_VORN_FEEDBACK vorn_exchange_feedback(const T_VORN_EXCHANGE_REPORT& report);
