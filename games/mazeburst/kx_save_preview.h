// The 18 x 11 picture the saved-games manager shows for a run.
#pragma once
#include "engine/grid_textgrid.h"

struct T_KX_GAME;

// Draws the run's preview into grid (at least 18 x 11); digits is the
// split "kx_savenumbers" sheet (null draws no digits).
void kx_draw_save_preview(const T_KX_GAME& game, T_GLYX_TEXTGRID* grid, T_GLYX_TEXTGRID* digits);
