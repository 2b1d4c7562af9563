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

const T_GLYX_HOTKEY_WINDOWS g_real_windows = {ui_system_menu, ui_manual_window, ui_audio_window,
                                              ui_controls_window, ui_mappings_window};
const T_GLYX_HOTKEY_WINDOWS* g_windows = &g_real_windows;

void run_hot_keys() {
  T_GLYX_SHELL& sh = shell();
  if (sh.system_menu_allowed && input_button_pressed(BUTTON_MENU)) g_windows->system_menu();
  // Each window runs its own loop; the allowances are read again after it.
  if (sh.fkeys_allowed) {
    if (input_button_pressed(BUTTON_MANUAL) && launcher_current_game() >= 0) g_windows->manual();
    if (input_button_pressed(BUTTON_AUDIO)) g_windows->audio();
    if (input_button_pressed(BUTTON_CONTROLS)) g_windows->controls();
    if (input_button_pressed(BUTTON_MAPPINGS) && !input_button_held(BUTTON_ALT) && sh.mapping_count > 0)
      g_windows->mappings();
  }
  if (input_button_held(BUTTON_ALT)) {
    if (input_button_pressed(BUTTON_ENTER)) screen_toggle_fullscreen();
    if (input_button_pressed(BUTTON_QUIT)) error_exit(0);
  }
}

}  // namespace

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
  system_drain_display_events();
}
