// VORN_SUB_RESULTS: the results. The standings pages, the award paid, the
// next bracket group or round, the tournament day end, the day end and the
// autosave.
#include <cstdio>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_results.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/vorn_game.h"
#include "games/arenarch/vorn_page_errors.h"
#include "games/arenarch/vorn_sounds.h"
#include "games/arenarch/vorn_standings.h"
#include "runtime/rng.h"
#include "runtime/sound_slots.h"
#include "runtime/tick.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

// Carries the game from a finished battle to its next sub state. The results are prepared first,
// shown if the player fought and did not forfeit, then any award is paid and vorn_results_finish
// picks what follows. Another bracket group goes straight back to the bracket, while the other
// outcomes end the day and save. The two loaded pages are owned by vorn_standings_screen and
// deleted at its end, so an early return there would leak them.
void clear_screen() { grid_clear(shell().screen, ' ', GRID_WHITE, GRID_BLACK); }

// The page must be set before the blit, which copies the page then current. The opponent's rank
// and a 1 for a win or 2 for a loss choose it.
void show_champion_word(T_GLYX_TEXTGRID* champions, bool player_won) {
  T_VORN_STATE& s = vorn();
  champions->set_page(vorn_champion_page(s.block.current_match.opponent.rank, player_won ? 1 : 2));
  grid_blit(champions, shell().screen, 20, 19);
  vorn_sound_play(VORN_SOUND_CHAMPION, 1.0f, 0.0f, 1.0f, false);
  ui_wait_any_input(nullptr, SCREEN_QUIET, nullptr);
  clear_screen();
  ui_sound(UI_SOUND_ACCEPT);
}

void show_pages(const T_VORN_RESULTS& r, T_GLYX_TEXTGRID* windows) {
  const T_VORN_STATE& s = vorn();
  for (int32_t p = 0; p < r.page_count && p < 2; ++p) {
    const T_VORN_STANDINGS_PAGE& page = r.pages[p];
    // The award sentence goes under the page that carries the award's footer.
    const bool award_page =
        r.award_made && (page.footer == VORN_FOOTER_NEXT_DAY || page.footer == VORN_FOOTER_TOURNAMENT);
    vorn_draw_standings_page(shell().screen, windows, page, award_page ? s.award.sentence : nullptr);
    char footer[96];
    // The footer text is itself the format, so it may hold no conversion but one %s, for the
    // prompt word.
    std::snprintf(footer, sizeof footer, vorn_footer_text(page.footer), vorn_prompt_word());
    vorn_wait_page(footer);
    ui_sound(UI_SOUND_ACCEPT);
  }
}

}  // namespace

// Redraws just the footer each frame; the page drawn beforehand stays on the grid. The pushed mode
// is popped at the one exit.
void vorn_wait_page(const char* footer) {
  screen_push_mode(SCREEN_QUIET);
  // A key still held from the page before does not pass this one.
  bool released = false;
  for (bool done = false; !done;) {
    screen_begin_frame();
    const bool held = ui_any_input_held();
    // A key held on entry leaves both flags false; letting go sets released, and the next press
    // ends the loop.
    done = released && held;
    released = released || !held;
    screen_run_ticks(nullptr);
    vorn_draw_footer(shell().screen, footer);
    screen_end_frame();
  }
  screen_pop_mode();
}

void vorn_standings_screen() {
  T_VORN_STATE& s = vorn();
  T_GLYX_TEXTGRID* windows = ui_load_page("vorn_miscwindows", false, VORN_PAGES_STANDINGS_WINDOWS);
  T_GLYX_TEXTGRID* champions = ui_load_page("vorn_champion_messages", true, VORN_PAGES_STANDINGS_CHAMPIONS);
  T_VORN_RESULTS results;
  vorn_results_prepare(&results);
  // A forfeit or a battle without the player skips the display alone; payment and the next step
  // still run.
  if (!results.forfeited && results.player_in_battle) {
    const bool stands = s.battle.roster[0].state == VORN_STANDING;
    clear_screen();
    if (stands) vorn_sound_play(VORN_SOUND_RESULTS, 1.0f, 0.0f, 1.0f, false);
    tick_set_clock(0);
    ui_wait_seconds(nullptr, 1.0f, SCREEN_QUIET, nullptr);
    if (s.block.current_match.kind == VORN_MATCH_CHAMPION) show_champion_word(champions, stands);
    show_pages(results, windows);
  }
  // Paid once the pages have been shown, and before vorn_results_finish moves the game on.
  if (results.award_made) vorn_results_pay();
  const T_VORN_NEXT next = vorn_results_finish(&results);
  if (next.step == VORN_NEXT_GROUP) {
    if (next.processing_box)
      vorn_message_box("Processing Bracket... Please Wait...", ui_palette_colour(rng_range(1, 15)), -1, 1, false);
    s.sub_state = VORN_SUB_BRACKET;
  } else {
    // Still draws from the windows page, which is why the deletes wait until the end.
    if (next.step == VORN_NEXT_TOURNAMENT_DAY) vorn_tournament_day_end_screen(windows);
    vorn_day_end();
    // Saved after vorn_day_end so that the file holds the state that call leaves behind.
    vorn_save_game(s.save_number);
    s.sub_state = VORN_SUB_GAME_MENU;
  }
  delete champions;
  delete windows;
}
