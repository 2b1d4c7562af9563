/*
 * Steps through and draws the 256 character codes as a table of 32 columns and 8 rows.
 */
#include "editor/edit_select.h"

// The mask wraps both ways: left from 0 gives 255, down from 250 gives 26.
uint8_t editor_char_step(uint8_t ch, int32_t dx, int32_t dy) { return uint8_t((ch + dx + 32 * dy) & 255); }

void editor_charsel_fill(T_GLYX_TEXTGRID* window, ALLEGRO_COLOR fg, ALLEGRO_COLOR bg) {
  for (int32_t i = 0; i < 256; ++i)
    grid_set_cell(window, EDIT_CHARSEL_X + i % 32, EDIT_CHARSEL_Y + i / 32, uint8_t(i), fg, bg);
}
