// The non-fatal message box and the yes/no question.
#include "shell/ui_dialog.h"

#include <cstdio>
#include <cstring>

#include "engine/grid_draw.h"
#include "runtime/input.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_button.h"
#include "shell/ui_event.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

constexpr float BLINK_PERIOD = 0.25f;

// Event pauses are counted, so each call needs its resume_both; a dialog opened under an existing
// pause then leaves that pause in force.
void pause_both() {
  button_suspend();
  event_suspend();
}

void resume_both() {
  button_resume();
  event_resume();
}

}  // namespace

void dialog_message_box(const char* line1, const char* line2, int32_t code) {
  if (!line1) line1 = "";
  if (!line2) line2 = "";
  T_GLYX_TEXTGRID* screen = shell().screen;
  const int32_t half = shell().rows / 2;
  const size_t n1 = strnlen(line1, 256), n2 = strnlen(line2, 256);
  const int32_t len = static_cast<int32_t>(n1 > n2 ? n1 : n2);
  // Leaves four columns on each side of the longer line, frame included: 20 characters give a
  // width of 28, columns 26 to 53 of the 80.
  const int32_t width = len + 8;
  const int32_t x0 = (80 - width) / 2;
  grid_draw_box(screen, x0, half - 2, x0 + width - 1, half + 2, 0, GRID_WHITE, GRID_RED, GRID_BOX_DOUBLE, true);
  grid_print(screen, 40, half - 1, line1, GRID_WHITE, GRID_RED, GRID_ALIGN_CENTRE);
  grid_print(screen, 40, half, line2, GRID_WHITE, GRID_RED, GRID_ALIGN_CENTRE);
  char debug[64];
  std::snprintf(debug, sizeof debug, "Debug Code = %d", static_cast<int>(code));
  grid_print(screen, 40, half + 1, debug, GRID_YELLOW, GRID_RED, GRID_ALIGN_CENTRE);

  pause_both();
  ui_sound(UI_SOUND_WINDOW);
  screen_push_mode(SCREEN_QUIET);
  // Only an input pressed while the box is up closes it: the key that led
  // here may still be down and would otherwise hide the box at once.
  bool released = false;
  bool over = false;
  while (!over) {
    screen_begin_frame();
    screen_run_ticks(nullptr);
    const bool held = ui_any_input_held();
    if (!held) released = true;
    // released stays set once a frame has seen nothing held, so the next held input ends the loop,
    // after this frame has been finished as usual.
    over = released && held;
    screen_end_frame();
  }
  screen_pop_mode();
  resume_both();
}

bool dialog_yes_no(const char* message, ALLEGRO_COLOR colour, int32_t x, int32_t btn_left, int32_t btn_right,
                   int32_t btn_confirm, int32_t btn_cancel) {
  const int32_t row = shell().rows / 2 + 10;
  grid_fill_rect(shell().screen, 0, row, 79, row, 0, GRID_BLACK, GRID_BLACK);
  grid_print(shell().screen, x, row, message ? message : "", colour, GRID_BLACK, GRID_ALIGN_LEFT);

  // The answer starts at No, so confirming without moving declines.
  bool yes = false;
  pause_both();
  ui_sound(UI_SOUND_ACCEPT);
  screen_push_mode(SCREEN_QUIET);
  bool over = false;
  while (!over) {
    screen_begin_frame();
    // Confirm is looked at first and skips the other buttons, so a direction or cancel press in
    // the same frame cannot change the answer being confirmed.
    if (input_button_pressed(btn_confirm)) {
      over = true;
    } else {
      if (input_button_pressed(btn_left) || input_button_pressed(btn_right)) {
        ui_sound(UI_SOUND_MOVE);
        // With two choices, left and right both just flip the answer, and pressing the two in one
        // frame flips it once.
        yes = !yes;
      }
      if (input_button_pressed(btn_cancel)) {
        yes = false;
        over = true;
      }
    }
    screen_run_ticks(nullptr);
    T_GLYX_TEXTGRID* screen = shell().screen;  // a display toggle may have replaced it
    // " Yes   No ", its last cell mirroring the message's margin.
    const int32_t last = 80 - x - 1;
    // With x = 5 the ten cells run from 65 to 74: " Yes " takes 65-69 and " No " takes 71-74.
    const int32_t first = last - 9;
    // Printing the whole text in grey first wipes the last frame's highlight before the chosen
    // word gets its own.
    grid_print(screen, last, row, " Yes   No ", GRID_DARK_GREY, GRID_BLACK, GRID_ALIGN_RIGHT);
    const ALLEGRO_COLOR blink = ui_blink_colour(BLINK_PERIOD, GRID_WHITE, GRID_RED);
    if (yes) grid_fill_rect_colours(screen, first, row, first + 4, row, blink, GRID_RED);
    else grid_fill_rect_colours(screen, last - 3, row, last, row, blink, GRID_RED);
    screen_end_frame();
  }
  screen_pop_mode();
  resume_both();
  // No sounds the same whether it was confirmed or cancelled; Yes adds no sound here.
  if (!yes) ui_sound(UI_SOUND_MOVE);
  return yes;
}
