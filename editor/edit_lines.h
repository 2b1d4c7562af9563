// Box-drawing lines: the arm model of characters 179-218, the junction
// tables of the line fill, and the three line operations of line mode.
#pragma once

#include "engine/grid_textgrid.h"

#include <cstdint>

// Arm bits: which sides a box character draws towards, single or double.
enum : uint8_t {
  EDIT_ARM_UP = 0x01,
  EDIT_ARM_DOWN = 0x02,
  EDIT_ARM_LEFT = 0x04,
  EDIT_ARM_RIGHT = 0x08,
  EDIT_ARM_UP2 = 0x10,
  EDIT_ARM_DOWN2 = 0x20,
  EDIT_ARM_LEFT2 = 0x40,
  EDIT_ARM_RIGHT2 = 0x80,
  EDIT_ARMS_SINGLE = 0x0f,
  EDIT_ARMS_DOUBLE = 0xf0,
};

constexpr uint8_t EDIT_BOX_FIRST = 179;
constexpr uint8_t EDIT_BOX_LAST = 218;

// Arm set of a character; 0 for anything outside 179-218.
uint8_t editor_line_arms(uint8_t ch);
// 0 none, 1 single arms only, 2 double arms only, 3 both.
int32_t editor_line_class(uint8_t ch);
// The box character with exactly this arm set, or 0 when there is none.
uint8_t editor_line_char_for_arms(uint8_t arms);
// Line-fill junction for a neighbour set (1 up, 2 down, 4 right, 8 left).
uint8_t editor_line_junction(uint32_t neighbours, bool double_line);

// Sets (x, y) to the box character that joins every box neighbour; style 2
// is single line, any other value double.
void editor_draw_line_char(T_GLYX_TEXTGRID* page, int32_t x, int32_t y, int32_t style, ALLEGRO_COLOR fg,
                           ALLEGRO_COLOR bg);
// Re-joins the character of (x, y) to the arms pointing at it; colours stay.
void editor_rejoin_line_char(T_GLYX_TEXTGRID* page, int32_t x, int32_t y);
// Line fill: the 4-connected region of cells equal to (x, y) becomes a
// network of lines joined within the region. Nothing changes when the work
// space cannot be had.
void editor_box_lines(T_GLYX_TEXTGRID* page, int32_t x, int32_t y, ALLEGRO_COLOR fg, ALLEGRO_COLOR bg,
                      bool double_line);

// Line mode of the editor loop (single or double style), one frame, called
// after the arrow keys while the current slot has a page.
void editor_line_mode_keys();
