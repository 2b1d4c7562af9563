/*
 * Stands in for the audio device without making a sound, keeping all it does in the shared
 * sound_fake record. Creating and destroying raise and lower counts there, so anything left over
 * shows as a count above zero. Failure fields in the record make chosen steps refuse, and each
 * start is logged with its settings. sound_fake_install must run before those fields are set,
 * because it resets the record.
 */
#include "runtime/sound_backend_fake.h"

#include <cstdio>

#include "runtime/sound_backend.h"

T_SOUND_FAKE sound_fake;

namespace {

// Keeps just the path, so that a logged start can tell which file was played.
struct T_FAKE_SAMPLE {
  std::string path;
};

bool fake_install() {
  if (sound_fake.fail_install) return false;
  sound_fake.installed = true;
  return true;
}
void fake_uninstall() { sound_fake.installed = false; }
bool fake_init_codecs() { return !sound_fake.fail_codecs; }

int fake_voice_create(int hz) {
  // Refuses rates above max_hz: with a limit of 44100, a request for 48000 gives 0 and one for
  // 44100 succeeds.
  if (hz > sound_fake.max_hz) return 0;
  sound_fake.voices++;
  return hz;
}
void fake_voice_destroy() { sound_fake.voices--; }

bool fake_mixer_create(int) {
  if (sound_fake.fail_mixer) return false;
  // Counts down a limited run of failures: 2 gives two refusals and then success, whereas
  // fail_mixer refuses for as long as it is set.
  if (sound_fake.fail_mixers > 0) {
    sound_fake.fail_mixers--;
    return false;
  }
  sound_fake.mixers++;
  return true;
}
void fake_mixer_destroy() { sound_fake.mixers--; }
bool fake_mixer_attach() { return !sound_fake.fail_attach; }
void fake_mixer_detach() {}

bool fake_channel_create(int ch) {
  if (ch == sound_fake.fail_channel) return false;
  sound_fake.channels++;
  return true;
}
void fake_channel_destroy(int) { sound_fake.channels--; }

bool fake_channel_start(int ch, int slot, void* sample, float gain, float pan, float speed, bool loop) {
  sound_fake.played.push_back({ch, slot, static_cast<T_FAKE_SAMPLE*>(sample)->path, gain, pan, speed, loop});
  // No time passes here, so a channel plays until fake_channel_stop or sound_fake_finish clears
  // it, looped or not.
  sound_fake.playing[ch] = true;
  return true;
}
void fake_channel_stop(int ch) { sound_fake.playing[ch] = false; }
bool fake_channel_playing(int ch) { return sound_fake.playing[ch]; }

// Loads whatever file exists, so missing files fail as they would for real.
void* fake_sample_load(const char* path) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return nullptr;
  std::fclose(f);
  sound_fake.samples++;
  return new T_FAKE_SAMPLE{path};
}
void fake_sample_destroy(void* sample) {
  sound_fake.samples--;
  delete static_cast<T_FAKE_SAMPLE*>(sample);
}

double fake_frame_seconds() { return sound_fake.frame_seconds; }

// Filled by position, in the field order of T_SOUND_BACKEND.
const T_SOUND_BACKEND fake_backend = {
    fake_install,         fake_uninstall,     fake_init_codecs,  fake_voice_create,    fake_voice_destroy,
    fake_mixer_create,    fake_mixer_destroy, fake_mixer_attach, fake_mixer_detach,    fake_channel_create,
    fake_channel_destroy, fake_channel_start, fake_channel_stop, fake_channel_playing, fake_sample_load,
    fake_sample_destroy,  fake_frame_seconds,
};

}  // namespace

void sound_fake_install() {
  sound_set_backend(&fake_backend);
  // Reset after the switch, so whatever the switch itself may have recorded is wiped as well.
  sound_fake = T_SOUND_FAKE{};
}

void sound_fake_remove() { sound_set_backend(nullptr); }

// Acts as the sample reaching its end by itself; channels out of range are ignored.
void sound_fake_finish(int channel) {
  if (channel >= 0 && channel < SOUND_VOICES) sound_fake.playing[channel] = false;
}
