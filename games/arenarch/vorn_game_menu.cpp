// The game menu (VORN_SUB_GAME_MENU), saved on every visit, with the story page
// over the first frame of a new career.
#include <algorithm>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/vorn_game.h"
#include "games/arenarch/vorn_page_errors.h"
#include "resources/pages/arenarch/vorn_gamemenu_layout.h"
#include "runtime/input.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

constexpr int32_t STORY_BLANK_ROW = 8;
// Where each option of the page leads, in the order of its cursor; -1 asks to
// quit. Combat leads to the tournament board instead while a tournament runs.
constexpr T_PAGE_CHOICE k_options[] = {
    {VORN_MENU_COMBAT, VORN_SUB_COMBAT_BOARD}, {VORN_MENU_STORE, VORN_SUB_STORE},
    {VORN_MENU_INVENTORY, VORN_SUB_INVENTORY}, {VORN_MENU_EQUIP, VORN_SUB_EQUIP},
    {VORN_MENU_WORKSHOP, VORN_SUB_WORKSHOP},   {VORN_MENU_TRAINING, VORN_SUB_TRAINING},
    {VORN_MENU_STATS, VORN_SUB_STATS},         {VORN_MENU_QUIT, -1},
};
static_assert(page_buttons_match(k_options, VORN_MENU_BUTTONS), "each game menu option needs its row here");

const char* rank_name(int32_t rank) {
  if (rank < 0 || rank >= VORN_RANK_COUNT) rank = 0;
  return VORN_RANK_NAMES[rank];
}

void show_story() {
  T_GLYX_TEXTGRID* story = ui_load_page("vorn_newgamestory", false, VORN_PAGES_STORY);
  T_GLYX_TEXTGRID* screen = shell().screen;
  grid_blit(story, screen, (screen->width - story->width) / 2, (screen->height - story->height) / 2 - 1);
  grid_fill_rect(screen, 0, STORY_BLANK_ROW, 79, STORY_BLANK_ROW, 0, GRID_WHITE, GRID_BLACK);
  ui_wait_any_input_plain();
  delete story;
  vorn().story_flag = 0;
}

// The sub-state the choice leads to; -1 asks to quit.
int32_t chosen_screen(int32_t choice) {
  if (choice < 0 || choice >= VORN_MENU_BUTTON_COUNT) return -1;
  const T_PAGE_CHOICE& option = k_options[choice];
  if (option.button == VORN_MENU_COMBAT && vorn().block.tournament_running) return VORN_SUB_TOURNAMENT_BOARD;
  return option.next;
}

// Up and down go to the same column of the row above or below, wrapping
// round; a short last row gives its last option.
int32_t step_rows(int32_t choice, int32_t presses, int32_t step) {
  constexpr int32_t count = VORN_MENU_BUTTON_COUNT, row = VORN_MENU_ROW_LENGTH, rows = (count + row - 1) / row;
  for (; presses > 0; --presses) {
    choice = std::min(((choice / row + step + rows) % rows) * row + choice % row, count - 1);
    ui_sound(UI_SOUND_MOVE);
  }
  return choice;
}

}  // namespace

void vorn_game_menu_screen() {
  T_VORN_STATE& s = vorn();
  vorn_save_game(s.save_number);
  T_GLYX_TEXTGRID* page = ui_load_page("vorn_gamemenu", false, VORN_PAGES_GAME_MENU);
  screen_push_mode(SCREEN_SYSTEM_MENU);
  int32_t choice = 0;
  int32_t next = -1;
  while (next < 0) {
    screen_begin_frame();
    choice = step_rows(choice, input_button_take_press(BUTTON_UP), -1);
    choice = step_rows(choice, input_button_take_press(BUTTON_DOWN), 1);
    choice = vorn_take_left_right(choice, VORN_MENU_BUTTON_COUNT);
    bool ask_quit = vorn_take_quit_request();
    if (input_button_take_press(BUTTON_CONFIRM)) {
      const int32_t target = chosen_screen(choice);
      if (target < 0) ask_quit = true;
      else next = target;
    }
    screen_run_ticks(vorn_tick_play_time);
    T_GLYX_TEXTGRID* screen = shell().screen;
    grid_blit(page, screen, 0, 0);
    vorn_draw_status_bar(rank_name(s.player.rank));
    vorn_highlight_button(screen, VORN_MENU_BUTTONS[choice]);
    if (s.story_flag) show_story();
    screen_end_frame();
    if (next < 0 && ask_quit && vorn_confirm_box("Are you sure you wish to quit?", false, -1)) next = VORN_SUB_TITLE;
  }
  screen_pop_mode();
  s.sub_state = next;
  delete page;
}
