/*
 * Turns recipe text into a list of sounds with their layers. Each line is cut at '#', split into
 * words and read from left to right through a cursor that the helpers share; its first word
 * decides whether it opens a sound or adds a layer to the latest one. Parsing stops at the first
 * bad line and names its number. Sounds without layers are looked for only once the whole text has
 * been read.
 */
#include "resources/tools/sound_recipe.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace {

// The words of one line and the index of the next unread one. Code that indexes w directly must
// know that a word is left.
struct WORDS {
  std::vector<std::string> w;
  size_t at = 0;

  bool done() const { return at >= w.size(); }
  // Looks without consuming. The word counts only if strtod uses it up entirely, so "5x" is no
  // number.
  bool number_next() const {
    if (done()) return false;
    char* end = nullptr;
    std::strtod(w[at].c_str(), &end);
    return end && *end == 0;
  }
  // strtod also accepts "inf" and "nan"; these are consumed and stored in v, but the result is
  // false.
  bool number(double& v) {
    if (!number_next()) return false;
    v = std::strtod(w[at++].c_str(), nullptr);
    return std::isfinite(v);
  }
};

// The names stand in the order of SOUND_WAVE, because the index is cast to it. Without a match
// wave is untouched.
bool wave_named(const std::string& s, SOUND_WAVE& wave) {
  static const char* const names[] = {"sine", "square", "triangle", "saw", "noise"};
  for (int i = 0; i < 5; ++i)
    if (s == names[i]) {
      wave = static_cast<SOUND_WAVE>(i);
      return true;
    }
  return false;
}

// One or two numbers; a lone one is both.
bool one_or_two(WORDS& in, double& a, double& b) {
  if (!in.number(a)) return false;
  b = a;
  if (in.number_next()) in.number(b);
  return true;
}

// Expects the cursor on a waveform word that recipe_parse has already recognised. Options come in
// any order; a repeated one overwrites the earlier value, except that further notes are appended.
bool parse_layer(WORDS& in, SOUND_LAYER& l, std::string& what) {
  wave_named(in.w[in.at++], l.wave);
  while (!in.done()) {
    std::string key = in.w[in.at++];
    bool ok = true;
    if (key == "pitch") {
      // Both ends must be above 0, as the synthesizer's sweep() works with their ratio.
      ok = one_or_two(in, l.pitch0, l.pitch1) && l.pitch0 > 0 && l.pitch1 > 0;
      l.pitched = true;
    } else if (key == "notes") {
      double f;
      while (in.number_next() && in.number(f)) l.notes.push_back(f);
      // The loop above stops at the first word that is not a number, which has to be "each".
      ok = !l.notes.empty() && !in.done() && in.w[in.at++] == "each" && in.number(l.each) && l.each > 0;
      for (double n : l.notes) ok = ok && n >= 0;
    } else if (key == "at") {
      ok = in.number(l.at) && l.at >= 0;
    } else if (key == "for") {
      ok = in.number(l.length) && l.length > 0;
    } else if (key == "attack") {
      ok = in.number(l.attack) && l.attack >= 0;
    } else if (key == "fall") {
      ok = in.number(l.fall) && l.fall > 0;
    } else if (key == "release") {
      ok = in.number(l.release) && l.release >= 0;
    } else if (key == "repeat") {
      ok = in.number(l.repeat) && l.repeat > 0;
    } else if (key == "gain") {
      // Any finite gain passes; a negative one inverts the layer.
      ok = in.number(l.gain);
    } else if (key == "duty") {
      ok = in.number(l.duty) && l.duty > 0 && l.duty < 1;
    } else if (key == "lowpass") {
      ok = one_or_two(in, l.lowpass0, l.lowpass1) && l.lowpass0 > 0 && l.lowpass1 > 0;
    } else if (key == "highpass") {
      ok = one_or_two(in, l.highpass0, l.highpass1) && l.highpass0 > 0 && l.highpass1 > 0;
    } else if (key == "vibrato") {
      ok = in.number(l.vibrato_hz) && in.number(l.vibrato_depth);
    } else if (key == "tremolo") {
      ok = in.number(l.tremolo_hz) && in.number(l.tremolo_depth) && l.tremolo_depth >= 0 && l.tremolo_depth <= 1;
    } else {
      what = "unknown word \"" + key + "\"";
      return false;
    }
    if (!ok) {
      what = "bad value for \"" + key + "\"";
      return false;
    }
  }
  // Without "for", a layer lasts as long as its notes: 3 notes of 0.2 seconds give 0.6. This waits
  // for the end of the loop because "for" may come after "notes".
  if (!l.notes.empty() && l.length < 0) l.length = l.each * static_cast<double>(l.notes.size());
  return true;
}

bool parse_header(WORDS& in, SOUND_RECIPE& r, std::string& what) {
  ++in.at;
  if (in.done()) {
    what = "a sound needs a name";
    return false;
  }
  r.name = in.w[in.at++];
  if (r.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos) {
    what = "a sound name is lower-case letters, digits and '_'";
    return false;
  }
  while (!in.done()) {
    std::string key = in.w[in.at++];
    // A value that is missing or out of range falls through to the error below, just as an unknown
    // word does.
    if (key == "length" && in.number(r.length) && r.length > 0 && r.length <= 10) continue;
    if (key == "gain" && in.number(r.gain) && r.gain > 0 && r.gain <= 1) continue;
    if (key == "loop") {
      r.loop = true;
      continue;
    }
    what = "bad \"" + key + "\" in the sound line";
    return false;
  }
  // length starts at 0, so this catches a line that never gave one.
  if (r.length <= 0) {
    what = "a sound needs a length";
    return false;
  }
  return true;
}

}  // namespace

// On failure out keeps what was parsed up to that point.
bool recipe_parse(const std::string& text, std::vector<SOUND_RECIPE>& out, std::string& error) {
  out.clear();
  std::istringstream lines(text);
  std::string line;
  std::set<std::string> names;
  for (int no = 1; std::getline(lines, line); ++no) {
    // Without a '#', find gives npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    WORDS in;
    std::istringstream ws(line);
    // Extraction treats a carriage return as a blank, so files with CRLF line ends parse alike.
    for (std::string w; ws >> w;) in.w.push_back(w);
    if (in.done()) continue;
    std::string what;
    SOUND_WAVE wave;
    bool ok;
    if (in.w[0] == "sound") {
      out.emplace_back();
      // Kept for the check after the loop, which has no current line to report.
      out.back().line = no;
      ok = parse_header(in, out.back(), what);
      if (ok && !names.insert(out.back().name).second) {
        what = "two sounds are named " + out.back().name;
        ok = false;
      }
    } else if (wave_named(in.w[0], wave)) {
      if (out.empty()) {
        what = "a layer before the first sound";
        ok = false;
      } else {
        out.back().layers.emplace_back();
        ok = parse_layer(in, out.back().layers.back(), what);
      }
    } else {
      what = "expected \"sound\" or a waveform";
      ok = false;
    }
    if (!ok) {
      error = "line " + std::to_string(no) + ": " + what;
      return false;
    }
  }
  for (const SOUND_RECIPE& r : out)
    if (r.layers.empty()) {
      error = "line " + std::to_string(r.line) + ": " + r.name + " has no layers";
      return false;
    }
  return true;
}

bool recipe_load(const std::string& path, std::vector<SOUND_RECIPE>& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  if (!recipe_parse(text.str(), out, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}
