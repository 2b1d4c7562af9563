// The preparation screen's page: everything the code writes into it.
#pragma once
#include "engine/grid_textgrid.h"

struct T_KX_GAME;

// Draws the run's level, loadout, stats, challenges, lairs and cyborgs into
// a freshly loaded "kx_prepscreen" page (rows 0-49 become the screen).
void kx_prep_draw(const T_KX_GAME& game, T_GLYX_TEXTGRID* page);
