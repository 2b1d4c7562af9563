// The modal waits: a screen loop around a background grid until the event
// list empties, a button ends, the time runs out or an input is held.
#include "engine/grid_draw.h"
#include "runtime/input.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_event.h"
#include "shell/ui_wait.h"

namespace {

enum class T_WAIT_KIND { EVENTS, BUTTON, BUTTON_CONFIRM, SECONDS, ANY_INPUT };

struct T_WAIT {
  T_WAIT_KIND kind;
  float remaining = 0.0f;
  T_GLYX_BUTTON* result = nullptr;
};

// True when the wait's own condition holds after this frame's ticks.
bool wait_over(T_WAIT& w) {
  switch (w.kind) {
    case T_WAIT_KIND::EVENTS: return event_count() == 0;
    case T_WAIT_KIND::BUTTON:
    case T_WAIT_KIND::BUTTON_CONFIRM: {
      T_GLYX_BUTTON* b = button_selected();
      if (!b) return true;  // the layer went away: nothing left to wait on
      if (b->state == BUTTON_STATE_CONFIRMED) {
        w.result = b;
        return true;
      }
      return w.kind == T_WAIT_KIND::BUTTON && b->state == BUTTON_STATE_CANCELLED;
    }
    case T_WAIT_KIND::SECONDS: w.remaining -= shell().frame_delta; return w.remaining <= 0.0f;
    case T_WAIT_KIND::ANY_INPUT: return ui_any_input_held();
  }
  return true;
}

void run_wait(T_WAIT& w, T_GLYX_TEXTGRID* background, int32_t mode, void (*tick_fn)()) {
  screen_push_mode(mode);
  bool over = false;
  while (!over) {
    screen_begin_frame();
    screen_run_ticks(tick_fn);
    if (shell().quit_request) {
      shell().quit_request = 0;
      // The request is gone now: every wait but the any-input one ends on it,
      // and a button wait then answers null so that its caller leaves too.
      if (w.kind != T_WAIT_KIND::ANY_INPUT) over = true;
    }
    if (!over) over = wait_over(w);
    else w.result = nullptr;
    if (background) grid_blit(background, shell().screen, 0, 0);
    screen_end_frame();
  }
  screen_pop_mode();
}

T_GLYX_BUTTON* wait_button(T_WAIT_KIND kind, T_GLYX_TEXTGRID* background, int32_t mode, void (*tick_fn)()) {
  if (!button_selected()) return nullptr;  // nothing could ever end the wait
  T_WAIT w{kind};
  run_wait(w, background, mode, tick_fn);
  return w.result;
}

}  // namespace

bool ui_any_input_held() { return input_any_held(); }

void ui_wait_events(T_GLYX_TEXTGRID* background, int32_t mode, void (*tick_fn)()) {
  T_WAIT w{T_WAIT_KIND::EVENTS};
  run_wait(w, background, mode, tick_fn);
}

T_GLYX_BUTTON* ui_wait_button(T_GLYX_TEXTGRID* background, int32_t mode, void (*tick_fn)()) {
  return wait_button(T_WAIT_KIND::BUTTON, background, mode, tick_fn);
}

T_GLYX_BUTTON* ui_wait_button_confirm(T_GLYX_TEXTGRID* background, int32_t mode, void (*tick_fn)()) {
  return wait_button(T_WAIT_KIND::BUTTON_CONFIRM, background, mode, tick_fn);
}

void ui_wait_seconds(T_GLYX_TEXTGRID* background, float seconds, int32_t mode, void (*tick_fn)()) {
  T_WAIT w{T_WAIT_KIND::SECONDS};
  w.remaining = seconds;
  run_wait(w, background, mode, tick_fn);
}

void ui_wait_any_input(T_GLYX_TEXTGRID* background, int32_t mode, void (*tick_fn)()) {
  T_WAIT w{T_WAIT_KIND::ANY_INPUT};
  run_wait(w, background, mode, tick_fn);
}
