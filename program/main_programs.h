// The program states that the shipped executable runs: the games and the
// page editor, installed into the shell's state machine, and the game table.
#pragma once
#include <cstdint>

// The game ids: places in the game table.
enum : int32_t {
  GAME_VORN = 0,
  GAME_KX = 1,
  GAME_TIDE = 2,  // announced only
  GAME_COUNT,     // the rows of the table
};

void main_install_programs();
