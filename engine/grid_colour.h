// The colour of a text cell and the palette's colours by name: what a game's
// core needs of colours, without the graphics library's headers.
#pragma once

#include <allegro5/color.h>

// A cell's foreground or background colour.
using T_GLYX_CELL_COLOUR = ALLEGRO_COLOR;

// The 16-colour text palette by name: each channel is byte / 255, as
// colour_from_rgb_bytes maps it.
inline constexpr T_GLYX_CELL_COLOUR GRID_BLACK = {0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr T_GLYX_CELL_COLOUR GRID_BLUE = {0.0f, 0.0f, 171 / 255.0f, 1.0f};
inline constexpr T_GLYX_CELL_COLOUR GRID_GREEN = {0.0f, 171 / 255.0f, 0.0f, 1.0f};
inline constexpr T_GLYX_CELL_COLOUR GRID_CYAN = {0.0f, 171 / 255.0f, 171 / 255.0f, 1.0f};
inline constexpr T_GLYX_CELL_COLOUR GRID_RED = {171 / 255.0f, 0.0f, 0.0f, 1.0f};
inline constexpr T_GLYX_CELL_COLOUR GRID_MAGENTA = {171 / 255.0f, 0.0f, 171 / 255.0f, 1.0f};
inline constexpr T_GLYX_CELL_COLOUR GRID_BROWN = {171 / 255.0f, 87 / 255.0f, 0.0f, 1.0f};
inline constexpr T_GLYX_CELL_COLOUR GRID_DARK_GREY = {87 / 255.0f, 87 / 255.0f, 87 / 255.0f, 1.0f};
inline constexpr T_GLYX_CELL_COLOUR GRID_LIGHT_GREY = {171 / 255.0f, 171 / 255.0f, 171 / 255.0f, 1.0f};
inline constexpr T_GLYX_CELL_COLOUR GRID_LIGHT_BLUE = {87 / 255.0f, 87 / 255.0f, 1.0f, 1.0f};
inline constexpr T_GLYX_CELL_COLOUR GRID_LIGHT_GREEN = {87 / 255.0f, 1.0f, 87 / 255.0f, 1.0f};
inline constexpr T_GLYX_CELL_COLOUR GRID_LIGHT_CYAN = {87 / 255.0f, 1.0f, 1.0f, 1.0f};
inline constexpr T_GLYX_CELL_COLOUR GRID_LIGHT_RED = {1.0f, 87 / 255.0f, 87 / 255.0f, 1.0f};
inline constexpr T_GLYX_CELL_COLOUR GRID_LIGHT_MAGENTA = {1.0f, 87 / 255.0f, 1.0f, 1.0f};
inline constexpr T_GLYX_CELL_COLOUR GRID_YELLOW = {1.0f, 1.0f, 87 / 255.0f, 1.0f};
inline constexpr T_GLYX_CELL_COLOUR GRID_WHITE = {1.0f, 1.0f, 1.0f, 1.0f};
