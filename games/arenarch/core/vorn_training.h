// Training: what each star gives and how it lands on the fighter. The
// screen (vorn_training_screen.cpp) drives these; they touch nothing else.
#pragma once
#include <cstdint>

#include "games/arenarch/core/vorn_records.h"

constexpr int32_t VORN_TRAIN_CAP = 1000;  // base HP and every stat
constexpr int32_t VORN_TRAIN_TRAIT_MAX = 2;
constexpr int32_t VORN_TRAIN_POINT_STEP = 5;

struct T_VORN_STAR_REWARD {
  int32_t hp_gain = 0;
  int32_t points = 0;
  bool trait = false;
};

// The reward of a star; option picks one of the two offers of the Brown and
// Cyan stars (0 first, 1 second) and is ignored for the others.
T_VORN_STAR_REWARD vorn_star_reward(int32_t star, int32_t option);
// Whether the star asks for a choice between two rewards.
bool vorn_star_has_options(int32_t star);

// Raises base HP by gain, to at most the cap, and restores HP to the new
// maximum; false (nothing changed) when base HP is already at the cap.
bool vorn_train_raise_hp(T_VORN_FIGHTER& f, int32_t gain);
// Places up to one step of points on a stat below the cap; returns the
// points spent (0 when the stat is full). Maximum HP and HP follow CON.
int32_t vorn_train_place_points(T_VORN_FIGHTER& f, int32_t stat, int32_t points_left);
bool vorn_train_stats_maxed(const T_VORN_FIGHTER& f);
bool vorn_train_traits_maxed(const T_VORN_FIGHTER& f);
