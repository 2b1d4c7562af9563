// Display creation and the off-screen video buffer.
#include "runtime/display.h"

// Owns the program's one display and one off-screen buffer, along with the scale that goes with
// the buffer's size. display_prefer_opengl has to be called before display_create, because Allegro
// reads the new-display flags only when it makes a display. A video bitmap lives on a display, so
// the buffer is created after it.
static ALLEGRO_DISPLAY* g_display = nullptr;
static bool g_prefer_opengl = false;
static ALLEGRO_BITMAP* g_video_buffer = nullptr;
static float g_render_scale = 1.0f;
static display_bitmap_fn g_bitmap_creator = nullptr;

void display_prefer_opengl() { g_prefer_opengl = true; }

void display_set_new_options(int32_t refresh, bool windowed, bool vsync) {
  al_set_new_display_option(ALLEGRO_FLOAT_COLOR, 1, ALLEGRO_SUGGEST);
  // For this option Allegro takes 1 as vsync on and 2 as vsync off; 0 would leave the choice to
  // the driver. As a suggestion, it does not make creation fail.
  al_set_new_display_option(ALLEGRO_VSYNC, vsync ? 1 : 2, ALLEGRO_SUGGEST);
  int flags = g_prefer_opengl ? ALLEGRO_OPENGL : ALLEGRO_DIRECT3D_INTERNAL;
  flags |= windowed ? ALLEGRO_WINDOWED : ALLEGRO_FULLSCREEN;
  al_set_new_display_flags(flags);
  al_set_new_display_refresh_rate(refresh);
}

ALLEGRO_DISPLAY* display_create(int32_t width, int32_t height, int32_t refresh, bool windowed, bool vsync) {
  display_set_new_options(refresh, windowed, vsync);
  g_display = al_create_display(width, height);
  return g_display;
}

void display_destroy() {
  if (g_display) al_destroy_display(g_display);
  g_display = nullptr;
}

ALLEGRO_DISPLAY* display_get() { return g_display; }

void display_set_bitmap_creator(display_bitmap_fn creator) { g_bitmap_creator = creator; }

int32_t display_create_video_buffer() {
  static const struct {
    int w, h;
    float scale;
  } sizes[] = {{5120, 3200, 1.0f}, {2560, 1600, 0.5f}, {1280, 800, 0.25f}};
  // Frees the old buffer before asking for a new one, and nulls the pointer so that the result
  // below speaks for this call alone.
  display_destroy_video_buffer();
  // Asked for as a video bitmap outright: a memory bitmap of this size
  // would make every frame crawl.
  int old_flags = al_get_new_bitmap_flags();
  al_set_new_bitmap_flags(ALLEGRO_VIDEO_BITMAP | ALLEGRO_MIN_LINEAR | ALLEGRO_MAG_LINEAR | ALLEGRO_NO_PRESERVE_TEXTURE);
  for (const auto& s : sizes) {
    ALLEGRO_BITMAP* b = g_bitmap_creator ? g_bitmap_creator(s.w, s.h) : al_create_bitmap(s.w, s.h);
    // Allegro can hand back a memory bitmap instead of failing; it is dropped and the next smaller
    // size is tried.
    if (b && (al_get_bitmap_flags(b) & ALLEGRO_MEMORY_BITMAP)) {
      al_destroy_bitmap(b);
      b = nullptr;
    }
    if (b) {
      g_video_buffer = b;
      // The scale is the width against 5120: 2560 gives 0.5.
      g_render_scale = s.scale;
      break;
    }
  }
  // The new-bitmap flags are shared Allegro state, so later bitmaps would inherit these if they
  // were not put back.
  al_set_new_bitmap_flags(old_flags);
  return g_video_buffer ? 0 : 1;
}

void display_destroy_video_buffer() {
  if (g_video_buffer) al_destroy_bitmap(g_video_buffer);
  g_video_buffer = nullptr;
}

ALLEGRO_BITMAP* display_video_buffer() { return g_video_buffer; }
float display_render_scale() { return g_render_scale; }
