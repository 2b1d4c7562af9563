// The block menu: a window of the eight actions, answered by one key.
#include "editor/edit_block.h"

#include "editor/edit_state.h"
#include "engine/grid_draw.h"
#include "runtime/input.h"
#include "shell/screen.h"
#include "shell/system.h"

namespace {
constexpr int32_t MENU_W = 24, MENU_H = 15;
}

int32_t editor_block_action_menu() {
  int32_t x, y;
  editor_window_pos(MENU_W, MENU_H, x, y);
  // Drawn once before the loop, which only reads keys and runs frames.
  grid_blit_rect(editor_state().pages.blockactions, shell().screen, 0, 0, MENU_W, MENU_H, x, y, true, true, true);
  screen_push_mode(SCREEN_QUIET);
  int32_t result = 0;
  for (bool open = true; open;) {
    screen_begin_frame();
    if (input_button_pressed(EDIT_BUTTON_ESCAPE)) open = false;
    // Relies on the action buttons having consecutive codes from move to mirror y. The scan
    // doesn't stop at a hit, so of two keys in one frame the higher code wins, and an action wins
    // over Escape.
    for (int32_t b = EDIT_BUTTON_BLOCK_MOVE; b <= EDIT_BUTTON_BLOCK_MIRROR_Y; ++b) {
      if (input_button_pressed(b)) {
        result = b;
        open = false;
      }
    }
    screen_run_ticks(nullptr);
    screen_end_frame();
  }
  screen_pop_mode();
  return result;
}
