// Cursor movement over the top button layer's navigation grid.
#include <cstdlib>

#include "runtime/error.h"
#include "shell/ui_button.h"
#include "shell/ui_button_state.h"

namespace {

struct T_NAV_TARGET {
  bool found = false;
  int32_t x = 0, y = 0;
};

// Steps v by step within lo..hi, wrapping at both ends.
int32_t wrap_step(int32_t v, int32_t step, int32_t lo, int32_t hi) {
  const int64_t next = static_cast<int64_t>(v) + step;
  if (next > hi) return lo;
  if (next < lo) return hi;
  return static_cast<int32_t>(next);
}

// Searches the lines (columns when horizontal, rows otherwise) after the
// cursor's one, wrapping. A line wins with the button on the cursor's cross
// coordinate; with fallback, with the button nearest to it on that line.
T_NAV_TARGET search(const T_GLYX_BUTTONS& s, bool horizontal, int32_t step, bool fallback) {
  const T_GLYX_BUTTON_LAYER& L = s.layers[s.top];
  const int32_t lo = horizontal ? L.min_x : L.min_y;
  const int32_t hi = horizontal ? L.max_x : L.max_y;
  const int32_t cross = horizontal ? L.cursor_y : L.cursor_x;
  int32_t line = horizontal ? L.cursor_x : L.cursor_y;
  const int32_t first = L.first, end = L.first + L.count;

  // Every line of the bounds once, and the cursor's own line last; the
  // cursor may lie outside the bounds, hence the extra step.
  const int64_t steps = static_cast<int64_t>(hi) - lo + 2;
  for (int64_t n = 0; n < steps; ++n) {
    line = wrap_step(line, step, lo, hi);
    bool any = false;
    bool before = false, after = false;
    int32_t before_v = 0, after_v = 0;  // nearest cross values below and above
    for (int32_t i = first; i < end; ++i) {
      const T_GLYX_BUTTON* b = s.buttons[i];
      const int32_t b_line = horizontal ? b->nav_x : b->nav_y;
      const int32_t b_cross = horizontal ? b->nav_y : b->nav_x;
      if (b_line != line) continue;
      if (b_cross == cross) {
        T_NAV_TARGET t{true, horizontal ? line : cross, horizontal ? cross : line};
        return t;
      }
      any = true;
      if (b_cross < cross && (!before || b_cross > before_v)) {
        before = true;
        before_v = b_cross;
      }
      if (b_cross > cross && (!after || b_cross < after_v)) {
        after = true;
        after_v = b_cross;
      }
    }
    if (!fallback || !any) continue;
    int32_t pick;
    if (before && after) {
      // The farther one loses; a tie goes to the smaller value.
      const int64_t d_before = static_cast<int64_t>(cross) - before_v;
      const int64_t d_after = static_cast<int64_t>(after_v) - cross;
      pick = d_after < d_before ? after_v : before_v;
    } else {
      pick = before ? before_v : after_v;
    }
    T_NAV_TARGET t{true, horizontal ? line : pick, horizontal ? pick : line};
    return t;
  }
  return T_NAV_TARGET{};
}

}  // namespace

bool button_move_cursor(int32_t direction) {
  T_GLYX_BUTTONS& s = button_state();
  T_GLYX_BUTTON* sel = s.selected;
  if (!sel || s.top < 0) return false;
  const bool horizontal = direction == BUTTON_DIR_LEFT || direction == BUTTON_DIR_RIGHT;
  const bool vertical = direction == BUTTON_DIR_UP || direction == BUTTON_DIR_DOWN;
  if (!horizontal && !vertical) return false;
  if (horizontal && sel->no_horizontal) return false;
  if (vertical && sel->no_vertical) return false;

  const T_GLYX_BUTTON_LAYER& L = s.layers[s.top];
  const int32_t step = (direction == BUTTON_DIR_LEFT || direction == BUTTON_DIR_UP) ? -1 : 1;
  // Columns of buttons fall back sideways, rows of buttons fall back up and down.
  const bool fallback = horizontal ? L.column_layout : !L.column_layout;
  const T_NAV_TARGET t = search(s, horizontal, step, fallback);
  if (!t.found) return false;
  if (t.x == L.cursor_x && t.y == L.cursor_y) return false;
  if (!button_select_at(t.x, t.y)) error_fatal(ERROR_BUTTON_SELECT, t.x + 10000 * t.y);
  return true;
}
