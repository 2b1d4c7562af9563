// Tiny samples in the shell's sound slots, so that the recording sound
// device sees every play even while the resource folder has no sounds.
#pragma once
#include <string>

#include "runtime/sound_backend_fake.h"
#include "runtime/sound_fixture.h"
#include "runtime/sound_slots.h"

// Fills the empty slots among the shell's 0-8; start-up must have run.
inline void ui_sounds_load(T_SOUND_WAV_DIR& dir) {
  for (int slot = 0; slot <= 8; ++slot) sound_load(slot, dir.wav("slot" + std::to_string(slot)).c_str());
}

inline int ui_sound_plays(int slot) {
  int n = 0;
  for (const T_SOUND_FAKE_PLAY& p : sound_fake.played) n += p.slot == slot;
  return n;
}
