// The video configuration screen's items: cursor moves, the values shown,
// the help boxes, the next program state and the bounds on typed values.
#pragma once
#include <cstdint>

#include <allegro5/allegro.h>

#include "runtime/config.h"

enum {
  VIDEOCFG_FULLSCREEN = 0,
  VIDEOCFG_RESOLUTION,
  VIDEOCFG_FONT,
  VIDEOCFG_SYNC,
  VIDEOCFG_REFRESH,
  VIDEOCFG_APPLY,
  VIDEOCFG_DEFAULTS,
  VIDEOCFG_EXIT,
  VIDEOCFG_ITEM_COUNT
};

constexpr int32_t VIDEOCFG_MIN_WIDTH = 640;
constexpr int32_t VIDEOCFG_MIN_HEIGHT = 400;
constexpr int32_t VIDEOCFG_MIN_REFRESH = 24;
constexpr int32_t VIDEOCFG_MAX_REFRESH = 1000;  // for a rate the display does not list

// The item the cursor reaches from item by one of BUTTON_UP, _DOWN, _LEFT, _RIGHT.
int32_t videocfg_move(int32_t item, int32_t button);
// The value of items 0-4 as shown at column 34 (a shared buffer), and its colour.
const char* videocfg_value_text(const T_GLYX_CONFIG& config, int32_t item);
ALLEGRO_COLOR videocfg_value_colour(int32_t item);
// The row of the help box for item in the boxes page.
int32_t videocfg_help_row(const T_GLYX_CONFIG& config, int32_t item);
// The program state when the screen ends on item: apply, else exit.
int32_t videocfg_next_state(int32_t item);

// Why the display cannot be opened at w x h in the configuration's active
// mode, or nullptr when it can: numbers that fit (a typed number too large
// reads as INT32_MAX), at least 640 x 400; in full screen a listed
// display mode (at the fixed refresh rate, when one is set, unless the mode
// is listed without a rate); in a window no larger than the desktop. The
// reason is a shared buffer.
const char* videocfg_size_refusal(const T_GLYX_CONFIG& config, int32_t w, int32_t h);
// Why the rate cannot be taken for the active mode's size, or nullptr: at
// least 24, and one the display lists for the size where it lists any; a
// rate it does not list at most 1000.
const char* videocfg_refresh_refusal(const T_GLYX_CONFIG& config, int32_t rate);
// Typed values: "WxH" and "Hz", applied to the active mode; nullptr when
// applied, else why not (nothing changes then).
const char* videocfg_apply_typed_size(T_GLYX_CONFIG& config, const char* text);
const char* videocfg_apply_typed_refresh(T_GLYX_CONFIG& config, const char* text);
