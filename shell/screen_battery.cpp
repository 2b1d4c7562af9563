// The battery banner over the top-right corner of the screen grid. Nested
// frames (a window opened from a frame that shows the banner) each keep the
// cells they covered in their own row of the banner grid.
#include "engine/grid_draw.h"
#include "shell/screen_state.h"
#include "shell/system.h"

namespace {

constexpr int32_t BANNER_X = 63;
constexpr int32_t BANNER_W = 17;

}  // namespace

void screen_show_battery_banner(bool low) {
  T_GLYX_SCREEN_STATE& s = screen_state();
  T_GLYX_TEXTGRID* screen = shell().screen;
  T_GLYX_TEXTGRID* saved = shell().banner_backing;
  const int32_t level = s.banner_depth++;
  if (!screen || !saved || level >= saved->height) return;
  grid_blit_rect(screen, saved, BANNER_X, 0, BANNER_W, 1, 0, level, true, true, true);
  grid_print(screen, BANNER_X, 0, low ? "!  BATTERY LOW  !" : "! BATTERY EMPTY !", GRID_YELLOW, GRID_RED,
             GRID_ALIGN_LEFT);
}

void screen_restore_battery_banner() {
  T_GLYX_SCREEN_STATE& s = screen_state();
  if (s.banner_depth <= 0) return;
  const int32_t level = --s.banner_depth;
  T_GLYX_TEXTGRID* screen = shell().screen;
  T_GLYX_TEXTGRID* saved = shell().banner_backing;
  if (!screen || !saved || level >= saved->height) return;
  grid_blit_rect(saved, screen, 0, level, BANNER_W, 1, BANNER_X, 0, true, true, true);
}
