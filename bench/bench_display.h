// One display, video buffer and blank glyph texture for the process, for
// the benchmarks that draw.
#pragma once
#include <allegro5/allegro.h>
#include <allegro5/allegro_opengl.h>
#include <allegro5/allegro_primitives.h>

#include "runtime/display.h"

// The display is opened once, on the first call to bench_display(), and every later caller gets
// that same result. ok stays false unless each step succeeded, so test it before using the
// textures or finish.
struct T_BENCH_DISPLAY {
  bool ok = false;
  ALLEGRO_BITMAP* texture[2] = {nullptr, nullptr};
  void (*finish)() = nullptr;
};

inline T_BENCH_DISPLAY& bench_display() {
  static T_BENCH_DISPLAY s = [] {
    T_BENCH_DISPLAY d;
    if (!al_init() || !al_init_primitives_addon()) return d;
    display_prefer_opengl();
    if (!display_create(640, 400, 0, true, false) || display_create_video_buffer() != 0) return d;
    for (int i = 0; i < 2; ++i) {
      // The index is the font mode callers pass: 0 gets a 1024-high texture, 1 a 2048-high one.
      d.texture[i] = al_create_bitmap(1024, i == 0 ? 1024 : 2048);
      if (!d.texture[i]) return d;
      al_set_target_bitmap(d.texture[i]);
      al_clear_to_color(al_map_rgba(255, 255, 255, 255));
    }
    d.finish = reinterpret_cast<void (*)()>(al_get_opengl_proc_address("glFinish"));
    d.ok = d.finish != nullptr;
    return d;
  }();
  return s;
}
