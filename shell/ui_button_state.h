// The button layers' shared state, for the layer and the cursor files only.
#pragma once
#include <cstdint>
#include <vector>

#include "shell/ui_button.h"

struct T_GLYX_BUTTON_LAYER {
  int32_t first = 0;
  int32_t count = 0;
  int32_t min_x = 0, max_x = 0, min_y = 0, max_y = 0;
  bool bounds_unset = true;
  bool column_layout = false;
  int32_t cursor_x = 0, cursor_y = 0;  // kept across pop and push
};

struct T_GLYX_BUTTONS {
  std::vector<T_GLYX_BUTTON*> buttons;  // every layer, the top layer's last
  T_GLYX_BUTTON_LAYER layers[BUTTON_LAYER_MAX];
  T_GLYX_BUTTON* selected = nullptr;
  int32_t top = -1;
  int32_t paused = 0;
};

T_GLYX_BUTTONS& button_state();
