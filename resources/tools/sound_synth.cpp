/*
 * Renders the layers into one shared buffer of doubles, then finishes the mix: a loop has its
 * start crossfaded with extra frames rendered past its end, any other sound gets a short fade-out.
 * The peak of the finished mix sets one scale for all samples, so layer gains matter only relative
 * to each other.
 */
#include "resources/tools/sound_synth.h"

#include <algorithm>
#include <cmath>

namespace {

const double TWO_PI = 6.283185307179586;
const double LOOP_FADE = 0.05;  // seconds of a loop's end mixed into its start
const double END_FADE = 0.002;

// A xorshift generator. A state of 0 would stay 0 for good, which is why seed_of never returns it.
// The top 53 bits give a value from -1 up to, but not including, 1.
struct NOISE {
  uint64_t state;
  double next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<double>(state >> 11) / static_cast<double>(1ull << 53) * 2.0 - 1.0;
  }
};

uint64_t seed_of(const std::string& name, size_t layer) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
  // Gives the noise layers of one sound different starting states.
  h ^= layer * 0x9E3779B97F4A7C15ull;
  return h ? h : 1;
}

// Softens the jump of a square or saw at its wrap (band-limited step).
double blep(double t, double dt) {
  // t is the phase and dt its step per sample, so only samples within one step of the wrap change.
  // At phase 0 the result is -1, which lifts a saw from -1 to 0, the middle of its jump.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Moves by equal ratios: halfway from 200 to 800 is 400.
double sweep(double a, double b, double x) { return a == b ? a : a * std::pow(b / a, std::clamp(x, 0.0, 1.0)); }

// The smoothing factor of a one-pole filter; cutoffs above 19845 Hz (0.45 of the rate) act as
// that.
double one_pole(double cutoff) { return 1.0 - std::exp(-TWO_PI * std::min(cutoff, SOUND_RATE * 0.45) / SOUND_RATE); }

void render_layer(const SOUND_RECIPE& r, size_t index, double total, std::vector<double>& mix) {
  const SOUND_LAYER& l = r.layers[index];
  // total includes the loop fade, so a layer without a length of its own also fills the extra
  // frames.
  double length = l.length < 0 ? total - l.at : l.length;
  size_t first = static_cast<size_t>(std::lround(l.at * SOUND_RATE));
  size_t count = static_cast<size_t>(std::lround(length * SOUND_RATE));
  NOISE noise{seed_of(r.name, index)};
  double phase = 0, held = noise.next(), lp1 = 0, lp2 = 0, hp = 0;
  for (size_t n = 0; n < count && first + n < mix.size(); ++n) {
    double t = static_cast<double>(n) / SOUND_RATE;
    // The segment the envelope and the sweep follow: a note, a repeat or
    // the whole layer.
    double seg_t = t, seg_len = length, f0 = l.pitch0, f1 = l.pitch1;
    if (!l.notes.empty()) {
      // The index stops at the last note when the layer outlasts its notes. With 3 notes of 0.2
      // seconds in a length of 1, the last starts at 0.4 and lasts 0.6.
      size_t k = std::min(static_cast<size_t>(t / l.each), l.notes.size() - 1);
      seg_t = t - static_cast<double>(k) * l.each;
      seg_len = k + 1 < l.notes.size() ? l.each : length - static_cast<double>(k) * l.each;  // the last note holds
      f0 = f1 = l.notes[k];
      // A rest skips the whole step, so phase, noise and filters stand still until the next note.
      if (f0 == 0) continue;
    } else if (l.repeat > 0) {
      double k = std::floor(t / l.repeat);
      seg_t = t - k * l.repeat;
      seg_len = std::min(l.repeat, length - k * l.repeat);
    }
    double env = 1;
    // The strict comparison keeps an attack of 0 from dividing by 0.
    if (seg_t < l.attack) env = seg_t / l.attack;
    else if (l.fall > 0) env = std::exp(-(seg_t - l.attack) / l.fall);
    if (l.release > 0 && seg_len - seg_t < l.release) env *= std::max(0.0, (seg_len - seg_t) / l.release);
    if (l.tremolo_hz > 0) env *= 1.0 - l.tremolo_depth * (0.5 - 0.5 * std::cos(TWO_PI * l.tremolo_hz * t));

    double f = sweep(f0, f1, seg_t / seg_len);
    if (l.vibrato_hz > 0) f *= 1.0 + l.vibrato_depth * std::sin(TWO_PI * l.vibrato_hz * t);
    // Held to half a cycle, so that one subtraction is enough to wrap the phase.
    double dt = std::min(f / SOUND_RATE, 0.5);
    double v = 0;
    switch (l.wave) {
      case WAVE_SINE: v = std::sin(TWO_PI * phase); break;
      case WAVE_TRIANGLE: v = 1.0 - 4.0 * std::fabs(phase - 0.5); break;
      case WAVE_SAW: v = 2.0 * phase - 1.0 - blep(phase, dt); break;
      case WAVE_SQUARE: {
        // p2 is the phase measured from the falling edge at duty, so the second blep smooths that
        // edge.
        double p2 = phase + 1.0 - l.duty;
        p2 -= std::floor(p2);
        v = (phase < l.duty ? 1.0 : -1.0) + blep(phase, dt) - blep(p2, dt);
        break;
      }
      case WAVE_NOISE: v = l.pitched ? held : noise.next(); break;
    }
    phase += dt;
    if (phase >= 1.0) {
      phase -= 1.0;
      held = noise.next();
    }
    double x = t / length;
    if (l.lowpass0 > 0) {
      double a = one_pole(sweep(l.lowpass0, l.lowpass1, x));
      lp1 += a * (v - lp1);
      lp2 += a * (lp1 - lp2);
      v = lp2;
    }
    if (l.highpass0 > 0) {
      // hp follows the part below the cutoff; taking it away leaves the highs.
      hp += one_pole(sweep(l.highpass0, l.highpass1, x)) * (v - hp);
      v -= hp;
    }
    mix[first + n] += v * env * l.gain;
  }
}

}  // namespace

