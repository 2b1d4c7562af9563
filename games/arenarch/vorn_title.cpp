// VORN_SUB_TITLE: the title with its options.
#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/vorn_game.h"
#include "games/arenarch/vorn_page_errors.h"
#include "resources/pages/arenarch/vorn_titlescreen_layout.h"
#include "runtime/input.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

// Where each option of the page leads, in the order of its cursor.
constexpr T_PAGE_CHOICE k_options[] = {
    {VORN_TITLE_NEW_CAREER, VORN_SUB_NEW_FIGHTER},
    {VORN_TITLE_LOAD_CAREER, VORN_SUB_LOAD_GAME},
    {VORN_TITLE_LEAVE, VORN_SUB_LEAVE},
};
// The cursor indexes both k_options and the page's buttons, so the two must keep the same order.
static_assert(page_buttons_match(k_options, VORN_TITLE_BUTTONS), "each title option needs its row here");
constexpr int32_t OPTION_LEAVE = page_button_index(VORN_TITLE_BUTTONS, VORN_TITLE_LEAVE);

}  // namespace

// Loops until Confirm or a quit request, then looks up the next sub-state from the final choice.
// The page is owned here and deleted on the way out.
void vorn_title_screen() {
  T_GLYX_TEXTGRID* page = ui_load_page("vorn_titlescreen", false, VORN_PAGES_TITLE);
  screen_push_mode(SCREEN_SYSTEM_MENU);
  int32_t choice = 0;
  for (bool done = false; !done;) {
    screen_begin_frame();
    choice = vorn_take_left_right(choice, VORN_TITLE_BUTTON_COUNT);
    if (input_button_take_press(BUTTON_CONFIRM)) done = true;
    // Tested after Confirm so that a quit request wins: it moves the choice to the leave option
    // whatever the cursor was on.
    if (vorn_take_quit_request()) {
      choice = OPTION_LEAVE;
      done = true;
    }
    screen_run_ticks(nullptr);
    T_GLYX_TEXTGRID* screen = shell().screen;
    grid_blit(page, screen, 0, 0);
    vorn_highlight_button(screen, VORN_TITLE_BUTTONS[choice]);
    screen_end_frame();
  }
  screen_pop_mode();
  // Only leaving makes a sound here; the other options change the sub-state silently.
  if (choice == OPTION_LEAVE) ui_sound(UI_SOUND_MOVE);
  vorn().sub_state = k_options[choice].next;
  delete page;
}
