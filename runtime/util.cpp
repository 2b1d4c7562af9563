/*
 * Small calculations for digits, colours and easing, plus one animation counter. The counter is
 * the only state kept between calls and is common to all callers, so each util_anim_counter call
 * moves it for everyone.
 */
#include "runtime/util.h"

#include <cmath>

static int64_t g_anim_counter = 0;  // always within 0 .. frames x rows - 1

int32_t util_digit_count(int32_t n) {
  // Widened before negating, because the lowest int32_t has no positive counterpart.
  int64_t m = n < 0 ? -(int64_t)n : n;
  int32_t digits = 1;
  while (m >= 10) {
    m /= 10;
    digits++;
  }
  return digits;
}

bool util_colour_equal(ALLEGRO_COLOR a, ALLEGRO_COLOR b, bool with_alpha) {
  return a.r == b.r && a.g == b.g && a.b == b.b && (!with_alpha || a.a == b.a);
}

// Rising channels move fast at first and falling ones slowly: at e = 0.5 both 0 to 1 and 1 to 0
// give 0.75.
static float pulse_channel(float a, float b, float e, bool linear) {
  if (linear) return a + (b - a) * e;
  if (a < b) return a + (b - a) * (1.0f - (1.0f - e) * (1.0f - e));
  if (a > b) return a + (b - a) * e * e;
  return a;
}

ALLEGRO_COLOR util_colour_pulse(ALLEGRO_COLOR a, ALLEGRO_COLOR b, float t, bool linear) {
  // Folds t into the 2 second wave: 1.5 becomes 0.5 on the way back.
  float e = std::isfinite(t) ? std::fmod(std::fabs(t), 2.0f) : 0.0f;
  if (e > 1.0f) e = 2.0f - e;
  ALLEGRO_COLOR c;
  c.r = pulse_channel(a.r, b.r, e, linear);
  c.g = pulse_channel(a.g, b.g, e, linear);
  c.b = pulse_channel(a.b, b.b, e, linear);
  c.a = pulse_channel(a.a, b.a, e, linear);
  return c;
}

void util_ease_sinh(float x0, float y0, float x1, float y1, float t, float duration, float k, float (&out)[2]) {
  // Leaves out untouched, so the caller needs a value in it beforehand.
  if (!(duration > 0.0f) || !(k > 0.0f)) return;
  double f = (double)t / duration;
  // Also turns NaN into 0, the start point.
  if (!(f > 0.0)) f = 0.0;
  if (f > 1.0) f = 1.0;
  double denom = std::sinh((double)k);
  // For a very steep curve the ratio tends to exp(-k f).
  double ratio = std::isfinite(denom) ? std::sinh(k * (1.0 - f)) / denom : std::exp(-(double)k * f);
  double g = 1.0 - ratio;
  out[0] = (float)(x0 + (x1 - x0) * g);
  out[1] = (float)(y0 + (y1 - y0) * g);
}

void util_anim_counter(int32_t steps, int32_t frames, int32_t rows, int32_t& frame, int32_t& row) {
  int64_t cycle = (int64_t)frames * rows;
  if (frames <= 0 || rows <= 0) {
    frame = 0;
    row = 0;
    return;
  }
  int64_t c = (g_anim_counter + steps) % cycle;
  // The remainder keeps its sign: counter 1 with steps -3 in a 4 x 2 cycle gives -2, then 6, which
  // is frame 2, row 1.
  if (c < 0) c += cycle;
  g_anim_counter = c;
  frame = (int32_t)(c % frames);
  row = (int32_t)(c / frames);
}

void util_anim_counter_reset() { g_anim_counter = 0; }
