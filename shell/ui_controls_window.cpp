// The controls window: the device in use, the on-screen keypad and the
// controller options, written to glyx.cfg when it closes.
#include "runtime/input.h"
#include "runtime/sound_slots.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_controls.h"
#include "engine/grid_draw.h"
#include "shell/ui_page_errors.h"
#include "shell/ui_popup.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"
#include "shell/ui_windows.h"

namespace {

// One frame's input; true when the window closes.
bool handle_input(T_CONTROLS_STATE* st, T_GLYX_INPUT_CONFIG* input) {
  for (int32_t b : {BUTTON_LEFT, BUTTON_RIGHT})
    while (input_button_take_press(b)) {
      controls_left_right(st, b == BUTTON_LEFT ? -1 : 1);
      ui_sound(UI_SOUND_MOVE);
    }
  for (int32_t b : {BUTTON_UP, BUTTON_DOWN})
    while (input_button_take_press(b)) {
      controls_up_down(st, *input, b == BUTTON_UP ? -1 : 1);
      ui_sound(UI_SOUND_MOVE);
    }
  if (input_button_pressed(BUTTON_CONFIRM)) {
    ui_sound(UI_SOUND_ACCEPT);
    if (controls_confirm(st, input)) return true;
  }
  if (input_button_pressed(BUTTON_CANCEL)) {
    ui_sound(UI_SOUND_MOVE);
    if (controls_cancel(st)) return true;
  }
  return false;
}

}  // namespace

// Opens whether or not audio started: it sets no audio.
void ui_controls_window() {
  T_GLYX_TEXTGRID* pages = ui_load_page("glyx_controlwindow", true, GLYX_PAGES_CONTROLS_WINDOW);
  T_GLYX_POPUP popup;
  ui_popup_open(popup, UI_SOUND_WINDOW);
  screen_push_mode(SCREEN_QUIET);
  T_CONTROLS_STATE st;
  for (bool done = false; !done;) {
    screen_begin_frame();
    done = handle_input(&st, &shell().config->input);
    screen_run_ticks(nullptr);
    ui_popup_backdrop(popup);
    controls_window_draw(pages, st, shell().config->input, shell().screen, ui_popup_left(pages->width),
                         ui_popup_top(pages->height));
    screen_end_frame();
  }
  screen_pop_mode();
  // A failed save leaves the settings in memory for this run.
  (void)shell().config->save(system_settings_file("glyx.cfg"));
  system_bind_buttons(-1);  // a new device or swap takes effect at once
  ui_popup_close(popup);
  delete pages;
}
