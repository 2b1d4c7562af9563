// Drawing into text grids: printing, word wrap, boxes, blits, flood fill and
// colour conversions. Everything addresses the current page and clips.
#pragma once

#include "engine/grid_palette.h"
#include "engine/grid_textgrid.h"

enum { GRID_ALIGN_LEFT = 0, GRID_ALIGN_RIGHT = 1, GRID_ALIGN_CENTRE = 2 };
enum { GRID_BOX_SINGLE = 1, GRID_BOX_DOUBLE = 2 };

// Prints at most 256 bytes of text (read no further than that, NUL or not).
void grid_print(T_GLYX_TEXTGRID* grid, int32_t x, int32_t y, const char* text, ALLEGRO_COLOR fg, ALLEGRO_COLOR bg,
                int32_t align);
// Word-wrapped print in lines of at most width (1..80) characters; reads at
// most 4096 bytes of text.
void grid_print_wrapped(T_GLYX_TEXTGRID* grid, int32_t x, int32_t y, int32_t width, const char* text, ALLEGRO_COLOR fg,
                        ALLEGRO_COLOR bg, int32_t align);
void grid_draw_box(T_GLYX_TEXTGRID* grid, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t ch, ALLEGRO_COLOR fg,
                   ALLEGRO_COLOR bg, int32_t style, bool fill);
void grid_blit_rect(const T_GLYX_TEXTGRID* src, T_GLYX_TEXTGRID* dst, int32_t sx, int32_t sy, int32_t w, int32_t h,
                    int32_t dx, int32_t dy, bool copy_chars, bool copy_fg, bool copy_bg);
void grid_blit(const T_GLYX_TEXTGRID* src, T_GLYX_TEXTGRID* dst, int32_t x, int32_t y);
void grid_flood_fill(T_GLYX_TEXTGRID* grid, int32_t x, int32_t y, uint8_t ch, ALLEGRO_COLOR fg, ALLEGRO_COLOR bg);

void colour_to_rgb_bytes(ALLEGRO_COLOR c, uint8_t& r, uint8_t& g, uint8_t& b);
// Hue 0-239 in six sectors of 40, saturation and value 0-255.
void colour_rgb_to_hsv240(ALLEGRO_COLOR c, uint8_t& hue, uint8_t& saturation, uint8_t& value);
ALLEGRO_COLOR colour_from_rgb_bytes(int32_t r, int32_t g, int32_t b);
ALLEGRO_COLOR colour_from_hsv240(uint8_t hue, uint8_t saturation, uint8_t value);
