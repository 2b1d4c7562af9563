// The mappings window's two captures: the next key, or the next pad input,
// released within five seconds.
#include <cmath>
#include <cstdio>

#include "engine/grid_draw.h"
#include "runtime/input.h"
#include "runtime/input_pad.h"
#include "runtime/input_wait.h"
#include "runtime/sound_slots.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_draw.h"
#include "shell/ui_mappings.h"
#include "shell/ui_popup.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

constexpr int32_t BOX_H = 5;

// The page's box at rows from..from+4, w wide, centred on the screen.
void show_box(const T_GLYX_TEXTGRID* page, int32_t from, int32_t w, int32_t* x, int32_t* y) {
  *x = ui_popup_left(w);
  *y = ui_popup_top(BOX_H);
  grid_blit_rect(page, shell().screen, 0, from, w, BOX_H, *x, *y, true, true, true);
}

// Frames until device_mask gives an input that to_code accepts (released
// this frame) or the time runs out: the code, or -1.
int32_t capture(const T_GLYX_TEXTGRID* page, int32_t box_row, int32_t box_w, int32_t countdown_x, int32_t device_mask,
                int32_t (*to_code)(const T_GLYX_INPUT_BINDING&)) {
  input_wait_released();
  ui_sound(UI_SOUND_WINDOW);
  int32_t x, y;
  show_box(page, box_row, box_w, &x, &y);
  screen_push_mode(SCREEN_QUIET);
  float left = MAPPINGS_CAPTURE_SECONDS;
  int32_t caught = -1;
  while (caught < 0 && left > 0.0f) {
    screen_begin_frame();
    T_GLYX_INPUT_BINDING b;
    if (input_detect_any(device_mask, &b, true, false)) caught = to_code(b);
    if (caught < 0) left -= shell().frame_delta;
    screen_run_ticks(nullptr);
    if (caught < 0 && left > 0.0f) {
      show_box(page, box_row, box_w, &x, &y);  // kept if the screen grid was made anew
      char secs[8];
      std::snprintf(secs, sizeof secs, "%d", static_cast<int>(std::ceil(left)));
      ui_put_text(shell().screen, x + countdown_x, y + 2, secs, GRID_WHITE, GRID_ALIGN_RIGHT);
    }
    screen_end_frame();
  }
  screen_pop_mode();
  if (caught >= 0) ui_sound(UI_SOUND_MOVE);
  return caught;
}

int32_t key_code(const T_GLYX_INPUT_BINDING& b) {
  return b.device == INPUT_DEVICE_KEYBOARD && b.code >= INPUT_KEY_FIRST && b.code <= INPUT_KEY_LAST ? b.code : -1;
}

}  // namespace

int32_t mappings_capture_key(const T_GLYX_TEXTGRID* page) {
  return capture(page, MAPPINGS_PAGE_KEY_BOX, 42, 39, INPUT_DEVICE_KEYBOARD, key_code);
}

int32_t mappings_capture_pad(const T_GLYX_TEXTGRID* page) {
  if (!input_pad_connected(shell().config->input.selected_pad())) {
    ui_sound(UI_SOUND_WINDOW);
    int32_t x, y;
    show_box(page, MAPPINGS_PAGE_NO_PAD, 61, &x, &y);
    input_wait_released();
    ui_wait_any_input(nullptr, SCREEN_QUIET, nullptr);
    ui_sound(UI_SOUND_MOVE);
    return -1;
  }
  return capture(page, MAPPINGS_PAGE_PAD_BOX, 44, 41, INPUT_DEVICE_XINPUT, ui_mapping_pad_code);
}
