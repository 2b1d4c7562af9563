#pragma once
// Code page 437 shades, box drawing and blocks (176-223) drawn from rectangles
// so that lines run to the cell edges and join their neighbours exactly.
#include "resources/tools/font_cell.h"

// [a, b) across a line: x for vertical strokes, y for horizontal ones.
struct BOX_SPAN {
  int a, b;
};

struct BOX_GEOMETRY {
  int w, h;
  BOX_SPAN v_single, v_first, v_second;  // vertical lines: single, double left, double right
  BOX_SPAN h_single, h_first, h_second;  // horizontal lines: single, double top, double bottom
  int dot;                               // shade dot size
};

// Arm styles of a box-drawing character: 0 none, 1 single, 2 double.
struct BOX_ARMS {
  int up, down, left, right;
};

// True for 176-223, the characters box_draw makes.
bool box_is_drawn(int code);

// The arms of box-drawing characters 179-218; all zero for others.
BOX_ARMS box_arms(int code);

FONT_CELL box_draw(int code, const BOX_GEOMETRY& g);
