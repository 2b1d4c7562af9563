// Sound slots over Allegro's audio and codec add-ons: a 16-bit stereo output
// voice, a 32-bit float stereo mixer on it, and one sample instance per voice.
#include <allegro5/allegro.h>
#include <allegro5/allegro_acodec.h>
#include <allegro5/allegro_audio.h>

#include "runtime/sound_backend.h"
#include "runtime/sound_slots.h"
#include "runtime/tick.h"

namespace {

// These handles are the backend's whole state. Null means not created, and the destroy functions
// set them back to null so that a second call does nothing.
ALLEGRO_VOICE* sound_al_voice = nullptr;
ALLEGRO_MIXER* sound_al_mixer = nullptr;
// Indexed by ch without a range check, so callers must keep to 0..SOUND_VOICES - 1.
ALLEGRO_SAMPLE_INSTANCE* sound_al_channel[SOUND_VOICES] = {};

bool sound_al_install() { return al_install_audio(); }

void sound_al_uninstall() { al_uninstall_audio(); }

bool sound_al_init_codecs() { return al_init_acodec_addon(); }

int sound_al_voice_create(int hz) {
  sound_al_voice = al_create_voice(static_cast<unsigned>(hz), ALLEGRO_AUDIO_DEPTH_INT16, ALLEGRO_CHANNEL_CONF_2);
  // Reports the frequency Allegro gives for the voice and not the one asked for, as the two may
  // differ.
  return sound_al_voice ? static_cast<int>(al_get_voice_frequency(sound_al_voice)) : 0;
}

void sound_al_voice_destroy() {
  if (sound_al_voice) al_destroy_voice(sound_al_voice);
  sound_al_voice = nullptr;
}

bool sound_al_mixer_create(int hz) {
  sound_al_mixer = al_create_mixer(static_cast<unsigned>(hz), ALLEGRO_AUDIO_DEPTH_FLOAT32, ALLEGRO_CHANNEL_CONF_2);
  return sound_al_mixer != nullptr;
}

void sound_al_mixer_destroy() {
  if (sound_al_mixer) al_destroy_mixer(sound_al_mixer);
  sound_al_mixer = nullptr;
}

// Uses both handles, so the voice and the mixer must have been created before this.
bool sound_al_mixer_attach() { return al_attach_mixer_to_voice(sound_al_mixer, sound_al_voice); }

void sound_al_mixer_detach() {
  if (sound_al_mixer) al_detach_mixer(sound_al_mixer);
}

bool sound_al_channel_create(int ch) {
  // Created without a sample; sound_al_channel_start supplies one for each sound, and the instance
  // is used again afterwards.
  sound_al_channel[ch] = al_create_sample_instance(nullptr);
  return sound_al_channel[ch] != nullptr;
}

void sound_al_channel_destroy(int ch) {
  if (sound_al_channel[ch]) al_destroy_sample_instance(sound_al_channel[ch]);
  sound_al_channel[ch] = nullptr;
}

// The slot number is not needed by Allegro and is ignored. A false result can come after the
// sample was set or the instance attached; sound_al_channel_stop undoes both.
bool sound_al_channel_start(int ch, int, void* sample, float gain, float pan, float speed, bool loop) {
  ALLEGRO_SAMPLE_INSTANCE* inst = sound_al_channel[ch];
  if (!al_set_sample(inst, static_cast<ALLEGRO_SAMPLE*>(sample))) return false;
  // Allegro wants an instance that is not yet attached to anything, so a channel that has been
  // started goes through sound_al_channel_stop before its next start.
  if (!al_attach_sample_instance_to_mixer(inst, sound_al_mixer)) return false;
  // Gain, pan, speed and play mode are set before playing, so the sound has them from its first
  // moment.
  al_set_sample_instance_gain(inst, gain);
  al_set_sample_instance_pan(inst, pan);
  al_set_sample_instance_speed(inst, speed);
  al_set_sample_instance_playmode(inst, loop ? ALLEGRO_PLAYMODE_LOOP : ALLEGRO_PLAYMODE_ONCE);
  return al_play_sample_instance(inst);
}

void sound_al_channel_stop(int ch) {
  ALLEGRO_SAMPLE_INSTANCE* inst = sound_al_channel[ch];
  // Null when the channel was never created or its creation failed; then there is nothing to stop.
  if (!inst) return;
  al_stop_sample_instance(inst);
  al_detach_sample_instance(inst);
  // The instance lets go of the sample but does not free it; that is left to
  // sound_al_sample_destroy.
  al_set_sample(inst, nullptr);
}

bool sound_al_channel_playing(int ch) {
  return sound_al_channel[ch] && al_get_sample_instance_playing(sound_al_channel[ch]);
}

// Null when the file cannot be loaded. The codec add-on must be initialised first, as it registers
// the file loaders; the caller owns the sample.
void* sound_al_sample_load(const char* path) { return al_load_sample(path); }

void sound_al_sample_destroy(void* sample) { al_destroy_sample(static_cast<ALLEGRO_SAMPLE*>(sample)); }

// The presented frame that just ended, as the logic clock measured it.
double sound_al_frame_seconds() { return tick_frame_delta(); }

}  // namespace

// Filled by position, so the order must match the fields of T_SOUND_BACKEND. Entries of the same
// type, such as the uninstall and voice destroy functions, could be swapped without a compile
// error.
const T_SOUND_BACKEND sound_backend_allegro = {
    sound_al_install,       sound_al_uninstall,       sound_al_init_codecs,     sound_al_voice_create,
    sound_al_voice_destroy, sound_al_mixer_create,    sound_al_mixer_destroy,   sound_al_mixer_attach,
    sound_al_mixer_detach,  sound_al_channel_create,  sound_al_channel_destroy, sound_al_channel_start,
    sound_al_channel_stop,  sound_al_channel_playing, sound_al_sample_load,     sound_al_sample_destroy,
    sound_al_frame_seconds,
};
