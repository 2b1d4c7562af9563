// Button layers: push, add, select, per-tick update, draw and pop.
#include "shell/ui_button.h"

#include "runtime/error.h"
#include "runtime/input.h"
#include "runtime/tick.h"
#include "shell/system.h"
#include "shell/ui_button_state.h"

namespace {

// All layers share one flat array of buttons. Each layer is a run of count entries starting at
// first, and a negative top means that no layer is open.
T_GLYX_BUTTONS g_buttons;

// The top layer's buttons as [begin, end) indices into the array.
int32_t top_begin() { return g_buttons.layers[g_buttons.top].first; }
// Computed on each call, so a loop that tests it also reaches buttons added while it runs.
int32_t top_end() { return top_begin() + g_buttons.layers[g_buttons.top].count; }

}  // namespace

T_GLYX_BUTTONS& button_state() { return g_buttons; }

// With no layer open this is negative, which the range checks in the methods below allow for.
T_GLYX_BUTTON::T_GLYX_BUTTON() : layer(g_buttons.top) {}

// Besides storing the rectangle, this widens the navigation bounds of the button's current layer.
void T_GLYX_BUTTON::set_geometry(int32_t l, int32_t t, int32_t r, int32_t b, int32_t nx, int32_t ny) {
  left = l;
  top = t;
  right = r;
  bottom = b;
  nav_x = nx;
  nav_y = ny;
  if (layer < 0 || layer >= BUTTON_LAYER_MAX) return;
  T_GLYX_BUTTON_LAYER& L = g_buttons.layers[layer];
  // The first button sets the bounds outright, because the zeros from button_push_layer are no
  // real position: buttons at x 3 and 5 give 3 to 5, not 0 to 5.
  if (L.bounds_unset) {
    L.min_x = L.max_x = nx;
    L.min_y = L.max_y = ny;
    L.bounds_unset = false;
    return;
  }
  if (nx < L.min_x) L.min_x = nx;
  if (nx > L.max_x) L.max_x = nx;
  if (ny < L.min_y) L.min_y = ny;
  if (ny > L.max_y) L.max_y = ny;
}

void T_GLYX_BUTTON::select() {
  if (not_selectable || layer < 0 || layer >= BUTTON_LAYER_MAX) return;
  // The cursor is stored even for a covered layer, so button_pop_layer can find the selection
  // again; the selected pointer follows the top layer only.
  g_buttons.layers[layer].cursor_x = nav_x;
  g_buttons.layers[layer].cursor_y = nav_y;
  if (layer == g_buttons.top) g_buttons.selected = this;
}

// Compares positions, not pointers, so it also works for a covered layer, and buttons sharing a
// position count as selected together.
bool T_GLYX_BUTTON::is_selected() const {
  if (layer < 0 || layer >= BUTTON_LAYER_MAX) return false;
  const T_GLYX_BUTTON_LAYER& L = g_buttons.layers[layer];
  return nav_x == L.cursor_x && nav_y == L.cursor_y;
}

void button_push_layer(bool column_layout) {
  const int32_t depth = g_buttons.top + 1;
  if (depth >= BUTTON_LAYER_MAX) error_fatal(ERROR_BUTTON_LAYERS, depth);
  T_GLYX_BUTTON_LAYER& L = g_buttons.layers[depth];
  // The new run starts at the end of the array, leaving the runs of lower layers untouched.
  L.first = static_cast<int32_t>(g_buttons.buttons.size());
  L.count = 0;
  L.min_x = L.max_x = L.min_y = L.max_y = 0;
  L.bounds_unset = true;
  L.column_layout = column_layout;
  g_buttons.top = depth;
  g_buttons.selected = nullptr;
}

// Takes ownership: button_pop_layer deletes the button later. With no layer open it is deleted at
// once, so callers must go on with the returned pointer, not their own.
T_GLYX_BUTTON* button_add(T_GLYX_BUTTON* button) {
  if (!button) return nullptr;
  if (g_buttons.top < 0) {
    delete button;  // nobody else would free it
    return nullptr;
  }
  // It belongs to the layer it joins, even if made before that layer opened.
  button->layer = g_buttons.top;
  g_buttons.buttons.push_back(button);
  g_buttons.layers[g_buttons.top].count += 1;
  return button;
}

