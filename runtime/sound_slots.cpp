/*
 * Plays samples kept in numbered slots on a fixed pool of channels, sending each device action
 * through a replaceable backend table. sound_init builds the device in layers (add-on, codecs,
 * output voice, mixer, channels) and raises the ready flag last, so loading and playing do nothing
 * before that. A channel is busy while sound_channel_slot holds a slot number for it and free at
 * -1; starting and stopping work by changing that entry. sound_update has to run once per frame,
 * or played-out channels stay busy and a block never expires.
 */
#include "runtime/sound_slots.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/sound_backend.h"

namespace {

const T_SOUND_BACKEND* sound_be = &sound_backend_allegro;

bool sound_is_ready = false;
bool sound_installed = false;  // audio add-on installed by us
bool sound_have_voice = false;
bool sound_have_mixer = false;
int32_t sound_hz = 0;
// Samples by slot, null while a slot is empty. They are owned here and go back through
// sample_destroy.
std::vector<void*> sound_table;
bool sound_channel_made[SOUND_VOICES] = {};
int32_t sound_channel_slot[SOUND_VOICES] = {};
float sound_master = 1.0f;
bool sound_single = false;
bool sound_blocked = false;
double sound_block_timer = 0.0;

// std::clamp would let NaN through, so non-finite input becomes 0; even +infinity gives 0, not 1.
float sound_clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

bool sound_slot_valid(int32_t slot) { return slot >= 0 && slot < static_cast<int32_t>(sound_table.size()); }

void sound_free_channel(int ch) {
  sound_be->channel_stop(ch);
  sound_channel_slot[ch] = -1;
}

void sound_stop_matching(int32_t slot) {  // slot < 0: every busy voice
  for (int ch = 0; ch < SOUND_VOICES; ch++)
    if (sound_channel_slot[ch] >= 0 && (slot < 0 || sound_channel_slot[ch] == slot)) sound_free_channel(ch);
}

void sound_release_output() {
  // Detaching comes first, while both ends still exist. The flags let this run after a partial
  // build or twice in a row.
  if (sound_have_mixer && sound_have_voice) sound_be->mixer_detach();
  if (sound_have_voice) sound_be->voice_destroy();
  if (sound_have_mixer) sound_be->mixer_destroy();
  sound_have_voice = sound_have_mixer = false;
  sound_hz = 0;
}

// Output voice at the first rate the configured frequency allows, then the
// mixer on it: 0 ok, 1 no voice, 2 no mixer, 3 mixer not attached.
int32_t sound_build_output(int32_t frequency) {
  for (int hz : {96000, 48000, 44100}) {
    // A frequency of 0 or less allows all three rates; 50000 skips 96000, then tries 48000 and
    // 44100.
    if (frequency > 0 && frequency < hz) continue;
    int got = sound_be->voice_create(hz);
    if (got > 0) {
      // Keeps the rate the device reported, which the mixer is then created with.
      sound_hz = got;
      sound_have_voice = true;
      break;
    }
  }
  if (!sound_have_voice) return 1;
  if (!sound_be->mixer_create(sound_hz)) {
    sound_release_output();
    return 2;
  }
  sound_have_mixer = true;
  if (!sound_be->mixer_attach()) {
    sound_release_output();
    return 3;
  }
  return 0;
}

// Everything but the audio add-on itself.
void sound_release_all() {
  // Channels are stopped and destroyed before the samples they may still be playing. The made
  // flags let this clean up after sound_init fails halfway.
  for (int ch = 0; ch < SOUND_VOICES; ch++) {
    if (!sound_channel_made[ch]) continue;
    if (sound_channel_slot[ch] >= 0) sound_free_channel(ch);
    sound_be->channel_destroy(ch);
    sound_channel_made[ch] = false;
  }
  for (void*& s : sound_table)
    if (s) sound_be->sample_destroy(s);
  sound_table.clear();
  sound_release_output();
  sound_is_ready = false;
  sound_blocked = false;
  sound_block_timer = 0.0;
}

void sound_uninstall() {
  if (sound_installed) sound_be->uninstall();
  sound_installed = false;
}

}  // namespace

int32_t sound_init(int32_t slots, int32_t frequency, bool single_channel, float volume) {
  // A repeated call reports success and ignores its arguments; the running setup stays.
  if (sound_is_ready) return 0;
  if (!sound_be->install()) return 1;
  sound_installed = true;
  if (!sound_be->init_codecs()) {
    sound_uninstall();
    return 2;
  }
  int32_t out = sound_build_output(frequency);
  if (out != 0) {
    sound_uninstall();
    // Build codes 1 to 3 become 3 to 5, as 1 and 2 already mean add-on and codec failure.
    return out + 2;
  }
  sound_table.assign(static_cast<size_t>(std::max(slots, 0)), nullptr);
  for (int ch = 0; ch < SOUND_VOICES; ch++) {
    // Marked free before anything can play on it; the zero it starts with would read as busy with
    // slot 0.
    sound_channel_slot[ch] = -1;
    if (!sound_be->channel_create(ch)) {
      sound_release_all();
      sound_uninstall();
      return 1000 + ch;
    }
    sound_channel_made[ch] = true;
  }
  sound_master = sound_clamp01(volume);
  sound_single = single_channel;
  sound_blocked = false;
  sound_block_timer = 0.0;
  sound_is_ready = true;
  return 0;
}

