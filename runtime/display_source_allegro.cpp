// Real desktop size and display-mode list from Allegro.
#include "runtime/display.h"

// Answers a display source's questions through Allegro: the size of monitor 0, the number of modes
// and one mode by index. The functions are reached through the constant table that
// display_source_real returns. Before Allegro is installed the size is 0 x 0 and the count 0.
static void allegro_desktop_size(int32_t* width, int32_t* height) {
  *width = 0;
  *height = 0;
  ALLEGRO_MONITOR_INFO info;
  // On failure the zeros set above stand. Otherwise the edges are subtracted: 1920 to 3840 is 1920
  // wide.
  if (!al_is_system_installed() || !al_get_monitor_info(0, &info)) return;
  *width = info.x2 - info.x1;
  *height = info.y2 - info.y1;
}

static int32_t allegro_mode_count() { return al_is_system_installed() ? al_get_num_display_modes() : 0; }

static bool allegro_mode(int32_t index, T_GLYX_DISPLAY_MODE* out) {
  ALLEGRO_DISPLAY_MODE mode;
  if (!al_get_display_mode(index, &mode)) return false;
  out->width = mode.width;
  out->height = mode.height;
  out->format = mode.format;
  out->refresh_rate = mode.refresh_rate;
  return true;
}

static const T_GLYX_DISPLAY_SOURCE g_allegro_source = {allegro_desktop_size, allegro_mode_count, allegro_mode};

const T_GLYX_DISPLAY_SOURCE* display_source_real() { return &g_allegro_source; }
