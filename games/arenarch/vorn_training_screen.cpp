// VORN_SUB_TRAINING: training spends stars on base HP, stat points and traits.
// A star is used up only when its reward changed something.
#include <cstdio>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/vorn_game.h"
#include "games/arenarch/vorn_page_errors.h"
#include "games/arenarch/vorn_sounds.h"
#include "games/arenarch/vorn_training_screen.h"
#include "runtime/format.h"
#include "runtime/input.h"
#include "runtime/input_wait.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_highlight.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

// Runs training as a state machine kept in one T_TRAINING. Confirming a star fills pending with
// its reward, which is worked off in order: HP, points, trait. finish_reward then takes the star
// if any part was used and asks for the star panel to be rebuilt. Messages and opening checks run
// in run_pending after the frame has ended, since boxes run frames of their own.
enum { MODE_REBUILD = 0, MODE_STAR, MODE_HP, MODE_POINTS, MODE_TRAIT };

void message(const char* text, ALLEGRO_COLOR colour) { vorn_message_box(text, colour, -1, 1, true); }

// The four page pointers are owned by vorn_training_screen, which deletes them after its loop.
struct T_TRAINING {
  T_GLYX_TEXTGRID* misc = nullptr;
  T_GLYX_TEXTGRID* star_page = nullptr;
  T_GLYX_TEXTGRID* stats_page = nullptr;
  T_GLYX_TEXTGRID* traits_page = nullptr;
  T_GLYX_TEXTGRID clean;  // the star page as loaded
  int32_t mode = MODE_REBUILD;
  int32_t star = VORN_TRAIN_LEAVE;
  int32_t stat = 0;
  int32_t trait = 0;
  // What is left of the reward being worked off; its parts are cleared as they are spent or given
  // up.
  T_VORN_STAR_REWARD pending;
  // Set once any part of the reward has taken effect; finish_reward reads it to decide whether the
  // star is taken.
  bool used = false;
  bool entering = false;  // the mode's opening check is due
  bool choosing = false;  // a star was confirmed: its reward is taken after the frame
  char raised[64] = {};   // a trait was raised: its message after the frame
  bool leave = false;
};

void finish_reward(T_TRAINING& t) {
  T_VORN_STATE& s = vorn();
  // The star must still be the one that was confirmed. It is, because only input_star moves it and
  // that runs only in MODE_STAR. The test above 0 keeps the count from going negative.
  if (t.used && s.block.stars[t.star] > 0) --s.block.stars[t.star];
  t.pending = {};
  t.used = false;
  t.mode = MODE_REBUILD;
}

// Points first, then the trait, then the reward is done.
void next_part(T_TRAINING& t) {
  // Asks run_pending to test the new mode for maxed-out values before the player gets to act in
  // it.
  t.entering = true;
  if (t.pending.points > 0) t.mode = MODE_POINTS;
  else if (t.pending.trait) t.mode = MODE_TRAIT;
  else finish_reward(t);
}

// A refused gain leaves used as it is, so a reward of HP alone then costs no star. Either way the
// gain is cleared and next_part moves on from MODE_HP, so it is applied once.
void apply_hp(T_TRAINING& t) {
  T_VORN_FIGHTER& p = vorn().player;
  if (!vorn_train_raise_hp(p, t.pending.hp_gain)) {
    ui_sound(UI_SOUND_WINDOW);
    message("Your base HP cannot be increased any further!", GRID_YELLOW);
  } else {
    vorn_sound(VORN_SOUND_REWARD);
    t.used = true;
    char text[64];
    std::snprintf(text, sizeof text, "Your HP was increased to %s!", format_thousands(p.max_hp));
    message(text, GRID_LIGHT_GREEN);
  }
  t.pending.hp_gain = 0;
  next_part(t);
}

// Points that no stat can take are dropped. The mode stays MODE_POINTS, and input_points then
// waits for Confirm or Cancel before going on.
void check_stats_maxed(T_TRAINING& t) {
  if (t.pending.points <= 0 || !vorn_train_stats_maxed(vorn().player)) return;
  vorn_sound(VORN_SOUND_REWARD);
  message("Your stats are maxed out!", GRID_YELLOW);
  t.pending.points = 0;
}

// Ends the reward without a trait. The star is still taken if points placed earlier had set used.
void check_traits_maxed(T_TRAINING& t) {
  if (!vorn_train_traits_maxed(vorn().player)) return;
  ui_sound(UI_SOUND_WINDOW);
  message("Your traits are maxed out!", GRID_YELLOW);
  finish_reward(t);
}

void choose_star(T_TRAINING& t) {
  const int32_t k = t.star;
  if (k < 0 || k >= VORN_STAR_COUNT || vorn().block.stars[k] <= 0) return;
  int32_t option = 0;
  if (vorn_star_has_options(k)) {
    option = vorn_star_option_box(t.misc, k);
    // Option 2 is Cancel: it returns before pending is touched, so the star screen goes on
    // unchanged.
    if (option == 2) return;
  }
  t.pending = vorn_star_reward(k, option);
  t.used = false;
  if (t.pending.hp_gain > 0) t.mode = MODE_HP;
  else next_part(t);
}

