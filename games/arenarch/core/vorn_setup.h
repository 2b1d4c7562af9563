// From an accepted offer to a battle roster: the offer, the set-up, and
// the next bracket group or round.
#pragma once
#include <cstdint>

#include "games/arenarch/core/vorn_substates.h"

// Offer index 0..7: a tournament offer becomes the tournament match and
// starts the tournament (VORN_SUB_TOURNAMENT_BOARD); any other is copied
// into the current match (VORN_SUB_BEGIN_COMBAT). A tournament whose field
// is not the player's rank's is refused (VORN_SUB_COMBAT_BOARD).
int32_t vorn_accept_offer(int32_t index);
// The battle record, roster and audience of the current match.
void vorn_battle_setup();
// The next Berserker or Endurance round, or the next bracket group or the
// final; returns whether the player fights in it.
bool vorn_bracket_next();
