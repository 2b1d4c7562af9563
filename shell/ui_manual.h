// The manual viewer's pieces that need no screen: which manual a game has,
// the page it opens on, and where its "when done" prompt goes.
#pragma once
#include <cstdint>

#include <allegro5/allegro.h>

#include "engine/grid_textgrid.h"
#include "runtime/page_error.h"

constexpr uint8_t MANUAL_PROMPT_MARK = 1;

struct T_GLYX_MANUAL_PROMPT {
  int32_t x = 0, y = 0;  // the prompt's last cell, relative to the manual
  ALLEGRO_COLOR fg, bg;
};

// The page shown last and the game it belongs to, kept for the whole run.
struct T_GLYX_MANUAL_STATE {
  int32_t page = 0;
  int32_t game = -1;
};

// The manual's page name and error of a game id (announced games too);
// nullptr / base 0 for none.
const char* ui_manual_name(int32_t game);
T_GLYX_PAGE_ERROR ui_manual_error_base(int32_t game);
// The page to open the manual of game on: the remembered one for the same
// game, page 0 for another; remembers the game.
int32_t ui_manual_open_page(T_GLYX_MANUAL_STATE& state, int32_t game, int32_t page_count);
// The mark with the largest column on page 0 (the first row holding one in
// that column), with its colours; without a mark, the bottom-right corner
// inside the border, white on black.
T_GLYX_MANUAL_PROMPT ui_manual_find_prompt(T_GLYX_TEXTGRID* manual);
