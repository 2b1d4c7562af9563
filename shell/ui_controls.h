// The controls window's pieces: its pages and cursor, the settings it
// changes, and its drawing. The window itself is ui_controls_window.
#pragma once
#include <cstdint>

#include "engine/grid_textgrid.h"
#include "runtime/config.h"

// Pages of "glyx_controlwindow" (page 2 is not used).
enum { CONTROLS_PAGE_DEVICES = 0, CONTROLS_PAGE_KEYBOARD = 1, CONTROLS_PAGE_PAD = 3 };
// The bottom buttons: configure / defaults, and close / back.
constexpr int32_t CONTROLS_BUTTON_FIRST = -1;
constexpr int32_t CONTROLS_BUTTON_CLOSE = -2;
constexpr int32_t CONTROLS_PAD_ITEMS = 4;  // swap sticks, swap D-pad, battery warnings, vibration

// Where the code draws on each 60 x 15 page.
constexpr int32_t CONTROLS_VALUE_COLUMN = 54;  // right edge of every value
constexpr int32_t CONTROLS_BUTTON_ROW = 13;
constexpr int32_t CONTROLS_DEVICE_ROW = 4;

struct T_CONTROLS_SPAN {
  int32_t x0, x1;
};
extern const T_CONTROLS_SPAN controls_button_spans[2];  // -1, -2
extern const T_CONTROLS_SPAN controls_device_spans[5];  // keyboard, pads 1-4

struct T_CONTROLS_STATE {
  int32_t page = CONTROLS_PAGE_DEVICES;
  // A bottom button (-1, -2) or an item: on the device page a device
  // (0, 5-8), on the keyboard page 0, on the controller page 0-3.
  int32_t cursor = CONTROLS_BUTTON_CLOSE;
};

void controls_left_right(T_CONTROLS_STATE* st, int32_t direction);
void controls_up_down(T_CONTROLS_STATE* st, const T_GLYX_INPUT_CONFIG& input, int32_t direction);
// Confirm: acts on input; true when the window closes.
bool controls_confirm(T_CONTROLS_STATE* st, T_GLYX_INPUT_CONFIG* input);
// Cancel: back to the device page, or true there (the window closes).
bool controls_cancel(T_CONTROLS_STATE* st);

// The texts the window shows.
const char* controls_keypad_mode_name(int32_t mode);
const char* controls_device_name(int32_t device);  // shared buffer
const char* controls_device_state(int32_t device);
const char* controls_pad_battery(int32_t pad);

// The page of st at (x, y) with the values of input and the cursor's
// highlight.
void controls_window_draw(T_GLYX_TEXTGRID* pages, const T_CONTROLS_STATE& st, const T_GLYX_INPUT_CONFIG& input,
                          T_GLYX_TEXTGRID* grid, int32_t x, int32_t y);