// The checks and boxes that come between frames: the HP gain and the
// opening test of the points and trait modes.
void run_pending(T_TRAINING& t) {
  if (t.choosing) {
    t.choosing = false;
    choose_star(t);
  }
  // The first character doubles as the flag that a message is due. The reward is finished after
  // the message, so the new trait level is announced before the mode changes.
  if (t.raised[0]) {
    message(t.raised, GRID_YELLOW);
    t.raised[0] = 0;
    finish_reward(t);
  }
  // Repeats because one part can lead straight to the next: HP can move on to points, whose check
  // must also run before the next frame. It ends because each step leaves MODE_HP or clears
  // entering.
  while (true) {
    if (t.mode == MODE_HP) {
      apply_hp(t);
    } else if (t.entering && t.mode == MODE_POINTS) {
      t.entering = false;
      check_stats_maxed(t);
    } else if (t.entering && t.mode == MODE_TRAIT) {
      t.entering = false;
      check_traits_maxed(t);
    } else {
      return;
    }
  }
}

void input_star(T_TRAINING& t) {
  for (int32_t button : {BUTTON_UP, BUTTON_DOWN, BUTTON_LEFT, BUTTON_RIGHT}) {
    for (int32_t n = input_button_take_press(button); n > 0; --n) {
      const int32_t moved = vorn_train_star_move(t.star, button);
      // Left and Right on the leave button do not move the cursor, so they make no sound.
      if (moved == t.star) continue;
      t.star = moved;
      ui_sound(UI_SOUND_MOVE);
    }
  }
  if (input_button_pressed(BUTTON_CANCEL)) t.leave = true;
  else if (input_button_pressed(BUTTON_CONFIRM)) {
    // Only noted here, because the option box runs its own frames and must wait until this one has
    // ended.
    if (t.star == VORN_TRAIN_LEAVE) t.leave = true;
    else t.choosing = true;
  }
}

void input_points(T_TRAINING& t) {
  const int32_t moves = input_button_take_press(BUTTON_DOWN) - input_button_take_press(BUTTON_UP);
  for (int32_t n = moves < 0 ? -moves : moves; n > 0; --n) {
    // Going up adds VORN_STAT_COUNT - 1 instead of subtracting 1, which keeps the remainder from
    // turning negative.
    t.stat = (t.stat + (moves > 0 ? 1 : VORN_STAT_COUNT - 1)) % VORN_STAT_COUNT;
    ui_sound(UI_SOUND_MOVE);
  }
  const bool confirm = input_button_pressed(BUTTON_CONFIRM);
  if (t.pending.points <= 0) {
    if (confirm || input_button_pressed(BUTTON_CANCEL)) {
      t.entering = true;
      if (t.pending.trait) t.mode = MODE_TRAIT;
      else finish_reward(t);
    }
    return;
  }
  // While points remain, only Confirm counts; Cancel cannot leave the reward half spent.
  if (!confirm) return;
  // Placing may use fewer points than offered. The rest stays in pending for another stat, and a
  // result of 0 changes nothing.
  const int32_t spent = vorn_train_place_points(vorn().player, t.stat, t.pending.points);
  if (spent <= 0) return;
  t.pending.points -= spent;
  t.used = true;
  if (t.pending.points == 0) vorn_sound(VORN_SOUND_REWARD);
  else ui_sound(UI_SOUND_MOVE);
  t.entering = true;  // the maxed-out test follows the placement
}

void input_trait(T_TRAINING& t) {
  const int32_t steps = input_button_take_press(BUTTON_DOWN) - input_button_take_press(BUTTON_UP);
  const int32_t jumps = input_button_take_press(BUTTON_RIGHT) - input_button_take_press(BUTTON_LEFT);
  for (int32_t n = (steps < 0 ? -steps : steps) + (jumps < 0 ? -jumps : jumps); n > 0; --n) ui_sound(UI_SOUND_MOVE);
  // Left and Right jump 7 traits, one column of the list: from trait 2, Right leads to 9 before
  // wrapping. The second modulo brings negative results back into range.
  t.trait = ((t.trait + steps + 7 * jumps) % VORN_TRAIT_COUNT + VORN_TRAIT_COUNT) % VORN_TRAIT_COUNT;
  // Cancel is not read here, so a due trait has to be chosen before the player can go on.
  if (!input_button_pressed(BUTTON_CONFIRM)) return;
  int32_t& level = vorn().player.traits[t.trait];
  if (level >= VORN_TRAIN_TRAIT_MAX) return;
  const char* name = VORN_TRAIT_NAMES[t.trait];
  char* text = t.raised;
  const size_t size = sizeof t.raised;
  // The text is built from the level before the increase: -1 is removed, 0 is acquired, and 1
  // gives "Improved to +2!".
  if (level == -1) std::snprintf(text, size, "-1 %s Removed!", name);
  else if (level == 0) std::snprintf(text, size, "+1 %s Acquired!", name);
  else std::snprintf(text, size, "%s Improved to %+d!", name, level + 1);
  ++level;
  vorn_sound(VORN_SOUND_REWARD);
  t.used = true;
  t.pending.trait = false;
}

