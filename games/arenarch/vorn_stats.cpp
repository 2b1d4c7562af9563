// VORN_SUB_STATS: the character sheet of the player and the career.
#include <cstdio>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/vorn_game.h"
#include "games/arenarch/vorn_page_errors.h"
#include "games/arenarch/vorn_stat_colours.h"
#include "runtime/format.h"
#include "runtime/input.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

// Shows the character sheet as a window over the screen until an input is released. Everything
// fixed is painted once onto the loaded page itself, and the loop then rewrites just the play time
// there and copies the page to the screen. Coordinates in the helpers are therefore relative to
// the page, not the screen. The page is private to one visit and deleted on leaving, so nothing
// painted on it has to be undone.
constexpr int32_t WINDOW_X = 11, WINDOW_Y = 7;
constexpr int32_t BAR_X = 21, BAR_CELLS = 10, VALUE_X = 33;
constexpr int32_t TRAIT_X = 41, TRAIT_Y = 17;
constexpr int32_t COUNTER_X = 35, MONEY_X = 32;

void print_right(T_GLYX_TEXTGRID* page, int32_t x, int32_t y, const char* text, ALLEGRO_COLOR fg) {
  grid_print(page, x, y, text, fg, GRID_BLACK, GRID_ALIGN_RIGHT);
}

// Lists raised traits first, then lowered ones, leaving out zeros. A rule parts the groups when
// both exist; a single group starts at TRAIT_Y without one.
void draw_traits(T_GLYX_TEXTGRID* page, const T_VORN_FIGHTER& p) {
  bool any_positive = false, any_negative = false;
  for (int32_t t = 0; t < VORN_TRAIT_COUNT; ++t) {
    any_positive |= p.traits[t] > 0;
    any_negative |= p.traits[t] < 0;
  }
  if (!any_positive && !any_negative) {
    grid_print(page, TRAIT_X, TRAIT_Y, "None", GRID_DARK_GREY, GRID_BLACK, GRID_ALIGN_LEFT);
    return;
  }
  char text[48];
  int32_t y = TRAIT_Y;
  for (int32_t t = 0; t < VORN_TRAIT_COUNT; ++t) {
    if (p.traits[t] <= 0) continue;
    std::snprintf(text, sizeof text, "+%d %s", p.traits[t], VORN_TRAIT_NAMES[t]);
    grid_print(page, TRAIT_X, y++, text, GRID_LIGHT_GREEN, GRID_BLACK, GRID_ALIGN_LEFT);
  }
  // With two raised traits on rows 17 and 18, y is 19 here: the rule goes on row 20 and the
  // lowered traits start on row 22, with a blank row on either side of the rule.
  if (any_positive && any_negative) {
    ++y;
    grid_fill_rect(page, TRAIT_X, y, 54, y, 196, GRID_DARK_GREY, GRID_BLACK);
    y += 2;
  }
  for (int32_t t = 0; t < VORN_TRAIT_COUNT; ++t) {
    if (p.traits[t] >= 0) continue;
    // No sign in the format, as a negative number brings its own minus; the raised traits need
    // their plus written out.
    std::snprintf(text, sizeof text, "%d %s", p.traits[t], VORN_TRAIT_NAMES[t]);
    grid_print(page, TRAIT_X, y++, text, GRID_LIGHT_RED, GRID_BLACK, GRID_ALIGN_LEFT);
  }
}

void draw_stats(T_GLYX_TEXTGRID* page, const T_VORN_FIGHTER& p) {
  int32_t largest = p.stats[0];
  // Bars are scaled to the fighter's own best stat, not to a fixed maximum. With a largest of 40,
  // a stat of 20 ends its bar at column 21 + 20 * 10 / 40 = 26 and the best at 31, short of the
  // values at 33. The product is taken in 64 bits so that a huge stat cannot overflow.
  for (int32_t k = 1; k < VORN_STAT_COUNT; ++k) largest = p.stats[k] > largest ? p.stats[k] : largest;
  char text[16];
  for (int32_t k = 0; k < VORN_STAT_COUNT; ++k) {
    const int32_t y = 2 + 2 * k;
    const ALLEGRO_COLOR c = vorn_stat_colour(k);
    // No largest stat above zero: no bar to scale against.
    if (largest > 0 && p.stats[k] >= 0)
      grid_fill_rect(page, BAR_X, y, BAR_X + int32_t(int64_t(p.stats[k]) * BAR_CELLS / largest), y, 254, c, GRID_BLACK);
    std::snprintf(text, sizeof text, "%d", p.stats[k]);
    grid_print(page, VALUE_X, y, text, c, GRID_BLACK, GRID_ALIGN_LEFT);
  }
}

