// Fighters and blood on the sand, the crowd in the grandstand, the attack
// reel and the HP colour.
#include "games/arenarch/vorn_arena_draw.h"

#include <algorithm>
#include <cstdio>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_tables.h"
#include "runtime/format.h"
#include "runtime/rng.h"

namespace {

// Draws the arena's moving parts into text grids straight from the battle records. The grid is
// also read back: spill looks at a cell's character before covering it, and the crowd finds its
// seats by the characters already on the page. Blood and ash take their places and shades from the
// random generator, so drawing the same fighter again adds new spots instead of repeating the old
// ones. The reel and the HP colour depend on their arguments alone.
constexpr int32_t FLOOR_X0 = 0, FLOOR_X1 = 49, FLOOR_Y0 = 27, FLOOR_Y1 = 43;
constexpr int32_t STAND_X1 = 49, STAND_Y1 = 21;
constexpr int32_t COUNT_ROW = 2, COUNT_X0 = 22, COUNT_X1 = 28, COUNT_X = 25;
constexpr uint8_t SEAT_TAKEN = 2, SEAT_EMPTY = 254;
constexpr uint8_t BODY = 1, ASH = 177, BLOOD = 176;
constexpr int32_t SPECTATOR_FIGURE = 17;

// Scatters cells at random in a square around the fighter, cut to the sand: at column 0 with reach
// 1, x runs from 0 to 1. Cells holding character 1 or 2 are drawn again, so bodies aren't covered.
// Two spots may share a cell, so fewer than the given number can show.
void spill(T_GLYX_TEXTGRID* page, const T_VORN_FIGHTER& f, int32_t reach, int32_t cells, bool ash) {
  const int32_t x0 = std::max(f.cell_x - reach, FLOOR_X0), x1 = std::min(f.cell_x + reach, FLOOR_X1);
  const int32_t y0 = std::max(f.cell_y - reach, FLOOR_Y0), y1 = std::min(f.cell_y + reach, FLOOR_Y1);
  if (x0 > x1 || y0 > y1) return;
  for (int32_t n = 0; n < cells; ++n) {
    for (int32_t tries = 0; tries < VORN_BLOOD_TRIES; ++tries) {
      const int32_t x = rng_range(x0, x1);
      const int32_t y = rng_range(y0, y1);
      const uint8_t ch = grid_get_char(page, x, y);
      if (ch == 1 || ch == 2) continue;
      ALLEGRO_COLOR colour;
      if (ash) {
        const int32_t g = rng_range(64, 128);
        colour = al_map_rgb(g, g, g);
      } else {
        const int32_t r = rng_range(64, 128), g = rng_range(0, 16), b = rng_range(0, 16);
        colour = al_map_rgb(r, g, b);
      }
      grid_set_cell(page, x, y, BLOOD, colour, GRID_BLACK);
      break;
    }
  }
}

}  // namespace

void vorn_draw_arena_fighter(T_GLYX_TEXTGRID* page, const T_VORN_FIGHTER& f, bool bleed) {
  const int32_t x = f.cell_x, y = f.cell_y;
  switch (f.state) {
    case VORN_STANDING: spill(page, f, 1, bleed ? 1 : 0, false); break;
    case VORN_KNOCKED_OUT:
      // The body goes down first, so that spill finds character 1 there and leaves it.
      grid_set_cell(page, x, y, BODY, GRID_DARK_GREY, GRID_BLACK);
      spill(page, f, 1, 1, false);
      break;
    case VORN_DEAD:
      grid_set_cell(page, x, y, BODY, GRID_DARK_GREY, GRID_BLACK);
      spill(page, f, 1, 2, false);
      break;
    case VORN_ASHES:
      grid_set_cell(page, x, y, ASH, GRID_DARK_GREY, GRID_BLACK);
      spill(page, f, 2, 12, true);
      break;
    case VORN_SPLAT:
      grid_set_cell(page, x, y, BODY, GRID_BLACK, GRID_RED);
      spill(page, f, 2, 12, false);
      break;
    case VORN_FROZEN: grid_set_cell(page, x, y, BODY, GRID_LIGHT_BLUE, GRID_BLUE); break;
    default: break;
  }
}

