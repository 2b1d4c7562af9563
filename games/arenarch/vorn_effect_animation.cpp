// The screen's effect when the player falls: every cell in the colours of
// the fall, then the picture crumbles away for two seconds.
#include <algorithm>

#include "engine/grid_draw.h"
#include "games/arenarch/vorn_arena_draw.h"
#include "games/arenarch/vorn_game.h"
#include "runtime/rng.h"
#include "runtime/tick.h"
#include "shell/screen.h"
#include "shell/system.h"

namespace {

// Recolours the whole screen by the kind of fall, holds it for a second, then blacks out random
// cells until three seconds have passed and clears what is left. Time is counted in ticks, not
// frames, so the pace does not depend on the frame rate.
constexpr double CRUMBLE_AFTER = 1.0, END_AFTER = 3.0;
constexpr int32_t CELLS_PER_TICK = 128;

}  // namespace

void vorn_effect_colours(int32_t state, ALLEGRO_COLOR& fg, ALLEGRO_COLOR& bg) {
  struct T_PAIR {
    ALLEGRO_COLOR fg, bg;
  } const pairs[6] = {{GRID_WHITE, GRID_GREEN},      {GRID_DARK_GREY, GRID_BLACK}, {GRID_LIGHT_RED, GRID_RED},
                      {GRID_LIGHT_GREY, GRID_WHITE}, {GRID_BLACK, GRID_RED},       {GRID_LIGHT_BLUE, GRID_BLUE}};
  // A state outside the table takes the nearest end: -1 uses pair 0 and 9 uses pair 5.
  const T_PAIR& p = pairs[std::clamp(state, 0, 5)];
  fg = p.fg;
  bg = p.bg;
}

void vorn_effect_animation(int32_t state) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  ALLEGRO_COLOR fg, bg;
  vorn_effect_colours(state, fg, bg);
  // Changes colours alone, so the characters of the last picture stay visible until they crumble.
  grid_fill_rect_colours(screen, 0, 0, screen->width - 1, screen->height - 1, fg, bg);
  screen_push_mode(SCREEN_QUIET);
  double time = 0.0;
  for (bool done = false; !done;) {
    screen_begin_frame();
    while (screen_run_one_tick(vorn_tick_battle_time)) {
      time += 1.0 / TICK_RATE;
      if (time <= CRUMBLE_AFTER) continue;
      for (int32_t n = 0; n < CELLS_PER_TICK; ++n) {
        // Cells may repeat, so the picture thins out unevenly and some cells can survive; the
        // clear after the loop removes them.
        const int32_t x = rng_range(0, 79);
        const int32_t y = rng_range(0, 49);
        grid_set_cell(screen, x, y, 0, GRID_BLACK, GRID_BLACK);
      }
    }
    done = time > END_AFTER;
    screen_end_frame();
  }
  grid_clear(screen, ' ', GRID_BLACK, GRID_BLACK);
  screen_pop_mode();
}
