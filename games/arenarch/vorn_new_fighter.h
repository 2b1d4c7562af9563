// The three steps of the new fighter screen and what they share.
#pragma once
#include <cstdint>

#include "engine/grid_textgrid.h"
#include "games/arenarch/core/vorn_records.h"

enum { VORN_STEP_NAME = 0, VORN_STEP_ROLL, VORN_STEP_COLOUR, VORN_STEP_FINISHED, VORN_STEP_CANCELLED };

constexpr int32_t VORN_NAME_MAX = 19;

struct T_VORN_NEW_FIGHTER {
  T_GLYX_TEXTGRID* roll_page = nullptr;
  T_GLYX_TEXTGRID* colour_page = nullptr;
  char name[VORN_NAME_MAX + 1] = {};
  int32_t tiers[VORN_STAT_COUNT] = {1, 1, 1, 1, 1};
  int32_t roll_choice = 5;  // 0..4 stat rows, 5 roll, 6 keep, 7 swap, 8 continue
  T_VORN_FIGHTER kept;
  bool kept_set = false;
  bool rolled = false;
  int32_t fg_index = 15;
  int32_t bg_index = 1;
  int32_t colour_choice = 0;  // 0 foreground, 1 background, 2 done
};

// Each step runs its own loop and returns the step to run next.
int32_t vorn_name_step(T_VORN_NEW_FIGHTER& nf);
int32_t vorn_roll_step(T_VORN_NEW_FIGHTER& nf);
int32_t vorn_colour_step(T_VORN_NEW_FIGHTER& nf);
// The roll step's navigation: the item reached from item by a direction
// (0 up, 1 down, 2 left, 3 right); stat rows change their tier instead.
int32_t vorn_roll_move(T_VORN_NEW_FIGHTER& nf, int32_t direction);
// The roll step's action on its selection (Enter or Confirm).
void vorn_roll_act(T_VORN_NEW_FIGHTER& nf, bool& finished);
// Clears the screen and puts the status-bar frame and the name on its top.
void vorn_new_fighter_top(const char* name, bool with_name);
