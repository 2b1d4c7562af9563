// Small drawing helpers the screens share: blinking, the text palette,
// three-way colour choice, the prompt style and vibration requests.
#include <cmath>

#include "engine/grid_draw.h"
#include "runtime/input_pad.h"
#include "shell/screen_state.h"
#include "shell/system.h"

bool ui_blink_on(float period) {
  // A period of zero, below zero or not a number means steadily on, and keeps zero out of fmod.
  if (!(period > 0.0f)) return true;
  // On for the first half of each period: with 1.0, from 0 up to 0.5.
  return std::fmod(shell().clock, period) < period * 0.5f;
}

ALLEGRO_COLOR ui_blink_colour(float period, ALLEGRO_COLOR a, ALLEGRO_COLOR b) { return ui_blink_on(period) ? a : b; }

ALLEGRO_COLOR ui_palette_colour(int32_t index) { return grid_palette_colour(index); }

ALLEGRO_COLOR ui_compare_colour(int32_t a, int32_t b, ALLEGRO_COLOR less, ALLEGRO_COLOR equal, ALLEGRO_COLOR greater) {
  if (a < b) return less;
  if (a > b) return greater;
  return equal;
}

// Needs both a selected pad and activity on it; otherwise the keyboard prompts show.
int32_t ui_prompt_style() { return screen_pad_selected() && input_pad_activity() ? 2 : 0; }

void ui_rumble(int32_t flags, float seconds, float strength) {
  // The config is tested first because the later tests and the call read through it.
  if (!shell().config || !shell().config->input.vibration || !screen_pad_selected()) return;
  input_rumble(shell().config->input.selected_pad(), flags, seconds, strength);
}
