// The new game screen (KX_SUBSTATE_NEW_GAME): the player's name, typed on the
// keyboard or the pad's keypad, then the skill.
#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_page_errors.h"
#include "runtime/input.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_keypad.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

// Runs two prompts in turn, a typed name and then one of three skills. Each is a loop that pushes
// its own screen mode and redraws its page every frame until it has a result. new_game_screen
// links them: cancelling the skill goes back to the name, with the typed text and the highlighted
// skill kept, while cancelling the name returns to the title. Once a skill is confirmed, the name
// is copied, the run created and the game saved, in that order.
constexpr int32_t NAME_LIMIT = 22;
constexpr int32_t NAME_X = 39, NAME_Y = 37;

struct T_SKILL_LOOK {
  ALLEGRO_COLOR dark, bright;
};
const T_SKILL_LOOK SKILL_LOOKS[3] = {
    {al_map_rgba(0, 96, 0, 255), GRID_LIGHT_GREEN},
    {al_map_rgba(0, 96, 96, 255), GRID_LIGHT_CYAN},
    {al_map_rgba(128, 0, 0, 255), GRID_LIGHT_RED},
};

// True when the entry ended, false when it was cancelled.
bool enter_name(const T_GLYX_TEXTGRID* page, char* buffer) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  grid_clear(screen, 0, GRID_WHITE, GRID_BLACK);
  screen_push_mode(SCREEN_TEXT_ENTRY);
  keypad_set_position(16, 42);
  // -1 while typing, 1 when accepted, 0 when cancelled.
  int32_t result = -1;
  while (result < 0) {
    screen_begin_frame();
    // While the keypad is up, its own verdict ends the entry and the two buttons are not looked
    // at.
    if (keypad_is_visible()) {
      const int32_t k = keypad_update();
      if (k == KEYPAD_DONE) result = 1;
      if (k == KEYPAD_CANCEL) result = 0;
    } else if (input_button_pressed(BUTTON_ENTER)) {
      result = 1;
    } else if (input_button_pressed(BUTTON_CANCEL)) {
      result = 0;
    }
    const int32_t length = text_entry_update(buffer, NAME_LIMIT, 0);
    screen_run_ticks(nullptr);
    grid_blit(page, screen, 0, 0);
    grid_print(screen, NAME_X, NAME_Y, buffer, GRID_LIGHT_CYAN, GRID_BLUE, GRID_ALIGN_LEFT);
    // The cursor sits one cell past the text: after three letters it blinks in column 39 + 3 = 42.
    grid_set_cell(screen, NAME_X + length, NAME_Y, 219, ui_blink_colour(0.25f, GRID_LIGHT_CYAN, GRID_BLUE), GRID_BLUE);
    screen_end_frame();
  }
  screen_pop_mode();
  ui_sound(result == 1 ? UI_SOUND_ACCEPT : UI_SOUND_MOVE);
  return result == 1;
}

// The chosen skill, or -1 to go back to the name; skill keeps the choice.
int32_t choose_skill(const T_GLYX_TEXTGRID* page, int32_t& skill) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  grid_clear(screen, 0, GRID_WHITE, GRID_BLACK);
  screen_push_mode(0);
  // -2 means undecided, because -1 is the cancel and 0 to 2 are skills.
  int32_t result = -2;
  while (result == -2) {
    screen_begin_frame();
    // Takes presses until none is left, so two within one frame move two steps. The choice wraps
    // at both ends, which keeps it a valid index into SKILL_LOOKS.
    while (input_button_take_press(BUTTON_UP)) {
      ui_sound(UI_SOUND_MOVE);
      skill = skill == 0 ? 2 : skill - 1;
    }
    while (input_button_take_press(BUTTON_DOWN)) {
      ui_sound(UI_SOUND_MOVE);
      skill = skill == 2 ? 0 : skill + 1;
    }
    if (input_button_pressed(BUTTON_CONFIRM)) result = skill;
    else if (input_button_pressed(BUTTON_CANCEL)) result = -1;
    screen_run_ticks(nullptr);
    const int32_t left = (screen->width - page->width) / 2;
    const int32_t top = (screen->height - page->height) / 2;
    grid_blit(page, screen, left, top);
    const T_SKILL_LOOK& look = SKILL_LOOKS[skill];
    // The panels are 9 rows apart. With top at 0, skill 1 is filled from row 12 to 18 and its row
    // 13 blinks.
    const int32_t y0 = top + 3 + 9 * skill;
    grid_fill_rect_colours(screen, left + 5, y0, left + 62, top + 9 + 9 * skill, GRID_WHITE, look.dark);
    grid_fill_rect_colours(screen, left + 5, top + 4 + 9 * skill, left + 62, top + 4 + 9 * skill,
                           ui_blink_colour(0.25f, look.bright, look.dark), look.dark);
    screen_end_frame();
  }
  screen_pop_mode();
  ui_sound(result >= 0 ? UI_SOUND_ACCEPT : UI_SOUND_MOVE);
  return result;
}

}  // namespace

void T_KX_GAME::new_game_screen() {
  std::unique_ptr<T_GLYX_TEXTGRID> names(ui_load_page("kx_nameentry", false, KX_PAGES_NAME_ENTRY));
  std::unique_ptr<T_GLYX_TEXTGRID> skills(ui_load_page("kx_skillselect", false, KX_PAGES_SKILL_SELECT));
  // The typed name stays here until the skill is accepted: the profile is
  // untouched by a cancel.
  char buffer[80] = {};
  // Declared outside the loop so that a return to the name does not reset the choice.
  int32_t skill = KX_SKILL_NORMAL;
  for (;;) {
    if (!enter_name(names.get(), buffer)) {
      sub_state = KX_SUBSTATE_TITLE;
      return;
    }
    if (choose_skill(skills.get(), skill) >= 0) break;
  }
  // Zeroing the whole field first leaves nothing of a longer earlier name behind a shorter new
  // one.
  std::memset(profile.name, 0, sizeof profile.name);
  std::memcpy(profile.name, buffer, std::min<size_t>(std::strlen(buffer), NAME_LIMIT));
  new_run(skill, 0, 1, nullptr);
  save_game(-1);
  sub_state = KX_SUBSTATE_NEXT_LEVEL;
}
