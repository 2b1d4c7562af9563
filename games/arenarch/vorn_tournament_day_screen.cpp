// The end of a tournament day on screen: the points earned, the standings
// with the rank-up or elimination, the payment and the new Champion's
// ending.
#include <cstdio>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_tournament.h"
#include "games/arenarch/vorn_game.h"
#include "games/arenarch/vorn_page_errors.h"
#include "games/arenarch/vorn_sounds.h"
#include "games/arenarch/vorn_standings.h"
#include "runtime/sound_slots.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

// Takes the player through the end of a tournament day. vorn_tournament_day_end fills the pages
// first, and they are drawn twice with a wait after each: the points, then the standings. Payment
// follows, and its result decides whether the ending is shown.
void show_ending() {
  T_GLYX_TEXTGRID* ending = ui_load_page("vorn_ending", false, VORN_PAGES_ENDING);
  grid_blit(ending, shell().screen, 0, 0);
  vorn_sound_play(VORN_SOUND_ENDING, 1.0f, 0.0f, 1.0f, false);
  ui_wait_any_input(ending, SCREEN_QUIET, nullptr);
  delete ending;
}

}  // namespace

void vorn_tournament_day_end_screen(const T_GLYX_TEXTGRID* windows) {
  T_VORN_TOURNAMENT_PAGES pages;
  vorn_tournament_day_end(&pages);
  T_GLYX_TEXTGRID* screen = shell().screen;
  char footer[96];
  vorn_draw_tournament_page(screen, windows, pages, false, nullptr);
  // One footer buffer serves both waits; it is filled anew before each, and snprintf cuts the text
  // to its 96 bytes.
  std::snprintf(footer, sizeof footer, "Press any %s to see the %s tournament standings", vorn_prompt_word(),
                pages.last_day ? "final" : "current");
  vorn_wait_page(footer);
  ui_sound(UI_SOUND_ACCEPT);
  vorn_draw_tournament_page(screen, windows, pages, true, pages.award_made ? vorn().award.sentence : nullptr);
  std::snprintf(footer, sizeof footer, "Press any %s to begin your next day", vorn_prompt_word());
  vorn_wait_page(footer);
  // Payment takes the same pages, and rank_up is read only after it. A new champion sees the
  // ending instead of hearing the rank-up sound.
  const bool champion = vorn_tournament_pay(&pages);
  if (champion) show_ending();
  else if (pages.rank_up) ui_sound(UI_SOUND_ACCEPT);
}
