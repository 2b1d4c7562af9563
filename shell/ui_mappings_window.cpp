// The mappings window: the running game's actions re-mapped by pressing
// the new key or pad input; the control-map file is written on closing.
#include "engine/grid_draw.h"
#include "runtime/ctlmap.h"
#include "runtime/error.h"
#include "runtime/input.h"
#include "runtime/input_wait.h"
#include "runtime/sound_slots.h"
#include "shell/launcher.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/system_games.h"
#include "shell/ui_draw.h"
#include "shell/ui_mappings.h"
#include "shell/ui_page_errors.h"
#include "shell/ui_popup.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"
#include "shell/ui_windows.h"

namespace {

const char* game_title() {
  const T_GLYX_GAME* game = system_playable_game(launcher_current_game());
  return game ? game->title : "";
}

// Unlike a manual, a window grid that cannot be created is fatal here.
void build(const T_GLYX_TEXTGRID* page, const T_MAPPINGS_STATE& st, bool help, T_GLYX_TEXTGRID* out) {
  int32_t code = mappings_build_window(page, st, game_title(), help, out);
  if (code != 0) error_fatal(ERROR_TEXT_GRID, code);
}

void show_help(const T_GLYX_POPUP& popup, const T_GLYX_TEXTGRID* page, const T_MAPPINGS_STATE& st) {
  T_GLYX_TEXTGRID help;
  build(page, st, true, &help);
  const int32_t x = ui_popup_left(help.width), y = ui_popup_top(help.height);
  // Covers the mapping window first, since the help window may differ from it in height.
  ui_popup_backdrop(popup);
  grid_blit(&help, shell().screen, x, y);
  if (ui_prompt_style() == 2)
    ui_put_text(shell().screen, x + 70, y + 2, " Press any button to continue", GRID_WHITE, GRID_ALIGN_RIGHT);
  // The confirm press that opened the help must be let go first, or it could end the wait at once.
  input_wait_released();
  ui_wait_any_input(nullptr, SCREEN_QUIET, nullptr);
}

// One frame's input; true when the window closes.
bool handle_input(const T_GLYX_POPUP& popup, const T_GLYX_TEXTGRID* page, T_MAPPINGS_STATE* st) {
  // Takes the presses until none is left, so several within one frame each move the cursor and
  // play the sound.
  for (int32_t b : {BUTTON_UP, BUTTON_DOWN})
    while (input_button_take_press(b)) {
      b == BUTTON_UP ? mappings_up(st) : mappings_down(st);
      ui_sound(UI_SOUND_MOVE);
    }
  for (int32_t b : {BUTTON_LEFT, BUTTON_RIGHT})
    while (input_button_take_press(b)) {
      b == BUTTON_LEFT ? mappings_left(st) : mappings_right(st);
      ui_sound(UI_SOUND_MOVE);
    }
  if (input_button_pressed(BUTTON_CONFIRM)) {
    // Stays -1 for everything but a successful capture, so a timeout or a missing pad leaves the
    // slot as it was.
    int32_t v = -1;
    switch (mappings_confirm(st)) {
      case MAPPINGS_ACT_CHANGED: ui_sound(UI_SOUND_ACCEPT); break;
      case MAPPINGS_ACT_HELP:
        ui_sound(UI_SOUND_ACCEPT);
        show_help(popup, page, *st);
        break;
      case MAPPINGS_ACT_CLOSE: ui_sound(UI_SOUND_ACCEPT); return true;
      case MAPPINGS_ACT_CAPTURE_KEY: v = mappings_capture_key(page); break;
      case MAPPINGS_ACT_CAPTURE_PAD: v = mappings_capture_pad(page); break;
      default: break;
    }
    if (v >= 0) mappings_store(st, v);
    return false;  // a capture's release is not this frame's cancel
  }
  if (input_button_pressed(BUTTON_CANCEL)) {
    ui_sound(UI_SOUND_MOVE);
    // On a row this clears the slot and the window stays; on the menu line the rows are reverted
    // and the window closes.
    return mappings_cancel(st);
  }
  return false;
}

}  // namespace

void ui_mappings_window() {
  T_GLYX_SHELL& sh = shell();
  if (sh.mapping_count <= 0 || !sh.mapping_rows) return;
  // A page that cannot be read is a fatal error, so the pointer is used without a check.
  T_GLYX_TEXTGRID* page = ui_load_page("glyx_mappingswindow", false, GLYX_PAGES_MAPPINGS_WINDOW);
  T_MAPPINGS_STATE st;
  // The edits go straight into the shell's rows. The state keeps a copy for revert, and there is
  // no separate step that applies the changes.
  mappings_begin(&st, sh.mapping_count, sh.mapping_rows, sh.mapping_defaults);
  T_GLYX_TEXTGRID window;
  // Built once, because names and layout do not change while the window is open; the slot values
  // are drawn over it each frame.
  build(page, st, false, &window);
  T_GLYX_POPUP popup;
  // Opened after the grid is built and before the first frame, so the saved screen holds no part
  // of this window.
  ui_popup_open(popup, UI_SOUND_WINDOW);
  screen_push_mode(SCREEN_QUIET);
  for (bool done = false; !done;) {
    screen_begin_frame();
    // Input comes before drawing because help and captures run their own frames inside it and
    // leave their boxes on the screen; the backdrop below then covers them.
    done = handle_input(popup, page, &st);
    screen_run_ticks(nullptr);
    ui_popup_backdrop(popup);
    mappings_draw(st, &window, shell().screen, ui_popup_left(window.width), ui_popup_top(window.height));
    screen_end_frame();
  }
  screen_pop_mode();
  // Runs after the loop on both ways of closing. After a cancel on the menu line the shown rows
  // already hold their old values again.
  ctlmap_save();  // every row, also when nothing changed; a file that cannot be written is not
  system_bind_buttons(-1);
  ui_popup_close(popup);
  delete page;
}
