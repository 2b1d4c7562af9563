#pragma once
// Renders a sound recipe to mono samples at 44.1 kHz, its peak scaled to the
// recipe's gain. Noise is drawn from a generator seeded by the sound's name,
// so a recipe always gives the same file.
#include "resources/tools/sound_recipe.h"

#include <cstdint>
#include <vector>

constexpr int SOUND_RATE = 44100;

bool synth_render(const SOUND_RECIPE& r, std::vector<int16_t>& out, std::string& error);
