// The preparation screen's page: everything the code writes into it.
#pragma once
#include <cstdint>

#include "engine/grid_textgrid.h"

struct T_KX_GAME;

// The page's bottom bar with the recycler (rows 50-54), copied over the one
// without it (rows 45-49) when the recycler is unlocked.
constexpr int32_t KX_PREP_BAR_ROW = 45, KX_PREP_RECYCLER_BAR_ROW = 50;

// Draws the run's level, loadout, stats, challenges, lairs and cyborgs into
// a freshly loaded "kx_prepscreen" page (rows 0-49 become the screen).
void kx_prep_draw(const T_KX_GAME& game, T_GLYX_TEXTGRID* page);
