/*
 * Paints highlights by colour alone: in the red half of the blink the foreground equals the
 * background, hiding the text.
 */
#include "shell/ui_highlight.h"

#include "engine/grid_draw.h"
#include "shell/screen.h"

ALLEGRO_COLOR ui_highlight_bg() { return GRID_RED; }

ALLEGRO_COLOR ui_highlight_fg() { return ui_blink_colour(UI_HIGHLIGHT_PERIOD, GRID_WHITE, ui_highlight_bg()); }

void ui_highlight_cells(T_GLYX_TEXTGRID* grid, int32_t x0, int32_t x1, int32_t y) {
  grid_fill_rect_colours(grid, x0, y, x1, y, ui_highlight_fg(), ui_highlight_bg());
}
