/*
 * Keeps two copies of the screen grid in the T_GLYX_POPUP while a window is up: the untouched one,
 * which closing puts back, and the dimmed one, which the backdrop draws under the window. Each
 * open needs one close, which also resumes buttons and events.
 */
#include "shell/ui_popup.h"

#include "engine/grid_draw.h"
#include "runtime/error.h"
#include "shell/system.h"
#include "shell/ui_button.h"
#include "shell/ui_draw.h"
#include "shell/ui_event.h"
#include "shell/ui_sound.h"

void ui_popup_open(T_GLYX_POPUP& popup, int32_t sound) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  popup.saved = new T_GLYX_TEXTGRID();
  const int32_t code = popup.saved->create(screen->width, screen->height, 1);
  if (code != 0) error_fatal(ERROR_TEXT_GRID, code);
  // Must come before the fill, which recolours the screen grid itself.
  grid_blit(screen, popup.saved, 0, 0);
  grid_fill_rect_colours(screen, 0, 0, screen->width - 1, screen->height - 1, colour_from_rgb_bytes(43, 43, 43),
                         GRID_BLACK);
  popup.dimmed = ui_copy_grid(screen);
  button_suspend();
  event_suspend();
  ui_sound(sound);
}

void ui_popup_backdrop(const T_GLYX_POPUP& popup) {
  if (popup.dimmed) grid_blit(popup.dimmed, shell().screen, 0, 0);
}

void ui_popup_close(T_GLYX_POPUP& popup) {
  if (popup.saved) grid_blit(popup.saved, shell().screen, 0, 0);
  button_resume();
  event_resume();
  delete popup.saved;
  delete popup.dimmed;
  popup.saved = nullptr;
  popup.dimmed = nullptr;
}

// On 80 columns a window 74 wide starts at column 3.
int32_t ui_popup_left(int32_t width) { return (shell().columns - width) / 2; }
int32_t ui_popup_top(int32_t height) { return (shell().rows - height) / 2; }
