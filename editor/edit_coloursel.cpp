// Colour selector: while Shift is held, asks for the plane, then the editor
// (palette, RGB or HSV), and stores the colour into the brush on release.
#include "editor/edit_select.h"

#include "editor/edit_state.h"
#include "engine/grid_draw.h"
#include "runtime/input.h"
#include "shell/screen.h"
#include "shell/system.h"

namespace {

struct WINDOW {
  const T_GLYX_TEXTGRID* page;
  int32_t x, y;
};

void show_panel(const WINDOW& w, int32_t px, int32_t py) {
  grid_blit_rect(w.page, shell().screen, px, py, EDIT_PANEL_W, EDIT_PANEL_H, w.x, w.y, true, true, true);
}

// One question: the panel until a key answers it; -1 when Shift is let go.
// answer maps up, down, left and right to an answer or -1 for none.
int32_t ask(const WINDOW& w, int32_t px, int32_t py, const int32_t (&answer)[4]) {
  static const int32_t KEYS[4] = {EDIT_BUTTON_UP, EDIT_BUTTON_DOWN, EDIT_BUTTON_LEFT, EDIT_BUTTON_RIGHT};
  screen_push_mode(SCREEN_QUIET | SCREEN_NO_RELEASE_WAIT);
  int32_t result = -2;
  while (result == -2) {
    screen_begin_frame();
    for (int32_t k = 0; k < 4 && result == -2; ++k)
      if (answer[k] >= 0 && input_button_pressed(KEYS[k])) result = answer[k];
    if (result == -2 && !input_button_held(EDIT_BUTTON_COLOURS)) result = -1;
    screen_run_ticks(nullptr);
    show_panel(w, px, py);
    screen_end_frame();
  }
  screen_pop_mode();
  return result;
}

}  // namespace

void editor_colour_selector(uint8_t& character, ALLEGRO_COLOR& foreground, ALLEGRO_COLOR& background) {
  (void)character;
  const T_GLYX_TEXTGRID* page = editor_state().pages.coloursel;
  if (!page || !shell().screen) return;
  T_GLYX_TEXTGRID work;
  if (work.create(EDIT_PANEL_W, EDIT_PANEL_H, 1) != 0) return;
  WINDOW w{page, 0, 0};
  editor_window_pos(EDIT_PANEL_W, EDIT_PANEL_H, w.x, w.y);

  const int32_t plane = ask(w, EDIT_PANEL_PLANE_X, EDIT_PANEL_PLANE_Y, {0, 1, -1, -1});
  if (plane < 0) return;
  const int32_t kind = ask(w, EDIT_PANEL_EDITOR_X, EDIT_PANEL_EDITOR_Y,
                           {EDIT_COLOUR_PALETTE, EDIT_COLOUR_PALETTE, EDIT_COLOUR_RGB, EDIT_COLOUR_HSV});
  if (kind < 0) return;

  T_EDIT_COLOUR_EDIT e = editor_colour_edit_start(kind, plane == 1, foreground, background);
  screen_push_mode(SCREEN_QUIET | SCREEN_NO_RELEASE_WAIT);
  for (bool open = true; open;) {
    screen_begin_frame();
    editor_colour_edit_keys(
        e, input_button_take_press(EDIT_BUTTON_UP) > 0, input_button_take_press(EDIT_BUTTON_DOWN) > 0,
        input_button_take_press(EDIT_BUTTON_LEFT) > 0, input_button_take_press(EDIT_BUTTON_RIGHT) > 0);
    if (!input_button_held(EDIT_BUTTON_COLOURS)) open = false;
    screen_run_ticks(nullptr);
    editor_colour_edit_panel(e, page, &work, foreground, background, ui_blink_on(0.25f));
    grid_blit(&work, shell().screen, w.x, w.y);
    screen_end_frame();
  }
  screen_pop_mode();
  (plane == 1 ? background : foreground) = editor_colour_edit_result(e);
}
