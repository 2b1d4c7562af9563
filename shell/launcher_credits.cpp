// The credits: a logo whose colours drift over the credit text, on the dimmed
// launcher, until any input.
#include "engine/grid_draw.h"
#include "runtime/error.h"
#include "runtime/rng.h"
#include "shell/launcher.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_page_errors.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

// Both ends are inclusive, so the logo covers 74 x 5 cells.
constexpr int32_t LOGO_X0 = 3, LOGO_X1 = 76, LOGO_Y0 = 4, LOGO_Y1 = 8;

int32_t random_level() { return rng_range(64, 255); }

// One step of 1 toward a random side, kept within 64..255.
float drift(float channel) {
  // Adding 0.5 rounds to the nearest level. Plain truncation could turn 99.99 into 99 and darken
  // the colour on each tick, even without a step.
  int32_t v = int32_t(channel * 255.0f + 0.5f);
  const int32_t step = rng_range(0, 2);
  if (step == 0 && v > 64) v -= 1;
  if (step == 2 && v < 255) v += 1;
  return float(v);
}

}  // namespace

void launcher_credits_tick() {
  T_GLYX_TEXTGRID* grid = shell().screen;
  for (int32_t x = LOGO_X0; x <= LOGO_X1; ++x)
    for (int32_t y = LOGO_Y0; y <= LOGO_Y1; ++y) {
      const ALLEGRO_COLOR c = grid_get_fg(grid, x, y);
      // Separate statements fix the order in which random numbers are drawn; C++ leaves the order
      // of function arguments open.
      const float r = drift(c.r);
      const float g = drift(c.g);
      const float b = drift(c.b);
      grid_set_fg(grid, x, y, colour_from_rgb_bytes(int32_t(r), int32_t(g), int32_t(b)));
    }
}

// Builds the page on a private grid copied from the screen, so the launcher stays visible behind
// it in dimmed colours.
void launcher_credits_screen() {
  T_GLYX_TEXTGRID* work = new T_GLYX_TEXTGRID();
  const int32_t code = work->create(80, 50, 1);
  if (code != 0) error_fatal(ERROR_TEXT_GRID, code);
  grid_blit(shell().screen, work, 0, 0);
  grid_fill_rect_colours(work, 0, 0, 79, 49, colour_from_rgb_bytes(48, 48, 48), GRID_BLACK);

  T_GLYX_TEXTGRID* page = ui_load_page("glyx_credits", false, GLYX_PAGES_CREDITS);
  grid_blit_rect(page, work, 0, 0, 78, 9, 1, 2, true, true, true);
  grid_blit_rect(page, work, 5, 9, 68, 36, 6, 11, true, true, true);
  // Gives each logo cell its own random start colour, which the tick then drifts from.
  for (int32_t x = LOGO_X0; x <= LOGO_X1; ++x)
    for (int32_t y = LOGO_Y0; y <= LOGO_Y1; ++y) {
      const int32_t b = random_level();
      const int32_t g = random_level();
      const int32_t r = random_level();
      grid_set_fg(work, x, y, colour_from_rgb_bytes(r, g, b));
    }

  // Shown in one blit once complete. From here the tick changes the screen itself, not the work
  // grid.
  grid_blit(work, shell().screen, 0, 0);
  ui_sound(UI_SOUND_OPEN_PAGE);
  ui_wait_any_input(nullptr, SCREEN_QUIET, launcher_credits_tick);
  ui_sound(UI_SOUND_CLOSE_PAGE);
  // The loaded page and the work grid both belong to this function.
  delete page;
  delete work;
  shell().program_state = PROGRAM_STATE_LAUNCHER;
}
