// Helpers the maze game's modal windows share.
#pragma once
#include "engine/grid_textgrid.h"

// Every cell's foreground (43, 43, 43) and background black, characters kept.
void kx_darken(T_GLYX_TEXTGRID* grid);
// The row that centres a 5-row window on the screen when row is below 0.
int32_t kx_window_row(int32_t row);
