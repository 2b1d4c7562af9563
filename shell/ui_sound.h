// The shell's sound slots and the one way its screens play them.
#pragma once
#include <cstdint>

#include "runtime/sound_slots.h"

enum {
  UI_SOUND_MOVE = 0,    // cursor move, "no"
  UI_SOUND_ACCEPT = 1,  // accept, leave with a result, page shown
  UI_SOUND_SAVE_COPIED = 2,
  UI_SOUND_SAVE_DELETED = 3,
  UI_SOUND_OPEN_PAGE = 4,   // manual or credits opened
  UI_SOUND_TURN_PAGE = 5,   // manual page turned
  UI_SOUND_CLOSE_PAGE = 6,  // manual or credits closed
  UI_SOUND_WINDOW = 7,      // window or notice opened
  UI_SOUND_BATTERY = 8,
};

inline void ui_sound(int32_t slot) { sound_play(slot, 1.0f, 0.0f, 1.0f, false); }
