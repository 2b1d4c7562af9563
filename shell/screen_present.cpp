// Present: the screen grid rendered into the video buffer (shaken when asked)
// and the buffer scaled into the letterbox of the display.
#include <allegro5/allegro.h>

#include <cmath>

#include "engine/grid_palette.h"
#include "runtime/display.h"
#include "runtime/rng.h"
#include "shell/screen_state.h"
#include "shell/system.h"

namespace {

constexpr float SHAKE_SCALE = 128.0f;
constexpr int32_t SHAKE_STEPS = 10000;

// Runs once per present, before the hook or the real drawing, and leaves both offsets at zero when
// no shake is left, so the grid comes back to its place.
void take_shake_offset() {
  T_GLYX_SCREEN_STATE& s = screen_state();
  s.offset_x = s.offset_y = 0.0f;
  if (!(s.shake > 0.0f)) return;
  const float t = s.shake;
  // The shake selects its own stream and then restores, which keeps the number of presents from
  // shifting the random sequence in use elsewhere.
  rng_select(RNG_STREAM_SHAKE);
  // The time left is also the strength: with 0.5 left, each axis gets a whole number between -64
  // and 64, and the swing narrows as the time runs out.
  s.offset_x = std::floor(SHAKE_SCALE * rng_range_float(-t, t, SHAKE_STEPS));
  s.offset_y = std::floor(SHAKE_SCALE * rng_range_float(-t, t, SHAKE_STEPS));
  rng_restore();
  s.shake -= shell().frame_delta;
}

void draw_real() {
  ALLEGRO_BITMAP* buffer = display_video_buffer();
  ALLEGRO_DISPLAY* display = display_get();
  T_GLYX_GRIDRENDERER* renderer = shell().renderer;
  if (!buffer || !display || !renderer || !shell().config) return;
  const T_GLYX_SCREEN_STATE& s = screen_state();
  al_set_target_bitmap(buffer);
  // A shaken grid leaves a strip of the buffer uncovered: black, never the
  // last frame's cells.
  al_clear_to_color(al_map_rgba(0, 0, 0, 255));
  al_set_blender(ALLEGRO_ADD, ALLEGRO_ALPHA, ALLEGRO_INVERSE_ALPHA);
  renderer->draw(s.offset_x, s.offset_y);

  al_set_target_backbuffer(display);
  ALLEGRO_TRANSFORM identity;
  al_identity_transform(&identity);
  // Allegro keeps a transform per target bitmap, so this has to follow the switch to the
  // backbuffer.
  al_use_transform(&identity);
  // ALLEGRO_ZERO drops what the backbuffer held, so the scaled buffer replaces it instead of
  // mixing with it. The flip is left to screen_service_frame.
  al_set_blender(ALLEGRO_ADD, ALLEGRO_ALPHA, ALLEGRO_ZERO);
  al_clear_to_color(GRID_BLACK);
  const T_GLYX_VIDEO_MODE& m = shell().config->active_mode();
  al_draw_scaled_bitmap(buffer, 0, 0, (float)al_get_bitmap_width(buffer), (float)al_get_bitmap_height(buffer),
                        m.letterbox_x, m.letterbox_y, m.letterbox_w, m.letterbox_h, 0);
}

}  // namespace

void screen_present() {
  take_shake_offset();
  if (screen_state().present_hook) {
    screen_state().present_hook();
    return;
  }
  draw_real();
}

void screen_set_present_hook(void (*present)()) { screen_state().present_hook = present; }

// Replaces the time left, it does not add to it; zero or less ends the shake at the next present.
void screen_set_shake(float seconds) { screen_state().shake = seconds; }
float screen_shake_time() { return screen_state().shake; }

void screen_last_offset(float* x, float* y) {
  if (x) *x = screen_state().offset_x;
  if (y) *y = screen_state().offset_y;
}
