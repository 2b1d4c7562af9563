// Timed screen events kept in one owned list.
#pragma once
#include <cstdint>

#include "engine/grid_textgrid.h"

// An event given to event_add belongs to the list, which advances ticks and seconds before calling
// update and deletes the event if finished is set afterwards. Pausing stops updating and drawing
// alike.
struct T_GLYX_EVENT {
  int32_t ticks = 0;
  float seconds = 0.0f;
  uint8_t finished = 0;

  T_GLYX_EVENT() = default;
  virtual ~T_GLYX_EVENT() = default;
  virtual void update() {}
  virtual void draw(T_GLYX_TEXTGRID* grid) { (void)grid; }
  void restart() {
    ticks = 0;
    seconds = 0.0f;
  }
};

T_GLYX_EVENT* event_add(T_GLYX_EVENT* event);
void event_update_all();
void event_draw_all(T_GLYX_TEXTGRID* grid);
int event_count();
void event_clear_all();
void event_suspend();
void event_resume();
int event_pause_count();
