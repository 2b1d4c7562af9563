// The frame service that ends every presented frame: flip, audio, the sleep
// of the sync mode, the clock, the hot keys and the display events.
#include <allegro5/allegro.h>

#include "platform/plat_timer.h"
#include "runtime/display.h"
#include "runtime/error.h"
#include "runtime/input.h"
#include "runtime/sound_slots.h"
#include "runtime/tick.h"
#include "shell/launcher.h"
#include "shell/system.h"
#include "shell/ui_windows.h"

namespace {

const T_GLYX_HOTKEY_WINDOWS g_real_windows = {ui_system_menu, ui_manual_window, ui_audio_window, ui_controls_window,
                                              ui_mappings_window};
const T_GLYX_HOTKEY_WINDOWS* g_windows = &g_real_windows;
bool g_fullscreen_claimed = false;  // Alt+Enter taken from the screens this frame

void run_hot_keys() {
  T_GLYX_SHELL& sh = shell();
  // This frame's presses, taken before any window runs: a window's own frames
  // poll the input again, and two keys pressed together open two windows in
  // turn. The allowances and conditions are read again after each window.
  const bool menu = input_button_pressed(BUTTON_MENU);
  const bool manual = input_button_pressed(BUTTON_MANUAL);
  const bool audio = input_button_pressed(BUTTON_AUDIO);
  const bool controls = input_button_pressed(BUTTON_CONTROLS);
  const bool mappings = input_button_pressed(BUTTON_MAPPINGS);
  const bool alt = input_button_held(BUTTON_ALT);
  const bool enter = input_button_pressed(BUTTON_ENTER) || g_fullscreen_claimed;
  g_fullscreen_claimed = false;
  const bool quit = input_button_pressed(BUTTON_QUIT);
  if (sh.system_menu_allowed && menu) g_windows->system_menu();
  if (sh.fkeys_allowed && manual && launcher_current_game() >= 0) g_windows->manual();
  if (sh.fkeys_allowed && audio) g_windows->audio();
  if (sh.fkeys_allowed && controls) g_windows->controls();
  if (sh.fkeys_allowed && mappings && !alt && sh.mapping_count > 0) g_windows->mappings();
  if (alt) {
    if (enter) screen_toggle_fullscreen();
    if (quit) error_exit(0);
  }
}

}  // namespace

void screen_claim_hot_keys() {
  if (!input_keyboard_present()) return;
  const T_GLYX_SHELL& sh = shell();
  const bool alt = input_button_held(BUTTON_ALT);
  // The keys of a hot key the frame service will act on are no "any input"
  // for the screen's own test earlier in this frame, nor until let go.
  if (sh.system_menu_allowed && input_button_pressed(BUTTON_MENU)) input_spend_keys(BUTTON_MENU);
  if (sh.fkeys_allowed) {
    if (input_button_pressed(BUTTON_MANUAL) && launcher_current_game() >= 0) input_spend_keys(BUTTON_MANUAL);
    if (input_button_pressed(BUTTON_AUDIO)) input_spend_keys(BUTTON_AUDIO);
    if (input_button_pressed(BUTTON_CONTROLS)) input_spend_keys(BUTTON_CONTROLS);
    if (input_button_pressed(BUTTON_MAPPINGS) && !alt && sh.mapping_count > 0) input_spend_keys(BUTTON_MAPPINGS);
  }
  if (!alt) return;
  if (input_button_pressed(BUTTON_QUIT)) input_spend_keys(BUTTON_QUIT);
  if (input_button_pressed(BUTTON_ENTER)) {
    input_take_keys(BUTTON_ENTER);
    g_fullscreen_claimed = true;
  }
}

void system_set_hotkey_windows(const T_GLYX_HOTKEY_WINDOWS* windows) {
  g_windows = windows ? windows : &g_real_windows;
}

void screen_service_frame() {
  T_GLYX_SHELL& sh = shell();
  if (display_get()) al_flip_display();
  sound_update();
  plat_timer()->sleep(tick_sync_sleep_ms(sh.config ? sh.config->active_mode().syncmode : SYNC_FULL_SPEED));
  tick_update();
  sh.pending_ticks = tick_due();
  sh.frame_delta = (float)tick_frame_delta();
  sh.clock = (float)tick_clock();
  if (input_keyboard_present()) run_hot_keys();
  g_fullscreen_claimed = false;
  system_drain_display_events();
}
