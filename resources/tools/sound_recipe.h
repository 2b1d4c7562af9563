#pragma once
// Sound recipes: a small text format naming each sound and the layers it is
// mixed from (waveform, pitch or notes, envelope, filters, modulation).
//
//   sound NAME length SECONDS [gain PEAK] [loop]
//     WAVE [pitch HZ [HZ]] [notes HZ... each SECONDS] [at SECONDS] [for SECONDS]
//          [attack S] [fall S] [release S] [repeat S] [gain G] [duty D]
//          [lowpass HZ [HZ]] [highpass HZ [HZ]] [vibrato HZ DEPTH] [tremolo HZ DEPTH]
//
// WAVE is sine, square, triangle, saw or noise. '#' starts a comment.
#include <string>
#include <vector>

enum SOUND_WAVE { WAVE_SINE, WAVE_SQUARE, WAVE_TRIANGLE, WAVE_SAW, WAVE_NOISE };

struct SOUND_LAYER {
  SOUND_WAVE wave = WAVE_SINE;
  double pitch0 = 440, pitch1 = 440;  // exponential sweep over the layer, each note or each repeat
  bool pitched = false;               // noise: sample-and-hold at the pitch instead of white
  std::vector<double> notes;          // one after another, `each` long; 0 rests
  double each = 0;
  double at = 0, length = -1;  // -1: to the end of the sound
  double attack = 0.003, fall = 0, release = 0.01;
  double repeat = 0;  // retrigger the envelope this often
  double gain = 1, duty = 0.5;
  double lowpass0 = 0, lowpass1 = 0;  // 0: off; swept over the layer
  double highpass0 = 0, highpass1 = 0;
  double vibrato_hz = 0, vibrato_depth = 0;
  double tremolo_hz = 0, tremolo_depth = 0;
};

struct SOUND_RECIPE {
  std::string name;
  double length = 0;
  double gain = 0.7;  // peak level of the mix, of full scale
  bool loop = false;  // the end runs on into the start
  std::vector<SOUND_LAYER> layers;
  int line = 0;
};

bool recipe_parse(const std::string& text, std::vector<SOUND_RECIPE>& out, std::string& error);
bool recipe_load(const std::string& path, std::vector<SOUND_RECIPE>& out, std::string& error);
