// The frame of every screen loop: begin (input, keypad decision, pad watch),
// the logic ticks, and end (overlays in, present, frame service, overlays out).
#include "runtime/input.h"
#include "runtime/input_pad.h"
#include "shell/screen_state.h"
#include "shell/system.h"
#include "shell/ui_button.h"
#include "shell/ui_event.h"
#include "shell/ui_keypad.h"
#include "shell/ui_sound.h"

namespace {

constexpr int32_t KEYPAD_NEVER = 0;
constexpr int32_t KEYPAD_ON_PAD_INPUT = 1;
constexpr int32_t KEYPAD_ALWAYS = 2;

constexpr int32_t BATTERY_LOW = 1;
constexpr int32_t BANNER_TICKS = 600;
constexpr int32_t LOW_REPEAT_TICKS = 36000;
constexpr int32_t EMPTY_REPEAT_TICKS = 3600;

int32_t selected_pad() { return shell().config->input.selected_pad(); }

// The keypad decision of this frame for a text-entry mode.
void decide_keypad(int32_t mode) {
  const bool shown = keypad_is_visible();
  bool want = shown;
  if (mode & SCREEN_NO_KEYPAD) {
    want = false;
  } else {
    switch (shell().config->input.virtual_keypad_mode) {
      case KEYPAD_NEVER: want = false; break;
      case KEYPAD_ALWAYS: want = true; break;
      case KEYPAD_ON_PAD_INPUT:
        want = screen_pad_selected() && input_pad_connected(selected_pad()) && input_pad_activity();
        break;
      default: break;  // an unknown option keeps the last decision
    }
  }
  if (want == shown) return;
  keypad_set_visible(want);
  if (want) {
    input_text_mode_off();  // the keypad types instead of the keyboard
  } else {
    input_text_mode_on();
    input_flush_keys();
  }
}

// Disconnect and battery level of the selected pad, once per frame.
void watch_pad(int32_t mode) {
  T_GLYX_SCREEN_STATE& s = screen_state();
  if ((mode & SCREEN_QUIET) || !screen_pad_selected() || !input_pad_activity()) return;
  const int32_t pad = selected_pad();
  if (input_pad_take_disconnect(pad)) {
    s.wireless_requested = 1;
    return;
  }
  if (!input_pad_connected(pad) || !shell().config->input.battery_warnings) return;
  const int32_t level = input_pad_battery(pad);
  if (level < s.battery_level) s.battery_countdown = 0;  // a drop warns at once
  s.battery_level = level;
}

// The banner's countdown, one tick.
void battery_tick(int32_t mode) {
  T_GLYX_SCREEN_STATE& s = screen_state();
  if ((mode & SCREEN_QUIET) || !shell().config->input.battery_warnings || !screen_pad_selected()) return;
  const int32_t pad = selected_pad();
  // A pad that reports no level (-1) is not warned about: many pads never
  // report one, and "empty" every 30 s would be a false alarm.
  if (!input_pad_activity() || !input_pad_connected(pad) || s.battery_level > BATTERY_LOW || s.battery_level < 0) {
    s.banner_shown = 0;
    return;
  }
  s.battery_countdown -= 1;
  if (s.battery_countdown <= 0) {
    if (!s.banner_shown) ui_sound(UI_SOUND_BATTERY);
    s.banner_shown = 1;
  }
  if (s.battery_countdown <= -BANNER_TICKS) {
    s.battery_countdown = s.battery_level == BATTERY_LOW ? LOW_REPEAT_TICKS : EMPTY_REPEAT_TICKS;
    s.banner_shown = 0;
  }
}

}  // namespace

bool screen_pad_selected() {
  const int32_t device = shell().config ? shell().config->input.selected_device : 0;
  return device >= 5 && device <= 8;
}

void screen_begin_frame() {
  input_poll(shell().frame_delta);
  screen_claim_hot_keys();
  const int32_t mode = screen_mode_now();
  if (mode & SCREEN_TEXT_ENTRY) decide_keypad(mode);
  watch_pad(mode);
}

bool screen_run_one_tick(void (*tick_fn)()) {
  if (shell().pending_ticks <= 0) return false;
  if (tick_fn) tick_fn();
  button_update_layer();
  event_update_all();
  battery_tick(screen_mode_now());
  shell().pending_ticks -= 1;
  return true;
}

void screen_run_ticks(void (*tick_fn)()) {
  while (screen_run_one_tick(tick_fn)) {
  }
}

void screen_end_frame() {
  T_GLYX_SCREEN_STATE& s = screen_state();
  const int32_t mode = screen_mode_now();
  // What goes in is taken out by this same frame, even when a nested loop
  // inside the frame service changed the flags meanwhile.
  const bool keypad = (mode & SCREEN_TEXT_ENTRY) && keypad_is_visible();
  if (keypad) keypad_draw();
  button_draw_layer(shell().screen);
  event_draw_all(shell().screen);
  bool banner = false;
  if (!(mode & SCREEN_QUIET)) {
    if (s.banner_shown) {
      screen_show_battery_banner(s.battery_level == BATTERY_LOW);
      banner = true;
    }
    if (s.wireless_requested) {
      s.wireless_requested = 0;
      screen_show_wireless_message();
    }
  }
  screen_present();
  screen_service_frame();
  if (banner) screen_restore_battery_banner();
  if (keypad) keypad_restore_cells();
}
