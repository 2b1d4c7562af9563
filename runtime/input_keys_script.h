// Scripted keyboard for tests: keys are put down and up by hand, typed
// characters are queued as events. A key put down and up again before the
// next poll is a tap inside one frame; input_script_wait lets time pass
// inside the frame, so a key can go down late in a slow frame.
#pragma once
#include "runtime/input_keys.h"

const T_GLYX_KEY_SOURCE* input_script_keys();
void input_script_reset();  // all keys up, no events, installs succeed
void input_script_key(int key, bool down);
void input_script_wait(float seconds);
void input_script_type(int character, int keycode);
void input_script_other_event();  // a non-character event in the queue
void input_script_fail(bool install, bool queue);
int input_script_queued();
