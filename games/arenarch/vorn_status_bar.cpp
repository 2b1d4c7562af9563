// The status line on the top rows of every game screen.
#include <cstdio>
#include <cstring>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/vorn_game.h"
#include "games/arenarch/vorn_resident.h"
#include "runtime/format.h"
#include "shell/system.h"

namespace {

// Prints the player and caption at the left and lays out the right side from the edge inwards. The
// day comes first, its length places a separator and the money, and the money's length places the
// second separator. It prints over the top rows, so the screen's page has to be drawn before it.
constexpr int32_t SEPARATOR_X = 79, SEPARATOR_Y = 5, SEPARATOR_H = 5;

// Without the resident page the separators are left out and the texts still print.
void separator(T_GLYX_TEXTGRID* screen, int32_t x) {
  if (T_GLYX_TEXTGRID* misc = vorn_resident().misc)
    grid_blit_rect(misc, screen, SEPARATOR_X, SEPARATOR_Y, 1, SEPARATOR_H, x, 0, true, true, true);
}

}  // namespace

void vorn_draw_status_bar(const char* caption) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  const T_VORN_STATE& s = vorn();
  char text[96];
  std::snprintf(text, sizeof text, "%s - %s", s.player.name, caption);
  grid_print(screen, 2, 2, text, GRID_LIGHT_CYAN, GRID_BLACK, GRID_ALIGN_LEFT);
  std::snprintf(text, sizeof text, "Day %d", s.block.day);
  // Measured before text is reused. "Day 12" has length 6, so the separator goes to column 70 and
  // the money ends at 68; "500 cr" then puts the second separator at 73 - 6 - 6 = 61.
  const int32_t l1 = int32_t(std::strlen(text));
  grid_print(screen, 77, 2, text, GRID_LIGHT_GREEN, GRID_BLACK, GRID_ALIGN_RIGHT);
  separator(screen, 76 - l1);
  std::snprintf(text, sizeof text, "%s cr", format_thousands(s.block.money));
  const int32_t l2 = int32_t(std::strlen(text));
  grid_print(screen, 74 - l1, 2, text, al_map_rgb(255, 224, 0), GRID_BLACK, GRID_ALIGN_RIGHT);
  separator(screen, 73 - l1 - l2);
}
