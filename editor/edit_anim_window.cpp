// The animation settings window (A).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "editor/edit_dialog_parts.h"
#include "editor/edit_filename.h"
#include "editor/edit_windows.h"
#include "engine/grid_draw.h"
#include "runtime/input.h"
#include "shell/screen.h"
#include "shell/system.h"

namespace {

// Room for any value a loaded page can carry ("%0.4f" of the largest float
// is 46 characters); typing adds at most 6 characters.
constexpr int32_t ENTRY_BUFFER = 64;
constexpr int32_t ENTRY_CHARS = 6;

// The values name both the field being typed and the rows of the window. FIELD_NONE means that
// nothing is being typed, and also tags the computed row of frames that fit, which cannot be
// edited.
enum { FIELD_NONE = -1, FIELD_WIDTH = 0, FIELD_HEIGHT, FIELD_COUNT, FIELD_DURATION };

// A working copy, so that cancelled or invalid numbers never reach the page's settings. fit is
// derived from the frame size and is not stored back.
struct T_ANIM_VALUES {
  uint8_t animated;
  int32_t width, height, count, fit;
  float duration;
};

void draw_window(const T_ANIM_VALUES& v, int32_t field, const char* buffer, bool question) {
  const T_GLYX_TEXTGRID* page = editor_state().pages.animwindow;
  T_GLYX_TEXTGRID* screen = shell().screen;
  int32_t wx = 0, wy = 0;
  if (page) {
    editor_window_pos(page->width, page->height, wx, wy);
    grid_blit(page, screen, wx, wy);
  }
  const int32_t x = wx + 21;

  grid_print(screen, x, wy + 2, v.animated ? "Yes" : "No", v.animated ? GRID_LIGHT_GREEN : GRID_LIGHT_RED, GRID_BLACK,
             GRID_ALIGN_LEFT);
  // The cursor stands just after the word: column 21 + 3 for "Yes", 21 + 2 for "No".
  if (question)
    editor_entry_cursor(v.animated ? wx + 24 : wx + 23, wy + 2, v.animated ? GRID_LIGHT_GREEN : GRID_LIGHT_RED);

  // Two blanks after a value cover digits left by a longer one.
  const char* tail = question ? "" : "  ";
  // The spare bytes hold those blanks: a full buffer needs 63 + 2 + 1 = 66 of the 72.
  char text[ENTRY_BUFFER + 8];
  struct {
    int32_t field, row;
    ALLEGRO_COLOR colour;
  } rows[] = {{FIELD_WIDTH, 4, GRID_YELLOW},
              {FIELD_HEIGHT, 5, GRID_YELLOW},
              {FIELD_NONE, 7, v.fit > 0 ? GRID_LIGHT_BLUE : GRID_LIGHT_RED},
              {FIELD_COUNT, 8, GRID_LIGHT_CYAN},
              {FIELD_DURATION, 10, GRID_LIGHT_MAGENTA}};
  for (const auto& r : rows) {
    // Without the FIELD_NONE test, the computed row would be drawn as the typed entry whenever no
    // field is active.
    if (r.field != FIELD_NONE && r.field == field) {
      std::snprintf(text, sizeof text, "%s  ", buffer);
      grid_print(screen, x, wy + r.row, text, r.colour, GRID_BLACK, GRID_ALIGN_LEFT);
      editor_entry_cursor(x + int32_t(std::strlen(buffer)), wy + r.row, r.colour);
      continue;
    }
    switch (r.field) {
      case FIELD_WIDTH: std::snprintf(text, sizeof text, "%d%s", v.width, tail); break;
      case FIELD_HEIGHT: std::snprintf(text, sizeof text, "%d%s", v.height, tail); break;
      case FIELD_COUNT: std::snprintf(text, sizeof text, "%d%s", v.count, tail); break;
      case FIELD_DURATION: std::snprintf(text, sizeof text, "%0.4f%s", double(v.duration), tail); break;
      default: std::snprintf(text, sizeof text, "%d%s", v.fit, tail); break;
    }
    grid_print(screen, x, wy + r.row, text, r.colour, GRID_BLACK, GRID_ALIGN_LEFT);
  }
}

// Yes or No: true when the user answered (the flag is set), false on Escape.
bool ask_animated(T_ANIM_VALUES& v) {
  bool done = false, answered = false;
  // Has to be paired with the pop below, so the loop is left only through done. Drawing comes
  // after the input, so the last frame already shows the answer.
  screen_push_mode(SCREEN_QUIET);
  while (!done) {
    screen_begin_frame();
    if (input_button_pressed(EDIT_BUTTON_YES)) {
      v.animated = 1;
      done = answered = true;
    } else if (input_button_pressed(EDIT_BUTTON_NO)) {
      v.animated = 0;
      done = answered = true;
    } else if (input_button_pressed(EDIT_BUTTON_ESCAPE)) {
      done = true;
    }
    screen_run_ticks(nullptr);
    draw_window(v, FIELD_NONE, "", true);
    screen_end_frame();
  }
  screen_pop_mode();
  return answered;
}

// The four numbers in turn; false when cancelled.
bool ask_numbers(const T_GLYX_TEXTGRID* page, T_ANIM_VALUES& v) {
  char buffer[ENTRY_BUFFER];
  std::snprintf(buffer, sizeof buffer, "%d", v.width);
  int32_t limit = editor_entry_limit(buffer, ENTRY_CHARS, ENTRY_BUFFER);
  int32_t field = FIELD_WIDTH;
  // Moves to another field: loads its value as text, recomputes the limit for that text and only
  // then switches. The two snprintf calls differ because the argument type has to match the
  // format, double for "%0.4f" and int32_t for "%d".
  auto next = [&](const char* format, double value, int32_t to) {
    if (to == FIELD_DURATION) std::snprintf(buffer, sizeof buffer, format, value);
    else std::snprintf(buffer, sizeof buffer, format, int32_t(value));
    limit = editor_entry_limit(buffer, ENTRY_CHARS, ENTRY_BUFFER);
    field = to;
  };
  auto on_enter = [&] {
    switch (field) {
      case FIELD_WIDTH:
        v.width = editor_parse_int(buffer);
        next("%d", v.height, FIELD_HEIGHT);
        return EDIT_ENTRY_NEXT;
      case FIELD_HEIGHT:
        v.height = editor_parse_int(buffer);
        // Needs both sides of the frame, so it waits until the height is entered.
        v.fit = editor_frames_that_fit(page, v.width, v.height);
        // A count that is not positive defaults to the number that fits. If that is not positive
        // either, the entry is cancelled before a count is asked for. A positive count is kept
        // even when it exceeds fit; the fault check in editor_anim_settings judges it later.
        if (v.count <= 0) v.count = v.fit;
        if (v.count <= 0) return EDIT_ENTRY_CANCEL;
        next("%d", v.count, FIELD_COUNT);
        return EDIT_ENTRY_NEXT;
      case FIELD_COUNT:
        v.count = editor_parse_int(buffer);
        next("%0.4f", double(v.duration), FIELD_DURATION);
        return EDIT_ENTRY_NEXT;
      // Duration is the last field. Text without a number gives 0 here, which goes to the same
      // later check.
      default: v.duration = std::strtof(buffer, nullptr); return EDIT_ENTRY_ACCEPT;
    }
  };
  // Once the entry has ended, the window is drawn with no active field, so it shows the stored
  // values instead of the buffer and its cursor.
  return editor_entry_run(buffer, limit, 1, on_enter,
                          [&](bool ended) { draw_window(v, ended ? FIELD_NONE : field, buffer, false); });
}

}  // namespace

