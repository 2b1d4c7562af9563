// The audio device under the sound slots, as a small table of functions.
// The Allegro backend is the default; tests install the recording fake.
#pragma once

struct T_SOUND_BACKEND {
  bool (*install)();  // audio add-on
  void (*uninstall)();
  bool (*init_codecs)();        // WAV loader
  int (*voice_create)(int hz);  // output voice: the rate obtained, 0 when refused
  void (*voice_destroy)();
  bool (*mixer_create)(int hz);
  void (*mixer_destroy)();
  bool (*mixer_attach)();  // mixer onto the output voice
  void (*mixer_detach)();
  bool (*channel_create)(int ch);  // sample instance ch
  void (*channel_destroy)(int ch);
  bool (*channel_start)(int ch, int slot, void* sample, float gain, float pan, float speed, bool loop);
  void (*channel_stop)(int ch);  // stop, detach from the mixer, drop the sample
  bool (*channel_playing)(int ch);
  void* (*sample_load)(const char* path);
  void (*sample_destroy)(void* sample);
  double (*frame_seconds)();  // duration of the frame that just ended
};

extern const T_SOUND_BACKEND sound_backend_allegro;
