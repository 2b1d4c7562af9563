// The audio window: volume, output frequency and effects mode, written to
// glyx.cfg when it closes.
#include "engine/grid_draw.h"
#include "runtime/error.h"
#include "runtime/input.h"
#include "runtime/sound_slots.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/system_games.h"
#include "shell/ui_audio.h"
#include "shell/ui_page_errors.h"
#include "shell/ui_popup.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"
#include "shell/ui_windows.h"

namespace {

// The sound set of the program state running under the window.
int32_t running_bank() { return system_game_of_state(shell().program_state); }

// A failed restart at a new rate is not the end of the program: warn, go
// back to the automatic rate and start audio again with the sounds in use.
void frequency_failed(T_GLYX_AUDIO_CONFIG* audio, int32_t code) {
  error_warn(ERROR_SOUND_REINIT, code);
  audio->frequency = 0;
  sound_shutdown();
  if (sound_init(SOUND_SLOTS, 0, !audio->multichannel, audio->volume_scale) != 0) {
    shell().no_sound = 1;
    return;
  }
  int32_t sum = system_load_sound_bank(running_bank());
  if (sum != 0) error_warn(ERROR_SOUND_LOAD, sum);
}

void step_frequency(T_GLYX_AUDIO_CONFIG* audio, bool up) {
  int32_t previous = audio->frequency;
  int32_t value = audio_frequency_next(previous, up);
  int32_t code = sound_set_frequency(value);
  if (code != 0) {
    frequency_failed(audio, code);
    return;
  }
  audio->frequency = audio_frequency_settle(previous, value, sound_frequency(), up);
}

// One frame's input; true when the window closes.
bool handle_input(int32_t* item, T_GLYX_AUDIO_CONFIG* audio) {
  while (input_button_take_press(BUTTON_UP)) {
    *item = audio_item_move(*item, -1);
    ui_sound(UI_SOUND_MOVE);
  }
  while (input_button_take_press(BUTTON_DOWN)) {
    *item = audio_item_move(*item, 1);
    ui_sound(UI_SOUND_MOVE);
  }
  if (*item == AUDIO_ITEM_VOLUME) {
    while (input_button_take_press(BUTTON_LEFT))
      if (audio_volume_step(audio, -1)) ui_sound(UI_SOUND_MOVE);
    while (input_button_take_press(BUTTON_RIGHT))
      if (audio_volume_step(audio, 1)) ui_sound(UI_SOUND_MOVE);
  } else if (*item == AUDIO_ITEM_FREQUENCY) {
    if (input_button_pressed(BUTTON_CONFIRM) || input_button_pressed(BUTTON_RIGHT)) {
      step_frequency(audio, true);
      ui_sound(UI_SOUND_MOVE);
    } else if (input_button_pressed(BUTTON_LEFT)) {
      step_frequency(audio, false);
      ui_sound(UI_SOUND_MOVE);
    }
  } else if (*item == AUDIO_ITEM_FX) {
    if (input_button_pressed(BUTTON_CONFIRM) || input_button_pressed(BUTTON_LEFT) ||
        input_button_pressed(BUTTON_RIGHT)) {
      audio_toggle_fx(audio);
      ui_sound(UI_SOUND_MOVE);
    }
  } else if (input_button_pressed(BUTTON_CONFIRM)) {
    ui_sound(UI_SOUND_ACCEPT);
    return true;
  }
  if (input_button_pressed(BUTTON_CANCEL)) {
    ui_sound(UI_SOUND_MOVE);
    return true;
  }
  return false;
}

}  // namespace

void ui_audio_window() {
  if (shell().no_sound) return;  // no audio to set
  T_GLYX_TEXTGRID* page = ui_load_page("glyx_audiowindow", false, GLYX_PAGES_AUDIO_WINDOW);
  T_GLYX_POPUP popup;
  ui_popup_open(popup, UI_SOUND_WINDOW);
  screen_push_mode(SCREEN_QUIET);
  T_GLYX_AUDIO_CONFIG& audio = shell().config->audio;
  int32_t item = AUDIO_ITEM_VOLUME;
  for (bool done = false; !done;) {
    screen_begin_frame();
    done = handle_input(&item, &audio);
    screen_run_ticks(nullptr);
    ui_popup_backdrop(popup);
    audio_window_draw(page, audio, item, shell().screen, ui_popup_left(page->width), ui_popup_top(page->height));
    screen_end_frame();
  }
  screen_pop_mode();
  // A failed save leaves the settings in memory for this run.
  (void)shell().config->save(system_settings_file("glyx.cfg"));
  ui_popup_close(popup);
  delete page;
}
