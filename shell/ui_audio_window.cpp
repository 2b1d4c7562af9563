// The audio window: volume, output frequency and effects mode, written to
// glyx.cfg when it closes.
#include "engine/grid_draw.h"
#include "runtime/error.h"
#include "runtime/input.h"
#include "runtime/sound_slots.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_audio.h"
#include "shell/ui_draw.h"
#include "shell/ui_popup.h"
#include "shell/ui_wait.h"
#include "shell/ui_windows.h"

namespace {

constexpr int32_t PAGE_BASE = 10000;
constexpr int32_t SOUND_SLOT_COUNT = 68;
constexpr int32_t SOUND_REINIT_ERROR = 23;
constexpr int32_t SOUND_LOAD_ERROR = 22;

void play(int32_t slot) { sound_play(slot, 1.0f, 0.0f, 1.0f, false); }

// The sound set of the program state running under the window.
int32_t running_bank() {
  switch (shell().program_state) {
    case PROGRAM_STATE_VORN: return 0;
    case PROGRAM_STATE_KX: return 1;
    default: return -1;
  }
}

// A failed restart at a new rate is not the end of the program: warn, go
// back to the automatic rate and start audio again with the sounds in use.
void frequency_failed(T_GLYX_AUDIO_CONFIG* audio, int32_t code) {
  error_warn(SOUND_REINIT_ERROR, code);
  audio->frequency = 0;
  sound_shutdown();
  if (sound_init(SOUND_SLOT_COUNT, 0, !audio->multichannel, audio->volume_scale) != 0) {
    shell().no_sound = 1;
    return;
  }
  int32_t sum = system_load_sound_bank(running_bank());
  if (sum != 0) error_warn(SOUND_LOAD_ERROR, sum);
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
    play(0);
  }
  while (input_button_take_press(BUTTON_DOWN)) {
    *item = audio_item_move(*item, 1);
    play(0);
  }
  if (*item == AUDIO_ITEM_VOLUME) {
    while (input_button_take_press(BUTTON_LEFT))
      if (audio_volume_step(audio, -1)) play(0);
    while (input_button_take_press(BUTTON_RIGHT))
      if (audio_volume_step(audio, 1)) play(0);
  } else if (*item == AUDIO_ITEM_FREQUENCY) {
    if (input_button_pressed(BUTTON_CONFIRM) || input_button_pressed(BUTTON_RIGHT)) {
      step_frequency(audio, true);
      play(0);
    } else if (input_button_pressed(BUTTON_LEFT)) {
      step_frequency(audio, false);
      play(0);
    }
  } else if (*item == AUDIO_ITEM_FX) {
    if (input_button_pressed(BUTTON_CONFIRM) || input_button_pressed(BUTTON_LEFT) ||
        input_button_pressed(BUTTON_RIGHT)) {
      audio_toggle_fx(audio);
      play(0);
    }
  } else if (input_button_pressed(BUTTON_CONFIRM)) {
    play(1);
    return true;
  }
  if (input_button_pressed(BUTTON_CANCEL)) {
    play(0);
    return true;
  }
  return false;
}

}  // namespace

void ui_audio_window() {
  if (shell().no_sound) return;  // no audio to set
  T_GLYX_TEXTGRID* page = ui_load_shell_page("glyx_audiowindow", false, PAGE_BASE);
  T_UI_POPUP popup;
  ui_popup_open(&popup, SCREEN_QUIET);
  T_GLYX_AUDIO_CONFIG& audio = shell().config->audio;
  int32_t item = AUDIO_ITEM_VOLUME;
  for (bool done = false; !done;) {
    screen_begin_frame();
    done = handle_input(&item, &audio);
    screen_run_ticks(nullptr);
    int32_t x, y;
    ui_popup_centre(page->width, page->height, &x, &y);
    ui_popup_background(&popup);
    audio_window_draw(page, audio, item, shell().screen, x, y, ui_blink_on(UI_HIGHLIGHT_PERIOD));
    screen_end_frame();
  }
  screen_pop_mode();
  shell().config->save(system_settings_file("glyx.cfg"));
  ui_popup_close(&popup);
  delete page;
}
