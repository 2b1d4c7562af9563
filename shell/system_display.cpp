// The display and its event queue: re-creation after the video settings
// changed, the full-screen toggle and the display events.
#include "runtime/display.h"
#include "runtime/error.h"
#include "runtime/input.h"
#include "runtime/input_pad.h"
#include "runtime/texture.h"
#include "runtime/tick.h"
#include "shell/system.h"

namespace {

// The display the configuration in force asks for; fatal ERROR_USER_VIDEO
// when it cannot be made. A window larger than the desktop is never asked for: the
// window system would take it and the first flip overruns its image.
void create_configured_display() {
  T_GLYX_CONFIG& cfg = *shell().config;
  if (cfg.windowed_mode) cfg.windowed.bound_to_desktop();
  const T_GLYX_VIDEO_MODE& m = cfg.active_mode();
  const int32_t refresh = cfg.windowed_mode ? 0 : m.refresh;
  const bool vsync = m.syncmode == SYNC_VERTICAL;
  if (!display_create(m.xres, m.yres, refresh, cfg.windowed_mode != 0, vsync)) error_fatal(ERROR_USER_VIDEO, 0);
  const int32_t code = display_create_video_buffer();
  if (code != 0) error_fatal(ERROR_VIDEO_BUFFERS, code);
  system_create_display_events();
}

void drop_display() {
  texture_unload_all();
  display_destroy_video_buffer();
  display_destroy();
}

}  // namespace

void system_create_display_events() {
  T_GLYX_SHELL& sh = shell();
  if (sh.display_events) al_destroy_event_queue(sh.display_events);
  sh.display_events = al_create_event_queue();
  if (!sh.display_events) error_fatal(ERROR_DISPLAY_EVENTS, 0);
  if (ALLEGRO_DISPLAY* display = display_get())
    al_register_event_source(sh.display_events, al_get_display_event_source(display));
}

void system_recreate_display() {
  drop_display();
  create_configured_display();
  input_reinstall_keyboard();
  tick_update_timer_period(shell().config->active_mode().syncmode);
  screen_set_text_mode(0, shell().config->active_mode().font_style);
  shell().program_state = PROGRAM_STATE_TITLE;
}

void screen_toggle_fullscreen() {
  T_GLYX_SHELL& sh = shell();
  drop_display();
  sh.config->windowed_mode = sh.config->windowed_mode ? 0 : 1;
  create_configured_display();
  tick_update_timer_period(sh.config->active_mode().syncmode);
  // The text mode in use is kept, and with it the screen grid and its cells.
  screen_set_text_mode(sh.rows == 50 ? 0 : 1, sh.config->active_mode().font_style);
  input_reinstall_keyboard();
}

void system_drain_display_events() {
  ALLEGRO_EVENT_QUEUE* queue = shell().display_events;
  if (!queue) return;
  ALLEGRO_EVENT event;
  while (al_get_next_event(queue, &event)) {
    switch (event.type) {
      case ALLEGRO_EVENT_DISPLAY_CLOSE: error_exit(0);
      case ALLEGRO_EVENT_DISPLAY_SWITCH_IN: input_resume(); break;
      case ALLEGRO_EVENT_DISPLAY_SWITCH_OUT: input_suspend(); break;
      default: break;
    }
  }
}
