// The selection colouring every Mazeburst screen shares.
#pragma once
#include <allegro5/allegro.h>

#include <cstdint>

#include "engine/grid_textgrid.h"

// Dark red background over the inclusive rectangle; the foreground blinks
// between bright and dark red every 0.125 s. Characters are kept.
void kx_select_cells(T_GLYX_TEXTGRID* grid, int32_t x0, int32_t y0, int32_t x1, int32_t y1, ALLEGRO_COLOR bright);
