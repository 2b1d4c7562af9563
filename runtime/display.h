// Display creation, the desktop size and display-mode list, and the
// off-screen video buffer that the screen grid is rendered into.
#pragma once
#include <cstdint>
#include <allegro5/allegro.h>

struct T_GLYX_DISPLAY_MODE {
  int32_t width = 0, height = 0, format = 0, refresh_rate = 0;
};

// Where the desktop size and the mode list come from: the real source asks
// Allegro; tests install a fixed listing.
struct T_GLYX_DISPLAY_SOURCE {
  void (*desktop_size)(int32_t* width, int32_t* height);
  int32_t (*mode_count)();
  bool (*mode)(int32_t index, T_GLYX_DISPLAY_MODE* out);
};
const T_GLYX_DISPLAY_SOURCE* display_source();
// Installs a source; nullptr puts the real one back. Call display_modes_free
// first for a fresh scan.
void display_set_source(const T_GLYX_DISPLAY_SOURCE* source);
const T_GLYX_DISPLAY_SOURCE* display_source_real();

void display_prefer_opengl();
void display_set_new_options(int32_t refresh, bool windowed, bool vsync);
// Applies the options and creates the display; nullptr on failure.
ALLEGRO_DISPLAY* display_create(int32_t width, int32_t height, int32_t refresh, bool windowed, bool vsync);
void display_destroy();
ALLEGRO_DISPLAY* display_get();

void display_query_desktop_size(int32_t& width, int32_t& height);
void display_modes_scan();  // once; does nothing while the list is filled
int32_t display_desktop_width();
int32_t display_desktop_height();
int32_t display_mode_count();
const T_GLYX_DISPLAY_MODE* display_mode(int32_t index);  // nullptr out of range
int32_t display_best_refresh(int32_t width, int32_t height);
int32_t display_best_refresh_safe(int32_t width, int32_t height);  // at most 60 Hz
void display_modes_free();

// The video buffer: 5120 x 3200 at scale 1, else 2560 x 1600 at 0.5, else
// 1280 x 800 at 0.25, always a video bitmap. 0 created, 1 every size failed.
int32_t display_create_video_buffer();
void display_destroy_video_buffer();
ALLEGRO_BITMAP* display_video_buffer();
float display_render_scale();

// Creates a bitmap of the given size with the current new-bitmap flags;
// tests replace it to refuse large sizes. nullptr puts al_create_bitmap back.
using display_bitmap_fn = ALLEGRO_BITMAP* (*)(int w, int h);
void display_set_bitmap_creator(display_bitmap_fn creator);
