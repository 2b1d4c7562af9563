/*
 * Holds the arithmetic of the colour editor: starting values, key steps and the resulting colour.
 * An edit begins from one of the brush's planes, is changed in place by the arrow keys, and can be
 * turned into a colour at any moment without altering it. Palette positions, rows and hues wrap
 * around, while the other values stop at 0 and 255.
 */
#include "editor/edit_select.h"

#include "engine/grid_draw.h"

#include <initializer_list>

namespace {

constexpr uint8_t PALETTE[16][3] = {
    {0, 0, 0},     {0, 0, 171},     {0, 171, 0},    {0, 171, 171},   {171, 0, 0},   {171, 0, 171},
    {171, 87, 0},  {171, 171, 171}, {87, 87, 87},   {87, 87, 255},   {87, 255, 87}, {87, 255, 255},
    {255, 87, 87}, {255, 87, 255},  {255, 255, 87}, {255, 255, 255},
};

// C++ keeps the sign of a remainder, so n is added and reduced again: -1 with n 4 gives 3.
int32_t wrap(int32_t v, int32_t n) { return ((v % n) + n) % n; }

}  // namespace

ALLEGRO_COLOR editor_palette_colour(int32_t index) {
  const uint8_t* c = PALETTE[wrap(index, 16)];
  return al_map_rgba(c[0], c[1], c[2], 255);
}

// Steps run through one list of 16: right from 3 goes to 4, the start of the next row, and up from
// 1 goes to 13.
int32_t editor_palette_step(int32_t selection, int32_t dx, int32_t dy) { return wrap(selection + dx + 4 * dy, 16); }

uint8_t editor_value_step(uint8_t value, uint8_t step, bool up) {
  if (up) return uint8_t(value + step > 255 ? 255 : value + step);
  // Going up by 8 from 248 stops at 255; this returns to 248, where plain subtraction would give
  // 247 and leave the multiples of 8.
  if (value == 255 && step == 8) return 248;
  return uint8_t(value < step ? 0 : value - step);
}

uint8_t editor_hue_step(uint8_t hue, int32_t delta) { return uint8_t(wrap(int32_t(hue) + delta, 240)); }

// Each cell stands for 16 units of v and never falls below 32, so empty cells stay visible. For v
// 40, cells 0 and 1 give 255, cell 2 gives 14 * 8 + 32 = 144 and the rest 32.
uint8_t editor_bar_brightness(uint8_t v, int32_t i) {
  // Without this case the last cell would hold 15 of its 16 units and stop at 242.
  if (v == 255) return 255;
  int32_t part = int32_t(v) - 16 * i;
  part = part < 0 ? 0 : part > 16 ? 16 : part;
  const int32_t b = 14 * part + 32;
  return uint8_t(b > 255 ? 255 : b);
}

T_EDIT_COLOUR_EDIT editor_colour_edit_start(int32_t kind, bool background, ALLEGRO_COLOR fg, ALLEGRO_COLOR bg) {
  T_EDIT_COLOUR_EDIT e;
  e.kind = kind;
  e.background = background;
  // The palette starts at black or white, whatever the plane's present colour is.
  e.selection = background ? 0 : 15;
  const ALLEGRO_COLOR c = background ? bg : fg;
  if (kind == EDIT_COLOUR_HSV) {
    colour_rgb_to_hsv240(c, e.value[0], e.value[1], e.value[2]);
  } else {
    colour_to_rgb_bytes(c, e.value[0], e.value[1], e.value[2]);
  }
  return e;
}

void editor_colour_edit_keys(T_EDIT_COLOUR_EDIT& e, bool up, bool down, bool left, bool right) {
  if (e.kind == EDIT_COLOUR_PALETTE) {
    if (up) e.selection = editor_palette_step(e.selection, 0, -1);
    if (down) e.selection = editor_palette_step(e.selection, 0, 1);
    if (left) e.selection = editor_palette_step(e.selection, -1, 0);
    if (right) e.selection = editor_palette_step(e.selection, 1, 0);
    return;
  }
  if (up) e.row = wrap(e.row - 1, 4);
  if (down) e.row = wrap(e.row + 1, 4);
  // Left is applied before right, so both in one frame toggle the step twice and leave it
  // unchanged.
  for (const bool plus : {false, true}) {
    if (!(plus ? right : left)) continue;
    if (e.row == 3) {
      e.step = e.step == 8 ? 1 : 8;
    } else if (e.kind == EDIT_COLOUR_HSV && e.row == 0) {
      e.value[0] = editor_hue_step(e.value[0], plus ? e.step : -e.step);
    } else {
      e.value[e.row] = editor_value_step(e.value[e.row], e.step, plus);
    }
  }
}

ALLEGRO_COLOR editor_colour_edit_result(const T_EDIT_COLOUR_EDIT& e) {
  if (e.kind == EDIT_COLOUR_PALETTE) return editor_palette_colour(e.selection);
  if (e.kind == EDIT_COLOUR_HSV) return colour_from_hsv240(e.value[0], e.value[1], e.value[2]);
  return colour_from_rgb_bytes(e.value[0], e.value[1], e.value[2]);
}
