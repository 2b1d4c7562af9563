// Small value helpers: digits, colours, easing, rectangles, points.
#pragma once
#include <cstdint>
#include <allegro5/color.h>

#include "engine/grid_point.h"  // T_GLYX_POINT, T_GLYX_POINTF

int32_t util_digit_count(int32_t n);  // 1..10, digits of |n|
int32_t util_digit_count_diff(int32_t a, int32_t b);
bool util_colour_equal(ALLEGRO_COLOR a, ALLEGRO_COLOR b, bool with_alpha);
// Triangle wave a -> b -> a over 2 seconds of t; eased unless linear.
ALLEGRO_COLOR util_colour_pulse(ALLEGRO_COLOR a, ALLEGRO_COLOR b, float t, bool linear);
void util_ease_sinh(float x0, float y0, float x1, float y1, float t, float duration, float k, float (&out)[2]);
bool util_point_in_rect(int32_t px, int32_t py, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
bool util_rects_overlap(int32_t ax0, int32_t ay0, int32_t ax1, int32_t ay1, int32_t bx0, int32_t by0, int32_t bx1,
                        int32_t by1);
float util_lerp_step(float a, float b, int32_t n, int32_t i);
void util_swap_ints(int32_t& a, int32_t& b);
// Advances the shared counter by steps and splits it into frame and row of
// a frames x rows cycle.
void util_anim_counter(int32_t steps, int32_t frames, int32_t rows, int32_t& frame, int32_t& row);
void util_anim_counter_reset();
