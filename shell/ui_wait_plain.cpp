// Waits outside the mode stack: only present and the frame service run, no
// logic tick, so no button or event moves meanwhile.
#include "runtime/input.h"
#include "runtime/input_wait.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_wait.h"

namespace {

// release_first: a test of what is held must not see the keys that opened
// the wait. A press test needs no such wait (a button held from before is
// not pressed again), and that wait's frame already shows the box: a key
// tapped in it would be taken as held and lost.
void wait_plain(bool (*done)(int32_t, int32_t), int32_t a, int32_t b, bool release_first) {
  if (release_first) input_wait_released();
  screen_present();
  screen_service_frame();
  for (;;) {
    input_poll(shell().frame_delta);
    screen_claim_hot_keys();
    const bool over = done(a, b);
    shell().pending_ticks = 0;
    screen_present();
    screen_service_frame();
    if (over) break;
  }
  input_wait_released();
}

bool either_pressed(int32_t a, int32_t b) { return input_button_pressed(a) || input_button_pressed(b); }
bool any_held(int32_t, int32_t) { return ui_any_input_held(); }

}  // namespace

void ui_wait_either_button_plain(int32_t button_a, int32_t button_b) {
  wait_plain(either_pressed, button_a, button_b, false);
}

void ui_wait_any_input_plain() { wait_plain(any_held, 0, 0, true); }