void draw_counters(T_GLYX_TEXTGRID* page, const T_VORN_GAME_BLOCK& b) {
  const ALLEGRO_COLOR gold = colour_from_rgb_bytes(255, 224, 0);
  // Each row number is a line of the page, whose labels are already in place; the gaps between
  // them are filled below or belong to other groups.
  const struct {
    int32_t row, value;
    ALLEGRO_COLOR colour;
  } counters[] = {{14, b.wins, GRID_LIGHT_GREEN},
                  {15, b.losses, GRID_LIGHT_RED},
                  {17, b.knockouts_dealt, GRID_LIGHT_GREEN},
                  {18, b.kills, GRID_LIGHT_GREEN},
                  {19, b.times_knocked_out, GRID_LIGHT_RED},
                  {20, b.times_out_otherwise, GRID_LIGHT_RED},
                  {25, b.weapons_won, GRID_LIGHT_CYAN},
                  {26, b.enhancers_won, GRID_LIGHT_CYAN},
                  {27, b.ingots_won, GRID_LIGHT_CYAN},
                  {28, b.stars_won, GRID_LIGHT_CYAN},
                  {30, b.damage_dealt, GRID_LIGHT_GREEN},
                  {31, b.damage_taken, GRID_LIGHT_RED}};
  for (const auto& c : counters) print_right(page, COUNTER_X, c.row, format_thousands(c.value), c.colour);
  // Counts the days already completed, but at least 1, so the first day does not divide by zero.
  // On day 5 winnings of 1000 give 1000 / 4 = 250 a day; fractions are dropped.
  const int32_t days = b.day - 1 < 1 ? 1 : b.day - 1;
  const int32_t money[2] = {b.winnings, b.winnings / days};
  for (int32_t i = 0; i < 2; ++i) {
    // The amount ends three columns left of COUNTER_X to leave room for "cr".
    print_right(page, MONEY_X, 22 + i, format_thousands(money[i]), gold);
    print_right(page, COUNTER_X, 22 + i, "cr", gold);
  }
  print_right(page, COUNTER_X, 34, format_time(float(b.battle_seconds), true, false, true, 0), GRID_YELLOW);
}

}  // namespace

void vorn_stats_screen() {
  T_VORN_STATE& s = vorn();
  T_GLYX_TEXTGRID* page = ui_load_page("vorn_statswindow", false, VORN_PAGES_STATS);
  grid_fill_rect_colours(page, 44, 4, 51, 11, s.player.fg, s.player.bg);
  char text[16];
  std::snprintf(text, sizeof text, "%d", s.player.max_hp);
  print_right(page, 51, 2, text, GRID_LIGHT_RED);
  draw_traits(page, s.player);
  draw_stats(page, s.player);
  draw_counters(page, s.block);
  ui_sound(UI_SOUND_WINDOW);
  screen_push_mode(0);
  for (bool done = false; !done;) {
    screen_begin_frame();
    // Waits for a release rather than a press, and the frame in which it comes is still drawn in
    // full.
    done = input_any_released();
    // Runs before the time is printed, so the frame shows play_seconds with its own ticks counted.
    screen_run_ticks(vorn_tick_play_time);
    // The page keeps the last frame's text, so the field is blanked first; otherwise a shorter
    // time would leave old characters on its left.
    grid_fill_rect(page, 26, 33, COUNTER_X, 33, ' ', GRID_BLACK, GRID_BLACK);
    print_right(page, COUNTER_X, 33, format_time(float(s.block.play_seconds), true, false, true, 0), GRID_YELLOW);
    grid_blit(page, shell().screen, WINDOW_X, WINDOW_Y);
    screen_end_frame();
  }
  screen_pop_mode();
  s.sub_state = VORN_SUB_GAME_MENU;
  delete page;
}
