// VORN_SUB_BEGIN_COMBAT: the opening. The old screen breaks apart column by column
// over the gate, the battle is set up and the match is announced.
#include <cmath>
#include <cstdio>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/vorn_game.h"
#include "games/arenarch/vorn_page_errors.h"
#include "games/arenarch/vorn_sounds.h"
#include "runtime/input.h"
#include "runtime/rng.h"
#include "runtime/tick.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_draw.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

// Plays the opening of a match on a clock that starts at zero. A copy of the old screen is cut
// into one-cell columns that slide off over the gate page, the battle is set up early in the
// slide, and the banner and match page follow at their own times. The tick callback moves the
// columns through a global pointer, while the frame loop only draws them. A press ends the opening
// once setup has run, and the kind of match then decides whether the bracket or the arena comes
// next.
constexpr int32_t COLUMNS = 80;
constexpr double SLIDE_FROM = 0.1, SETUP_AT = 0.35, BANNER_AT = 2.5, MATCH_PAGE_AT = 4.0;

struct T_OPENING {
  T_VORN_OPENING_COLUMN columns[COLUMNS];
};

// The tick callback takes no arguments, so it reaches the columns through this pointer. It refers
// to a local of vorn_begin_combat_screen and is null outside its loop.
T_OPENING* g_opening = nullptr;  // the columns the tick moves while the screen runs

void tick_opening() {
  if (g_opening) vorn_opening_step(g_opening->columns, COLUMNS);
}

struct T_BANNER {
  const char* word;
  ALLEGRO_COLOR colour;
};

// The one-on-one kinds do not get here, since draw_banner returns before asking; the default
// serves free-for-all.
T_BANNER banner_of(int32_t kind) {
  switch (kind) {
    case VORN_MATCH_BATTLE_ROYALE: return {"BATTLE ROYALE", GRID_YELLOW};
    case VORN_MATCH_BRACKET: return {"BRACKET MATCH", GRID_LIGHT_CYAN};
    case VORN_MATCH_BERSERKER: return {"BERSERKER", GRID_LIGHT_RED};
    case VORN_MATCH_ENDURANCE: return {"ENDURANCE", GRID_LIGHT_GREEN};
    case VORN_MATCH_EQUAL_FOOTING: return {"EQUAL FOOTING", GRID_LIGHT_MAGENTA};
    default: return {"FREE-FOR-ALL", GRID_YELLOW};
  }
}

bool one_on_one(int32_t kind) {
  return kind == VORN_MATCH_CHALLENGED || kind == VORN_MATCH_CHALLENGE || kind == VORN_MATCH_CHAMPION;
}

void draw_banner(T_GLYX_TEXTGRID* screen, T_GLYX_TEXTGRID* messages, const T_VORN_MATCH& match) {
  const T_VORN_STATE& s = vorn();
  // The match page later in the frame uses the same grid, so page 0 has to be selected again
  // before this copy.
  messages->set_page(0);
  grid_blit(messages, screen, 20, 9);
  if (one_on_one(match.kind)) {
    grid_print(screen, 40, 11, s.player.name, GRID_WHITE, GRID_BLACK, GRID_ALIGN_CENTRE);
    grid_print(screen, 40, 12, "VS", GRID_YELLOW, GRID_BLACK, GRID_ALIGN_CENTRE);
    grid_print(screen, 40, 13, match.opponent.name, GRID_WHITE, GRID_BLACK, GRID_ALIGN_CENTRE);
    return;
  }
  char line[64];
  // A rank outside the name table falls back to entry 0.
  const int32_t rank = s.player.rank >= 0 && s.player.rank < VORN_RANK_COUNT ? s.player.rank : 0;
  std::snprintf(line, sizeof line, "%s Ranked Battle", VORN_RANK_NAMES[rank]);
  grid_print(screen, 40, 11, line, GRID_WHITE, GRID_BLACK, GRID_ALIGN_CENTRE);
  const T_BANNER banner = banner_of(match.kind);
  grid_print(screen, 40, 13, banner.word, banner.colour, GRID_BLACK, GRID_ALIGN_CENTRE);
}

void draw_columns(T_GLYX_TEXTGRID* screen, const T_GLYX_TEXTGRID* background, const T_GLYX_TEXTGRID* old_screen,
                  const T_VORN_OPENING_COLUMN* columns) {
  grid_clear(screen, ' ', GRID_WHITE, GRID_BLACK);
  grid_blit(background, screen, 0, 0);
  for (int32_t x = 0; x < COLUMNS && x < old_screen->width; ++x) {
    // Floor, not a plain cast, because offsets can be negative: -0.5 must become a shift of -1,
    // where a cast would give 0.
    const int32_t shift = static_cast<int32_t>(std::floor(columns[x].offset));
    grid_blit_rect(old_screen, screen, x, 0, 1, old_screen->height, x, shift, true, true, true);
  }
}

void show_champion_introduction(T_GLYX_TEXTGRID* champions, int32_t rank) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  grid_clear(screen, ' ', GRID_WHITE, GRID_BLACK);
  champions->set_page(vorn_champion_page(rank, 0));
  grid_blit(champions, screen, 20, 19);
  vorn_sound_play(VORN_SOUND_CHAMPION, 1.0f, 0.0f, 1.0f, false);
  ui_wait_any_input(nullptr, SCREEN_QUIET, nullptr);
}

}  // namespace

