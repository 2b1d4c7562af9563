// The game's sub-states: the screen the game runs next. The screens write
// the next one before they return; the rules hand some back to them.
#pragma once
#include <cstdint>

enum : int32_t {
  VORN_SUB_LOAD_DATA = 0,
  VORN_SUB_TITLE = 1,
  VORN_SUB_NEW_FIGHTER = 2,
  VORN_SUB_LOAD_GAME = 3,
  VORN_SUB_GAME_MENU = 4,
  VORN_SUB_COMBAT_BOARD = 5,
  VORN_SUB_STORE = 6,
  VORN_SUB_INVENTORY = 7,
  VORN_SUB_EQUIP = 8,
  VORN_SUB_WORKSHOP = 9,
  VORN_SUB_TRAINING = 10,
  VORN_SUB_STATS = 11,
  VORN_SUB_BEGIN_COMBAT = 12,
  VORN_SUB_ARENA = 13,
  VORN_SUB_RESULTS = 14,
  VORN_SUB_BRACKET = 15,
  VORN_SUB_TOURNAMENT_BOARD = 16,
  VORN_SUB_COUNT,  // every sub-state below has a screen
  VORN_SUB_LEAVE = 500,
};
