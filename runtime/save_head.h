// The head at the start of every save payload: the game's magic, the
// player's label and an 18 x 11 preview picture. Stored little-endian,
// field by field, 6570 bytes.
#pragma once
#include <allegro5/allegro.h>
#include <cstdint>

#include "engine/grid_palette.h"
#include "engine/grid_textgrid.h"

constexpr int32_t SAVE_HEAD_BYTES = 6570;
constexpr int32_t SAVE_MAGIC_BYTES = 4;
constexpr int32_t SAVE_LABEL_BYTES = 32;
constexpr int32_t SAVE_PREVIEW_W = 18;
constexpr int32_t SAVE_PREVIEW_H = 11;
constexpr int32_t SAVE_PREVIEW_CELLS = SAVE_PREVIEW_W * SAVE_PREVIEW_H;
constexpr int32_t SAVE_CELL_BYTES = 33;  // character, fg and bg as four floats each

struct T_GLYX_SAVE_CELL {
  uint8_t ch = 0;
  ALLEGRO_COLOR fg = GRID_BLACK;
  ALLEGRO_COLOR bg = GRID_BLACK;
};

struct T_GLYX_SAVE_HEAD {
  char magic[SAVE_MAGIC_BYTES] = {};
  char label[SAVE_LABEL_BYTES] = {};             // NUL-terminated when set by set_label
  T_GLYX_SAVE_CELL preview[SAVE_PREVIEW_CELLS];  // row by row from the top

  // The first four characters of magic (the rest zero when shorter).
  void set_magic(const char* text);
  // At most 31 characters, the rest of the field zero.
  void set_label(const char* text);
  // The 18 x 11 cells at (x, y) of the grid's current page; cells outside
  // the grid read as black spaces.
  void set_preview(const T_GLYX_TEXTGRID* grid, int32_t x, int32_t y);
  // Draws the preview at (x, y); chars_only keeps the grid's colours.
  void draw_preview(T_GLYX_TEXTGRID* grid, int32_t x, int32_t y, bool chars_only) const;
  // The label up to its NUL or its 32 bytes, always terminated.
  void label_text(char out[SAVE_LABEL_BYTES + 1]) const;

  void encode(uint8_t out[SAVE_HEAD_BYTES]) const;
  // Colours outside 0..1 (or not numbers) are clamped into it.
  void decode(const uint8_t in[SAVE_HEAD_BYTES]);
};

// Through the open save container: save_write's and save_read's 1 or 0.
int32_t save_head_write(const T_GLYX_SAVE_HEAD& head);
int32_t save_head_read(T_GLYX_SAVE_HEAD* head);