void draw(T_TRAINING& t) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  if (t.mode == MODE_POINTS) {
    grid_blit(t.stats_page, screen, 0, 0);
    vorn_train_draw_stats(screen, vorn().player, t.stat, t.pending.points);
  } else if (t.mode == MODE_TRAIT) {
    grid_blit(t.traits_page, screen, 0, 0);
    vorn_train_draw_traits(screen, vorn().player, t.trait);
  } else {
    // Also serves the frame in which a reward has just been finished, when the mode is already
    // MODE_REBUILD.
    grid_blit(t.star_page, screen, 0, 0);
    vorn_train_draw_star_selection(screen, t.star);
  }
  vorn_draw_status_bar("Training");
}

}  // namespace

void vorn_training_screen() {
  T_TRAINING t;
  t.misc = ui_load_page("vorn_miscwindows", false, VORN_PAGES_TRAINING_WINDOWS);
  t.star_page = ui_load_page("vorn_train_starsel", false, VORN_PAGES_TRAINING_STARS);
  t.stats_page = ui_load_page("vorn_train_stats", false, VORN_PAGES_TRAINING_STATS);
  t.traits_page = ui_load_page("vorn_train_traits", false, VORN_PAGES_TRAINING_TRAITS);
  if (t.clean.create(80, 50, 1) == 0) grid_blit(t.star_page, &t.clean, 0, 0);
  ui_sound(UI_SOUND_ACCEPT);
  screen_push_mode(0);
  while (!t.leave) {
    if (t.mode == MODE_REBUILD) {
      // The panel is drawn into star_page itself, so each rebuild starts from the copy taken at
      // loading; otherwise old counts and pictures would remain under the new ones.
      grid_blit(&t.clean, t.star_page, 0, 0);
      vorn_train_draw_star_panel(t.star_page, vorn().block.stars);
      t.mode = MODE_STAR;
    }
    screen_begin_frame();
    if (t.mode == MODE_STAR) input_star(t);
    else if (t.mode == MODE_POINTS) input_points(t);
    else if (t.mode == MODE_TRAIT) input_trait(t);
    screen_run_ticks(vorn_tick_play_time);
    if (!t.leave) draw(t);
    screen_end_frame();
    run_pending(t);
  }
  screen_pop_mode();
  ui_sound(UI_SOUND_MOVE);
  vorn().sub_state = VORN_SUB_GAME_MENU;
  delete t.misc;
  delete t.star_page;
  delete t.stats_page;
  delete t.traits_page;
}

// Returns 0 or 1 for the option taken and 2 for Cancel. A star without options gives 0 at once,
// without opening a box.
int32_t vorn_star_option_box(T_GLYX_TEXTGRID* page, int32_t star) {
  if (!vorn_star_has_options(star)) return 0;
  static const char* const lines[2][2] = {{"Increase HP by 40", "Gain 20 Stat Points"},
                                          {"Gain 100 Stat Points", "Receive 1 Trait"}};
  // The brown star uses the first pair of texts; any other star with options gets the second.
  const char* const* options = lines[star == VORN_STAR_BROWN ? 0 : 1];
  ui_sound(UI_SOUND_WINDOW);
  screen_push_mode(0);
  int32_t choice = 0;
  for (bool done = false; !done;) {
    screen_begin_frame();
    const int32_t moves = input_button_take_press(BUTTON_DOWN) - input_button_take_press(BUTTON_UP);
    for (int32_t n = moves < 0 ? -moves : moves; n > 0; --n) ui_sound(UI_SOUND_MOVE);
    // Three entries with wrap-around: one Up from 0 gives (-1 % 3 + 3) % 3 = 2, which is Cancel.
    choice = ((choice + moves) % 3 + 3) % 3;
    if (input_button_pressed(BUTTON_CANCEL)) {
      choice = 2;
      done = true;
    } else if (input_button_pressed(BUTTON_CONFIRM)) {
      done = true;
    }
    screen_run_ticks(vorn_tick_play_time);
    T_GLYX_TEXTGRID* screen = shell().screen;
    // Without a page the window frame is left out, but the three choices are still drawn and can
    // be used.
    if (page) grid_blit_rect(page, screen, 42, 45, 30, 13, 25, 20, true, true, true);
    const char* texts[3] = {options[0], options[1], "Cancel"};
    for (int32_t i = 0; i < 3; ++i) {
      const int32_t y = 25 + 2 * i;
      grid_print(screen, 40, y, texts[i], GRID_DARK_GREY, GRID_BLACK, GRID_ALIGN_CENTRE);
      if (i == choice)
        grid_fill_rect_colours(screen, 28, y, 51, y, ui_blink_colour(UI_HIGHLIGHT_PERIOD, GRID_WHITE, GRID_RED),
                               GRID_RED);
      else grid_fill_rect_colours(screen, 28, y, 51, y, GRID_DARK_GREY, GRID_BLACK);
    }
    screen_end_frame();
  }
  screen_pop_mode();
  if (choice == 2) ui_sound(UI_SOUND_MOVE);
  return choice;
}
