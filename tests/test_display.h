// Test windows on the shared X server. Now and then a test process cannot
// connect to it while others do; Allegro then keeps running without a
// display connection until it is uninstalled, so every try after the
// first starts Allegro anew.
#pragma once

#include <allegro5/allegro_image.h>
#include <allegro5/allegro_primitives.h>
#include <unistd.h>

#include <cstdlib>

#include "runtime/display.h"

constexpr int TEST_WINDOW_TRIES = 5;

// The pause after the failed try number `attempt`, longer each time.
inline void test_window_pause(int attempt) { usleep(200000u * static_cast<unsigned>(attempt)); }

// Allegro uninstalled and started again (with the add-ons the tests use),
// so it connects to the X server anew.
inline void test_reconnect() {
  al_uninstall_system();
  if (!al_install_system(ALLEGRO_VERSION_INT, std::atexit)) return;
  al_init_image_addon();
  al_init_primitives_addon();
}

// An OpenGL window, as start-up opens it.
inline ALLEGRO_DISPLAY* test_display_create(int32_t width, int32_t height, bool vsync) {
  display_prefer_opengl();
  for (int attempt = 1; attempt <= TEST_WINDOW_TRIES; ++attempt) {
    if (ALLEGRO_DISPLAY* d = display_create(width, height, 0, true, vsync)) return d;
    test_window_pause(attempt);
    test_reconnect();
  }
  return nullptr;
}
