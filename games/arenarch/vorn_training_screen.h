// The training screen's cursor and pictures, over the star rules.
#pragma once
#include <cstdint>

#include "games/arenarch/core/vorn_training.h"

constexpr int32_t VORN_TRAIN_LEAVE = 8;  // the star selection of the leave button

// The star selection after one press of a direction button (BUTTON_UP ..).
int32_t vorn_train_star_move(int32_t star, int32_t button);

// Drawing of the three training pictures (vorn_training_draw.cpp).
struct T_GLYX_TEXTGRID;
// The star panel onto page (a clean copy of the star page), for the
// player's star counts.
void vorn_train_draw_star_panel(T_GLYX_TEXTGRID* page, const int32_t stars[VORN_STAR_COUNT]);
// The selection on the screen: the leave button or a star's frame.
void vorn_train_draw_star_selection(T_GLYX_TEXTGRID* screen, int32_t star);
void vorn_train_draw_stats(T_GLYX_TEXTGRID* screen, const T_VORN_FIGHTER& f, int32_t selected, int32_t points);
void vorn_train_draw_traits(T_GLYX_TEXTGRID* screen, const T_VORN_FIGHTER& f, int32_t selected);
