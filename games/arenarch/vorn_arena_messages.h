// The arena's three message lines of an exchange and its end-of-turn lines.
#pragma once
#include <cstdint>

#include "engine/grid_textgrid.h"

#include "games/arenarch/core/vorn_battle.h"
#include "games/arenarch/core/vorn_battle_turn.h"

constexpr int32_t VORN_MESSAGE_BYTES = 81;  // 80 columns and the terminator

// Attack, defence and damage lines ("" where a kind is -1).
void vorn_exchange_lines(const T_VORN_EXCHANGE_REPORT& report, const T_VORN_BATTLE& battle,
                         char lines[3][VORN_MESSAGE_BYTES]);
// End-of-turn event n of the report, with the actor's name.
void vorn_end_of_turn_line(const T_VORN_EXCHANGE_REPORT& report, const T_VORN_BATTLE& battle, int32_t n,
                           char line[VORN_MESSAGE_BYTES]);

constexpr int32_t VORN_MESSAGE_ROW = 44;
constexpr int32_t VORN_END_OF_TURN_LINES = 5;  // one per queued event at most
// The exchange's three lines from row 44, or one line per end-of-turn event.
void vorn_print_arena_messages(T_GLYX_TEXTGRID* screen, const T_VORN_EXCHANGE_REPORT& report,
                               const T_VORN_BATTLE& battle, bool end_of_turn);
