#include "resources/tools/font_boxes.h"

namespace {

// Arms of 179-218 as up, down, left, right digits.
const char* const ARM_TABLE[40] = {
    "1100", "1110", "1120", "2210", "0210", "0120", "2220", "2200", "0220", "2020",  // 179-188
    "2010", "1020", "0110", "1001", "1011", "0111", "1101", "0011", "1111", "1102",  // 189-198
    "2201", "2002", "0202", "2022", "0222", "2202", "0022", "2222", "1022", "2011",  // 199-208
    "0122", "0211", "2001", "1002", "0102", "0201", "2211", "1122", "1010", "0101",  // 209-218
};

struct AXIS {
  BOX_SPAN single, first, second;
};

// One arm of a line running along an axis (vertical: down the cell). `start`
// is true for the up or left arm. side_first and side_second are the styles
// of the crossing arms on the first (left or top) and second side; opposite
// is the style of the arm across the centre.
void draw_arm(FONT_CELL& c, bool vertical, bool start, int style, int side_first, int side_second, int opposite,
              const AXIS& own, const AXIS& cross) {
  int length = vertical ? c.h : c.w;
  const BOX_SPAN& near = start ? cross.first : cross.second;
  const BOX_SPAN& far = start ? cross.second : cross.first;
  int cross_style = side_first > side_second ? side_first : side_second;

  auto stroke = [&](const BOX_SPAN& across, int kind, const BOX_SPAN* cover) {
    // kind 0: cover the given span of the crossing line; 1: through.
    int a = 0, b = length;
    if (kind == 0) start ? (b = cover->b) : (a = cover->a);
    if (vertical) c.fill(across.a, a, across.b, b);
    else c.fill(a, across.a, b, across.b);
  };

  if (style == 1) {
    if (cross_style == 0) stroke(own.single, opposite ? 1 : 0, &cross.single);
    else if (cross_style == 1) stroke(own.single, 0, &cross.single);
    else stroke(own.single, 0, side_first && side_second ? &near : &far);
    return;
  }
  // Double: each stroke faces one side.
  for (int side = 0; side < 2; ++side) {
    const BOX_SPAN& across = side == 0 ? own.first : own.second;
    int facing = side == 0 ? side_first : side_second;
    int behind = side == 0 ? side_second : side_first;
    if (facing == 1) stroke(across, 0, &cross.single);
    else if (facing == 2) stroke(across, 0, &near);
    else if (opposite) stroke(across, 1, nullptr);
    else if (behind == 1) stroke(across, 0, &cross.single);
    else stroke(across, 0, &far);
  }
}

FONT_CELL shade(int code, const BOX_GEOMETRY& g) {
  FONT_CELL c(g.w, g.h);
  // In dots: 176 sets x % 4 == 2 on even rows and x % 4 == 0 on odd rows,
  // 177 is a checkerboard, 178 the inverse of 176.
  for (int dy = 0; dy * g.dot < g.h; ++dy)
    for (int dx = 0; dx * g.dot < g.w; ++dx) {
      bool light = dx % 4 == (dy % 2 ? 0 : 2);
      bool on = code == 176 ? light : code == 177 ? (dx + dy) % 2 == 0 : !light;
      if (on) c.fill(dx * g.dot, dy * g.dot, (dx + 1) * g.dot, (dy + 1) * g.dot);
    }
  return c;
}

}  // namespace

bool box_is_drawn(int code) { return code >= 176 && code <= 223; }

BOX_ARMS box_arms(int code) {
  if (code < 179 || code > 218) return {0, 0, 0, 0};
  const char* t = ARM_TABLE[code - 179];
  return {t[0] - '0', t[1] - '0', t[2] - '0', t[3] - '0'};
}

FONT_CELL box_draw(int code, const BOX_GEOMETRY& g) {
  FONT_CELL c(g.w, g.h);
  switch (code) {
    case 176:
    case 177:
    case 178: return shade(code, g);
    case 219: c.fill(0, 0, g.w, g.h); return c;
    case 220: c.fill(0, g.h / 2, g.w, g.h); return c;
    case 221: c.fill(0, 0, g.w / 2, g.h); return c;
    case 222: c.fill(g.w / 2, 0, g.w, g.h); return c;
    case 223: c.fill(0, 0, g.w, g.h / 2); return c;
    default: break;
  }
  BOX_ARMS m = box_arms(code);
  AXIS v{g.v_single, g.v_first, g.v_second}, h{g.h_single, g.h_first, g.h_second};
  if (m.up) draw_arm(c, true, true, m.up, m.left, m.right, m.down, v, h);
  if (m.down) draw_arm(c, true, false, m.down, m.left, m.right, m.up, v, h);
  if (m.left) draw_arm(c, false, true, m.left, m.up, m.down, m.right, h, v);
  if (m.right) draw_arm(c, false, false, m.right, m.up, m.down, m.left, h, v);
  return c;
}
