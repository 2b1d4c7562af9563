// Test windows on the shared X server, which now and then refuses one while
// other test processes open theirs: a few spaced tries.
#pragma once

#include <unistd.h>

#include "runtime/display.h"

constexpr int TEST_WINDOW_TRIES = 5;

// The pause after the failed try number `attempt`, longer each time.
inline void test_window_pause(int attempt) { usleep(200000u * static_cast<unsigned>(attempt)); }

// An OpenGL window, as start-up opens it.
inline ALLEGRO_DISPLAY *test_display_create(int32_t width, int32_t height, bool vsync) {
  display_prefer_opengl();
  for (int attempt = 1; attempt <= TEST_WINDOW_TRIES; ++attempt) {
    if (ALLEGRO_DISPLAY *d = display_create(width, height, 0, true, vsync)) return d;
    test_window_pause(attempt);
  }
  return nullptr;
}
