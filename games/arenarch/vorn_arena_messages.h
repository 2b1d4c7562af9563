// The arena's three message lines of an exchange and its end-of-turn lines.
#pragma once
#include <cstdint>

#include "games/arenarch/core/vorn_battle.h"
#include "games/arenarch/core/vorn_battle_turn.h"

constexpr int32_t VORN_MESSAGE_BYTES = 81;  // 80 columns and the terminator

// Attack, defence and damage lines ("" where a kind is -1).
void vorn_exchange_lines(const T_VORN_EXCHANGE_REPORT& report, const T_VORN_BATTLE& battle,
                         char lines[3][VORN_MESSAGE_BYTES]);
// End-of-turn event n of the report, with the actor's name.
void vorn_end_of_turn_line(const T_VORN_EXCHANGE_REPORT& report, const T_VORN_BATTLE& battle, int32_t n,
                           char line[VORN_MESSAGE_BYTES]);
