// Text grid: pages of character cells with foreground and background colours.
#pragma once

#include <allegro5/allegro.h>
#include <cstdint>

// Largest number of cells (width x height x pages) a grid may hold.
constexpr int64_t GRID_MAX_CELLS = int64_t(1) << 22;

struct T_GLYX_TEXTGRID {
  int32_t page_size = 0;   // cells per page
  int32_t row_stride = 0;  // cells per row
  uint8_t* chars = nullptr;
  ALLEGRO_COLOR* fg = nullptr;
  ALLEGRO_COLOR* bg = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  int32_t page_count = 0;
  int32_t page = 0;
  float anim_time = 0.0f;
  float frame_duration = 0.0f;
  uint8_t created = 0;
  uint8_t animated = 0;
  uint8_t wrap = 0;

  T_GLYX_TEXTGRID() = default;
  ~T_GLYX_TEXTGRID();
  T_GLYX_TEXTGRID(const T_GLYX_TEXTGRID&) = delete;
  T_GLYX_TEXTGRID& operator=(const T_GLYX_TEXTGRID&) = delete;

  // 0 on success or when already created; 1, 2, 3 when the character,
  // foreground or background plane cannot be allocated (sizes below 1 or
  // above GRID_MAX_CELLS give 1). Cell contents are undefined afterwards.
  int32_t create(int32_t width, int32_t height, int32_t page_count);
  // Frees the planes; the grid may be created again afterwards.
  void destroy();
  void set_anim_time(float seconds);
  void set_page(int32_t n);
  void advance_anim(float dt);
};

// Cell operations on the current page; coordinates outside the grid are ignored.
void grid_set_cell(T_GLYX_TEXTGRID* grid, int32_t x, int32_t y, uint8_t ch, ALLEGRO_COLOR fg, ALLEGRO_COLOR bg);
void grid_set_char(T_GLYX_TEXTGRID* grid, int32_t x, int32_t y, uint8_t ch);
void grid_set_colours(T_GLYX_TEXTGRID* grid, int32_t x, int32_t y, ALLEGRO_COLOR fg, ALLEGRO_COLOR bg);
void grid_set_fg(T_GLYX_TEXTGRID* grid, int32_t x, int32_t y, ALLEGRO_COLOR fg);
void grid_set_bg(T_GLYX_TEXTGRID* grid, int32_t x, int32_t y, ALLEGRO_COLOR bg);
uint8_t grid_get_char(const T_GLYX_TEXTGRID* grid, int32_t x, int32_t y);      // 0 outside
ALLEGRO_COLOR grid_get_fg(const T_GLYX_TEXTGRID* grid, int32_t x, int32_t y);  // opaque black outside
ALLEGRO_COLOR grid_get_bg(const T_GLYX_TEXTGRID* grid, int32_t x, int32_t y);  // opaque black outside
void grid_invert_cell(T_GLYX_TEXTGRID* grid, int32_t x, int32_t y);

// Orders and clips an inclusive rectangle in place; false when it misses the grid.
bool grid_clip_rect(const T_GLYX_TEXTGRID* grid, int32_t& x0, int32_t& y0, int32_t& x1, int32_t& y1);
void grid_fill_rect(T_GLYX_TEXTGRID* grid, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t ch, ALLEGRO_COLOR fg,
                    ALLEGRO_COLOR bg);
void grid_fill_rect_chars(T_GLYX_TEXTGRID* grid, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t ch);
void grid_fill_rect_colours(T_GLYX_TEXTGRID* grid, int32_t x0, int32_t y0, int32_t x1, int32_t y1, ALLEGRO_COLOR fg,
                            ALLEGRO_COLOR bg);
void grid_fill_rect_fg(T_GLYX_TEXTGRID* grid, int32_t x0, int32_t y0, int32_t x1, int32_t y1, ALLEGRO_COLOR fg);
void grid_fill_rect_bg(T_GLYX_TEXTGRID* grid, int32_t x0, int32_t y0, int32_t x1, int32_t y1, ALLEGRO_COLOR bg);
void grid_clear(T_GLYX_TEXTGRID* grid, uint8_t ch, ALLEGRO_COLOR fg, ALLEGRO_COLOR bg);
