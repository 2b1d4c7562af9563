/*
 * Chooses a controller backend on first use and keeps it until pad_set_api.
 */
#include "platform/pad.h"

namespace {
const T_PAD_API* g_api = nullptr;
}

const T_PAD_API* pad_api() {
  if (!g_api) {
    g_api = pad_sdl_api();
    if (!g_api) g_api = pad_none_api();
  }
  return g_api;
}

void pad_set_api(const T_PAD_API* api) { g_api = api; }
