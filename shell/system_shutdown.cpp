// Shutdown, on every way out: the game's clean-up first, then the shell's
// own resources in order. Safe to run more than once.
#include "runtime/display.h"
#include "runtime/error.h"
#include "runtime/sound_slots.h"
#include "runtime/texture.h"
#include "runtime/tick.h"
#include "shell/system.h"

namespace {

template <typename T>
void free_owned(T*& p) {
  delete p;
  p = nullptr;
}

void free_path(ALLEGRO_PATH*& p) {
  if (p) al_destroy_path(p);
  p = nullptr;
}

}  // namespace

void system_shutdown() {
  error_mark_exiting();
  T_GLYX_SHELL& sh = shell();
  if (void (*hook)() = sh.exit_hook) {
    sh.exit_hook = nullptr;  // runs once, even when shutdown is entered again
    hook();
  }
  tick_end_timer_period();
  sound_shutdown();
  texture_unload_all();
  display_destroy_video_buffer();
  free_owned(sh.banner_backing);
  free_owned(sh.keypad_backing);
  free_owned(sh.keypad_page);
  free_owned(sh.screen);
  free_owned(sh.renderer);
  free_path(sh.resource_path);
  free_path(sh.documents_path);
  free_path(sh.settings_path);
  if (sh.display_events) al_destroy_event_queue(sh.display_events);
  sh.display_events = nullptr;
  display_destroy();
  free_owned(sh.config);
  free_owned(sh.saved_config);
}
