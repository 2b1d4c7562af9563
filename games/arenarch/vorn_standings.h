// The standings tables after a battle and a tournament day: the framed
// table from the windows page, its lines, the sentences and the footer.
// Pure drawing on a grid; the screens wait and play the sounds.
#pragma once
#include <allegro5/allegro.h>
#include <cstdint>

#include "engine/grid_palette.h"
#include "games/arenarch/core/vorn_results.h"
#include "games/arenarch/core/vorn_tournament.h"

struct T_GLYX_TEXTGRID;

// The tournament pages' table, after the results' VORN_TABLE_* layouts.
constexpr int32_t VORN_TABLE_TOURNAMENT = 3;
// Lines listed at most, and with the player's own line below them.
constexpr int32_t VORN_TABLE_LINES = 16;
constexpr int32_t VORN_TABLE_LINES_WITH_PLAYER = 18;

// Where a layout's pieces lie in the windows page and where it is drawn.
struct T_VORN_TABLE_FRAME {
  int32_t source_x = 30;
  int32_t header_y = 35, row_y = 38, footer_y = 41;
  int32_t width = 34;
  int32_t x = 23;
};
T_VORN_TABLE_FRAME vorn_table_frame(int32_t layout);

// Lines of a table of `listed` entries with the player at `player_row`
// (-1 absent): at most 16, or 18 when the player ranks 17th or lower.
int32_t vorn_table_line_count(int32_t listed, int32_t player_row);
// The entry shown on line `line` (0-based), or -1 for the empty 17th line.
int32_t vorn_table_line_entry(int32_t line, int32_t listed, int32_t player_row);
// The table's top row for n lines.
inline int32_t vorn_table_top(int32_t lines) { return 18 - lines / 2; }

// One line's contents; figures are the score, or points, day wins and damage.
struct T_VORN_TABLE_LINE {
  int32_t position = 0;  // 1-based
  const char* name = "";
  bool win = false;
  int32_t figures[3] = {};
  ALLEGRO_COLOR colour = GRID_WHITE;
};
// The frame with n lines and its title centred at (40, top + 2); returns top.
int32_t vorn_draw_table_frame(T_GLYX_TEXTGRID* screen, const T_GLYX_TEXTGRID* windows, int32_t layout, int32_t lines,
                              const char* title);
void vorn_draw_table_line(T_GLYX_TEXTGRID* screen, int32_t layout, int32_t y, const T_VORN_TABLE_LINE& line);

// A whole results page on a cleared screen, without the footer: the
// battle-over sentence, the table and, when given, the award sentence.
void vorn_draw_standings_page(T_GLYX_TEXTGRID* screen, const T_GLYX_TEXTGRID* windows,
                              const T_VORN_STANDINGS_PAGE& page, const char* award_sentence);
// A tournament page: page 1 by day points, page 2 by total points with the
// rank-up or elimination sentence and the award sentence.
void vorn_draw_tournament_page(T_GLYX_TEXTGRID* screen, const T_GLYX_TEXTGRID* windows,
                               const T_VORN_TOURNAMENT_PAGES& pages, bool totals, const char* award_sentence);
// The footer centred at (40, 45) on black in a colour drawn now, each
// channel d(80..255).
void vorn_draw_footer(T_GLYX_TEXTGRID* screen, const char* text);
// "key" or "button" by the prompt style.
const char* vorn_prompt_word();
