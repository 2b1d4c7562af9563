// The 16-colour text palette, by index and by name.
#pragma once

#include <allegro5/allegro.h>
#include <cstdint>

// The 16-colour text palette (index taken modulo 16). Index 7 is the dark
// grey and 8 the light grey.
ALLEGRO_COLOR grid_palette_colour(int32_t index);

// The palette's colours by name: each channel is byte / 255, as
// colour_from_rgb_bytes maps it.
inline constexpr ALLEGRO_COLOR GRID_BLACK = {0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr ALLEGRO_COLOR GRID_BLUE = {0.0f, 0.0f, 171 / 255.0f, 1.0f};
inline constexpr ALLEGRO_COLOR GRID_GREEN = {0.0f, 171 / 255.0f, 0.0f, 1.0f};
inline constexpr ALLEGRO_COLOR GRID_CYAN = {0.0f, 171 / 255.0f, 171 / 255.0f, 1.0f};
inline constexpr ALLEGRO_COLOR GRID_RED = {171 / 255.0f, 0.0f, 0.0f, 1.0f};
inline constexpr ALLEGRO_COLOR GRID_MAGENTA = {171 / 255.0f, 0.0f, 171 / 255.0f, 1.0f};
inline constexpr ALLEGRO_COLOR GRID_BROWN = {171 / 255.0f, 87 / 255.0f, 0.0f, 1.0f};
inline constexpr ALLEGRO_COLOR GRID_DARK_GREY = {87 / 255.0f, 87 / 255.0f, 87 / 255.0f, 1.0f};
inline constexpr ALLEGRO_COLOR GRID_LIGHT_GREY = {171 / 255.0f, 171 / 255.0f, 171 / 255.0f, 1.0f};
inline constexpr ALLEGRO_COLOR GRID_LIGHT_BLUE = {87 / 255.0f, 87 / 255.0f, 1.0f, 1.0f};
inline constexpr ALLEGRO_COLOR GRID_LIGHT_GREEN = {87 / 255.0f, 1.0f, 87 / 255.0f, 1.0f};
inline constexpr ALLEGRO_COLOR GRID_LIGHT_CYAN = {87 / 255.0f, 1.0f, 1.0f, 1.0f};
inline constexpr ALLEGRO_COLOR GRID_LIGHT_RED = {1.0f, 87 / 255.0f, 87 / 255.0f, 1.0f};
inline constexpr ALLEGRO_COLOR GRID_LIGHT_MAGENTA = {1.0f, 87 / 255.0f, 1.0f, 1.0f};
inline constexpr ALLEGRO_COLOR GRID_YELLOW = {1.0f, 1.0f, 87 / 255.0f, 1.0f};
inline constexpr ALLEGRO_COLOR GRID_WHITE = {1.0f, 1.0f, 1.0f, 1.0f};
