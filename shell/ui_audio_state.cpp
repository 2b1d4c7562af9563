// What the audio window changes: volume, output frequency, effects mode.
#include "runtime/sound_slots.h"
#include "shell/ui_audio.h"

namespace {

// Must stay in ascending order, as both searches below rely on it.
const int32_t k_rates[] = {44100, 48000, 96000};

}  // namespace

int32_t audio_frequency_next(int32_t frequency, bool up) {
  if (up) {
    // Takes the first rate above the current one: 50000 goes to 96000, while 96000 finds none and
    // wraps to 0.
    for (int32_t r : k_rates)
      if (frequency < r) return r;
    return 0;
  }
  if (frequency <= 0) return k_rates[2];
  // Searches from the top for the first rate below: 50000 goes to 48000, while 44100 finds none
  // and gives 0.
  for (int i = 2; i >= 0; --i)
    if (frequency > k_rates[i]) return k_rates[i];
  return 0;
}

int32_t audio_frequency_settle(int32_t previous, int32_t value, int32_t obtained, bool up) {
  // Stepping from 48000 to 96000 but obtaining 48000 gives 0. A step to automatic is exempt, as it
  // asks for no particular rate.
  if (up && value != 0 && obtained <= previous) return 0;
  // From automatic there is no earlier rate to compare with, so the wrap to 96000 is kept whatever
  // was obtained.
  if (!up && previous != 0 && obtained >= previous) return 0;
  return value;
}

bool audio_volume_step(T_GLYX_AUDIO_CONFIG* audio, int32_t direction) {
  int32_t v = audio->volume + (direction < 0 ? -AUDIO_VOLUME_STEP : AUDIO_VOLUME_STEP);
  // Clamping turns 98 + 5 into 100; a further step up stays at 100 and returns false, so the
  // caller plays no sound.
  v = v < 0 ? 0 : v > 100 ? 100 : v;
  if (v == audio->volume) return false;
  audio->volume = v;
  // The scale must be recomputed from the new volume before it is passed on.
  audio->update_volume_scale();
  sound_set_volume(audio->volume_scale);
  return true;
}

void audio_toggle_fx(T_GLYX_AUDIO_CONFIG* audio) {
  audio->multichannel = audio->multichannel ? 0 : 1;
  if (audio->multichannel) sound_single_channel_off();
  else sound_single_channel_on();
}

int32_t audio_item_move(int32_t item, int32_t direction) {
  // The remainder of a negative number is negative in C++, hence the added AUDIO_ITEMS: moving up
  // from item 0 gives -1, then 3.
  return ((item + (direction < 0 ? -1 : 1)) % AUDIO_ITEMS + AUDIO_ITEMS) % AUDIO_ITEMS;
}

const char* audio_help_text(int32_t item) {
  switch (item) {
    case AUDIO_ITEM_VOLUME: return "Determines how loud the sound effects will be in general.";
    case AUDIO_ITEM_FREQUENCY:
      return "Set the frequency to play sound effects back at. Higher is better. Typically, you'll want to leave "
             "this set to automatic unless you run into issues.";
    case AUDIO_ITEM_FX:
      return "The PC Speaker traditionally could only play a single sound effect at a time, an effect replicated "
             "by setting the FX Mode to \"Authentic\". Set to \"Multi-Channel\" to allow multiple effects to play "
             "at once.";
    case AUDIO_ITEM_CLOSE: return "Closes this window. The settings are written to glyx.cfg as it closes.";
    default: return "";
  }
}
