// Real timer backend: the kernel timer already has 1 ms resolution, so a
// period only needs to be recorded; sleeps use nanosleep.
#include "platform/plat_timer.h"

#include <sched.h>

#include <cerrno>
#include <ctime>

constexpr int PERIOD_SLOTS = 16;
constexpr uint32_t PERIOD_MAX_MS = 1000000;

// Periods begun and not yet ended (a period value of 0 marks a free slot).
static uint32_t g_periods[PERIOD_SLOTS];

static int posix_min_period(uint32_t* ms) {
  if (!ms) return -1;
  *ms = 1;
  return 0;
}

static int posix_begin_period(uint32_t ms) {
  if (ms < 1 || ms > PERIOD_MAX_MS) return -1;
  for (uint32_t& slot : g_periods)
    if (slot == 0) {
      slot = ms;
      return 0;
    }
  return -1;
}

static int posix_end_period(uint32_t ms) {
  if (ms == 0) return -1;
  for (uint32_t& slot : g_periods)
    if (slot == ms) {
      slot = 0;
      return 0;
    }
  return -1;
}

static void posix_sleep(uint32_t ms) {
  if (ms == 0) {
    sched_yield();
    return;
  }
  timespec left{(time_t)(ms / 1000), (long)(ms % 1000) * 1000000L};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

static const T_PLAT_TIMER g_posix_timer = {posix_min_period, posix_begin_period, posix_end_period, posix_sleep};

const T_PLAT_TIMER* plat_timer_real() { return &g_posix_timer; }

int plat_timer_real_periods_in_force() {
  int n = 0;
  for (uint32_t slot : g_periods) n += slot != 0;
  return n;
}
