// The cancel prompts of the maze game's screens, by the input in use.
#pragma once

// "ESC" for the keyboard, "(B)" for a pad, null for any other style.
const char* kx_cancel_key_name();
// " Press ESC to Cancel " or " Press (B) to Cancel ", or null.
const char* kx_cancel_prompt();
// "Press any key to continue" or "Press any button to continue".
const char* kx_continue_prompt();
