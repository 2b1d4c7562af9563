/*
 * Holds the rules behind the video settings screen and draws nothing itself: where the cursor
 * goes, how each value reads, which help box belongs to it and which typed values are taken. Typed
 * text is turned into numbers, checked against the display's modes or the desktop, and written to
 * the configuration only if no reason against it comes back. Formatted texts live in two static
 * buffers, one for values and one for refusals, so a caller that needs a text beyond the next call
 * must copy it.
 */
#include "shell/videocfg_items.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>

#include "engine/grid_draw.h"
#include "runtime/display.h"
#include "runtime/format.h"
#include "shell/system.h"

namespace {

// Cursor moves per item: up, down, left, right.
constexpr int32_t MOVES[VIDEOCFG_ITEM_COUNT][4] = {
    {5, 1, 0, 0}, {0, 2, 1, 1}, {1, 3, 2, 2}, {2, 4, 3, 3}, {3, 5, 4, 4}, {4, 0, 7, 6}, {4, 0, 5, 7}, {4, 0, 6, 5},
};

const char* const FONT_NAMES[] = {"Classic", "High Resolution"};
const char* const SYNC_NAMES[] = {"Full Speed", "Idle Sync", "Vertical Sync", "Low Power"};

char value_buffer[64];
char refusal_buffer[64];

const char* name_of(const char* const* names, int32_t count, int32_t n) {
  return n >= 0 && n < count ? names[n] : "???";
}

bool desktop_holds(int32_t w, int32_t h) {
  const int32_t dw = display_desktop_width(), dh = display_desktop_height();
  // A desktop side of zero or less counts as unknown and sets no limit; the other side is still
  // checked.
  return (dw <= 0 || w <= dw) && (dh <= 0 || h <= dh);
}

// Whether the display lists a w x h mode at rate (0: at any rate); a mode
// listed without a rate takes any, unless exact.
bool mode_listed(int32_t w, int32_t h, int32_t rate, bool exact = false) {
  for (int32_t i = 0; i < display_mode_count(); ++i) {
    const T_GLYX_DISPLAY_MODE* m = display_mode(i);
    if (m->width == w && m->height == h && (rate == 0 || (!exact && m->refresh_rate == 0) || m->refresh_rate == rate))
      return true;
  }
  return false;
}

// A reason longer than 63 characters is cut to fit the buffer. The attribute lets the compiler
// check the arguments against the format.
__attribute__((format(printf, 1, 2))) const char* refuse(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vsnprintf(refusal_buffer, sizeof refusal_buffer, format, args);
  va_end(args);
  return refusal_buffer;
}

}  // namespace

int32_t videocfg_move(int32_t item, int32_t button) {
  // Keeps MOVES from being indexed outside its rows; a stray item lands on apply.
  if (item < 0 || item >= VIDEOCFG_ITEM_COUNT) return VIDEOCFG_APPLY;
  switch (button) {
    case BUTTON_UP: return MOVES[item][0];
    case BUTTON_DOWN: return MOVES[item][1];
    // On the bottom line left and right form a ring: from apply (5), left gives exit (7) and right
    // gives defaults (6). In items 0 to 4 both leave the cursor where it is.
    case BUTTON_LEFT: return MOVES[item][2];
    case BUTTON_RIGHT: return MOVES[item][3];
    default: return item;
  }
}

const char* videocfg_value_text(const T_GLYX_CONFIG& config, int32_t item) {
  const T_GLYX_VIDEO_MODE& mode = config.active_mode();
  // Items without a value then give an empty text rather than what the last call left here.
  value_buffer[0] = 0;
  switch (item) {
    case VIDEOCFG_FULLSCREEN: return config.windowed_mode ? "No" : "Yes";
    case VIDEOCFG_RESOLUTION:
      // Both formats take the same two numbers, so one argument list serves either.
      std::snprintf(value_buffer, sizeof value_buffer, mode.autores ? "Auto (Detected: %dx%d)" : "%dx%d", mode.xres,
                    mode.yres);
      break;
    case VIDEOCFG_FONT: return name_of(FONT_NAMES, 2, mode.font_style);
    case VIDEOCFG_SYNC: return name_of(SYNC_NAMES, 4, mode.syncmode);
    case VIDEOCFG_REFRESH:
      if (config.windowed_mode) return "N/A";
      // A fixed rate is printed as it stands; only an automatic one is tested for having found no
      // usable rate.
      if (!mode.autorefresh) std::snprintf(value_buffer, sizeof value_buffer, "%d", mode.refresh);
      else if (mode.refresh < 1) return "??? (Invalid Resolution?)";
      else
        std::snprintf(value_buffer, sizeof value_buffer,
                      mode.saferefresh ? "Auto (Detected: %d)" : "Max (Detected: %d)", mode.refresh);
      break;
    default: break;
  }
  return value_buffer;
}

ALLEGRO_COLOR videocfg_value_colour(int32_t item) {
  switch (item) {
    case VIDEOCFG_FULLSCREEN: return GRID_YELLOW;
    case VIDEOCFG_RESOLUTION: return GRID_LIGHT_CYAN;
    case VIDEOCFG_FONT: return GRID_LIGHT_RED;
    case VIDEOCFG_SYNC: return GRID_LIGHT_GREEN;
    default: return GRID_LIGHT_MAGENTA;
  }
}

