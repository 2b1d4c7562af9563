// From an accepted offer to a battle roster: the offer, the set-up, and
// the next bracket group or round.
#pragma once
#include <cstdint>

// Game sub-states the rules hand back to the screens.
enum {
  VORN_SUB_GAME_MENU = 4,
  VORN_SUB_COMBAT_BOARD = 5,
  VORN_SUB_BEGIN_COMBAT = 12,
  VORN_SUB_ARENA = 13,
  VORN_SUB_RESULTS = 14,
  VORN_SUB_BRACKET = 15,
  VORN_SUB_TOURNAMENT_BOARD = 16
};

// Offer index 0..7: a tournament offer becomes the tournament match and
// starts the tournament (16); any other is copied into the current match
// (12). A tournament whose field is not the player's rank's is refused (5).
int32_t vorn_accept_offer(int32_t index);
// The battle record, roster and audience of the current match.
void vorn_battle_setup();
// The next Berserker or Endurance round, or the next bracket group or the
// final; returns whether the player fights in it.
bool vorn_bracket_next();
