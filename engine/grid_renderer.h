// Draws one text grid with one glyph texture as a single textured triangle list.
#pragma once
#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>
#include <cstdint>

#include "engine/grid_textgrid.h"

struct T_GLYX_GRIDRENDERER {
  ALLEGRO_VERTEX* vertices = nullptr;  // 12 per cell: background quad, then glyph quad
  ALLEGRO_BITMAP* texture = nullptr;   // not owned
  T_GLYX_TEXTGRID* grid = nullptr;     // not owned
  int32_t cols = 0;
  int32_t rows = 0;
  int32_t vertex_count = 0;
  float scale = 0.0f;
  float glyph_w = 0.0f;
  float glyph_h = 0.0f;

  T_GLYX_GRIDRENDERER() = default;
  T_GLYX_GRIDRENDERER(const T_GLYX_GRIDRENDERER&) = delete;
  T_GLYX_GRIDRENDERER& operator=(const T_GLYX_GRIDRENDERER&) = delete;
  ~T_GLYX_GRIDRENDERER();

  // 0 ok (also when already created), 1 no memory (also sizes below 1 and a
  // vertex array of 4 GiB or more), 2 font_mode not 0 or 1 (nothing allocated).
  // Font mode 0 has 64 x 64 texel glyphs, mode 1 64 x 128.
  int32_t create(int32_t cols, int32_t rows, int32_t font_mode, ALLEGRO_BITMAP* texture);
  // Lays out the positions again at scale on-screen pixels per texel.
  void set_scale(float scale);
  void attach(T_GLYX_TEXTGRID* grid);
  // Rewrites the colours and glyph uvs from the attached grid's current
  // page, in place; only the cells that grid and renderer both have.
  void refresh();
  // refresh, then the grid translated by (x, y) with the current target and
  // blender; the translation stays the current transform. Nothing without a
  // vertex array, texture or created grid.
  void draw(float x, float y);
};
