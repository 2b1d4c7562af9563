// The one Arenarch state: the career, its item lists and everything the
// game keeps in memory while it runs.
#pragma once
#include <cstdint>
#include <vector>

#include "games/arenarch/core/vorn_battle.h"
#include "games/arenarch/core/vorn_records.h"
#include "games/arenarch/core/vorn_substates.h"

constexpr int32_t VORN_ITEM_TEXT_BYTES = 2048;

struct T_VORN_STATE {
  T_VORN_FIGHTER player;
  T_VORN_GAME_BLOCK block;
  T_VORN_HOLDINGS holdings;
  T_VORN_BATTLE battle;
  // The audience of the battle under way: VORN_SPECTATOR_COUNT entries while
  // a battle runs, empty otherwise.
  std::vector<T_VORN_SPECTATOR> spectators;
  int32_t spectators_present = 0;
  int32_t audience_size = 0;  // spectators the next battle seats (0..616)
  T_VORN_AWARD award;         // the award being shown and paid
  T_VORN_REEL reel;
  int32_t sub_state = VORN_SUB_LOAD_DATA;
  int32_t save_number = 0;  // the file the career is saved to; -1 none of its own
  uint8_t auto_mode = 1;    // the arena's auto mode; not saved
  uint8_t story_flag = 0;   // show the new-game story page once
  uint8_t silent_yes = 0;
  int32_t numbered_counter = 0;               // numbers generated numbered fighters; not saved
  int32_t anim_steps = 0;                     // animation steps of the current frame
  char item_text[VORN_ITEM_TEXT_BYTES] = {};  // names and descriptions
};

T_VORN_STATE& vorn();
// Everything to zero, the auto mode to 1.
void vorn_reset_state();
// The equipped index names one of the owned weapons.
bool vorn_player_has_weapon();
