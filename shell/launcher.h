// Title, launcher and credits screens, the game table and the current game id.
#pragma once
#include <cstdint>

#include "engine/grid_textgrid.h"

constexpr int32_t GAME_COUNT = 2;
constexpr int32_t GAME_VORN = 0;
constexpr int32_t GAME_KX = 1;
constexpr int32_t GAME_TIDE = 2;  // announced only

// The game table: parallel arrays indexed by game id.
struct T_GLYX_GAME_INFO {
  static const char titles[GAME_COUNT][64];
  static const char ctlmap_names[GAME_COUNT][32];
  static const char descriptions[GAME_COUNT][256];
  static const char genres[GAME_COUNT][32];
};

int32_t launcher_current_game();  // -1 for none
void launcher_set_current_game(int32_t game);

void launcher_title_screen();
void launcher_run();
void launcher_credits_screen();
void launcher_draw_card(T_GLYX_TEXTGRID* entry_page, T_GLYX_TEXTGRID* icon_page, int32_t game, int32_t y,
                        int32_t column, bool selected);
void launcher_title_tick();
void launcher_credits_tick();
