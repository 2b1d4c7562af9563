// A whole day of a career without a screen, through the calls the screens
// make, in their order.
#pragma once
#include <cstdint>

#include "games/arenarch/core/vorn_battle_turn.h"

struct T_VORN_CAREER_POLICY {
  // The offer to accept (0..7); null takes the first one the player may
  // enter. Not asked while a tournament runs.
  int32_t (*offer)();
  // The player's battle choices; null is the automatic policy.
  const T_VORN_PLAYER_POLICY* player;
};

struct T_VORN_DAY_RESULT {
  int32_t kind;        // the match fought, -1 when none could be
  int32_t place;       // the player's award place, 0 when none was made
  int32_t money_won;   // credits the day brought
  int32_t rank;        // the player's rank at the day's end
  int32_t battles;     // battles fought, groups and rounds included
  int32_t awards;      // battle awards paid (each counts a win or a loss)
  uint8_t tournament;  // a tournament day
  uint8_t champion;    // the player became Champion today
};

// One day: accept an offer or the tournament's day match, set-up, battles
// with their groups and rounds, results and payments, the tournament day
// end, the day end. The caller saves.
T_VORN_DAY_RESULT vorn_headless_day(const T_VORN_CAREER_POLICY* policy);
