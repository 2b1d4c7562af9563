// The arena's phase machine: the turn steps of the rules driven by one
// input record per frame, without drawing. The screen asks the modal
// questions and plays the effect it requests.
#pragma once
#include <cstdint>

#include "games/arenarch/core/vorn_battle_turn.h"

enum {
  VORN_PHASE_CHOOSE = 0,
  VORN_PHASE_COMPUTER_ATTACK,
  VORN_PHASE_TARGET,
  VORN_PHASE_REEL,
  VORN_PHASE_COMPUTER_DEFENCE,
  VORN_PHASE_DEFENCE,
  VORN_PHASE_RESOLVE,
  VORN_PHASE_SHOW,
  VORN_PHASE_END_OF_TURN,
  VORN_PHASE_OVER
};

// Requests a frame hands back to the screen. EFFECT: the player has fallen;
// the screen plays the effect, then calls vorn_arena_continue_unseen.
enum { VORN_ARENA_REQUEST_EFFECT = 1, VORN_ARENA_REQUEST_OVER = 2 };

struct T_VORN_ARENA_INPUT {
  int32_t confirm = 0;  // new presses
  int32_t cancel = 0;
  bool confirm_held = false;
  bool cancel_held = false;
  int32_t up = 0, down = 0;   // counted presses
  int32_t defence_pick = -1;  // 0..5 by buttons 22..27
  bool glance_held = false;
  bool auto_pressed = false;
};

struct T_VORN_ARENA {
  int32_t phase = VORN_PHASE_CHOOSE;
  bool display = false;
  bool phase_started = false;  // the first frame of phases 7 and 8 has run
  bool released = false;       // confirm and cancel seen released in this wait
  bool events = false;         // end-of-turn events queued
  bool finished = false;
  int32_t cursor = 0;   // display position of the target cursor
  int32_t defence = 4;  // Dodge
  int32_t glance = -1;  // roster index whose weapon is shown, -1 none
  T_VORN_TURN turn{};
};

// Battle start, the display flag, phase 0.
void vorn_arena_begin(T_VORN_ARENA& arena, bool display);
// One frame of the machine; request bits.
int32_t vorn_arena_frame(T_VORN_ARENA& arena, const T_VORN_ARENA_INPUT& input);
// The display goes off and the rest of the battle is fought unseen, from
// the turn under way.
void vorn_arena_continue_unseen(T_VORN_ARENA& arena);
// Whether the turn concerns the player (a computer losing its turn
// against the player does not).
bool vorn_arena_player_involved(const T_VORN_ARENA& arena);
