// The resolution and refresh dialogs of the video configuration screen:
// two-choice boxes and typed values, drawn from the boxes page.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "engine/grid_draw.h"
#include "runtime/input.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_draw.h"
#include "shell/ui_highlight.h"
#include "shell/ui_sound.h"
#include "shell/videocfg.h"
#include "shell/videocfg_items.h"

namespace {

// A box of the boxes page: its first row there, its width and its screen
// column; a two-choice box has the columns of its two choices, a text entry
// the column of its text.
struct CHOICE_BOX {
  int32_t row, width, x;
  int32_t cells[2][2];
};
struct ENTRY_BOX {
  int32_t row, width, x;
  int32_t text_x;
};

const CHOICE_BOX SIZE_CHOICE = {36, 50, 15, {{21, 31}, {49, 58}}};
const ENTRY_BOX SIZE_ENTRY = {42, 60, 10, 17};
const CHOICE_BOX REFRESH_CHOICE = {46, 50, 15, {{21, 31}, {49, 58}}};
const ENTRY_BOX REFRESH_ENTRY = {52, 47, 16, 23};
const CHOICE_BOX RATE_CHOICE = {56, 59, 10, {{16, 33}, {44, 62}}};

constexpr int32_t CHOICE_ROWS = 6;
constexpr int32_t ENTRY_ROWS = 4;
constexpr int32_t REFUSAL_X = 3;  // the column of an entry box's help line
constexpr int32_t SIZE_TEXT_MAX = 16;
constexpr int32_t REFRESH_TEXT_MAX = 4;
constexpr int32_t TEXT_ANY = 0, TEXT_DIGITS = 1;
constexpr uint8_t CURSOR_BLOCK = 219;

// The screen as it was before a dialog drew its first box; each box is drawn
// over it, so a smaller box never shows the edges of the one before.
using SCREEN_COPY = std::unique_ptr<T_GLYX_TEXTGRID>;

SCREEN_COPY copy_screen() { return SCREEN_COPY(ui_copy_grid(shell().screen)); }

void restore_screen(const SCREEN_COPY& under) {
  if (under) grid_blit(under.get(), shell().screen, 0, 0);
}

// 0 or 1 as chosen, -1 when cancelled.
int32_t two_choice(T_GLYX_TEXTGRID* boxes, const CHOICE_BOX& box, const SCREEN_COPY& under, int32_t choice) {
  ui_sound(UI_SOUND_WINDOW);
  screen_push_mode(SCREEN_QUIET);
  int32_t result = -2;
  while (result == -2) {
    screen_begin_frame();
    const int32_t turns = input_button_take_press(BUTTON_LEFT) + input_button_take_press(BUTTON_RIGHT);
    for (int32_t n = 0; n < turns; ++n) {
      ui_sound(UI_SOUND_MOVE);
      choice = 1 - choice;
    }
    if (input_button_pressed(BUTTON_CONFIRM)) result = choice;
    else if (input_button_pressed(BUTTON_CANCEL)) result = -1;
    screen_run_ticks(nullptr);
    T_GLYX_TEXTGRID* screen = shell().screen;
    restore_screen(under);
    grid_blit_rect(boxes, screen, 0, box.row, box.width, CHOICE_ROWS, box.x, shell().rows / 2 - 2, true, true, true);
    ui_highlight_cells(screen, box.cells[choice][0], box.cells[choice][1], shell().rows / 2 + 2);
    screen_end_frame();
  }
  screen_pop_mode();
  return result;
}

// Edits text in place until Cancel, or Enter with a text that take accepts
// (take gives nullptr); a text take refuses plays the "no" sound, its reason
// takes the place of the box's help line until the text is edited, and the
// entry stays open.
void text_entry(T_GLYX_TEXTGRID* boxes, const ENTRY_BOX& box, const SCREEN_COPY& under, char* text, int32_t max_len,
                int32_t mode, const std::function<const char*(const char*)>& take) {
  ui_sound(UI_SOUND_WINDOW);
  screen_push_mode(SCREEN_QUIET | SCREEN_TEXT_ENTRY | SCREEN_NO_KEYPAD);
  const int32_t text_x = box.text_x;
  const int32_t text_y = shell().rows / 2 + 1;
  // The text takes the colours of its field in the box.
  const ALLEGRO_COLOR fg = grid_get_fg(boxes, text_x - box.x, box.row + 2);
  const ALLEGRO_COLOR bg = grid_get_bg(boxes, text_x - box.x, box.row + 2);
  std::string refusal;
  bool done = false;
  while (!done) {
    screen_begin_frame();
    const std::string before = text;
    const int32_t len = text_entry_update(text, max_len, mode);
    if (before != text) refusal.clear();
    if (input_button_pressed(BUTTON_ENTER)) {
      const char* why = take(text);
      done = !why;
      if (why) {
        refusal = why;
        ui_sound(UI_SOUND_MOVE);
      }
    } else if (input_button_pressed(BUTTON_CANCEL)) {
      ui_sound(UI_SOUND_MOVE);
      done = true;
    }
    screen_run_ticks(nullptr);
    T_GLYX_TEXTGRID* screen = shell().screen;
    restore_screen(under);
    const int32_t top = shell().rows / 2 - 1;
    grid_blit_rect(boxes, screen, 0, box.row, box.width, ENTRY_ROWS, box.x, top, true, true, true);
    if (!refusal.empty()) {
      // Inside the frame, from the help line's column, cut at the frame.
      const int32_t room = box.width - REFUSAL_X - 2;
      const ALLEGRO_COLOR line_bg = grid_get_bg(boxes, REFUSAL_X, box.row + 1);
      grid_fill_rect(screen, box.x + 1, top + 1, box.x + box.width - 2, top + 1, ' ', GRID_LIGHT_RED, line_bg);
      grid_print(screen, box.x + REFUSAL_X, top + 1, refusal.substr(0, size_t(room)).c_str(), GRID_LIGHT_RED, line_bg,
                 GRID_ALIGN_LEFT);
    }
    grid_print(screen, text_x, text_y, text, fg, bg, GRID_ALIGN_LEFT);
    if (ui_blink_on(UI_HIGHLIGHT_PERIOD)) grid_set_cell(screen, text_x + len, text_y, CURSOR_BLOCK, fg, bg);
    screen_end_frame();
  }
  screen_pop_mode();
}

// 0 or 1 as chosen; -1 when cancelled, with the sound of leaving.
int32_t ask(T_GLYX_TEXTGRID* boxes, const CHOICE_BOX& box, const SCREEN_COPY& under, int32_t choice) {
  const int32_t chosen = two_choice(boxes, box, under, choice);
  if (chosen < 0) ui_sound(UI_SOUND_MOVE);
  return chosen;
}

// A setting's typed value: apply takes the text (nullptr) or says why not.
void typed_value(T_GLYX_TEXTGRID* boxes, const ENTRY_BOX& box, const SCREEN_COPY& under, char* text, int32_t max_len,
                 int32_t mode, const char* (*apply)(T_GLYX_CONFIG&, const char*)) {
  T_GLYX_CONFIG& config = *shell().saved_config;
  text_entry(boxes, box, under, text, max_len, mode, [&config, apply](const char* typed) {
    const char* refusal = apply(config, typed);
    if (!refusal) ui_sound(UI_SOUND_ACCEPT);
    return refusal;
  });
}

}  // namespace

