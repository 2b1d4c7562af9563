// VORN_SUB_COMBAT_BOARD: the combat board, the day's eight offers and Leave.
#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_setup.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/vorn_game.h"
#include "games/arenarch/vorn_page_errors.h"
#include "resources/pages/arenarch/vorn_combatboard_layout.h"
#include "runtime/input.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_highlight.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

// Lets the player pick one of the offers or leave. The cursor runs over the offers and then one
// extra position for Leave. Each frame reads input, runs the ticks and draws; a confirmed offer
// goes to try_offer only after the frame has ended. The loop goes on while next is -1, and the
// first sub-state stored there ends it and becomes the game's next one.
constexpr int32_t POSITION_LEAVE = VORN_OFFER_COUNT;
constexpr int32_t POSITION_COUNT = VORN_OFFER_COUNT + 1;
// Offers take every second row from here, so offer 3 is on row 18; the titles and the highlight
// both use this spacing.
constexpr int32_t FIRST_OFFER_ROW = 12;
constexpr int32_t OFFER_X0 = 18, OFFER_X1 = 61;

void draw_board(T_GLYX_TEXTGRID* page, int32_t cursor) {
  const T_VORN_GAME_BLOCK& block = vorn().block;
  T_GLYX_TEXTGRID* screen = shell().screen;
  grid_blit(page, screen, 0, 0);
  vorn_draw_status_bar("Combat Board");
  for (int32_t n = 0; n < VORN_OFFER_COUNT; ++n) block.offers[n].draw_title(screen, 40, FIRST_OFFER_ROW + 2 * n);
  // Must return before the offer code below, because POSITION_LEAVE is one past the last valid
  // index of block.offers.
  if (cursor == POSITION_LEAVE) {
    vorn_highlight_button(screen, VORN_COMBAT_BOARD_LEAVE);
    return;
  }
  ui_highlight_cells(screen, OFFER_X0, OFFER_X1, FIRST_OFFER_ROW + 2 * cursor);
  block.offers[cursor].draw_details(screen);
}

// The answer to the offer under the cursor: the next sub-state, or -1 to
// stay on the board.
int32_t try_offer(int32_t cursor) {
  T_VORN_STATE& s = vorn();
  const int32_t kind = s.block.offers[cursor].kind;
  // Checked before the question is asked, so an unarmed player is not offered a fight that would
  // be refused. VORN_MATCH_EQUAL_FOOTING is the one kind exempt.
  if (!vorn_player_has_weapon() && kind != VORN_MATCH_EQUAL_FOOTING) {
    ui_sound(UI_SOUND_WINDOW);
    vorn_message_box("You cannot enter combat without a weapon equipped!", GRID_LIGHT_RED, -1, 1, true);
    return -1;
  }
  // Set for the confirm box alone and cleared before the answer is looked at, so neither outcome
  // leaves it on for later boxes.
  s.silent_yes = 1;
  const bool yes =
      vorn_confirm_box(kind == VORN_MATCH_TOURNAMENT ? "Enter this tournament?" : "Ready for combat?", true, -1);
  s.silent_yes = 0;
  if (!yes) return -1;
  const int32_t next = vorn_accept_offer(cursor);
  if (next == VORN_SUB_TOURNAMENT_BOARD) ui_sound(UI_SOUND_ACCEPT);
  // An answer that names this same board becomes -1, which keeps the loop and its loaded page
  // going instead of leaving the screen and entering it again.
  return next == VORN_SUB_COMBAT_BOARD ? -1 : next;
}

}  // namespace

void vorn_combat_board_screen() {
  T_GLYX_TEXTGRID* page = ui_load_page("vorn_combatboard", false, VORN_PAGES_COMBAT_BOARD);
  ui_sound(UI_SOUND_ACCEPT);
  screen_push_mode(0);
  int32_t cursor = 0;
  int32_t next = -1;
  while (next < 0) {
    screen_begin_frame();
    for (int32_t n = input_button_take_press(BUTTON_UP); n > 0; --n) {
      // Adding the count less one steps back without a negative remainder: with eight offers there
      // are 9 positions, and 0 goes to 8, which is Leave.
      cursor = (cursor + POSITION_COUNT - 1) % POSITION_COUNT;
      ui_sound(UI_SOUND_MOVE);
    }
    for (int32_t n = input_button_take_press(BUTTON_DOWN); n > 0; --n) {
      cursor = (cursor + 1) % POSITION_COUNT;
      ui_sound(UI_SOUND_MOVE);
    }
    bool leave = input_button_take_press(BUTTON_CANCEL) > 0;
    const bool confirm = input_button_take_press(BUTTON_CONFIRM) > 0;
    screen_run_ticks(vorn_tick_play_time);
    draw_board(page, cursor);
    screen_end_frame();
    // Cancel wins when both buttons arrive in one frame. Being past screen_end_frame, the boxes
    // opened by try_offer do not run inside this frame.
    if (confirm && !leave) {
      if (cursor == POSITION_LEAVE) leave = true;
      else next = try_offer(cursor);
    }
    if (leave && next < 0) {
      ui_sound(UI_SOUND_MOVE);
      next = VORN_SUB_GAME_MENU;
    }
  }
  screen_pop_mode();
  vorn().sub_state = next;
  // The page belongs to this function and is used on every pass, so it is freed only after the
  // loop.
  delete page;
}
