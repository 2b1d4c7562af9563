// The notice shown when the selected pad loses its connection.
#include "engine/grid_draw.h"
#include "runtime/config.h"
#include "runtime/input_pad.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_button.h"
#include "shell/ui_event.h"
#include "shell/ui_keypad.h"
#include "shell/ui_page_errors.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

bool pad_back() {
  const T_GLYX_CONFIG* config = shell().config;
  return config && input_pad_connected(config->input.selected_pad());
}

}  // namespace

void screen_show_wireless_message() {
  T_GLYX_TEXTGRID* screen = shell().screen;
  if (!screen) return;
  T_GLYX_TEXTGRID* page = ui_load_page("glyx_wirelessmsg", false, GLYX_PAGES_WIRELESS);
  // Without room for the copy the notice still shows; the screen below then
  // comes back with its next redraw instead of at once.
  T_GLYX_TEXTGRID* work = new T_GLYX_TEXTGRID;
  if (work->create(screen->width, screen->height, 1) != 0) {
    delete work;
    work = nullptr;
  } else {
    grid_blit(screen, work, 0, 0);
  }
  grid_fill_rect_colours(screen, 0, 0, screen->width - 1, screen->height - 1, colour_from_rgb_bytes(48, 48, 48),
                         GRID_BLACK);
  grid_blit(page, screen, (80 - page->width) / 2, (shell().rows - page->height) / 2);

  button_suspend();
  event_suspend();
  ui_sound(UI_SOUND_WINDOW);
  screen_push_mode(SCREEN_QUIET);
  bool over = false;
  while (!over) {
    screen_begin_frame();
    screen_run_ticks(nullptr);
    if (ui_any_input_held()) {
      input_pad_activity_clear();
      over = true;
    } else {
      over = pad_back();
    }
    screen_end_frame();
  }
  screen_pop_mode();
  button_resume();
  event_resume();
  if (work) grid_blit(work, shell().screen, 0, 0);  // the grid may be a new one by now
  delete work;
  delete page;
}