// Each rank has three consecutive pages, and both arguments are clamped: rank 2 with which 1 gives
// 2 * 3 - 3 + 1 = page 4, and the range is 0 to 14.
int32_t vorn_champion_page(int32_t rank, int32_t which) {
  const int32_t r = rank < 1 ? 1 : (rank > 5 ? 5 : rank);
  return r * 3 - 3 + (which < 0 ? 0 : (which > 2 ? 2 : which));
}

int32_t vorn_match_page(int32_t kind) {
  switch (kind) {
    case VORN_MATCH_FREE_FOR_ALL:
    case VORN_MATCH_BATTLE_ROYALE:
    case VORN_MATCH_EQUAL_FOOTING: return 1;
    case VORN_MATCH_BRACKET: return 2;
    case VORN_MATCH_BERSERKER: return 4;
    case VORN_MATCH_ENDURANCE: return 3;
    // The one-on-one kinds share this page.
    default: return 5;
  }
}

void vorn_opening_start(T_VORN_OPENING_COLUMN* columns, int32_t count) {
  for (int32_t x = 0; x < count; ++x) {
    // One sign serves both the offset and the speed, so a column that starts a row out keeps
    // moving the same way. Starting offsets are -0.5, 0.5 or 1.5, which draw as shifts of -1, 0
    // and 1.
    const float sign = rng_range(0, 1) == 0 ? -1.0f : 1.0f;
    columns[x].offset = static_cast<float>(rng_range(0, 1)) * sign + 0.5f;
    columns[x].speed = rng_range_float(0.6f, 1.2f, 120) * sign;
    columns[x].delay = rng_range_float(0.5f, 1.0f, 120);
  }
}

void vorn_opening_step(T_VORN_OPENING_COLUMN* columns, int32_t count) {
  for (int32_t x = 0; x < count; ++x) {
    T_VORN_OPENING_COLUMN& c = columns[x];
    if (c.delay > 0.0f) {
      // The delay is in seconds and shrinks by one tick's length, while the speed is in rows per
      // tick. The tick that uses up the delay does not move the column yet.
      c.delay -= 1.0f / TICK_RATE;
      continue;
    }
    c.offset += c.speed;
  }
}

void vorn_begin_combat_screen() {
  T_VORN_STATE& s = vorn();
  T_GLYX_TEXTGRID* background = ui_load_page("vorn_begincombat", false, VORN_PAGES_BEGIN_COMBAT);
  T_GLYX_TEXTGRID* messages = ui_load_page("vorn_combatstartmsg", true, VORN_PAGES_COMBAT_MESSAGES);
  T_GLYX_TEXTGRID* champions = ui_load_page("vorn_champion_messages", true, VORN_PAGES_COMBAT_CHAMPIONS);
  T_GLYX_TEXTGRID* screen = shell().screen;
  // Copied before the loop draws anything, because the columns are cut from the old picture while
  // the screen itself is overwritten.
  T_GLYX_TEXTGRID* old_screen = ui_copy_grid(screen);
  T_OPENING opening;
  vorn_opening_start(opening.columns, COLUMNS);
  vorn_sound_play(VORN_SOUND_OPENING, 1.0f, 0.0f, 1.0f, false);
  ui_rumble(3, 1.0f, 0.6f);
  tick_set_clock(0.0);
  screen_push_mode(SCREEN_QUIET);
  g_opening = &opening;
  bool set_up = false, banner = false, match_page = false, done = false;
  bool slide_ended = false;  // the columns drawn where the slide left them
  // A reference, so the loop and the code after it see whatever the current match holds after
  // setup.
  const T_VORN_MATCH& match = s.block.current_match;
  while (!done) {
    screen_begin_frame();
    // Added rather than joined with a logical or, so that both buttons' presses are taken.
    const bool pressed = input_button_take_press(BUTTON_CONFIRM) + input_button_take_press(BUTTON_CANCEL) > 0;
    // A press before setup is used up without effect, so the loop cannot end with no battle
    // prepared.
    done = pressed && set_up;
    screen_run_ticks(tick_opening);
    const double clock = tick_clock();
    // A frame that jumps past the slide's end still draws where it ended.
    if (clock >= SLIDE_FROM && !slide_ended) {
      draw_columns(screen, background, old_screen, opening.columns);
      // The first draw past the banner time is the last one. Until then the whole screen is
      // redrawn from the background.
      slide_ended = clock > BANNER_AT;
    }
    if (!set_up && clock > SETUP_AT) {
      vorn_battle_setup();
      set_up = true;
    }
    if (clock > BANNER_AT) {
      // The flag limits the sound to one play; the banner itself is drawn again on later frames.
      if (!banner) ui_sound(UI_SOUND_WINDOW);
      banner = true;
      draw_banner(screen, messages, match);
    }
    if (clock > MATCH_PAGE_AT) {
      if (!match_page) ui_sound(UI_SOUND_WINDOW);
      match_page = true;
      messages->set_page(vorn_match_page(match.kind));
      grid_blit(messages, screen, 20, 20);
    }
    screen_end_frame();
  }
  // Cleared before the columns go out of scope, so a later tick_opening would do nothing.
  g_opening = nullptr;
  screen_pop_mode();
  // Must come before the champion introduction, which starts a sound of its own.
  sound_stop_all();
  if (match.kind == VORN_MATCH_CHAMPION) show_champion_introduction(champions, match.opponent.rank);
  s.sub_state = match.kind == VORN_MATCH_BRACKET ? VORN_SUB_BRACKET : VORN_SUB_ARENA;
  delete old_screen;
  delete champions;
  delete messages;
  delete background;
}