T_GLYX_BUTTON* button_select_at(int32_t nav_x, int32_t nav_y) {
  if (g_buttons.top < 0) return nullptr;
  for (int32_t i = top_begin(); i < top_end(); ++i) {
    T_GLYX_BUTTON* b = g_buttons.buttons[i];
    if (b->nav_x == nav_x && b->nav_y == nav_y) {
      b->select();
      return b;
    }
  }
  return nullptr;
}

void button_update_layer() {
  if (g_buttons.paused > 0 || g_buttons.top < 0) return;
  const int32_t depth = g_buttons.top;
  // An update may open or close a layer, and closing one deletes the buttons being walked, so the
  // depth is tested again before each step.
  for (int32_t i = top_begin(); g_buttons.top == depth && i < top_end(); ++i) {
    T_GLYX_BUTTON* b = g_buttons.buttons[i];
    b->ticks += 1;
    // Reset before the input below is read, so a confirmed or cancelled state can be seen between
    // this call and the next.
    b->state = BUTTON_STATE_IDLE;
    b->seconds += 1.0f / TICK_RATE;
    b->update();
  }
  if (g_buttons.top != depth) return;  // an update changed the layers

  static const int32_t directions[4][2] = {
      {BUTTON_UP, BUTTON_DIR_UP},
      {BUTTON_DOWN, BUTTON_DIR_DOWN},
      {BUTTON_LEFT, BUTTON_DIR_LEFT},
      {BUTTON_RIGHT, BUTTON_DIR_RIGHT},
  };
  for (const auto& d : directions) {
    // The selection is read again for each press, since the previous press may have moved it.
    while (g_buttons.selected && input_button_take_press(d[0])) {
      g_buttons.selected->state = d[1];
      g_buttons.selected->on_direction(d[1]);
      // on_direction may have closed the layer or cleared the selection, leaving no button to move
      // from.
      if (!g_buttons.selected) return;
      button_move_cursor(d[1]);
      // Called on the button selected after the move, which may not be the one that got
      // on_direction.
      g_buttons.selected->after_direction();
    }
  }
  if (!g_buttons.selected) return;
  if (input_button_pressed(BUTTON_CONFIRM)) g_buttons.selected->state = BUTTON_STATE_CONFIRMED;
  // Tested after confirm, so cancel wins when both are pressed in the same tick.
  if (input_button_pressed(BUTTON_CANCEL)) g_buttons.selected->state = BUTTON_STATE_CANCELLED;
}

void button_draw_layer(T_GLYX_TEXTGRID* grid) {
  if (g_buttons.paused > 0 || g_buttons.top < 0) return;
  const int32_t depth = g_buttons.top;
  for (int32_t i = top_begin(); g_buttons.top == depth && i < top_end(); ++i) g_buttons.buttons[i]->draw(grid);
}

void button_pop_layer() {
  if (g_buttons.top < 0) return;
  T_GLYX_BUTTON_LAYER& L = g_buttons.layers[g_buttons.top];
  // Deletes from the end back to the layer's start; each pointer leaves the array before its
  // button is freed.
  while (static_cast<int32_t>(g_buttons.buttons.size()) > L.first) {
    T_GLYX_BUTTON* b = g_buttons.buttons.back();
    g_buttons.buttons.pop_back();
    delete b;
  }
  L.count = 0;
  g_buttons.top -= 1;
  // The old selection may just have been deleted. The layer below gets its own back by cursor
  // position, or none if no button stands there.
  g_buttons.selected = nullptr;
  if (g_buttons.top < 0) return;
  const T_GLYX_BUTTON_LAYER& below = g_buttons.layers[g_buttons.top];
  for (int32_t i = below.first; i < below.first + below.count; ++i) {
    T_GLYX_BUTTON* b = g_buttons.buttons[i];
    if (b->nav_x == below.cursor_x && b->nav_y == below.cursor_y) g_buttons.selected = b;
  }
}

// Suspensions are counted, so two of them need two resumes before updates and drawing go on.
void button_suspend() { ++g_buttons.paused; }

void button_resume() {
  // A resume without a matching suspend is ignored, which keeps the count from going negative.
  if (g_buttons.paused > 0) --g_buttons.paused;
}

T_GLYX_BUTTON* button_selected() { return g_buttons.selected; }
int32_t button_top_layer() { return g_buttons.top; }
int32_t button_pause_count() { return g_buttons.paused; }
