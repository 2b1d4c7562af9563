// The desktop size and the display-mode list, scanned once.
#include <cstdlib>
#include <vector>

#include "runtime/display.h"

// Keeps a one-time copy of the desktop size and the display modes, taken from the installed source
// or, when that is null, from the real one. display_modes_scan fills the copy and the other calls
// only read it, so before a scan they report zero sizes and an empty list. A change of source
// shows only after display_modes_free and another scan.
static const T_GLYX_DISPLAY_SOURCE* g_source = nullptr;
static bool g_scanned = false;
static bool g_free_registered = false;
static int32_t g_desktop_w = 0, g_desktop_h = 0;
static std::vector<T_GLYX_DISPLAY_MODE> g_modes;

const T_GLYX_DISPLAY_SOURCE* display_source() { return g_source ? g_source : display_source_real(); }

void display_set_source(const T_GLYX_DISPLAY_SOURCE* source) { g_source = source; }

void display_query_desktop_size(int32_t& width, int32_t& height) { display_source()->desktop_size(&width, &height); }

static void display_modes_free_at_exit() { display_modes_free(); }

void display_modes_scan() {
  if (g_scanned) return;
  display_query_desktop_size(g_desktop_w, g_desktop_h);
  int32_t count = display_source()->mode_count();
  for (int32_t i = 0; i < count; i++) {
    T_GLYX_DISPLAY_MODE mode;
    // Modes the source cannot deliver are skipped, so an index in this list may differ from the
    // source's own.
    if (display_source()->mode(i, &mode)) g_modes.push_back(mode);
  }
  g_scanned = true;
  // A scan can run again after a free, but the exit handler must be registered only once.
  if (!g_free_registered) {
    std::atexit(display_modes_free_at_exit);
    g_free_registered = true;
  }
}

void display_modes_free() {
  g_modes.clear();
  g_modes.shrink_to_fit();
  g_desktop_w = g_desktop_h = 0;
  g_scanned = false;
}

int32_t display_desktop_width() { return g_desktop_w; }
int32_t display_desktop_height() { return g_desktop_h; }
int32_t display_mode_count() { return (int32_t)g_modes.size(); }

// The pointer leads into the list itself and is good only until display_modes_free.
const T_GLYX_DISPLAY_MODE* display_mode(int32_t index) {
  if (index < 0 || index >= (int32_t)g_modes.size()) return nullptr;
  return &g_modes[index];
}

// Needs an exact size match and gives 0 when none fits. With 60, 75 and 144 Hz listed for a size,
// a cap of 60 gives 60 and INT32_MAX gives 144.
static int32_t best_refresh(int32_t width, int32_t height, int32_t cap) {
  int32_t best = 0;
  for (const T_GLYX_DISPLAY_MODE& m : g_modes)
    if (m.width == width && m.height == height && m.refresh_rate <= cap && m.refresh_rate > best) best = m.refresh_rate;
  return best;
}

int32_t display_best_refresh(int32_t width, int32_t height) { return best_refresh(width, height, INT32_MAX); }
int32_t display_best_refresh_safe(int32_t width, int32_t height) { return best_refresh(width, height, 60); }
