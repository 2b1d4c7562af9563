/*
 * Draws the colour editor's current state into a work grid, as palette swatches or as three value
 * bars with a preview. Each draw starts from a clean copy of the panel's artwork and adds colours,
 * numbers and markers on top, so nothing of the last frame has to be erased. The edit state is
 * only read; the caller changes it between draws and shows the work grid itself.
 */
#include "editor/edit_select.h"

#include "engine/grid_draw.h"

#include <cstdio>

namespace {

// This glyph fills its cell, so the bars carry their colour in the foreground.
constexpr uint8_t FULL_BLOCK = 219;
constexpr int32_t BAR_X = 5, BAR_CELLS = 16;

void copy_panel(const T_GLYX_TEXTGRID* page, T_GLYX_TEXTGRID* work, int32_t px, int32_t py) {
  grid_blit_rect(page, work, px, py, EDIT_PANEL_W, EDIT_PANEL_H, 0, 0, true, true, true);
}

void print_value(T_GLYX_TEXTGRID* work, int32_t y, uint8_t v, ALLEGRO_COLOR fg) {
  char text[8];
  std::snprintf(text, sizeof text, "%3d", v);
  grid_print(work, 22, y, text, fg, GRID_BLACK, GRID_ALIGN_LEFT);
}

// Swatches are 4 by 3 cells, spaced 6 across and 4 down: colour 5 (column 1, row 1) covers x 9 to
// 12 and y 6 to 8. Only the edited plane takes the palette colour; the other keeps the brush's, so
// each swatch shows the resulting pair.
void palette_panel(const T_EDIT_COLOUR_EDIT& e, const T_GLYX_TEXTGRID* page, T_GLYX_TEXTGRID* work, ALLEGRO_COLOR fg,
                   ALLEGRO_COLOR bg, bool blink) {
  copy_panel(page, work, EDIT_PANEL_PALETTE_X, EDIT_PANEL_PALETTE_Y);
  for (int32_t k = 0; k < 16; ++k) {
    const int32_t c = k % 4, r = k / 4;
    const ALLEGRO_COLOR p = editor_palette_colour(k);
    grid_fill_rect_colours(work, 3 + 6 * c, 2 + 4 * r, 6 + 6 * c, 4 + 4 * r, e.background ? fg : p,
                           e.background ? p : bg);
  }
  if (blink) {
    const int32_t c = e.selection % 4, r = e.selection / 4;
    // The frame runs one cell outside the swatch, in the gap between swatches: for selection 5, x
    // 8 to 13 and y 5 to 9.
    grid_draw_box(work, 2 + 6 * c, 1 + 4 * r, 7 + 6 * c, 5 + 4 * r, 0, GRID_WHITE, GRID_BLACK, GRID_BOX_SINGLE, false);
  }
}

// Each bar shows its own channel alone, with the other two at 0; the mixed colour appears only in
// the preview below.
void rgb_rows(const T_EDIT_COLOUR_EDIT& e, T_GLYX_TEXTGRID* work) {
  static const char LABEL[3] = {'R', 'G', 'B'};
  for (int32_t row = 0; row < 3; ++row) {
    const int32_t y = 2 + 2 * row;
    const ALLEGRO_COLOR pure = colour_from_rgb_bytes(row == 0 ? 255 : 0, row == 1 ? 255 : 0, row == 2 ? 255 : 0);
    grid_set_cell(work, 3, y, uint8_t(LABEL[row]), pure, GRID_BLACK);
    for (int32_t i = 0; i < BAR_CELLS; ++i) {
      const uint8_t b = editor_bar_brightness(e.value[row], i);
      const ALLEGRO_COLOR cell = colour_from_rgb_bytes(row == 0 ? b : 0, row == 1 ? b : 0, row == 2 ? b : 0);
      grid_set_cell(work, BAR_X + i, y, FULL_BLOCK, cell, GRID_BLACK);
    }
    print_value(work, y, e.value[row], pure);
  }
}

// The rows depend on each other: the S label uses the current hue at full value, and the lowest
// bar uses both hue and saturation, so changing one value recolours the others' rows.
void hsv_rows(const T_EDIT_COLOUR_EDIT& e, T_GLYX_TEXTGRID* work) {
  const uint8_t hue = e.value[0], sat = e.value[1], val = e.value[2];
  const ALLEGRO_COLOR pure = colour_from_hsv240(hue, 255, 255);
  const ALLEGRO_COLOR tint = colour_from_hsv240(hue, sat, 255);
  grid_set_cell(work, 3, 2, 'H', pure, GRID_BLACK);
  grid_set_cell(work, 3, 4, 'S', tint, GRID_BLACK);
  grid_set_cell(work, 3, 6, 'L', GRID_WHITE, GRID_BLACK);
  // Hue ribbon: the current hue over cells 10-15, steps of 16 on either side.
  for (int32_t i = 0; i < BAR_CELLS; ++i) {
    const int32_t x = BAR_X + i;
    const int32_t offset = x < 10 ? (x - 10) * 16 : x > 15 ? (x - 15) * 16 : 0;
    // Only colours are set, so the glyphs copied from the panel stay. The offsets run from -80 at
    // the left end to 80 at the right; hue 0 therefore starts the ribbon at 160.
    grid_set_colours(work, x, 2, GRID_WHITE, colour_from_hsv240(editor_hue_step(hue, offset), 255, 255));
  }
  for (int32_t i = 0; i < BAR_CELLS; ++i) {
    // The last cell is set to 255 because 16 * 15 is only 240 and would miss full saturation.
    const uint8_t s = i == BAR_CELLS - 1 ? 255 : uint8_t(16 * i);
    grid_set_cell(work, BAR_X + i, 4, FULL_BLOCK, colour_from_hsv240(hue, s, editor_bar_brightness(sat, i)),
                  GRID_BLACK);
    grid_set_cell(work, BAR_X + i, 6, FULL_BLOCK, colour_from_hsv240(hue, sat, editor_bar_brightness(val, i)),
                  GRID_BLACK);
  }
  print_value(work, 2, hue, pure);
  print_value(work, 4, sat, tint);
  print_value(work, 6, val, GRID_WHITE);
}

void value_panel(const T_EDIT_COLOUR_EDIT& e, const T_GLYX_TEXTGRID* page, T_GLYX_TEXTGRID* work, ALLEGRO_COLOR fg,
                 ALLEGRO_COLOR bg, bool blink) {
  copy_panel(page, work, EDIT_PANEL_VALUES_X, EDIT_PANEL_VALUES_Y);
  if (e.kind == EDIT_COLOUR_HSV) {
    hsv_rows(e, work);
  } else {
    rgb_rows(e, work);
  }
  // Highlights five cells for the active step and puts yellow on the middle one. This line, y 8,
  // is also where the row markers below land for row 3, the step row.
  const int32_t mark = e.step == 1 ? 14 : 20;
  grid_fill_rect_colours(work, mark, 8, mark + 4, 8, GRID_WHITE, GRID_BLUE);
  grid_set_fg(work, mark + 2, 8, GRID_YELLOW);
  // The same function gives the selector its final colour, so the preview matches what is stored.
  // The upper sample is the brush as it was, the lower one has the edited plane replaced.
  const ALLEGRO_COLOR now = editor_colour_edit_result(e);
  grid_fill_rect_colours(work, 8, 10, 24, 12, fg, bg);
  grid_fill_rect_colours(work, 8, 14, 24, 16, e.background ? fg : now, e.background ? now : bg);
  if (blink) {
    grid_set_cell(work, 2, 2 * e.row + 2, 16, GRID_YELLOW, GRID_BLACK);
    grid_set_cell(work, 25, 2 * e.row + 2, 17, GRID_YELLOW, GRID_BLACK);
  }
}

}  // namespace

void editor_colour_edit_panel(const T_EDIT_COLOUR_EDIT& e, const T_GLYX_TEXTGRID* page, T_GLYX_TEXTGRID* work,
                              ALLEGRO_COLOR fg, ALLEGRO_COLOR bg, bool blink) {
  if (!page || !work) return;
  if (e.kind == EDIT_COLOUR_PALETTE) {
    palette_panel(e, page, work, fg, bg, blink);
  } else {
    value_panel(e, page, work, fg, bg, blink);
  }
}
