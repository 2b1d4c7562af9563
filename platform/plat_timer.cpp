// The timer table in use.
#include "platform/plat_timer.h"

static const T_PLAT_TIMER* g_timer = nullptr;

const T_PLAT_TIMER* plat_timer() { return g_timer ? g_timer : plat_timer_real(); }

void plat_timer_set(const T_PLAT_TIMER* table) { g_timer = table; }
