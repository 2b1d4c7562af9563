// Title, launcher and credits screens and the current game id (a place in
// the game table, shell/system_games.h).
#pragma once
#include <cstdint>

#include "engine/grid_textgrid.h"

int32_t launcher_current_game();  // -1 for none
void launcher_set_current_game(int32_t game);

void launcher_title_screen();
void launcher_run();
void launcher_credits_screen();
void launcher_draw_card(T_GLYX_TEXTGRID* entry_page, T_GLYX_TEXTGRID* icon_page, int32_t game, int32_t y,
                        int32_t column, bool selected);
void launcher_title_tick();
void launcher_credits_tick();
