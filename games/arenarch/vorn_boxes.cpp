// The yes/no question, the message box and the option highlight that every
// game screen shares.
#include "engine/grid_draw.h"
#include "engine/page_button.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/vorn_game.h"
#include "games/arenarch/vorn_resident.h"
#include "resources/pages/arenarch/vorn_miscwindows_layout.h"
#include "runtime/input.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_highlight.h"
#include "shell/ui_sound.h"

namespace {

// Holds the modal boxes and the choice helpers shared by the screens. Both boxes run their own
// frame loop under a pushed screen mode, copy their frame from the resident page on each pass, and
// pop the mode before returning. The confirm box reuses the option highlight by shifting button
// positions from page to screen coordinates. Presses are taken as counts, so several in one frame
// all take effect.
constexpr int32_t CONFIRM_W = 44, CONFIRM_H = 9, CONFIRM_SX = 0, CONFIRM_SY = 12;
constexpr int32_t MESSAGE_W = 56, MESSAGE_H = 7, MESSAGE_SX = 0, MESSAGE_SY = 21;
constexpr int32_t MESSAGE_TEXT_W = 52;
constexpr int32_t CENTRE_COLUMN = 40;
static_assert(VORN_CONFIRM_BUTTON_COUNT == 2, "the confirm box toggles between Yes and No");

// Layouts 2 and 3 wrap the text from the box's third row; other values print a single line on the
// middle row of the seven.
void draw_message_text(T_GLYX_TEXTGRID* screen, int32_t box_y, const char* text, ALLEGRO_COLOR colour, int32_t layout) {
  if (layout != 2 && layout != 3) {
    grid_print(screen, CENTRE_COLUMN, box_y + 3, text, colour, GRID_BLACK, GRID_ALIGN_CENTRE);
    return;
  }
  grid_print_wrapped(screen, CENTRE_COLUMN, box_y + 2, MESSAGE_TEXT_W, text, colour, GRID_BLACK, GRID_ALIGN_CENTRE);
  if (layout != 2) return;
  // Two lines with a blank line between them.
  const int32_t x0 = CENTRE_COLUMN - MESSAGE_TEXT_W / 2;
  // The second line is copied down before its old row is blanked; the other order would lose it.
  // The cells run from column 14 to 65, the full wrap width.
  grid_blit_rect(screen, screen, x0, box_y + 3, MESSAGE_TEXT_W, 1, x0, box_y + 4, true, true, true);
  grid_fill_rect(screen, x0, box_y + 3, x0 + MESSAGE_TEXT_W - 1, box_y + 3, 0, GRID_WHITE, GRID_BLACK);
}

// A choice of the confirm box, moved from its page cells with the box drawn
// at (bx, by).
void highlight_confirm_choice(T_GLYX_TEXTGRID* screen, const T_PAGE_BUTTON& b, int32_t bx, int32_t by) {
  // The offset from the box's place on the page to its place on the screen. On an 80-column screen
  // bx is (80 - 44) / 2 = 18, so columns move right by 18.
  const int32_t dx = bx - CONFIRM_SX, dy = by - CONFIRM_SY;
  vorn_highlight_option(screen, b.x0 + dx, b.x1 + dx, b.label0 + dx, b.label1 + dx, b.y + dy);
}

}  // namespace

// Three separate spans, so the cells between the ends and the label keep their colours.
void vorn_highlight_option(T_GLYX_TEXTGRID* grid, int32_t end0, int32_t end1, int32_t label0, int32_t label1,
                           int32_t y) {
  ui_highlight_cells(grid, end0, end0, y);
  ui_highlight_cells(grid, end1, end1, y);
  ui_highlight_cells(grid, label0, label1, y);
}

void vorn_highlight_button(T_GLYX_TEXTGRID* grid, const T_PAGE_BUTTON& button) {
  vorn_highlight_option(grid, button.x0, button.x1, button.label0, button.label1, button.y);
}

bool vorn_take_quit_request() {
  if (!shell().quit_request) return false;
  // Cleared on reading, so one request is reported once.
  shell().quit_request = 0;
  return true;
}

