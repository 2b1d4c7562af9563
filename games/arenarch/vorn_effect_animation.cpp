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

constexpr double CRUMBLE_AFTER = 1.0, END_AFTER = 3.0;
constexpr int32_t CELLS_PER_TICK = 128;

}  // namespace

void vorn_effect_colours(int32_t state, ALLEGRO_COLOR& fg, ALLEGRO_COLOR& bg) {
  struct T_PAIR {
    ALLEGRO_COLOR fg, bg;
  } const pairs[6] = {
      {al_map_rgb(255, 255, 255), al_map_rgb(0, 171, 0)}, {al_map_rgb(87, 87, 87), al_map_rgb(0, 0, 0)},
      {al_map_rgb(255, 87, 87), al_map_rgb(171, 0, 0)},   {al_map_rgb(171, 171, 171), al_map_rgb(255, 255, 255)},
      {al_map_rgb(0, 0, 0), al_map_rgb(171, 0, 0)},       {al_map_rgb(87, 87, 255), al_map_rgb(0, 0, 171)}};
  const T_PAIR& p = pairs[std::clamp(state, 0, 5)];
  fg = p.fg;
  bg = p.bg;
}

void vorn_effect_animation(int32_t state) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  ALLEGRO_COLOR fg, bg;
  vorn_effect_colours(state, fg, bg);
  grid_fill_rect_colours(screen, 0, 0, screen->width - 1, screen->height - 1, fg, bg);
  const ALLEGRO_COLOR black = al_map_rgb(0, 0, 0);
  screen_push_mode(SCREEN_QUIET);
  double time = 0.0;
  for (bool done = false; !done;) {
    screen_begin_frame();
    while (screen_run_one_tick(vorn_tick_battle_time)) {
      time += 1.0 / TICK_RATE;
      if (time <= CRUMBLE_AFTER) continue;
      for (int32_t n = 0; n < CELLS_PER_TICK; ++n) {
        const int32_t x = rng_range(0, 79);
        const int32_t y = rng_range(0, 49);
        grid_set_cell(screen, x, y, 0, black, black);
      }
    }
    done = time > END_AFTER;
    screen_end_frame();
  }
  grid_clear(screen, ' ', black, black);
  screen_pop_mode();
}
