// The steps of a level build, in the order the build runs them.
#pragma once
#include <cstdint>
#include <vector>

#include "games/mazeburst/core/kx_level.h"
#include "games/mazeburst/core/kx_level_build.h"

// Rows 1-41 of the layout: flags, keys, classes, starts, lairs, teleporters.
// scratch (x * 41 + y) marks the hazards a re-roll may change.
void kx_level_cell_pass(T_KX_LEVEL& level, const T_KX_LEVEL_BUILD& what, const ALLEGRO_COLOR keys[3],
                        std::vector<uint8_t>& scratch, T_KX_LEVEL_REPORT& report);
// The beast of every lair, within the level's budget.
void kx_level_breed_lairs(T_KX_LEVEL& level, const T_KX_LEVEL_BUILD& what);
// Lair-wall flags, the lairs' page cells, life, spawn rate and timer.
void kx_level_mark_lairs(T_KX_LEVEL& level, const T_KX_LEVEL_BUILD& what);
// The cyborg types of the level.
void kx_level_pick_cyborgs(T_KX_LEVEL& level, const T_KX_LEVEL_BUILD& what, T_KX_LEVEL_REPORT& report);
// From level 21: new hazards by rectangles of the marked cells.
void kx_level_reroll_hazards(T_KX_LEVEL& level, std::vector<uint8_t>& scratch);
