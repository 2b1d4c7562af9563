// Item pictures: weapons and enhancers coloured through the picture
// templates' slot codes, the enhancer-slot animation styles, and a
// weapon's three stat bars.
#pragma once
#include <allegro5/allegro.h>
#include <cstdint>

#include "engine/grid_textgrid.h"
#include "games/arenarch/core/vorn_records.h"

// Animation styles of an enhancer type.
enum { VORN_ANIM_SPARKLE = 0, VORN_ANIM_PULSE = 1, VORN_ANIM_CYCLE = 2, VORN_ANIM_EMBERS = 3, VORN_ANIM_SWEEP = 4 };

// Gold '/' at (x, y) and (x + 19, y + 19), '\\' at (x + 19, y) and
// (x, y + 19), on black: the corners of a 20 x 20 picture at (x, y).
void vorn_draw_picture_corners(T_GLYX_TEXTGRID* grid, int32_t x, int32_t y);

// Colours the current page of grid, which already holds the picture page of
// the weapon's type. initial: every keyed cell by its slot code (materials,
// grip, the enhancer slot); otherwise only an enhanced weapon's slot cells
// are animated once. corners: gold slashes in the four corners.
void vorn_draw_weapon_picture(T_GLYX_TEXTGRID* grid, const T_VORN_WEAPON& weapon, bool initial, bool corners);
// The same for an enhancer, whose picture and template follow its duration.
void vorn_draw_enhancer_picture(T_GLYX_TEXTGRID* grid, const T_VORN_ENHANCER& enhancer, bool initial, bool corners);
// Recolours this frame the cells of picture's current page that are slot
// cells (code 5) of templates' current page, by the style of enhancer type
// `type`; t is shell().clock, the embers style steps by the frame's
// animation steps.
void vorn_animate_enhancer_cells(T_GLYX_TEXTGRID* picture, const T_GLYX_TEXTGRID* templates, int32_t type);
// Damage, speed and accuracy bars with their values on the screen grid,
// rows 34, 36 and 38.
void vorn_draw_weapon_bars(const T_VORN_WEAPON& weapon);
