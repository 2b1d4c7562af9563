/*
 * Converts cell colours between floats, bytes and a hue, saturation and value form, and looks up
 * palette entries by index. The way to hue goes through colour_to_rgb_bytes and integer
 * arithmetic, while the way back works in floats. No function keeps state between calls, source
 * alpha is ignored, and the colours returned are opaque.
 */
#include "engine/grid_draw.h"

#include <algorithm>

namespace {

// Channel as a byte the way al_unmap_rgb does, with out-of-range and NaN
// values (palette entries come from files) pinned first.
uint8_t channel_byte(float v) {
  // Written as a negated test so that NaN, which fails every comparison, also gives 0; converting
  // it to an integer would be undefined.
  if (!(v > 0.0f)) return 0;
  if (v >= 1.0f) return 255;
  // Truncates rather than rounds: 0.5 gives 127.
  return uint8_t(v * 255.0f);
}

}  // namespace

void colour_to_rgb_bytes(ALLEGRO_COLOR c, uint8_t& r, uint8_t& g, uint8_t& b) {
  r = channel_byte(c.r);
  g = channel_byte(c.g);
  b = channel_byte(c.b);
}

// Each channel keeps only its low 8 bits, so 256 becomes 0 instead of being pinned to 255.
ALLEGRO_COLOR colour_from_rgb_bytes(int32_t r, int32_t g, int32_t b) {
  return al_map_rgba(uint8_t(r), uint8_t(g), uint8_t(b), 255);
}

ALLEGRO_COLOR grid_palette_colour(int32_t index) {
  static constexpr ALLEGRO_COLOR palette[16] = {
      GRID_BLACK,     GRID_BLUE,          GRID_GREEN,      GRID_CYAN,       GRID_RED,         GRID_MAGENTA,
      GRID_BROWN,     GRID_DARK_GREY,     GRID_LIGHT_GREY, GRID_LIGHT_BLUE, GRID_LIGHT_GREEN, GRID_LIGHT_CYAN,
      GRID_LIGHT_RED, GRID_LIGHT_MAGENTA, GRID_YELLOW,     GRID_WHITE,
  };
  // The mask keeps negative indices in range too: -1 picks entry 15.
  return palette[index & 15];
}

void colour_rgb_to_hsv240(ALLEGRO_COLOR c, uint8_t& hue, uint8_t& saturation, uint8_t& value) {
  uint8_t r8, g8, b8;
  colour_to_rgb_bytes(c, r8, g8, b8);
  const int32_t r = r8, g = g8, b = b8;
  const int32_t mx = std::max({r, g, b});
  const int32_t mn = std::min({r, g, b});
  value = uint8_t(mx);
  if (mn == mx) {
    saturation = 0;
  } else if (mn == 0) {
    saturation = 255;
  } else {
    // The earlier branches keep mn from being 0 here. For mx 200 and mn 100 this is 255 - 127.5,
    // cut to 127.
    saturation = uint8_t(255.0f - 255.0f / (float(mx) / float(mn)));
  }
  int32_t h = 0;
  if (mn == mx) {
    h = 0;
  } else if (r > mn && g > mn) {  // blue is the smallest
    // The ratio of the two larger channels gives the place inside a sector: r 200, g 100, b 0
    // gives 40 * 100 / 200 = 20. The divisor is above mn, so it cannot be 0.
    if (r > g) h = 40 * g / r;
    else if (r == g) h = 40;
    else h = 80 - 40 * r / g;
  } else if (r > mn) {  // green is the smallest
    // Green and blue share the minimum, which leaves red alone on top.
    if (b == g) h = 0;
    else if (r > b) h = 240 - 40 * b / r;
    else if (r == b) h = 200;
    else h = 160 + 40 * r / b;
  } else {  // red is the smallest
    if (g == r) h = 160;
    else if (b == r) h = 80;
    else if (g > b) h = 80 + 40 * b / g;
    else if (g == b) h = 120;
    else h = 160 - 40 * g / b;
  }
  hue = uint8_t(h);
}

ALLEGRO_COLOR colour_from_hsv240(uint8_t hue8, uint8_t saturation, uint8_t value) {
  int32_t hue = hue8;
  // Values above the scale wrap round to its start: 241 becomes 1 and 255 becomes 15.
  if (hue > 240) hue = (hue + 16) % 256;
  // 1 / 40, which stretches one 40-step sector over 0 to 1: hue 20 gives r 1, g 0.5, b 0.
  const float s = 0.025f;
  const float hf = float(hue);
  float r, g, b;
  if (hue <= 40) {
    r = 1.0f, g = hf * s, b = 0.0f;
  } else if (hue <= 80) {
    r = (80.0f - hf) * s, g = 1.0f, b = 0.0f;
  } else if (hue <= 120) {
    r = 0.0f, g = 1.0f, b = (hf - 80.0f) * s;
  } else if (hue <= 160) {
    r = 0.0f, g = (160.0f - hf) * s, b = 1.0f;
  } else if (hue > 200) {
    r = 1.0f, g = 0.0f, b = (240.0f - hf) * s;
  } else {
    r = (hf - 160.0f) * s, g = 0.0f, b = 1.0f;
  }
  // The share of white mixed in. At saturation 0 it is 1, so all channels reach 1 and value alone
  // sets the grey.
  const float m = saturation == 255 ? 0.0f : 1.0f - float(saturation) / 255.0f;
  r += (1.0f - r) * m;
  g += (1.0f - g) * m;
  b += (1.0f - b) * m;
  const float v = value == 255 ? 1.0f : float(value) / 255.0f;
  return al_map_rgba_f(r * v, g * v, b * v, 1.0f);
}
