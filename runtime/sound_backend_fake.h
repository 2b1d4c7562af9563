// A recording audio device for tests: nothing is heard, every start is kept.
#pragma once

#include <string>
#include <vector>

#include "runtime/sound_slots.h"

struct T_SOUND_FAKE_PLAY {
  int channel;
  int slot;
  std::string path;  // file the slot's sample came from
  float gain, pan, speed;
  bool loop;
};

struct T_SOUND_FAKE {
  // What the device does.
  int max_hz = 48000;  // highest output rate it accepts
  bool fail_install = false;
  bool fail_codecs = false;
  bool fail_mixer = false;
  int fail_mixers = 0;  // mixers refused before the device works again
  bool fail_attach = false;
  int fail_channel = -1;  // sample instance that cannot be created
  double frame_seconds = 1.0 / 60.0;
  // What happened.
  std::vector<T_SOUND_FAKE_PLAY> played;
  bool playing[SOUND_VOICES] = {};
  bool installed = false;
  int voices = 0, mixers = 0, channels = 0, samples = 0;  // live objects
};

extern T_SOUND_FAKE sound_fake;

// Shuts audio down, resets the fake and makes it the audio device.
void sound_fake_install();
// Puts Allegro back.
void sound_fake_remove();
// A voice whose sample has played out.
void sound_fake_finish(int channel);
