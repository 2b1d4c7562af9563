// The manual viewer: the current game's manual, one page at a time, over the
// dimmed screen; it opens on the page shown last.
#include "shell/ui_manual.h"

#include "engine/grid_draw.h"
#include "runtime/input.h"
#include "shell/launcher.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_popup.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"
#include "shell/ui_windows.h"

namespace {

T_GLYX_MANUAL_STATE manual_state;

const char* prompt_text() { return ui_prompt_style() == 2 ? "Press (B) when done!" : "Press ESC when done!"; }

}  // namespace

void ui_manual_window() {
  const int32_t game = launcher_current_game();
  const char* name = ui_manual_name(game);
  if (!name) return;
  // A manual that cannot be read is a warning; the screen below goes on.
  T_GLYX_TEXTGRID* manual = ui_load_page_or_warn(name, true, ui_manual_error_base(game));
  if (!manual) return;
  int32_t page = ui_manual_open_page(manual_state, game, manual->page_count);

  T_GLYX_POPUP popup;
  ui_popup_open(popup, UI_SOUND_OPEN_PAGE);
  const T_GLYX_MANUAL_PROMPT prompt = ui_manual_find_prompt(manual);
  screen_push_mode(SCREEN_QUIET);
  bool done = false;
  while (!done) {
    screen_begin_frame();
    for (int32_t n = input_button_take_press(BUTTON_LEFT); n > 0; --n)
      if (page > 0) {
        --page;
        ui_sound(UI_SOUND_TURN_PAGE);
      }
    for (int32_t n = input_button_take_press(BUTTON_RIGHT); n > 0; --n)
      if (page < manual->page_count - 1) {
        ++page;
        ui_sound(UI_SOUND_TURN_PAGE);
      }
    manual_state.page = page;
    if (input_button_pressed(BUTTON_CANCEL)) {
      ui_sound(UI_SOUND_CLOSE_PAGE);
      done = true;
    }
    screen_run_ticks(nullptr);
    const int32_t left = ui_popup_left(manual->width), top = ui_popup_top(manual->height);
    manual->set_page(page);
    grid_blit(manual, shell().screen, left, top);
    grid_print(shell().screen, left + prompt.x, top + prompt.y, prompt_text(), prompt.fg, prompt.bg, GRID_ALIGN_RIGHT);
    screen_end_frame();
  }
  screen_pop_mode();
  ui_popup_close(popup);
  delete manual;
}