int32_t videocfg_help_row(const T_GLYX_CONFIG& config, int32_t item) {
  switch (item) {
    case VIDEOCFG_FULLSCREEN: return 0;
    case VIDEOCFG_RESOLUTION: return 6;
    case VIDEOCFG_FONT: return 12;
    case VIDEOCFG_SYNC: {
      const int32_t sync = config.active_mode().syncmode;
      // The four sync boxes follow each other from row 62, six rows each: mode 2 starts at 62 + 12
      // = 74. A mode out of range gets the first box.
      return 62 + 6 * (sync >= 0 && sync <= 3 ? sync : 0);
    }
    case VIDEOCFG_REFRESH: return config.windowed_mode ? 30 : 24;
    default: return 18;
  }
}

int32_t videocfg_next_state(int32_t item) {
  // Only apply starts the system; every other way out leaves it, since the
  // saved configuration is gone once the screen has ended.
  return item == VIDEOCFG_APPLY ? PROGRAM_STATE_RECREATE_DISPLAY : PROGRAM_STATE_EXIT;
}

const char* videocfg_size_refusal(const T_GLYX_CONFIG& config, int32_t w, int32_t h) {
  // Tested first because INT32_MAX would pass the lower bounds below and be refused for a
  // misleading reason.
  if (w == INT32_MAX) return "The width typed is too large a number";
  if (h == INT32_MAX) return "The height typed is too large a number";
  if (w <= 0 || h <= 0) return "Type a width and a height, as 1024x768";
  if (w < VIDEOCFG_MIN_WIDTH || h < VIDEOCFG_MIN_HEIGHT)
    return refuse("%dx%d is below the least size, %dx%d", w, h, VIDEOCFG_MIN_WIDTH, VIDEOCFG_MIN_HEIGHT);
  // With no mode list to search, full screen is held to the desktop's size just as a window is.
  if (config.windowed_mode || display_mode_count() == 0) {
    if (desktop_holds(w, h)) return nullptr;
    return refuse("%dx%d is larger than the desktop, %dx%d", w, h, display_desktop_width(), display_desktop_height());
  }
  const T_GLYX_VIDEO_MODE& mode = config.active_mode();
  // A rate of 0 makes mode_listed() accept any rate, so an automatic setting asks only about the
  // size.
  const int32_t rate = !mode.autorefresh && mode.refresh > 0 ? mode.refresh : 0;
  if (mode_listed(w, h, rate)) return nullptr;
  // Tells a size that is missing from one that is listed, but not at the fixed rate, so the reason
  // names the rate only when it is the obstacle.
  if (rate && mode_listed(w, h, 0)) return refuse("This display lists no %dx%d mode at %d Hz", w, h, rate);
  return refuse("This display lists no %dx%d mode", w, h);
}

const char* videocfg_refresh_refusal(const T_GLYX_CONFIG& config, int32_t rate) {
  if (rate < VIDEOCFG_MIN_REFRESH) return refuse("Type a rate of %d Hz or more", VIDEOCFG_MIN_REFRESH);
  const T_GLYX_VIDEO_MODE& mode = config.active_mode();
  // A size listed only at 60 and 75 Hz refuses 70 here. A size listed without a rate lets 1200
  // pass, but the exact search below finds no such entry and refuses it as above 1000.
  if (mode_listed(mode.xres, mode.yres, 0) && !mode_listed(mode.xres, mode.yres, rate))
    return refuse("No %d Hz is listed for %dx%d", rate, mode.xres, mode.yres);
  // Where the display lists no rate for the size, only the bounds hold.
  if (rate > VIDEOCFG_MAX_REFRESH && !mode_listed(mode.xres, mode.yres, rate, true))
    return refuse("Type a rate of %d Hz or less", VIDEOCFG_MAX_REFRESH);
  return nullptr;
}

const char* videocfg_apply_typed_size(T_GLYX_CONFIG& config, const char* text) {
  const int32_t w = format_nth_int(text, 1, false);
  const int32_t h = format_nth_int(text, 2, false);
  if (const char* refusal = videocfg_size_refusal(config, w, h)) return refusal;
  T_GLYX_VIDEO_MODE& mode = config.active_mode();
  // Nothing is written before this point, so a refused size leaves the mode as it was. Clearing
  // autores marks the size as chosen by hand.
  mode.autores = 0;
  mode.xres = w;
  mode.yres = h;
  config.apply_video();
  return nullptr;
}

const char* videocfg_apply_typed_refresh(T_GLYX_CONFIG& config, const char* text) {
  const int32_t rate = format_nth_int(text, 1, false);
  if (const char* refusal = videocfg_refresh_refusal(config, rate)) return refusal;
  T_GLYX_VIDEO_MODE& mode = config.active_mode();
  mode.autorefresh = 0;
  // The value text ignores this while autorefresh is 0, but the refresh dialog reads it to
  // preselect a rate choice, which will be the first one.
  mode.saferefresh = 1;
  mode.refresh = rate;
  return nullptr;
}
