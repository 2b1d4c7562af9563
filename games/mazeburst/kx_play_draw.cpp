// The play screen's top line, the lairblast marker and the challenge panel
// shown under the system menu.
#include <cmath>
#include <cstdio>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/kx_play.h"
#include "shell/system.h"
#include "shell/ui_draw.h"

// Paints three overlays straight from the game's state and keeps none of its own: the level and
// revives on row 0, the X over a charging lair, and the challenge panel. draw_frame calls the
// first two in each frame, while play_level installs the panel as the menu's redraw hook.
void kx_draw_top_line(T_GLYX_TEXTGRID* screen, const T_KX_PROFILE& profile) {
  char text[32];
  std::snprintf(text, sizeof text, "Level %d", profile.level);
  grid_print(screen, 0, 0, text, GRID_YELLOW, GRID_BLUE, GRID_ALIGN_LEFT);
  if (profile.skill == KX_SKILL_EASY) {
    grid_print(screen, 79, 0, "Revives", GRID_LIGHT_GREEN, GRID_BLUE, GRID_ALIGN_RIGHT);
    grid_set_cell(screen, 71, 0, 236, GRID_LIGHT_GREEN, GRID_BLUE);
    return;
  }
  const int32_t n = profile.revives;
  std::snprintf(text, sizeof text, "%d Revive%s", n, n == 1 ? "" : "s");
  const ALLEGRO_COLOR c = n >= 2 ? GRID_LIGHT_GREEN : n == 1 ? GRID_YELLOW : GRID_LIGHT_RED;
  grid_print(screen, 79, 0, text, c, GRID_BLUE, GRID_ALIGN_RIGHT);
}

void kx_draw_lairblast_marker(T_GLYX_TEXTGRID* screen, const T_KX_LAIR& lair) {
  const float left = lair.blast_countdown;
  // Above 0.8 the cycle is 0.8 long and red below 0.72: at 1.55 the remainder is 0.75, so white.
  // From 0.8 down it quickens to 0.2, red below 0.12. A negative countdown counts as 0 and stays
  // red.
  const bool red = left > 0.8f ? std::fmod(left, 0.8f) < 0.72f : std::fmod(std::max(left, 0.0f), 0.2f) < 0.12f;
  const ALLEGRO_COLOR fg = red ? GRID_RED : GRID_WHITE, black = GRID_BLACK;
  for (int32_t i = 0; i < 7; ++i) {
    // Wrapped as a map row first and then moved below the top line; the other order would wrap at
    // the wrong row.
    const int32_t y = T_KX_LEVEL::wrap_y(lair.top + i) + 1;
    grid_set_cell(screen, T_KX_LEVEL::wrap_x(lair.left + i), y, i == 3 ? 'X' : '\\', fg, black);
    // Both diagonals meet at i = 3, where the X alone is drawn.
    if (i != 3) grid_set_cell(screen, T_KX_LEVEL::wrap_x(lair.left + 6 - i), y, '/', fg, black);
  }
}

void kx_draw_challenge_panel() {
  T_KX_GAME* game = kx_game();
  T_GLYX_TEXTGRID* screen = shell().screen;
  if (!game || !screen) return;
  if (const T_GLYX_TEXTGRID* misc = game->pages[KX_PAGE_MISCWINDOWS])
    grid_blit_rect(misc, screen, 0, 36, 72, 10, 4, 37, true, true, true);
  const T_KX_LEVEL& lv = game->level;
  static const int32_t rows[KX_CHALLENGE_SLOTS] = {39, 43, 44};
  for (int32_t i = 0; i < KX_CHALLENGE_SLOTS; ++i) {
    char text[64];
    ui_put_text(screen, 7, rows[i], kx_challenge_text(lv, i, text, sizeof text), GRID_WHITE, GRID_ALIGN_LEFT);
    const T_KX_ITEM& reward = lv.rewards[size_t(i)];
    ui_put_text(screen, 70, rows[i], reward.name, reward.text_colour(true), GRID_ALIGN_RIGHT);
    const int32_t id = lv.challenge_ids[size_t(i)];
    // The id is range-checked before it indexes the flags; a slot without a valid id gets no mark.
    if (id >= 0 && id < KX_CHALLENGES && lv.challenge_flags[size_t(id)])
      ui_put_text(screen, 72, rows[i], "\xfb", GRID_LIGHT_GREEN, GRID_ALIGN_LEFT);
  }
}
