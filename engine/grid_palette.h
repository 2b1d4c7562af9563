// The 16-colour text palette, by index and by name (engine/grid_colour.h).
#pragma once

#include <allegro5/allegro.h>
#include <cstdint>

#include "engine/grid_colour.h"

// The 16-colour text palette (index taken modulo 16). Index 7 is the dark
// grey and 8 the light grey.
T_GLYX_CELL_COLOUR grid_palette_colour(int32_t index);
