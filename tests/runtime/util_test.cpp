/*
 * Checks the runtime's small arithmetic helpers against worked values: digit counts, colour
 * comparison and pulsing, sinh easing, the animation counter and the point setters. The cases lean
 * towards edges such as INT_MIN, zero sizes and times past the end. The counter keeps its position
 * between calls, so the calls in its test depend on their order.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "runtime/util.h"

namespace {

ALLEGRO_COLOR rgba(float r, float g, float b, float a) {
  ALLEGRO_COLOR c;
  c.r = r;
  c.g = g;
  c.b = b;
  c.a = a;
  return c;
}

TEST(UtilDigits, Counts) {
  struct Case {
    int32_t n, digits;
  } cases[] = {{0, 1}, {9, 1}, {10, 2}, {-10, 2}, {999999999, 9}, {1000000000, 10}, {INT_MAX, 10}, {INT_MIN, 10}};
  for (const Case& c : cases) EXPECT_EQ(util_digit_count(c.n), c.digits) << c.n;
}

TEST(UtilColour, EqualAndPulse) {
  ALLEGRO_COLOR a = rgba(0.0f, 1.0f, 0.5f, 1.0f), b = rgba(1.0f, 0.0f, 0.5f, 0.0f);
  EXPECT_TRUE(util_colour_equal(a, rgba(0.0f, 1.0f, 0.5f, 0.2f), false));
  EXPECT_FALSE(util_colour_equal(a, rgba(0.0f, 1.0f, 0.5f, 0.2f), true));
  EXPECT_FALSE(util_colour_equal(a, rgba(0.0f, 1.0f, 0.5000001f, 1.0f), false));
  // Both curves must hit the end colours exactly: even times give a and odd times give b, also
  // below zero.
  for (bool linear : {true, false}) {
    for (float t : {0.0f, 2.0f, -2.0f, 4.0f})
      EXPECT_TRUE(util_colour_equal(util_colour_pulse(a, b, t, linear), a, true)) << t;
    for (float t : {1.0f, -1.0f, 3.0f})
      EXPECT_TRUE(util_colour_equal(util_colour_pulse(a, b, t, linear), b, true)) << t;
  }
  // Eased: a rising channel leads the linear one, a falling one lags it.
  ALLEGRO_COLOR lin = util_colour_pulse(a, b, 0.5f, true), eased = util_colour_pulse(a, b, 0.5f, false);
  EXPECT_FLOAT_EQ(lin.r, 0.5f);
  EXPECT_FLOAT_EQ(eased.r, 0.75f);
  EXPECT_FLOAT_EQ(eased.g, 0.75f);
  EXPECT_FLOAT_EQ(eased.b, 0.5f);
  EXPECT_FLOAT_EQ(util_colour_pulse(a, b, 1.5f, true).r, 0.5f);  // on the way back
}

TEST(UtilEase, EndsAndGuards) {
  float out[2] = {-1.0f, -1.0f};
  util_ease_sinh(0, 0, 10, 20, 0.0f, 1.0f, 3.0f, out);
  EXPECT_NEAR(out[0], 0.0f, 1e-5);
  util_ease_sinh(0, 0, 10, 20, 1.0f, 1.0f, 3.0f, out);
  EXPECT_NEAR(out[0], 10.0f, 1e-5);
  EXPECT_NEAR(out[1], 20.0f, 1e-5);
  util_ease_sinh(0, 0, 10, 20, 5.0f, 1.0f, 3.0f, out);  // clamped past the end
  EXPECT_NEAR(out[0], 10.0f, 1e-5);
  util_ease_sinh(0, 0, 10, 20, 0.5f, 1.0f, 3.0f, out);
  EXPECT_GT(out[0], 5.0f);                                // fast start
  util_ease_sinh(0, 0, 10, 20, 0.5f, 1.0f, 500.0f, out);  // steep: stays finite
  EXPECT_TRUE(std::isfinite(out[0]));
  // The -7 is a marker: a zero duration or a zero steepness must leave the output unwritten.
  out[0] = out[1] = -7.0f;
  util_ease_sinh(0, 0, 10, 20, 0.5f, 0.0f, 3.0f, out);
  util_ease_sinh(0, 0, 10, 20, 0.5f, 1.0f, 0.0f, out);
  EXPECT_EQ(out[0], -7.0f);
}

TEST(UtilAnimCounter, WrapsAndSurvivesZeroSizes) {
  util_anim_counter_reset();
  int32_t frame = -1, row = -1;
  // The cycle has 4 frames in each of 2 rows, so position 5 is frame 5 % 4 = 1 of row 5 / 4 = 1.
  // The next call adds 3 to that position.
  util_anim_counter(5, 4, 2, frame, row);
  EXPECT_EQ(frame, 1);
  EXPECT_EQ(row, 1);
  util_anim_counter(3, 4, 2, frame, row);  // 8 wraps to 0
  EXPECT_EQ(frame, 0);
  EXPECT_EQ(row, 0);
  // The position is 0 here, and a plain sum from any higher position would overflow int32_t.
  util_anim_counter(INT_MAX, 4, 2, frame, row);  // 2^31 - 1 = 7 mod 8
  EXPECT_EQ(frame, 3);
  EXPECT_EQ(row, 1);
  util_anim_counter(1, 0, 2, frame, row);  // must not loop forever
  EXPECT_EQ(frame, 0);
  util_anim_counter(1, 3, 0, frame, row);
  EXPECT_EQ(row, 0);
}

TEST(UtilPoints, Set) {
  T_GLYX_POINT p;
  p.set(-3, 4);
  EXPECT_EQ(p.x, -3);
  EXPECT_EQ(p.y, 4);
  T_GLYX_POINTF q;
  q.set(1.5f, -2.0f);
  EXPECT_EQ(q.x, 1.5f);
  EXPECT_EQ(q.y, -2.0f);
}

}  // namespace
