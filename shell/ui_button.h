// Selectable on-screen buttons in at most 8 layers, with cursor navigation.
#pragma once
#include <cstdint>

#include "engine/grid_textgrid.h"

constexpr int32_t BUTTON_LAYER_MAX = 8;
constexpr int32_t BUTTON_STATE_IDLE = 0;
constexpr int32_t BUTTON_STATE_CONFIRMED = 1;
constexpr int32_t BUTTON_STATE_CANCELLED = 2;
constexpr int32_t BUTTON_DIR_UP = 3;
constexpr int32_t BUTTON_DIR_DOWN = 4;
constexpr int32_t BUTTON_DIR_LEFT = 5;
constexpr int32_t BUTTON_DIR_RIGHT = 6;

struct T_GLYX_BUTTON {
  int32_t ticks = 0;
  float seconds = 0.0f;
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  // Cell in the layer's navigation grid, the only position button_move_cursor compares; the
  // rectangle above plays no part in where the cursor goes.
  int32_t nav_x = 0, nav_y = 0;
  int32_t layer = -1;
  int32_t id = 0;
  int32_t state = 0;
  // Read from the selected button only: the two bar leaving it along that axis, while the search
  // for a target ignores them.
  uint8_t no_horizontal = 0;
  uint8_t no_vertical = 0;
  uint8_t not_selectable = 0;

  T_GLYX_BUTTON();
  virtual ~T_GLYX_BUTTON() = default;
  virtual void update() {}
  virtual void on_direction(int32_t direction) { (void)direction; }
  virtual void draw(T_GLYX_TEXTGRID* grid) { (void)grid; }
  virtual void after_direction() {}

  void set_geometry(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t nav_x, int32_t nav_y);
  void select();
  bool is_selected() const;
};

void button_push_layer(bool column_layout);
T_GLYX_BUTTON* button_add(T_GLYX_BUTTON* button);  // nullptr (and deleted) without a layer
T_GLYX_BUTTON* button_select_at(int32_t nav_x, int32_t nav_y);
// True when the selection moved. It is false without a selection, on an axis the selected button
// bars, and when the search wraps round to the cursor's own cell.
bool button_move_cursor(int32_t direction);
void button_update_layer();
void button_draw_layer(T_GLYX_TEXTGRID* grid);
void button_pop_layer();
void button_suspend();
void button_resume();
T_GLYX_BUTTON* button_selected();
int32_t button_top_layer();  // -1 when none
int32_t button_pause_count();
