// The new fighter's colour step: foreground and background from the text
// palette, shown on the portrait.
#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/vorn_new_fighter.h"
#include "runtime/input.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_highlight.h"
#include "shell/ui_sound.h"

namespace {

// Runs the page where a new fighter's two colours are picked. Each pass of vorn_colour_step reads
// the buttons, changes the choice or a palette index in the T_VORN_NEW_FIGHTER, and then has draw
// repaint everything from that state. The choice is 0 for the foreground, 1 for the background and
// CHOICE_DONE for finishing. Since all of it lives in the caller's object, the picked colours
// outlast the loop whichever way it ends.
constexpr int32_t PALETTE = 16;
constexpr int32_t CHOICE_DONE = 2;

void draw(const T_VORN_NEW_FIGHTER& nf) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  vorn_new_fighter_top(vorn().player.name, true);
  T_GLYX_TEXTGRID* page = nf.colour_page;
  const int32_t x = (screen->width - page->width) / 2, y = (screen->height - page->height) / 2;
  grid_blit(page, screen, x, y);
  const ALLEGRO_COLOR fg = ui_palette_colour(nf.fg_index), bg = ui_palette_colour(nf.bg_index);
  for (int32_t k = 0; k < PALETTE; ++k) {
    const int32_t cx = x + 16 + 2 * k;
    // The upper row shows each palette colour as text on the chosen background, the lower row each
    // one as a background. Swatches are two cells apart, so index 5 sits at x + 26.
    grid_set_colours(screen, cx, y + 3, ui_palette_colour(k), bg);
    grid_set_colours(screen, cx, y + 5, GRID_WHITE, ui_palette_colour(k));
  }
  // The markers stand one row above their swatches and use the same spacing as the loop.
  grid_set_cell(screen, x + 16 + 2 * nf.fg_index, y + 2, 31, GRID_WHITE, GRID_BLACK);
  grid_set_cell(screen, x + 16 + 2 * nf.bg_index, y + 4, 31, GRID_WHITE, GRID_BLACK);
  grid_fill_rect_colours(screen, x + 50, y + 2, x + 57, y + 9, fg, bg);
  if (nf.colour_choice == 0) grid_fill_rect_bg(screen, x + 2, y + 3, x + 13, y + 3, GRID_RED);
  if (nf.colour_choice == 1) grid_fill_rect_bg(screen, x + 2, y + 5, x + 13, y + 5, GRID_RED);
  if (nf.colour_choice == CHOICE_DONE) ui_highlight_cells(screen, x + 20, x + 29, y + 8);
}

// Any choice other than 0 changes the background, so callers must rule out CHOICE_DONE first.
// Adding PALETTE before the remainder keeps it from going negative: 0 - 1 + 16 gives 15, and 15 +
// 1 + 16 gives 0.
void step_index(T_VORN_NEW_FIGHTER& nf, int32_t by) {
  int32_t& index = nf.colour_choice == 0 ? nf.fg_index : nf.bg_index;
  index = (index + by + PALETTE) % PALETTE;
}

}  // namespace

int32_t vorn_colour_step(T_VORN_NEW_FIGHTER& nf) {
  screen_push_mode(0);
  int32_t next = -1;
  while (next < 0) {
    screen_begin_frame();
    for (int32_t n = input_button_take_press(BUTTON_UP); n > 0; --n) {
      // Adding 2 modulo 3 is one step back: 0 goes to 2, and 2 goes to 1.
      nf.colour_choice = (nf.colour_choice + 2) % 3;
      ui_sound(UI_SOUND_MOVE);
    }
    for (int32_t n = input_button_take_press(BUTTON_DOWN); n > 0; --n) {
      nf.colour_choice = (nf.colour_choice + 1) % 3;
      ui_sound(UI_SOUND_MOVE);
    }
    // Taken before the row is tested, so presses made on the done row are read and dropped.
    const int32_t left = input_button_take_press(BUTTON_LEFT), right = input_button_take_press(BUTTON_RIGHT);
    if (nf.colour_choice != CHOICE_DONE) {
      for (int32_t n = 0; n < left; ++n) step_index(nf, -1), ui_sound(UI_SOUND_MOVE);
      for (int32_t n = 0; n < right; ++n) step_index(nf, 1), ui_sound(UI_SOUND_MOVE);
    }
    // The sum calls both functions, where || would skip the second after a hit on the first. On a
    // colour row either button acts as one step to the right.
    if (input_button_take_press(BUTTON_ENTER) + input_button_take_press(BUTTON_CONFIRM) > 0) {
      if (nf.colour_choice == CHOICE_DONE) next = VORN_STEP_FINISHED;
      else step_index(nf, 1);
    } else if (input_button_take_press(BUTTON_CANCEL)) {
      ui_sound(UI_SOUND_MOVE);
      next = VORN_STEP_ROLL;
    }
    screen_run_ticks(nullptr);
    draw(nf);
    screen_end_frame();
  }
  screen_pop_mode();
  return next;
}
