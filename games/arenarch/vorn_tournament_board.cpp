// VORN_SUB_TOURNAMENT_BOARD: the tournament board, today's match of the tournament
// under way, Fight or Leave.
#include <cstdio>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/core/vorn_tournament.h"
#include "games/arenarch/vorn_game.h"
#include "games/arenarch/vorn_page_errors.h"
#include "resources/pages/arenarch/vorn_tournamentboard_layout.h"
#include "runtime/input.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

// Shows the day's notice and match and lets the player fight or leave. The notice is built once
// before the loop, and each frame then reads the buttons, draws and ends before a Confirm is
// answered, because try_fight can open boxes of its own. The loop runs until next holds a
// sub-state, which is stored on the way out.
constexpr int32_t TITLE_ROW = 8;
// The choice is kept in a single bool that Left and Right both flip, which works for exactly two
// buttons.
static_assert(VORN_TOURNAMENT_BUTTON_COUNT == 2, "the board toggles between Fight and Leave");

// A rank outside the table counts as rank 0.
int32_t rank_of_player() {
  const int32_t rank = vorn().player.rank;
  return rank >= 0 && rank < VORN_TOURNAMENT_RANKS ? rank : 0;
}

void draw_board(T_GLYX_TEXTGRID* page, const T_VORN_TOURNAMENT_NOTICE& notice, bool fight) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  grid_blit(page, screen, 0, 0);
  vorn_draw_status_bar("Tournament Board");
  grid_print(screen, 40, TITLE_ROW, notice.title, GRID_LIGHT_CYAN, GRID_BLACK, GRID_ALIGN_CENTRE);
  const T_VORN_MATCH& match = vorn().block.current_match;
  match.draw_title(screen, 40, notice.match_row);
  match.draw_details(screen);
  // The notice starts four rows below the match, so moving match_row moves both: 17 puts the text
  // on row 21, 15 on row 19.
  grid_print_wrapped(screen, 40, notice.match_row + 4, 44, notice.text, notice.colour, GRID_BLACK, GRID_ALIGN_CENTRE);
  vorn_highlight_button(screen, fight ? VORN_TOURNAMENT_FIGHT : VORN_TOURNAMENT_LEAVE);
}

// The answer on Fight: true to go to the opening.
bool try_fight() {
  T_VORN_STATE& s = vorn();
  // A match of kind VORN_MATCH_EQUAL_FOOTING is the one that may be entered without a weapon.
  if (!vorn_player_has_weapon() && s.block.current_match.kind != VORN_MATCH_EQUAL_FOOTING) {
    ui_sound(UI_SOUND_WINDOW);
    vorn_message_box("You cannot enter combat without a weapon equipped!", GRID_LIGHT_RED, -1, 1, true);
    return false;
  }
  // The flag is set only while the box is up and cleared whatever the answer.
  s.silent_yes = 1;
  const bool yes = vorn_confirm_box("Ready for combat?", true, -1);
  s.silent_yes = 0;
  return yes;
}

}  // namespace

T_VORN_TOURNAMENT_NOTICE vorn_tournament_notice(int32_t rank, int32_t day) {
  T_VORN_TOURNAMENT_NOTICE n;
  const T_VORN_TOURNAMENT_DAY& schedule = vorn_tournament_schedule(rank, day);
  const int32_t r = rank >= 0 && rank < VORN_TOURNAMENT_RANKS ? rank : 0;
  // The last scheduled day and any day after it are titled Final Day; earlier days show their
  // number.
  if (day >= VORN_TOURNAMENT_DAYS[r])
    std::snprintf(n.title, sizeof n.title, "%ss Tournament - Final Day", VORN_RANK_NAMES[r]);
  else std::snprintf(n.title, sizeof n.title, "%ss Tournament - Day %d", VORN_RANK_NAMES[r], day);
  const int32_t out = vorn_tournament_eliminations(r, day);
  n.match_row = 17;
  switch (schedule.rule) {
    case VORN_RULE_BOTTOM_OUT:
      std::snprintf(n.text, sizeof n.text, "The bottom %d fighters will be eliminated!", out);
      n.colour = GRID_YELLOW;
      break;
    case VORN_RULE_RANK_UP:
      std::snprintf(n.text, sizeof n.text, "Win or lose, your rank increases today!");
      n.colour = GRID_LIGHT_CYAN;
      break;
    case VORN_RULE_RANKING_OUT:
      std::snprintf(n.text, sizeof n.text,
                    "The bottom %d fighters in tournament ranking will be eliminated today. The remaining fighters "
                    "will be stripped of all scores for the final day.",
                    out);
      n.colour = GRID_YELLOW;
      // This text is over 140 characters and wraps at 44, so it needs at least four lines. The
      // match moves up two rows to make room for it.
      n.match_row = 15;
      break;
    case VORN_RULE_CHAMPION_FINAL:
      std::snprintf(n.text, sizeof n.text, "If you win this battle, you will become an all-time ARENARCH CHAMPION!");
      n.colour = GRID_LIGHT_CYAN;
      n.match_row = 16;
      break;
    default:
      std::snprintf(n.text, sizeof n.text, "No fighters will be eliminated today");
      n.colour = GRID_LIGHT_GREEN;
      break;
  }
  return n;
}

void vorn_tournament_board_screen() {
  T_VORN_STATE& s = vorn();
  T_GLYX_TEXTGRID* page = ui_load_page("vorn_tournamentboard", false, VORN_PAGES_TOURNAMENT_BOARD);
  vorn_tournament_day_match();
  const T_VORN_TOURNAMENT_NOTICE notice = vorn_tournament_notice(rank_of_player(), s.block.tournament.day);
  ui_sound(UI_SOUND_ACCEPT);
  screen_push_mode(0);
  bool fight = true;
  int32_t next = -1;
  while (next < 0) {
    screen_begin_frame();
    // Presses in both directions are added up, as each one flips the choice: three presses
    // starting from Fight end on Leave, with three sounds.
    const int32_t toggles = input_button_take_press(BUTTON_LEFT) + input_button_take_press(BUTTON_RIGHT);
    for (int32_t n = 0; n < toggles; ++n) {
      fight = !fight;
      ui_sound(UI_SOUND_MOVE);
    }
    bool leave = input_button_take_press(BUTTON_CANCEL) > 0;
    const bool confirm = input_button_take_press(BUTTON_CONFIRM) > 0;
    screen_run_ticks(vorn_tick_play_time);
    draw_board(page, notice, fight);
    screen_end_frame();
    // Cancel wins when both buttons were pressed in one frame. If try_fight returns false, next
    // stays -1 and the board goes on.
    if (confirm && !leave) {
      if (!fight) leave = true;
      else if (try_fight()) next = VORN_SUB_BEGIN_COMBAT;
    }
    if (leave && next < 0) {
      ui_sound(UI_SOUND_MOVE);
      next = VORN_SUB_GAME_MENU;
    }
  }
  // Runs only when the player goes on to fight, and before the sub-state changes.
  if (next == VORN_SUB_BEGIN_COMBAT) vorn_tournament_audience();
  screen_pop_mode();
  s.sub_state = next;
  delete page;
}