int32_t vorn_take_left_right(int32_t choice, int32_t count) {
  for (int32_t n = input_button_take_press(BUTTON_LEFT); n > 0; --n) {
    // Adding count before the remainder keeps the value from going negative: choice 0 of 3 moves
    // left to (0 + 3 - 1) % 3 = 2. count must be above zero.
    choice = (choice + count - 1) % count;
    ui_sound(UI_SOUND_MOVE);
  }
  for (int32_t n = input_button_take_press(BUTTON_RIGHT); n > 0; --n) {
    choice = (choice + 1) % count;
    ui_sound(UI_SOUND_MOVE);
  }
  return choice;
}

// Returns true for Yes. Choice 0 is Yes and 1 is No, and a negative y centres the box vertically.
bool vorn_confirm_box(const char* text, bool yes_first, int32_t y) {
  int32_t choice = yes_first ? 0 : 1;
  ui_sound(UI_SOUND_WINDOW);
  screen_push_mode(SCREEN_QUIET);
  for (bool done = false; !done;) {
    screen_begin_frame();
    const int32_t moves = input_button_take_press(BUTTON_LEFT) + input_button_take_press(BUTTON_RIGHT);
    // With two choices either direction is a toggle, so two presses in one frame end where they
    // began.
    for (int32_t i = 0; i < moves; ++i) {
      choice ^= 1;
      ui_sound(UI_SOUND_MOVE);
    }
    if (input_button_take_press(BUTTON_CONFIRM)) done = true;
    // Confirm wins when both are pressed in one frame, and the cancel press is then left untaken.
    // Cancel alone answers No wherever the highlight stands.
    if (!done && input_button_take_press(BUTTON_CANCEL)) {
      choice = 1;
      done = true;
    }
    screen_run_ticks(nullptr);
    T_GLYX_TEXTGRID* screen = shell().screen;
    const int32_t bx = (screen->width - CONFIRM_W) / 2;
    const int32_t by = y < 0 ? (screen->height - CONFIRM_H) / 2 : y;
    if (T_GLYX_TEXTGRID* misc = vorn_resident().misc)
      grid_blit_rect(misc, screen, CONFIRM_SX, CONFIRM_SY, CONFIRM_W, CONFIRM_H, bx, by, true, true, true);
    grid_print(screen, bx + CONFIRM_W / 2, by + 2, text, GRID_WHITE, GRID_BLACK, GRID_ALIGN_CENTRE);
    highlight_confirm_choice(screen, VORN_CONFIRM_BUTTONS[choice], bx, by);
    screen_end_frame();
  }
  screen_pop_mode();
  if (choice == 1) {
    ui_sound(UI_SOUND_MOVE);
    return false;
  }
  // silent_yes mutes only the accept sound; a No still plays its own.
  if (!vorn().silent_yes) ui_sound(UI_SOUND_ACCEPT);
  return true;
}

// Without wait the box is drawn for a single frame and the call returns without taking any press.
// With wait it stays until confirm or cancel.
void vorn_message_box(const char* text, ALLEGRO_COLOR colour, int32_t y, int32_t layout, bool wait) {
  screen_push_mode(SCREEN_QUIET);
  for (bool done = false; !done;) {
    screen_begin_frame();
    if (!wait) done = true;
    else if (input_button_take_press(BUTTON_CONFIRM) + input_button_take_press(BUTTON_CANCEL) > 0) done = true;
    screen_run_ticks(nullptr);
    T_GLYX_TEXTGRID* screen = shell().screen;
    const int32_t bx = (screen->width - MESSAGE_W) / 2;
    const int32_t by = y < 0 ? (screen->height - MESSAGE_H) / 2 : y;
    if (T_GLYX_TEXTGRID* misc = vorn_resident().misc)
      grid_blit_rect(misc, screen, MESSAGE_SX, MESSAGE_SY, MESSAGE_W, MESSAGE_H, bx, by, true, true, true);
    draw_message_text(screen, by, text, colour, layout);
    screen_end_frame();
  }
  screen_pop_mode();
}
