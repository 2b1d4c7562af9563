// Numbered sound slots played on a fixed set of voices through one mixer.
// Every call is silently without effect while audio is not ready.
#pragma once

#include <cstdint>

struct T_SOUND_BACKEND;

constexpr int SOUND_VOICES = 32;
// The slots the system starts audio with: 0-8 the shell's, 16 on the
// running game's.
constexpr int32_t SOUND_SLOTS = 68;

int32_t sound_init(int32_t slots, int32_t frequency, bool single_channel, float volume);
bool sound_ready();
int32_t sound_frequency();
void sound_set_volume(float volume);
int32_t sound_load(int32_t slot, const char* path);
void sound_unload_all();
void sound_play(int32_t slot, float gain, float pan, float speed, bool loop);
void sound_stop(int32_t slot);
void sound_stop_all();
void sound_single_channel_on();
void sound_single_channel_off();
bool sound_single_channel();
void sound_block_for(double seconds);
void sound_update();
int32_t sound_set_frequency(int32_t frequency);
void sound_shutdown();

// Replaces the audio device (null: Allegro). Shuts audio down first.
void sound_set_backend(const T_SOUND_BACKEND* backend);