void videocfg_resolution_dialog(T_GLYX_TEXTGRID* boxes_page) {
  T_GLYX_CONFIG& config = *shell().saved_config;
  T_GLYX_VIDEO_MODE& mode = config.active_mode();
  const SCREEN_COPY under = copy_screen();
  const int32_t choice = ask(boxes_page, SIZE_CHOICE, under, mode.autores ? 0 : 1);
  if (choice < 0) return;
  if (choice == 0) {
    mode.autores = 1;
    config.apply_video();
    ui_sound(UI_SOUND_ACCEPT);
    return;
  }
  char text[SIZE_TEXT_MAX + 1] = {};
  std::snprintf(text, sizeof text, "%dx%d", mode.xres, mode.yres);
  typed_value(boxes_page, SIZE_ENTRY, under, text, SIZE_TEXT_MAX, TEXT_ANY, videocfg_apply_typed_size);
}

void videocfg_refresh_dialog(T_GLYX_TEXTGRID* boxes_page) {
  T_GLYX_CONFIG& config = *shell().saved_config;
  T_GLYX_VIDEO_MODE& mode = config.active_mode();
  const SCREEN_COPY under = copy_screen();
  const int32_t choice = ask(boxes_page, REFRESH_CHOICE, under, mode.autorefresh ? 0 : 1);
  if (choice < 0) return;
  if (choice == 0) {
    const int32_t rate = ask(boxes_page, RATE_CHOICE, under, mode.saferefresh ? 0 : 1);
    if (rate < 0) return;
    mode.autorefresh = 1;
    mode.saferefresh = rate == 0;
    config.apply_video();  // the detected rate shown is the one that will be used
    ui_sound(UI_SOUND_ACCEPT);
    return;
  }
  char text[REFRESH_TEXT_MAX + 1] = {};
  std::snprintf(text, sizeof text, "%d", mode.refresh);
  typed_value(boxes_page, REFRESH_ENTRY, under, text, REFRESH_TEXT_MAX, TEXT_DIGITS, videocfg_apply_typed_refresh);
}
