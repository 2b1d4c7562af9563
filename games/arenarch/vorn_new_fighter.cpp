// VORN_SUB_NEW_FIGHTER: a new fighter is named, rolled and coloured, then the
// career starts.
#include <cstdio>
#include <cstring>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/vorn_game.h"
#include "games/arenarch/vorn_new_fighter.h"
#include "games/arenarch/vorn_page_errors.h"
#include "games/arenarch/vorn_resident.h"
#include "runtime/input.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_highlight.h"
#include "shell/ui_keypad.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

// Takes the player from the title to a career through the name, roll and colour steps, which share
// one T_VORN_NEW_FIGHTER. Each step runs its own frame loop and returns the step to follow, and
// vorn_new_fighter_screen goes on until one returns finished or cancelled. The fighter being made
// is the live player in vorn(), but the career itself starts only in finish.
constexpr int32_t NAME_BOX_SX = 0, NAME_BOX_SY = 5, NAME_BOX_W = 50, NAME_BOX_H = 7;
constexpr int32_t NAME_TEXT_X = 21, NAME_TEXT_Y = 3;

void finish(T_VORN_NEW_FIGHTER& nf) {
  T_VORN_STATE& s = vorn();
  ui_sound(UI_SOUND_ACCEPT);
  // The colours are set before vorn_start_new_game because that call also makes the career's first
  // save.
  s.player.fg = ui_palette_colour(nf.fg_index);
  s.player.bg = ui_palette_colour(nf.bg_index);
  s.player.fg.a = s.player.bg.a = 1.0f;
  vorn_start_new_game();
  // The menu follows even if that save fails; the failure is reported in its own message box.
  s.sub_state = VORN_SUB_GAME_MENU;
}

}  // namespace

void vorn_new_fighter_top(const char* name, bool with_name) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  grid_clear(screen, 0, GRID_WHITE, GRID_BLACK);
  if (T_GLYX_TEXTGRID* misc = vorn_resident().misc) grid_blit_rect(misc, screen, 0, 0, 80, 5, 0, 0, true, true, true);
  if (with_name) grid_print(screen, 2, 2, name, GRID_LIGHT_CYAN, GRID_BLACK, GRID_ALIGN_LEFT);
}

int32_t vorn_name_step(T_VORN_NEW_FIGHTER& nf) {
  screen_push_mode(SCREEN_TEXT_ENTRY);
  keypad_set_position(16, 36);
  int32_t result = -1;
  while (result < 0) {
    screen_begin_frame();
    // While the keypad shows, it alone decides the result.
    if (keypad_is_visible()) {
      const int32_t k = keypad_update();
      if (k == KEYPAD_DONE) result = VORN_STEP_ROLL;
      if (k == KEYPAD_CANCEL) result = VORN_STEP_CANCELLED;
    }
    const int32_t len = text_entry_update(nf.name, VORN_NAME_MAX, 0);
    // Testing result as well keeps a keypad that has just closed with an answer from having it
    // replaced by a button in the same frame.
    if (result < 0 && !keypad_is_visible()) {
      if (input_button_pressed(BUTTON_ENTER)) result = VORN_STEP_ROLL;
      else if (input_button_pressed(BUTTON_CANCEL)) result = VORN_STEP_CANCELLED;
    }
    screen_run_ticks(nullptr);
    vorn_new_fighter_top(nf.name, false);
    T_GLYX_TEXTGRID* screen = shell().screen;
    const int32_t bx = (screen->width - NAME_BOX_W) / 2, by = (screen->height - NAME_BOX_H) / 2;
    if (T_GLYX_TEXTGRID* misc = vorn_resident().misc)
      grid_blit_rect(misc, screen, NAME_BOX_SX, NAME_BOX_SY, NAME_BOX_W, NAME_BOX_H, bx, by, true, true, true);
    grid_print(screen, bx + NAME_TEXT_X, by + NAME_TEXT_Y, nf.name, GRID_LIGHT_CYAN, GRID_BLACK, GRID_ALIGN_LEFT);
    // The blinking cursor sits on the cell after the text: three letters start at offset 21 and
    // put it at 24.
    grid_set_cell(screen, bx + NAME_TEXT_X + len, by + NAME_TEXT_Y, 219,
                  ui_blink_colour(UI_HIGHLIGHT_PERIOD, GRID_LIGHT_CYAN, GRID_BLACK), GRID_BLACK);
    screen_end_frame();
  }
  // Pairs with the push at the top and is reached for both results.
  screen_pop_mode();
  if (result == VORN_STEP_CANCELLED) {
    ui_sound(UI_SOUND_MOVE);
    return result;
  }
  ui_sound(UI_SOUND_ACCEPT);
  T_VORN_FIGHTER& p = vorn().player;
  // The player gets the name only on acceptance. Clearing the whole field first leaves no tail of
  // a longer earlier name.
  std::memset(p.name, 0, sizeof p.name);
  std::memcpy(p.name, nf.name, std::strlen(nf.name));
  return result;
}

void vorn_new_fighter_screen() {
  T_VORN_STATE& s = vorn();
  T_VORN_NEW_FIGHTER nf;
  nf.roll_page = ui_load_page("vorn_rollchar", false, VORN_PAGES_ROLL);
  nf.colour_page = ui_load_page("vorn_coloursel", false, VORN_PAGES_COLOURS);
  nf.kept = T_VORN_FIGHTER{};
  // Gives the roll step's swap a usable fighter even when nothing has been kept yet.
  nf.kept.init_placeholder();
  ui_sound(UI_SOUND_ACCEPT);
  int32_t step = VORN_STEP_NAME;
  while (step != VORN_STEP_FINISHED && step != VORN_STEP_CANCELLED) {
    if (step == VORN_STEP_NAME) step = vorn_name_step(nf);
    else if (step == VORN_STEP_ROLL) step = vorn_roll_step(nf);
    else step = vorn_colour_step(nf);
    // Back in the name step: the buffer starts with the current name.
    if (step == VORN_STEP_NAME) std::snprintf(nf.name, sizeof nf.name, "%.*s", VORN_NAME_MAX, s.player.name);
  }
  if (step == VORN_STEP_FINISHED) finish(nf);
  else s.sub_state = VORN_SUB_TITLE;
  // The screen owns both pages, and the loop's two ways out both come through here.
  delete nf.roll_page;
  delete nf.colour_page;
}