bool sound_ready() { return sound_is_ready; }

int32_t sound_frequency() { return sound_is_ready ? sound_hz : 0; }

// The master volume is multiplied in when a sound starts, so voices already playing keep their
// level.
void sound_set_volume(float volume) {
  if (sound_is_ready) sound_master = sound_clamp01(volume);
}

int32_t sound_load(int32_t slot, const char* path) {
  if (!sound_is_ready) return 1;
  if (!sound_slot_valid(slot)) return 2;
  // An occupied slot is refused and keeps its sample; sound_unload_all has to empty it first.
  if (sound_table[slot]) return 3;
  void* s = path ? sound_be->sample_load(path) : nullptr;
  if (!s) return 4;
  sound_table[slot] = s;
  return 0;
}

void sound_unload_all() {
  if (!sound_is_ready) return;
  for (int32_t slot = 0; slot < static_cast<int32_t>(sound_table.size()); slot++) {
    if (!sound_table[slot]) continue;
    // Voices must let go of the sample before it is destroyed. The table keeps its size, so the
    // slots can be loaded again.
    sound_stop_matching(slot);
    sound_be->sample_destroy(sound_table[slot]);
    sound_table[slot] = nullptr;
  }
}

void sound_play(int32_t slot, float gain, float pan, float speed, bool loop) {
  if (!sound_is_ready || sound_blocked || !sound_slot_valid(slot) || !sound_table[slot]) return;
  if (!std::isfinite(speed) || speed <= 0.0f) return;
  // A slot replaces its own earlier voice, so it holds at most one channel; in single mode every
  // busy voice is stopped.
  sound_stop_matching(sound_single ? -1 : slot);
  for (int ch = 0; ch < SOUND_VOICES; ch++) {
    // Takes the first free channel. With all of them busy the loop runs out and the sound is
    // dropped.
    if (sound_channel_slot[ch] >= 0) continue;
    // Gain has no upper limit here: master 0.5 with gain 3 starts the voice at 1.5.
    float g = std::isfinite(gain) ? std::max(gain, 0.0f) : 0.0f;
    float p = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    if (sound_be->channel_start(ch, slot, sound_table[slot], sound_master * g, p, speed, loop))
      sound_channel_slot[ch] = slot;
    else sound_be->channel_stop(ch);
    return;
  }
}

void sound_stop(int32_t slot) {
  if (sound_is_ready && sound_slot_valid(slot)) sound_stop_matching(slot);
}

void sound_stop_all() {
  if (sound_is_ready) sound_stop_matching(-1);
}

void sound_single_channel_on() {
  if (sound_is_ready) sound_single = true;
}

void sound_single_channel_off() {
  if (sound_is_ready) sound_single = false;
}

bool sound_single_channel() { return sound_is_ready && sound_single; }

void sound_block_for(double seconds) {
  // Written as a negated comparison so that NaN is refused along with zero and negative times.
  if (!sound_is_ready || !(seconds > 0.0)) return;
  sound_blocked = true;
  // A new block replaces the time left, even with a shorter one. Voices already playing go on.
  sound_block_timer = seconds;
}

void sound_update() {
  if (!sound_is_ready) return;
  double dt = sound_be->frame_seconds();
  for (int ch = 0; ch < SOUND_VOICES; ch++)
    if (sound_channel_slot[ch] >= 0 && !sound_be->channel_playing(ch)) sound_free_channel(ch);
  if (sound_blocked) {
    sound_block_timer -= dt;
    if (sound_block_timer <= 0.0) {
      sound_blocked = false;
      sound_block_timer = 0.0;
    }
  }
}

// Replaces only the output voice and mixer, so on success channels and loaded samples survive
// while playing sounds are stopped. Build codes come back as 2 to 4, since 1 means not ready.
int32_t sound_set_frequency(int32_t frequency) {
  if (!sound_is_ready) return 1;
  sound_stop_matching(-1);
  sound_release_output();
  int32_t out = sound_build_output(frequency);
  if (out != 0) {
    // Nothing half-built stays behind: slots and voices go too.
    sound_release_all();
    return out + 1;
  }
  return 0;
}

void sound_shutdown() {
  sound_release_all();
  sound_uninstall();
}

void sound_set_backend(const T_SOUND_BACKEND* backend) {
  // Must precede the pointer change, so that objects are destroyed by the backend that made them.
  sound_shutdown();
  sound_be = backend ? backend : &sound_backend_allegro;
}
