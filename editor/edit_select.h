// The character and colour selectors of the brush, and the pure value steps
// and panel builders behind them.
#pragma once

#include "engine/grid_textgrid.h"

#include <cstdint>

// Hold-to-use windows over the page view: Ctrl for the character, Shift for
// a colour. They edit the brush in place.
void editor_char_selector(uint8_t& character, ALLEGRO_COLOR& foreground, ALLEGRO_COLOR& background);
void editor_colour_selector(uint8_t& character, ALLEGRO_COLOR& foreground, ALLEGRO_COLOR& background);

// Character selector: a 32 x 8 table of all 256 glyphs.
constexpr int32_t EDIT_CHARSEL_X = 4, EDIT_CHARSEL_Y = 2;
// dx moves by one code, dy by a row of 32; both wrap modulo 256.
uint8_t editor_char_step(uint8_t ch, int32_t dx, int32_t dy);
// Writes the table of glyphs into the selector page in the brush's colours.
void editor_charsel_fill(T_GLYX_TEXTGRID* window, ALLEGRO_COLOR fg, ALLEGRO_COLOR bg);

// Colour selector panels: each is 28 x 19 cells of the "edit_coloursel" page.
constexpr int32_t EDIT_PANEL_W = 28, EDIT_PANEL_H = 19;
constexpr int32_t EDIT_PANEL_PLANE_X = 0, EDIT_PANEL_PLANE_Y = 20;     // foreground or background?
constexpr int32_t EDIT_PANEL_EDITOR_X = 29, EDIT_PANEL_EDITOR_Y = 20;  // palette, RGB or HSV?
constexpr int32_t EDIT_PANEL_PALETTE_X = 29, EDIT_PANEL_PALETTE_Y = 0;
constexpr int32_t EDIT_PANEL_VALUES_X = 0, EDIT_PANEL_VALUES_Y = 0;

enum { EDIT_COLOUR_PALETTE = 0, EDIT_COLOUR_RGB = 1, EDIT_COLOUR_HSV = 2 };

// The editor's own 16 colours (7 light grey, 8 dark grey); index taken modulo 16.
ALLEGRO_COLOR editor_palette_colour(int32_t index);
// Palette selection on its 4 x 4 grid: dx by one entry, dy by a row of 4, modulo 16.
int32_t editor_palette_step(int32_t selection, int32_t dx, int32_t dy);
// A value row: up adds the step and stops at 255; down subtracts it and stops
// at 0, except that 255 with step 8 goes to 248.
uint8_t editor_value_step(uint8_t value, uint8_t step, bool up);
// Hue moves by delta and wraps within 0-239.
uint8_t editor_hue_step(uint8_t hue, int32_t delta);
// Brightness of cell i (0-15) of a bar showing value v.
uint8_t editor_bar_brightness(uint8_t v, int32_t i);

// One colour edit: which editor, which plane, its values and selection.
struct T_EDIT_COLOUR_EDIT {
  int32_t kind = EDIT_COLOUR_PALETTE;
  bool background = false;  // the edited plane
  uint8_t value[3] = {};    // red, green, blue or hue, saturation, value
  int32_t row = 0;          // value editors: 0-2 the values, 3 the step
  uint8_t step = 8;         // 1 or 8
  int32_t selection = 0;    // palette entry 0-15
};

// Start values from the brush's colour of the edited plane.
T_EDIT_COLOUR_EDIT editor_colour_edit_start(int32_t kind, bool background, ALLEGRO_COLOR fg, ALLEGRO_COLOR bg);
// One frame's presses (each at most one).
void editor_colour_edit_keys(T_EDIT_COLOUR_EDIT& e, bool up, bool down, bool left, bool right);
// The colour the edit gives (opaque).
ALLEGRO_COLOR editor_colour_edit_result(const T_EDIT_COLOUR_EDIT& e);
// Builds the frame's panel into work (28 x 19) from the selector page; blink
// shows the selection marks.
void editor_colour_edit_panel(const T_EDIT_COLOUR_EDIT& e, const T_GLYX_TEXTGRID* page, T_GLYX_TEXTGRID* work,
                              ALLEGRO_COLOR fg, ALLEGRO_COLOR bg, bool blink);
