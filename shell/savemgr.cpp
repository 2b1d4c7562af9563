// Placeholder until the saved-games manager lands.
#include "shell/savemgr.h"

bool savemgr_run(const char*, const char*, int32_t*, const char*, int32_t, int32_t, int32_t, int32_t) { return false; }
