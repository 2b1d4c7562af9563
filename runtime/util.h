// Small value helpers: digits, colours, easing, points, the shared animation counter.
#pragma once
#include <cstdint>
#include <allegro5/color.h>

#include "engine/grid_point.h"  // T_GLYX_POINT, T_GLYX_POINTF

int32_t util_digit_count(int32_t n);  // 1..10, digits of |n|
bool util_colour_equal(ALLEGRO_COLOR a, ALLEGRO_COLOR b, bool with_alpha);
// Triangle wave a -> b -> a over 2 seconds of t; eased unless linear.
ALLEGRO_COLOR util_colour_pulse(ALLEGRO_COLOR a, ALLEGRO_COLOR b, float t, bool linear);
void util_ease_sinh(float x0, float y0, float x1, float y1, float t, float duration, float k, float (&out)[2]);
// Advances the shared counter by steps and splits it into frame and row of
// a frames x rows cycle.
void util_anim_counter(int32_t steps, int32_t frames, int32_t rows, int32_t& frame, int32_t& row);
void util_anim_counter_reset();
