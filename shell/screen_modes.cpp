// The screen-mode stack: what each push and pop does to the allowances,
// the text-input mode and the keypad.
#include "runtime/error.h"
#include "runtime/input.h"
#include "runtime/input_wait.h"
#include "shell/screen_state.h"
#include "shell/system.h"
#include "shell/ui_keypad.h"

namespace {

void take_allowances(int32_t mode) {
  shell().fkeys_allowed = (mode & SCREEN_QUIET) ? 0 : 1;
  shell().system_menu_allowed = (mode & SCREEN_SYSTEM_MENU) ? 1 : 0;
}

// Keyboard typing on, the keypad off: a text-entry mode always starts so;
// the next frame's keypad decision may hand typing to the keypad.
void start_text_entry() {
  keypad_set_visible(false);
  input_text_mode_on();
  input_flush_keys();
}

}  // namespace

T_GLYX_SCREEN_STATE& screen_state() {
  static T_GLYX_SCREEN_STATE state;
  return state;
}

void screen_reset() {
  void (*hook)() = screen_state().present_hook;  // a test seam outlives the run
  screen_state() = T_GLYX_SCREEN_STATE{};
  screen_state().present_hook = hook;
}

int32_t screen_top_mode() {
  const T_GLYX_SCREEN_STATE& s = screen_state();
  return s.top >= 0 ? s.modes[s.top] : -1;
}

int32_t screen_mode_now() {
  const T_GLYX_SCREEN_STATE& s = screen_state();
  return s.top >= 0 ? s.modes[s.top] : 0;
}

int32_t screen_mode_depth() { return screen_state().top + 1; }

void screen_push_mode(int32_t mode) {
  T_GLYX_SCREEN_STATE& s = screen_state();
  if (s.top + 1 >= SCREEN_MODE_STACK_MAX) error_fatal(ERROR_MODE_STACK_FULL, mode);
  if (s.top >= 0 && (s.modes[s.top] & SCREEN_TEXT_ENTRY)) input_text_mode_off();
  s.modes[++s.top] = mode;
  take_allowances(mode);
  if (mode & SCREEN_TEXT_ENTRY) start_text_entry();
  screen_present();
  screen_service_frame();
}

void screen_pop_mode() {
  T_GLYX_SCREEN_STATE& s = screen_state();
  if (s.top < 0) return;
  int32_t mode = s.modes[s.top];
  if (!(mode & SCREEN_NO_RELEASE_WAIT)) input_wait_released();
  if (mode & SCREEN_TEXT_ENTRY) input_text_mode_off();
  s.top--;
  if (s.top < 0) return;  // the allowances keep their last values
  take_allowances(s.modes[s.top]);
  if (s.modes[s.top] & SCREEN_TEXT_ENTRY) start_text_entry();
}
