// System timer resolution and sleeping: a small table of functions so tests
// can stand in for the clock hardware. The real backend sleeps with
// nanosleep and keeps a record of the periods begun and not yet ended.
#pragma once
#include <cstdint>

struct T_PLAT_TIMER {
  // The smallest timer period the device supports, in ms: 0 ok, -1 failure.
  int (*min_period)(uint32_t* ms);
  // Asks for a timer resolution of ms until the matching end: 0 ok, -1 failure.
  int (*begin_period)(uint32_t ms);
  // Ends a period begun with the same ms: 0 ok, -1 when none is in force.
  int (*end_period)(uint32_t ms);
  // Sleeps ms milliseconds; 0 only yields the processor.
  void (*sleep)(uint32_t ms);
};

// The table in use (the real backend unless a test installed another).
const T_PLAT_TIMER* plat_timer();
// Installs a table; nullptr puts the real backend back.
void plat_timer_set(const T_PLAT_TIMER* table);
const T_PLAT_TIMER* plat_timer_real();

// Real backend: periods begun and not yet ended.
int plat_timer_real_periods_in_force();
