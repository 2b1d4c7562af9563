/*
 * Draws single line cells, repairs the cell the cursor came from and turns whole regions into line
 * networks. Drawing and rejoining both gather arm bits from the four neighbours and look up a
 * character for the set, but drawing reaches out to a box neighbour whichever way it points, while
 * rejoining counts just the arms that point back. The fill works from a map of its region instead.
 * Each operation returns without a change when its start cell is off the page.
 */
#include "editor/edit_lines.h"

#include "runtime/util.h"

#include <new>
#include <vector>

namespace {

// Arm bits that a neighbour gives, by how it is classed.
uint8_t class_arms(const T_GLYX_TEXTGRID* page, int32_t x, int32_t y, uint8_t single_bit, uint8_t double_bit) {
  // Direction is ignored: a vertical bar to the left still earns a left arm. A neighbour with
  // mixed arms sets both bits.
  const int32_t cls = editor_line_class(grid_get_char(page, x, y));
  return uint8_t(((cls & 1) ? single_bit : 0) | ((cls & 2) ? double_bit : 0));
}

// Arm bits that a neighbour gives when its own arm `towards` (single) or
// `towards2` (double) points back at the cell.
uint8_t pointing_arms(const T_GLYX_TEXTGRID* page, int32_t x, int32_t y, uint8_t towards, uint8_t towards2,
                      uint8_t single_bit, uint8_t double_bit) {
  // A 196 above the cell has no down arm and gives nothing; a 179 there gives an up arm.
  const uint8_t arms = editor_line_arms(grid_get_char(page, x, y));
  return uint8_t(((arms & towards) ? single_bit : 0) | ((arms & towards2) ? double_bit : 0));
}

bool on_page(const T_GLYX_TEXTGRID* page, int32_t x, int32_t y) {
  return page && page->created && x >= 0 && y >= 0 && x < page->width && y < page->height;
}

}  // namespace

void editor_draw_line_char(T_GLYX_TEXTGRID* page, int32_t x, int32_t y, int32_t style, ALLEGRO_COLOR fg,
                           ALLEGRO_COLOR bg) {
  if (!on_page(page, x, y)) return;
  uint8_t arms = class_arms(page, x, y - 1, EDIT_ARM_UP, EDIT_ARM_UP2) |
                 class_arms(page, x, y + 1, EDIT_ARM_DOWN, EDIT_ARM_DOWN2) |
                 class_arms(page, x - 1, y, EDIT_ARM_LEFT, EDIT_ARM_LEFT2) |
                 class_arms(page, x + 1, y, EDIT_ARM_RIGHT, EDIT_ARM_RIGHT2);
  const bool single = style == 2;
  uint8_t ch = editor_line_char_for_arms(arms);
  // Mixed sets can have a glyph: single up with double left is 0x41, character 190. Single up with
  // double down is 0x21 and has none, so just the arms of the chosen style are kept.
  if (ch == 0) {
    arms &= single ? EDIT_ARMS_SINGLE : EDIT_ARMS_DOUBLE;
    ch = editor_line_char_for_arms(arms);
  }
  if (ch == 0) {
    // Bring the double bits down to the single positions for the tests below.
    const uint8_t a = single ? arms : uint8_t(arms >> 4);
    // Two or more arms of one style always have a glyph, so at most one arm is left here. It
    // becomes a straight line, and no arm at all becomes a cross.
    if (a & (EDIT_ARM_UP | EDIT_ARM_DOWN)) {
      ch = single ? 179 : 186;
    } else if (a & (EDIT_ARM_LEFT | EDIT_ARM_RIGHT)) {
      ch = single ? 196 : 205;
    } else {
      ch = single ? 197 : 206;
    }
  }
  grid_set_cell(page, x, y, ch, fg, bg);
}

