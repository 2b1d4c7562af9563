/*
 * Draws boxes on the shell's screen grid, waits for a key, and supplies the cursor and length
 * limit for text entries. Each box is drawn once, before its wait, and no code here restores the
 * cells beneath it. Text rows are counted from the middle of the shell's rows, so box coordinates
 * passed in must enclose them.
 */
#include "editor/edit_dialog_parts.h"

#include <cstring>

#include "editor/edit_state.h"
#include "engine/grid_draw.h"
#include "runtime/input.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_wait.h"

bool editor_overwrite_prompt() {
  T_GLYX_TEXTGRID* screen = shell().screen;
  const int32_t hr = shell().rows / 2;
  grid_draw_box(screen, 24, hr - 3, 56, hr + 2, 0, GRID_LIGHT_RED, GRID_RED, GRID_BOX_DOUBLE, true);
  grid_print(screen, 40, hr - 1, "Page Already Exists!", GRID_WHITE, GRID_RED, GRID_ALIGN_CENTRE);
  grid_print(screen, 40, hr, "Clear existing page?  (y/n)", GRID_WHITE, GRID_RED, GRID_ALIGN_CENTRE);
  screen_push_mode(SCREEN_QUIET);
  // -1 means unanswered and keeps the loop going; its one way out leads to the pop that balances
  // the pushed mode.
  int32_t answer = -1;
  while (answer < 0) {
    screen_begin_frame();
    if (input_button_pressed(EDIT_BUTTON_YES)) answer = 1;
    // No wins over a Y in the same frame: the page stays.
    if (input_button_pressed(EDIT_BUTTON_NO) || input_button_pressed(EDIT_BUTTON_ESCAPE)) answer = 0;
    screen_run_ticks(nullptr);
    screen_end_frame();
  }
  screen_pop_mode();
  return answer == 1;
}

void editor_message_box(int32_t x0, int32_t y0, int32_t x1, int32_t y1, ALLEGRO_COLOR frame, ALLEGRO_COLOR fill,
                        const char* line1, const char* line2, const char* line3) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  const int32_t hr = shell().rows / 2;
  grid_draw_box(screen, x0, y0, x1, y1, 0, frame, fill, GRID_BOX_DOUBLE, true);
  const char* lines[3] = {line1, line2, line3};
  for (int32_t i = 0; i < 3; ++i) {
    // A null line still uses up its row: with line2 null, line3 stays on hr + 1.
    if (lines[i]) grid_print(screen, 40, hr - 1 + i, lines[i], GRID_WHITE, fill, GRID_ALIGN_CENTRE);
  }
  ui_wait_either_button_plain(EDIT_BUTTON_ENTER, EDIT_BUTTON_ESCAPE);
}

void editor_entry_cursor(int32_t x, int32_t y, ALLEGRO_COLOR colour) {
  grid_set_cell(shell().screen, x, y, 219, ui_blink_colour(0.25f, colour, GRID_BLACK), GRID_BLACK);
}

int32_t editor_entry_limit(const char* text, int32_t limit, int32_t buffer_size) {
  // The bounded scan copes with text that has no terminator: it yields buffer_size, which the next
  // step cuts by one. With limit 12, a 20-character text gives 20 and a 5-character one gives 12.
  int32_t len = int32_t(strnlen(text, size_t(buffer_size)));
  if (len > buffer_size - 1) len = buffer_size - 1;
  return len > limit ? len : limit;
}
