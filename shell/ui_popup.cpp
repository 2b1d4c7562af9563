#include "shell/ui_popup.h"

#include "engine/grid_draw.h"
#include "runtime/sound_slots.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_button.h"
#include "shell/ui_draw.h"
#include "shell/ui_event.h"

void ui_popup_open(T_UI_POPUP* popup, int32_t mode) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  popup->work = ui_copy_grid(screen);
  ui_dim_grid(screen, colour_from_rgb_bytes(43, 43, 43));
  popup->dimmed = ui_copy_grid(screen);
  button_suspend();
  event_suspend();
  sound_play(7, 1.0f, 0.0f, 1.0f, false);
  screen_push_mode(mode);
}

void ui_popup_background(const T_UI_POPUP* popup) {
  if (popup->dimmed) grid_blit(popup->dimmed, shell().screen, 0, 0);
}

void ui_popup_close(T_UI_POPUP* popup) {
  // The screen grid may have been made anew meanwhile (full-screen toggle).
  if (popup->work) grid_blit(popup->work, shell().screen, 0, 0);
  button_resume();
  event_resume();
  delete popup->work;
  delete popup->dimmed;
  popup->work = popup->dimmed = nullptr;
}

void ui_popup_centre(int32_t w, int32_t h, int32_t* x, int32_t* y) {
  *x = (80 - w) / 2;
  *y = (shell().rows - h) / 2;
}