bool synth_render(const SOUND_RECIPE& r, std::vector<int16_t>& out, std::string& error) {
  size_t frames = static_cast<size_t>(std::lround(r.length * SOUND_RATE));
  double fade_s = r.loop ? std::min(LOOP_FADE, r.length / 4) : 0;
  size_t fade = static_cast<size_t>(std::lround(fade_s * SOUND_RATE));
  std::vector<double> mix(frames + fade, 0.0);
  for (size_t i = 0; i < r.layers.size(); ++i) render_layer(r, i, r.length + fade_s, mix);

  if (r.loop) {
    // The start becomes a fade from what follows the end to the start
    // itself, so the last frame runs on into the first.
    for (size_t i = 0; i < fade; ++i) {
      double w = static_cast<double>(i) / static_cast<double>(fade);
      mix[i] = mix[i] * w + mix[frames + i] * (1.0 - w);
    }
  } else {
    size_t end = std::min(frames, static_cast<size_t>(END_FADE * SOUND_RATE));
    for (size_t i = 0; i < end; ++i) mix[frames - 1 - i] *= static_cast<double>(i) / static_cast<double>(end);
  }
  mix.resize(frames);
  double peak = 0;
  for (double v : mix) peak = std::max(peak, std::fabs(v));
  if (peak < 1e-6) {
    error = r.name + " is silent";
    return false;
  }
  // The largest sample lands on gain * 32767, which fits int16_t because the parser holds gain to
  // 1.
  double scale = r.gain * 32767.0 / peak;
  out.resize(frames);
  for (size_t i = 0; i < frames; ++i) out[i] = static_cast<int16_t>(std::lround(mix[i] * scale));
  return true;
}
