// The scripted screen events of the maze game's screens, kept in the
// shell's event list: twinkle, showcase, banner, wipes, dissolves, the
// level-message typewriter, flashes, the death wipe and its messages.
#pragma once
#include <allegro5/allegro.h>

#include <cstdint>

#include "engine/grid_palette.h"
#include "shell/ui_event.h"

enum {
  KX_EVENT_TWINKLE = 0,
  KX_EVENT_SHOWCASE = 1,
  KX_EVENT_BANNER = 2,
  KX_EVENT_SLICES = 3,
  KX_EVENT_TO_WHITE = 4,
  KX_EVENT_DISSOLVE_IN = 5,
  KX_EVENT_MESSAGE = 6,
  KX_EVENT_MESSAGE_CLOSE = 7,
  KX_EVENT_TRIPLE_FLASH = 8,
  KX_EVENT_OPENING_FLASH = 9,
  KX_EVENT_WON = 10,
  KX_EVENT_DEATH_WIPE = 11,
  KX_EVENT_DEATH_WIPE_FULL = 12,  // configured as 11 over the whole screen
  KX_EVENT_REVIVING = 13,
  KX_EVENT_GAME_OVER = 14,
  KX_EVENT_PAUSE = 15,
  KX_EVENT_PROMPT = 16,
};

constexpr int32_t KX_SLICES = 9;

struct T_KX_EVENT : T_GLYX_EVENT {
  T_GLYX_TEXTGRID* page = nullptr;  // not owned
  ALLEGRO_COLOR colour = GRID_WHITE;
  char text[80] = {};
  int32_t kind = 0;
  int32_t beast = 0;
  int32_t column = 0, row = 0;
  int32_t counter = 0;
  int32_t characters = 0;  // kind 6: characters typed, for the every-third click
  int32_t band_top = 0, band_end = 0, band_bottom = 0, band_centre = 0;
  int32_t squeezed_top = 0, squeezed_bottom = 0;
  int32_t order[KX_SLICES] = {};
  float prompt_delay = 0.0f;
  uint8_t started = 0, typed = 0;
  uint8_t once[16] = {};        // cleared when the sound tied to it plays
  float drawn_seconds = -1.0f;  // seconds at the last draw (-1 before the first)

  // The kind and its start values; every one-shot flag set.
  void set_kind(int32_t kind);
  void update() override;
  void draw(T_GLYX_TEXTGRID* grid) override;
};

// The slice rectangles of the wipe (x0, y0, x1, y1); the last is the bottom strip.
extern const int32_t KX_SLICE_RECTS[KX_SLICES][4];