int32_t vorn_draw_arena_crowd(T_GLYX_TEXTGRID* page, const T_VORN_SPECTATOR* spectators, int32_t count) {
  int32_t seat = 0, present = 0;
  // Counted over the whole array, so the audience figure includes spectators for whom no seat is
  // found.
  for (int32_t i = 0; i < count; ++i) present += spectators[i].present != 0;
  for (int32_t y = 0; y <= STAND_Y1; ++y) {
    for (int32_t x = 0; x <= STAND_X1; ++x) {
      // The audience figure's cells are no seats, whatever they hold.
      if (y == COUNT_ROW && x >= COUNT_X0 && x <= COUNT_X1) continue;
      const uint8_t ch = grid_get_char(page, x, y);
      // Seats are known by the two characters this function itself writes, so a page already drawn
      // can be scanned again.
      if (ch != SEAT_TAKEN && ch != SEAT_EMPTY) continue;
      // Seats beyond the spectators stay empty.
      if (seat < count && spectators[seat].present)
        grid_set_cell(page, x, y, SEAT_TAKEN, spectators[seat].colour, GRID_BLACK);
      else grid_set_cell(page, x, y, SEAT_EMPTY, GRID_DARK_GREY, GRID_BLACK);
      ++seat;
    }
  }
  // Clears the digits of an earlier, longer figure.
  grid_fill_rect(page, COUNT_X0, COUNT_ROW, COUNT_X1, COUNT_ROW, ' ', GRID_BLACK, GRID_BLACK);
  grid_print(page, COUNT_X, COUNT_ROW, format_thousands(SPECTATOR_FIGURE * present), GRID_YELLOW, GRID_BLACK,
             GRID_ALIGN_CENTRE);
  return seat;
}

ALLEGRO_COLOR vorn_hp_colour(int32_t hp, int32_t max_hp) {
  if (max_hp <= 0) return al_map_rgb_f(1.0f, 0.0f, 0.0f);
  // Twice the HP share: 25 of 100 gives q 0.5 and red with half green; 75 of 100 gives q 1.5 and
  // green with half red.
  const float q = std::clamp(static_cast<float>(hp) / static_cast<float>(max_hp) * 2.0f, 0.0f, 2.0f);
  return q >= 1.0f ? al_map_rgb_f(2.0f - q, 1.0f, 0.0f) : al_map_rgb_f(1.0f, q, 0.0f);
}

void vorn_draw_attack_reel(T_GLYX_TEXTGRID* screen, const T_VORN_REEL& reel) {
  const ALLEGRO_COLOR line = GRID_LIGHT_GREY;
  grid_fill_rect(screen, 0, 47, 79, 47, 196, line, GRID_BLACK);
  grid_fill_rect(screen, 0, 48, 79, 48, ' ', line, GRID_BLACK);
  grid_fill_rect(screen, 0, 49, 79, 49, 196, line, GRID_BLACK);
  // Four offset units make one column. At offset 0 the third entry lies between columns 32 and 47,
  // under the marker; at -64 everything is 16 columns further left and the fourth entry is there.
  const int32_t x = std::clamp(reel.offset, -64, 0) / 4 + 15;
  char text[48];
  for (int32_t i = 0; i < VORN_REEL_ENTRIES; ++i) {
    const int32_t base = x + 16 * i;
    for (int32_t sep : {base - 15, base}) {
      grid_set_cell(screen, sep, 47, 194, line, GRID_BLACK);
      grid_set_cell(screen, sep, 48, 179, line, GRID_BLACK);
      grid_set_cell(screen, sep, 49, 193, line, GRID_BLACK);
    }
    const int32_t move = std::clamp(reel.move[i], 0, VORN_MOVE_COUNT - 1);
    // With a two-digit power the text is at most 13 characters, ending just before the separator
    // at base.
    std::snprintf(text, sizeof text, "[%02d]%.9s", reel.power[i], VORN_MOVES[move].name);
    grid_print(screen, base - 13, 48, text, line, GRID_BLACK, GRID_ALIGN_LEFT);
  }
  grid_fill_rect_colours(screen, 32, 47, 47, 49, GRID_WHITE, GRID_RED);
  for (int32_t c = 32; c <= 47; ++c)
    if (grid_get_char(screen, c, 48) != 179) grid_set_fg(screen, c, 48, GRID_YELLOW);
}
