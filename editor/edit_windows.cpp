// The font selector and the quit prompt.
#include "editor/edit_windows.h"

#include "engine/grid_draw.h"
#include "runtime/input.h"
#include "shell/screen.h"
#include "shell/system.h"

namespace {

// Copies a window page onto the screen, centred by its own size.
void show_window(const T_GLYX_TEXTGRID* page) {
  if (!page) return;
  int32_t x, y;
  editor_window_pos(page->width, page->height, x, y);
  grid_blit(page, shell().screen, x, y);
}

}  // namespace

void editor_font_selector() {
  // Drawn once before the loop, which only polls keys and does not draw the window again.
  show_window(editor_state().pages.fontsel);
  screen_push_mode(SCREEN_QUIET);
  bool cancel = false;
  int32_t choice = -1;
  while (!cancel && choice < 0) {
    screen_begin_frame();
    if (input_button_pressed(EDIT_BUTTON_ESCAPE)) cancel = true;
    for (int32_t i = 0; i < 4; ++i) {
      // If several number keys are pressed in one frame, the highest one wins.
      if (input_button_pressed(EDIT_BUTTON_SLOT_1 + i)) choice = i;
    }
    screen_run_ticks(nullptr);
    screen_end_frame();
  }
  // Popped before the cancel test, so that both ways out undo the push.
  screen_pop_mode();
  if (cancel) return;
  // Keys 1 and 2 give 80 x 25, 3 and 4 80 x 50; even keys the high-resolution font.
  screen_set_text_mode(choice < 2 ? 1 : 0, choice % 2);
}

bool editor_quit_prompt() {
  show_window(editor_state().pages.quitmsg);
  screen_push_mode(SCREEN_QUIET);
  bool done = false, quit = false;
  while (!done) {
    screen_begin_frame();
    if (input_button_pressed(EDIT_BUTTON_YES)) done = quit = true;
    // Tested after Y, so that N or Escape wins when both arrive in the same frame and the editor
    // stays open.
    if (input_button_pressed(EDIT_BUTTON_NO) || input_button_pressed(EDIT_BUTTON_ESCAPE)) {
      done = true;
      quit = false;
    }
    screen_run_ticks(nullptr);
    screen_end_frame();
  }
  screen_pop_mode();
  return quit;
}

int32_t editor_frames_that_fit(const T_GLYX_TEXTGRID* page, int32_t frame_width, int32_t frame_height) {
  if (!page || frame_width <= 0 || frame_height <= 0) return 0;
  // Each division drops the part frames at the edge: an 80 x 50 page holds 2 x 2 = 4 frames of 30
  // x 20, not the 6 its area suggests.
  return (page->height / frame_height) * (page->width / frame_width);
}
