// A test window on the shared X server, which now and then refuses one
// while other test processes open theirs: a few spaced tries.
#pragma once

#include <unistd.h>

#include "runtime/display.h"

inline ALLEGRO_DISPLAY *test_display_create(int32_t width, int32_t height, bool vsync) {
  constexpr int TRIES = 5;
  for (int attempt = 1; attempt <= TRIES; ++attempt) {
    if (ALLEGRO_DISPLAY *d = display_create(width, height, 0, true, vsync)) return d;
    usleep(200000u * static_cast<unsigned>(attempt));
  }
  return nullptr;
}
