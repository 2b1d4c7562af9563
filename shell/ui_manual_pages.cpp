/*
 * Answers what the viewer asks before it draws a manual: the name and error base come from the
 * game's table row, the opening page from the remembered state, and the prompt's place from a
 * search of the loaded grid.
 */
#include "engine/grid_draw.h"
#include "shell/system_games.h"
#include "shell/ui_manual.h"
#include "shell/ui_page_errors.h"

const char* ui_manual_name(int32_t game) {
  const T_GLYX_GAME* row = system_game(game);
  return row ? row->manual : nullptr;
}

T_GLYX_PAGE_ERROR ui_manual_error_base(int32_t game) {
  const T_GLYX_GAME* row = system_game(game);
  return row && row->manual ? glyx_pages_manual(game) : T_GLYX_PAGE_ERROR{ERROR_SHELL_PAGES, 0};
}

int32_t ui_manual_open_page(T_GLYX_MANUAL_STATE& state, int32_t game, int32_t page_count) {
  if (game != state.game) state.page = 0;
  state.game = game;
  // The upper limit comes first, so a page count of 0 gives -1 here and the next line lifts it to
  // 0.
  if (state.page >= page_count) state.page = page_count - 1;
  if (state.page < 0) state.page = 0;
  return state.page;
}

T_GLYX_MANUAL_PROMPT ui_manual_find_prompt(T_GLYX_TEXTGRID* manual) {
  T_GLYX_MANUAL_PROMPT prompt;
  prompt.x = manual->width - 2;
  prompt.y = manual->height - 2;
  prompt.fg = GRID_WHITE;
  prompt.bg = GRID_BLACK;
  const int32_t shown = manual->page;
  // The search needs page 0 selected; both ways out put the caller's page back.
  manual->set_page(0);
  for (int32_t x = manual->width - 1; x >= 0; --x)
    for (int32_t y = 0; y < manual->height; ++y)
      if (grid_get_char(manual, x, y) == MANUAL_PROMPT_MARK) {
        prompt.x = x;
        prompt.y = y;
        prompt.fg = grid_get_fg(manual, x, y);
        prompt.bg = grid_get_bg(manual, x, y);
        manual->set_page(shown);
        return prompt;
      }
  manual->set_page(shown);
  return prompt;
}
