// The 18 x 11 picture the saved-games manager shows for a career.
#include <cstdio>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_save.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_tables.h"
#include "runtime/format.h"

namespace {

const char* const FACE[8] = {".######.", "########", "##.##.##", "########",
                             "##....##", "###..###", "########", ".######."};

}  // namespace

void vorn_build_preview(T_GLYX_TEXTGRID* grid) {
  const T_VORN_STATE& s = vorn();
  const T_VORN_FIGHTER& p = s.player;
  grid_clear(grid, 0, GRID_WHITE, GRID_BLACK);
  char num[32];
  auto number = [&](int32_t row, int32_t value, ALLEGRO_COLOR c) {
    std::snprintf(num, sizeof num, "%d", value);
    grid_print(grid, 8, row, num, c, GRID_BLACK, 1);
  };
  grid_print(grid, 0, 0, "Day", GRID_GREEN, GRID_BLACK, 0);
  number(0, s.block.day, GRID_GREEN);
  static const char* const labels[6] = {"HP", "STR", "CON", "AGI", "END", "LUCK"};
  const ALLEGRO_COLOR colours[6] = {GRID_RED,    GRID_LIGHT_RED,  GRID_YELLOW,
                                    GRID_LIGHT_GREEN,  GRID_LIGHT_CYAN, GRID_LIGHT_MAGENTA};
  for (int32_t k = 0; k < 6; ++k) {
    grid_print(grid, 0, 1 + k, labels[k], GRID_WHITE, GRID_BLACK, 0);
    number(1 + k, k == 0 ? p.max_hp : p.stats[k - 1], colours[k]);
  }
  const int32_t rank = p.rank < 0 ? 0 : p.rank >= VORN_RANK_COUNT ? VORN_RANK_COUNT - 1 : p.rank;
  grid_print(grid, 0, 8, "Rank", GRID_WHITE, GRID_BLACK, 0);
  grid_print(grid, 17, 8, VORN_RANK_NAMES[rank], GRID_YELLOW, GRID_BLACK, 1);
  const ALLEGRO_COLOR gold = colour_from_rgb_bytes(255, 224, 0);
  grid_print(grid, 0, 9, "Money", GRID_WHITE, GRID_BLACK, 0);
  grid_print(grid, 15, 9, format_thousands(s.block.money), gold, GRID_BLACK, 1);
  grid_print(grid, 16, 9, "cr", gold, GRID_BLACK, 0);
  grid_print(grid, 0, 10, "Time", GRID_WHITE, GRID_BLACK, 0);
  grid_print(grid, 17, 10, format_time(float(s.block.play_seconds), true, false, true, 0), GRID_LIGHT_GREEN, GRID_BLACK,
             1);
  for (int32_t row = 0; row < 8; ++row)
    for (int32_t col = 0; col < 8; ++col)
      grid_set_cell(grid, 10 + col, row, FACE[row][col] == '#' ? 219 : 0, p.fg, p.bg);
}