// Asks for the flag, then the numbers. page must not be null, since its size is read for the
// check.
void editor_anim_settings(const T_GLYX_TEXTGRID* page, T_PAGE_ANIM& anim) {
  T_ANIM_VALUES v{anim.present, anim.frame_width, anim.frame_height, anim.frame_count, 0, anim.frame_duration};
  v.fit = editor_frames_that_fit(page, v.width, v.height);
  const bool answered = ask_animated(v);
  // Stored at once, so a Yes or No stands even if the numbers are then cancelled or refused. No
  // leaves the old numbers in place.
  if (answered) anim.present = v.animated;
  if (!answered || !v.animated) return;
  if (!ask_numbers(page, v)) return;
  if (const char* fault = editor_anim_fault(v.count, v.width, v.height, v.duration, page->width, page->height)) {
    // The box is centred on the middle row: with 50 rows it spans 22 to 28.
    const int32_t hr = shell().rows / 2;
    editor_message_box(18, hr - 3, 62, hr + 3, GRID_LIGHT_RED, GRID_RED, "Animation not changed!",
                       "The settings are invalid:", fault);
    return;
  }
  // The four numbers are stored together, and only after the check has passed on all of them.
  anim.frame_count = v.count;
  anim.frame_width = v.width;
  anim.frame_height = v.height;
  anim.frame_duration = v.duration;
}
