// The launcher: the top bar (audio, controls, credits, exit), the owned games
// with their play and manual columns, and the hidden way into the editor.
#include "engine/grid_draw.h"
#include "runtime/input.h"
#include "shell/launcher.h"
#include "shell/launcher_nav.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/system_games.h"
#include "shell/ui_page_errors.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"
#include "shell/ui_windows.h"

namespace {

constexpr int32_t TOP_BAR_Y = 2;
constexpr int32_t SEPARATOR_Y = 12;
// Game n's card starts at row 14 + 10 * n, so game 0 is drawn at row 14 and game 2 at row 34.
constexpr int32_t CARD_TOP = 14;
constexpr int32_t CARD_HEIGHT = 10;

// confirm compares nav.column with these values directly, so their order has to follow the columns
// of the top bar.
enum { BAR_NONE = 0, BAR_AUDIO, BAR_CONTROLS, BAR_CREDITS, BAR_EXIT };
enum { CARD_PLAY = 0, CARD_MANUAL };

// Each button's result is used as a repeat count, so a result of 2 moves the cursor twice within
// one frame. Up and down play their sound only when the row moved, left and right play it every
// time.
void move_cursor(T_GLYX_LAUNCHER_NAV& nav) {
  for (int32_t n = input_button_take_press(BUTTON_UP); n > 0; --n)
    if (launcher_nav_up(nav)) ui_sound(UI_SOUND_MOVE);
  for (int32_t n = input_button_take_press(BUTTON_DOWN); n > 0; --n)
    if (launcher_nav_down(nav)) ui_sound(UI_SOUND_MOVE);
  for (int32_t n = input_button_take_press(BUTTON_LEFT); n > 0; --n) {
    ui_sound(UI_SOUND_MOVE);
    launcher_nav_left(nav);
  }
  for (int32_t n = input_button_take_press(BUTTON_RIGHT); n > 0; --n) {
    ui_sound(UI_SOUND_MOVE);
    launcher_nav_right(nav);
  }
  // The wrap comes after all the moves because the number of columns depends on the final row: 5
  // on the top bar but 2 on a game row, where column 3 would match no action.
  launcher_nav_wrap(nav);
}

// Acts on Confirm; true when the launcher ends.
bool confirm(const T_GLYX_LAUNCHER_NAV& nav) {
  const int32_t game = launcher_nav_game(nav);
  if (game < 0) {
    switch (nav.column) {
      case BAR_AUDIO: ui_audio_window(); return false;
      case BAR_CONTROLS: ui_controls_window(); return false;
      case BAR_CREDITS: shell().program_state = PROGRAM_STATE_CREDITS; return true;
      case BAR_EXIT: shell().program_state = PROGRAM_STATE_EXIT; return true;
      // BAR_NONE ends up here: Confirm does nothing and the launcher goes on.
      default: return false;
    }
  }
  if (nav.column == CARD_PLAY) {
    // This changes the settings in memory only. launcher_run saves them after its loop and also
    // reads this id to choose the starting row.
    shell().config->lastgame_id = game;
    shell().program_state = system_game(game)->program_state;
    return true;
  }
  ui_manual_window();
  return false;
}

void draw(T_GLYX_TEXTGRID* entry, T_GLYX_TEXTGRID* icons, const T_GLYX_LAUNCHER_NAV& nav) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  grid_clear(screen, ' ', GRID_WHITE, GRID_BLACK);
  // The game id -1 stands for the top bar card, and the last argument says whether the cursor is
  // on that card's row.
  launcher_draw_card(entry, icons, -1, TOP_BAR_Y, nav.column, nav.row == LAUNCHER_TOP_BAR);
  grid_fill_rect(screen, 1, SEPARATOR_Y, 78, SEPARATOR_Y, 196, GRID_WHITE, GRID_BLACK);
  grid_print(screen, 40, SEPARATOR_Y, " Owned Games ", GRID_LIGHT_GREEN, GRID_BLACK, GRID_ALIGN_CENTRE);
  for (int32_t game = 0; game < system_playable_game_count(); ++game)
    launcher_draw_card(entry, icons, game, CARD_TOP + CARD_HEIGHT * game, nav.column, nav.row == game);
}

}  // namespace

void launcher_run() {
  T_GLYX_TEXTGRID* entry = ui_load_page("glyx_gameentry", true, GLYX_PAGES_GAME_ENTRY);
  T_GLYX_TEXTGRID* icons = ui_load_page("glyx_gameicons", true, GLYX_PAGES_GAME_ICONS);
  T_GLYX_LAUNCHER_NAV nav = launcher_nav_start(shell().config->lastgame_id);
  screen_push_mode(0);
  bool done = false;
  while (!done) {
    screen_begin_frame();
    T_GLYX_INPUT_BINDING key;
    // A completed sequence sets done, but the frame still runs to its end. The !done tests below
    // keep Confirm or Cancel in the same frame from replacing the editor state.
    if (input_detect_any(INPUT_DEVICE_KEYBOARD, &key, true, true) && launcher_nav_hidden_key(nav, key.code)) {
      shell().program_state = PROGRAM_STATE_EDITOR;
      done = true;
    }
    move_cursor(nav);
    // The row the frame settled on is the current game before anything acts on it.
    launcher_set_current_game(launcher_nav_game(nav));
    // Confirm is tested first, so when both buttons are pressed in one frame Cancel is ignored.
    if (!done && input_button_pressed(BUTTON_CONFIRM)) {
      done = confirm(nav);
    } else if (!done && input_button_pressed(BUTTON_CANCEL)) {
      shell().program_state = PROGRAM_STATE_EXIT;
      done = true;
    }
    // These steps also run in the frame that sets done, so every begun frame is ended before the
    // mode is popped.
    screen_run_ticks(nullptr);
    draw(entry, icons, nav);
    screen_end_frame();
  }
  screen_pop_mode();
  // A failed save leaves the settings in memory for this run.
  (void)shell().config->save(system_settings_file("glyx.cfg"));
  delete icons;
  delete entry;
}
