// The cancel prompts of the maze game's screens.
#include "games/mazeburst/kx_prompt.h"

#include "shell/screen.h"

const char* kx_cancel_key_name() {
  switch (ui_prompt_style()) {
    case 0: return "ESC";
    case 2: return "(B)";
    default: return nullptr;
  }
}

const char* kx_cancel_prompt() {
  switch (ui_prompt_style()) {
    case 0: return " Press ESC to Cancel ";
    case 2: return " Press (B) to Cancel ";
    default: return nullptr;
  }
}

// Any style other than 2 gets the keyboard wording, so unlike the two cancel functions this never
// returns null and announce() can format its result without a test.
const char* kx_continue_prompt() {
  return ui_prompt_style() == 2 ? "Press any button to continue" : "Press any key to continue";
}
