// The 120 Hz logic clock and the timer resolution of the sync mode.
#include "runtime/tick.h"

#include <allegro5/allegro.h>

#include "platform/plat_timer.h"

static tick_time_fn g_time_source = nullptr;
static double g_last = 0.0;
static double g_accumulator = 0.0;
static double g_delta = 0.0;
static double g_period = 1.0 / TICK_RATE;
// Whole ticks found by the latest tick_update; each update replaces the number, so unread ticks
// are not carried over.
static int32_t g_due = 0;
static int32_t g_rate = TICK_RATE;
static double g_clock = 0.0;
static uint32_t g_timer_period = 0;  // ms, 0 when none is in force

double tick_time() { return g_time_source ? g_time_source() : al_get_time(); }

void tick_set_time_source(tick_time_fn source) { g_time_source = source; }

void tick_set_rate(int32_t ticks_per_second) {
  if (ticks_per_second <= 0) return;
  g_rate = ticks_per_second;
  g_period = 1.0 / g_rate;
  // Time gathered under the old period is dropped, and the clock restarts at 0.
  tick_reset();
}

void tick_reset() {
  g_last = tick_time();
  g_delta = 0.0;
  g_due = 0;
  g_clock = 0.0;
  g_accumulator = 0.0;
}

// Turns the time since the last call into whole ticks and keeps the rest. At 120 Hz a period is
// about 8.33 ms, so 25.5 ms on an empty accumulator gives 3 ticks and leaves 0.5 ms. The count is
// not capped, so a long stall yields all its ticks at once.
void tick_update() {
  double now = tick_time();
  double delta = now - g_last;
  g_due = 0;
  g_delta = delta;
  g_clock += delta;
  g_accumulator += delta;
  // Exactly one period waits for the next frame.
  while (g_accumulator > g_period) {
    g_accumulator -= g_period;
    g_due++;
  }
  g_last = now;
}

int32_t tick_due() { return g_due; }
double tick_frame_delta() { return g_delta; }
double tick_clock() { return g_clock; }
void tick_set_clock(double seconds) { g_clock = seconds; }
void tick_reset_clock() { g_clock = 0.0; }

uint32_t tick_sync_sleep_ms(int32_t syncmode) {
  if (syncmode == SYNC_IDLE) return 5;
  if (syncmode == SYNC_LOW_POWER) return 25;
  return 0;
}

void tick_end_timer_period() {
  if (g_timer_period == 0) return;
  plat_timer()->end_period(g_timer_period);
  g_timer_period = 0;
}

void tick_update_timer_period(int32_t syncmode) {
  // Comes before the early returns, so a mode that wants no period leaves none in force.
  tick_end_timer_period();
  uint32_t min_ms = 0;
  if (plat_timer()->min_period(&min_ms) != 0) return;
  uint32_t want = tick_sync_sleep_ms(syncmode);
  if (want == 0) return;
  // Wanting 5 ms on a device with a 10 ms minimum gives 10.
  uint32_t period = want < min_ms ? min_ms : want;
  // Remembered only when it took effect, so that every end_period matches a begin_period of the
  // same value.
  if (plat_timer()->begin_period(period) == 0) g_timer_period = period;
}

uint32_t tick_timer_period() { return g_timer_period; }
