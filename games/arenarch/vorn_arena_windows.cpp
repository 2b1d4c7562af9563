// The arena's defence window: the offered defences, their shown chances,
// the chosen one and its help text.
#include <algorithm>
#include <cstdio>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_combat.h"
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/vorn_arena_draw.h"

namespace {

// Draws the defence window afresh on each call from the player and the chosen index, keeping no
// state: the box first, then the offered rows, then the help text.
constexpr int32_t FIRST_ROW = 17, NUMBER_X = 14, NAME_X = 16, CHANCE_X = 31;
constexpr int32_t CHOSEN_X0 = 13, CHOSEN_X1 = 36, HELP_X = 13, HELP_Y = 26, HELP_WIDTH = 24;

}  // namespace

void vorn_draw_defence_window(T_GLYX_TEXTGRID* screen, const T_GLYX_TEXTGRID* windows, const T_VORN_FIGHTER& player,
                              int32_t chosen) {
  grid_blit_rect(windows, screen, 0, 28, 30, 21, 10, 11, true, true, true);
  char text[16];
  for (int32_t d = 0; d < 6; ++d) {
    // A defence that is not offered leaves its row empty instead of closing the gap, so index 3
    // stays on row 20 with the number 4.
    if (!vorn_defence_offered(player, d)) continue;
    const int32_t y = FIRST_ROW + d;
    std::snprintf(text, sizeof text, "%d", d + 1);
    grid_print(screen, NUMBER_X, y, text, GRID_LIGHT_GREEN, GRID_BLACK, GRID_ALIGN_LEFT);
    grid_print(screen, NAME_X, y, VORN_DEFENCES[d].name, GRID_WHITE, GRID_BLACK, GRID_ALIGN_LEFT);
    // The clamp caps the text at "(999%)", which ends at column 36, the edge of the red band.
    std::snprintf(text, sizeof text, "(%2d%%)", std::clamp(vorn_defence_shown_chance(player, d), 0, 999));
    grid_print(screen, CHANCE_X, y, text, GRID_YELLOW, GRID_BLACK, GRID_ALIGN_LEFT);
    // Filled after the prints, which set a black background.
    if (d == chosen) grid_fill_rect_bg(screen, CHOSEN_X0, y, CHOSEN_X1, y, GRID_RED);
  }
  grid_print_wrapped(screen, HELP_X, HELP_Y, HELP_WIDTH, VORN_DEFENCES[std::clamp(chosen, 0, 5)].help, GRID_LIGHT_GREY,
                     GRID_BLACK, GRID_ALIGN_LEFT);
}