void editor_rejoin_line_char(T_GLYX_TEXTGRID* page, int32_t x, int32_t y) {
  if (!on_page(page, x, y)) return;
  const uint8_t arms = pointing_arms(page, x, y - 1, EDIT_ARM_DOWN, EDIT_ARM_DOWN2, EDIT_ARM_UP, EDIT_ARM_UP2) |
                       pointing_arms(page, x, y + 1, EDIT_ARM_UP, EDIT_ARM_UP2, EDIT_ARM_DOWN, EDIT_ARM_DOWN2) |
                       pointing_arms(page, x - 1, y, EDIT_ARM_RIGHT, EDIT_ARM_RIGHT2, EDIT_ARM_LEFT, EDIT_ARM_LEFT2) |
                       pointing_arms(page, x + 1, y, EDIT_ARM_LEFT, EDIT_ARM_LEFT2, EDIT_ARM_RIGHT, EDIT_ARM_RIGHT2);
  uint8_t ch = editor_line_char_for_arms(arms);
  // No glyph has a lone arm, so one is widened to a straight line. With no arms, or a mix that has
  // no glyph, the cell keeps its character.
  if (ch == 0) {
    switch (arms) {
      case EDIT_ARM_UP:
      case EDIT_ARM_DOWN: ch = 179; break;
      case EDIT_ARM_LEFT:
      case EDIT_ARM_RIGHT: ch = 196; break;
      case EDIT_ARM_UP2:
      case EDIT_ARM_DOWN2: ch = 186; break;
      case EDIT_ARM_LEFT2:
      case EDIT_ARM_RIGHT2: ch = 205; break;
      default: return;
    }
  }
  grid_set_char(page, x, y, ch);
}

void editor_box_lines(T_GLYX_TEXTGRID* page, int32_t x, int32_t y, ALLEGRO_COLOR fg, ALLEGRO_COLOR bg,
                      bool double_line) {
  if (!on_page(page, x, y)) return;
  const int32_t w = page->width, h = page->height;
  // Marks: 0 outside the region, 1 in it.
  std::vector<uint8_t> mark;
  std::vector<int32_t> waiting, region;
  const uint8_t seed_ch = grid_get_char(page, x, y);
  const ALLEGRO_COLOR seed_fg = grid_get_fg(page, x, y);
  const ALLEGRO_COLOR seed_bg = grid_get_bg(page, x, y);
  auto like_seed = [&](int32_t cx, int32_t cy) {
    return grid_get_char(page, cx, cy) == seed_ch && util_colour_equal(grid_get_fg(page, cx, cy), seed_fg, false) &&
           util_colour_equal(grid_get_bg(page, cx, cy), seed_bg, false);
  };
  // Everything that can allocate happens inside this block, before the first write to the page.
  try {
    mark.assign(size_t(w) * size_t(h), 0);
    auto visit = [&](int32_t cx, int32_t cy) {
      const int32_t i = cy * w + cx;
      if (mark[size_t(i)] || !like_seed(cx, cy)) return;
      // Marking a cell when it is queued, not when it is taken out, keeps it from entering either
      // list twice.
      mark[size_t(i)] = 1;
      waiting.push_back(i);
      region.push_back(i);
    };
    visit(x, y);
    while (!waiting.empty()) {
      const int32_t i = waiting.back();
      waiting.pop_back();
      const int32_t cx = i % w, cy = i / w;
      if (cy > 0) visit(cx, cy - 1);
      if (cy < h - 1) visit(cx, cy + 1);
      if (cx > 0) visit(cx - 1, cy);
      if (cx < w - 1) visit(cx + 1, cy);
    }
  } catch (const std::bad_alloc&) {
    return;  // nothing has been written yet
  }
  // Each cell joins the cells of the region next to it; the page edge gives no arm.
  for (const int32_t i : region) {
    const int32_t cx = i % w, cy = i / w;
    uint32_t set = 0;
    // Joins are read from the marks, not from the page, so cells already rewritten do not affect
    // later ones. The edge tests also stop row wrap: at width 80, cell 79 plus 1 is the start of
    // the next row.
    if (cy > 0 && mark[size_t(i - w)]) set |= 1;
    if (cy < h - 1 && mark[size_t(i + w)]) set |= 2;
    if (cx < w - 1 && mark[size_t(i + 1)]) set |= 4;
    if (cx > 0 && mark[size_t(i - 1)]) set |= 8;
    // In a 3 x 3 region the top left cell has set 6 and becomes a corner, the centre has 15 and
    // becomes a cross; a region of one cell has 0, also a cross.
    grid_set_cell(page, cx, cy, editor_line_junction(set, double_line), fg, bg);
  }
}
