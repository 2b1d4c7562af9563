// The tick callbacks that keep play and battle time, and the animation
// step counter that item pictures advance by.
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/vorn_game.h"
#include "shell/system.h"

namespace {

// Adds 1/120 second to the play or battle time per tick and counts the 0.1-second animation steps
// that fall in the current frame. Both callbacks end in vorn_count_animation_steps, which updates
// one shared counter and copies its steps to the game state.
constexpr float TICK_SECONDS = 1.0f / 120.0f;
constexpr double TICK_SECONDS_D = 1.0 / 120.0;  // the time counters are doubles
constexpr float ANIMATION_STEP = 0.1f;

}  // namespace

T_VORN_STEP_COUNTER& vorn_step_counter() {
  static T_VORN_STEP_COUNTER counter;
  return counter;
}

// A new clock value marks a new frame and clears steps, while the accumulator carries over. At
// 1/120 second a tick, one 0.1 step lasts about 12 ticks.
void vorn_count_steps(T_VORN_STEP_COUNTER& c, float clock, float tick_length) {
  if (clock != c.frame_clock) {
    c.frame_clock = clock;
    c.steps = 0;
  }
  while (c.accumulator <= 0.0f) {
    c.accumulator += ANIMATION_STEP;
    ++c.steps;
  }
  c.accumulator -= tick_length;
}

// Gives 0 when no tick was counted at this clock, so steps of an earlier frame are not used twice.
int32_t vorn_steps_for_frame(const T_VORN_STEP_COUNTER& c, float clock) { return c.frame_clock == clock ? c.steps : 0; }

int32_t vorn_animation_steps() { return vorn_steps_for_frame(vorn_step_counter(), shell().clock); }

void vorn_count_animation_steps(float tick_length) {
  T_VORN_STEP_COUNTER& c = vorn_step_counter();
  vorn_count_steps(c, shell().clock, tick_length);
  vorn().anim_steps = c.steps;
}

void vorn_tick_play_time() {
  vorn().block.play_seconds += TICK_SECONDS_D;
  vorn_count_animation_steps(TICK_SECONDS);
}

void vorn_tick_battle_time() {
  vorn().block.play_seconds += TICK_SECONDS_D;
  vorn().block.battle_seconds += TICK_SECONDS_D;
  ++vorn().reel.pending_ticks;
  vorn_count_animation_steps(TICK_SECONDS);
}
