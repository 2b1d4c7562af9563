// The five animation styles of an enhancer's glowing slot cells.
#include <cmath>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_key_colours.h"
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/vorn_game.h"
#include "games/arenarch/vorn_item_pictures.h"
#include "runtime/rng.h"
#include "runtime/util.h"
#include "shell/system.h"

namespace {

constexpr int32_t PULSE[8] = {3, 3, 2, 1, 0, 0, 1, 2};
constexpr int32_t RANDOM_HITS = 40;
constexpr int32_t LAST = VORN_PICTURE_SIZE - 1;
// A float clock value such as 0.45 lies a hair below the step it names.
constexpr double STEP_SLACK = 1e-6;

// floor(fmod(t, period) / step), within 0..steps - 1.
int32_t clock_step(double t, double period, double step, int32_t steps) {
  const int32_t k = int32_t(std::floor(std::fmod(t, period) / step + STEP_SLACK));
  return k < 0 ? 0 : k >= steps ? steps - 1 : k;
}

bool is_slot(const T_GLYX_TEXTGRID* tpl, int32_t x, int32_t y) {
  return grid_get_char(tpl, x, y) == VORN_SLOT_ENHANCER;
}

void fill_slots(T_GLYX_TEXTGRID* picture, const T_GLYX_TEXTGRID* tpl, ALLEGRO_COLOR c) {
  for (int32_t y = 0; y <= LAST; ++y)
    for (int32_t x = 0; x <= LAST; ++x)
      if (is_slot(tpl, x, y)) grid_set_fg(picture, x, y, c);
}

// 40 random cells; each slot cell hit gets colour k, or a random colour
// when k is negative.
void random_hits(T_GLYX_TEXTGRID* picture, const T_GLYX_TEXTGRID* tpl, const T_VORN_ENHANCER_TYPE& e, int32_t k) {
  for (int32_t i = 0; i < RANDOM_HITS; ++i) {
    const int32_t x = rng_range(0, LAST);
    const int32_t y = rng_range(0, LAST);
    if (is_slot(tpl, x, y)) grid_set_fg(picture, x, y, e.colour(k < 0 ? rng_range(0, 3) : k));
  }
}

// One embers step: colour 0 cools to 1, 1 to 2, anything else to 3; then
// fresh sparks of colour 0.
void embers_step(T_GLYX_TEXTGRID* picture, const T_GLYX_TEXTGRID* tpl, const T_VORN_ENHANCER_TYPE& e) {
  const ALLEGRO_COLOR c0 = e.colour(0), c1 = e.colour(1);
  for (int32_t y = 0; y <= LAST; ++y)
    for (int32_t x = 0; x <= LAST; ++x) {
      if (!is_slot(tpl, x, y)) continue;
      const ALLEGRO_COLOR now = grid_get_fg(picture, x, y);
      const int32_t next = util_colour_equal(now, c0, false) ? 1 : util_colour_equal(now, c1, false) ? 2 : 3;
      grid_set_fg(picture, x, y, e.colour(next));
    }
  random_hits(picture, tpl, e, 0);
}

}  // namespace

void vorn_animate_enhancer_cells(T_GLYX_TEXTGRID* picture, const T_GLYX_TEXTGRID* templates, int32_t type) {
  if (!picture || !templates) return;
  const T_VORN_ENHANCER_TYPE& e = VORN_ENHANCER_TYPES[vorn_clamp_index(type, VORN_ENHANCER_TYPE_COUNT)];
  const double t = shell().clock;
  switch (e.animation) {
    case VORN_ANIM_SPARKLE: random_hits(picture, templates, e, -1); break;
    case VORN_ANIM_PULSE: fill_slots(picture, templates, e.colour(PULSE[clock_step(t, 2.0, 0.25, 8)])); break;
    case VORN_ANIM_CYCLE: fill_slots(picture, templates, e.colour(clock_step(t, 0.6, 0.15, 4))); break;
    case VORN_ANIM_EMBERS:
      for (int32_t i = vorn_animation_steps(); i > 0; --i) embers_step(picture, templates, e);
      break;
    case VORN_ANIM_SWEEP: {
      int32_t k = clock_step(t, 0.8, 0.1, 8);
      for (int32_t x = LAST; x >= 0; --x) {
        k = (k + 1) % 8;
        const ALLEGRO_COLOR c = e.colour(PULSE[k]);
        for (int32_t y = 0; y <= LAST; ++y)
          if (is_slot(templates, x, y)) grid_set_fg(picture, x, y, c);
      }
      break;
    }
    default: break;
  }
}
