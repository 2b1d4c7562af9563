// The pages and picture templates that Arenarch keeps from its data load
// until the game is left.
#pragma once
#include "engine/grid_textgrid.h"

struct T_VORN_RESIDENT {
  T_GLYX_TEXTGRID* weapons = nullptr;    // one frame per weapon type
  T_GLYX_TEXTGRID* materials = nullptr;  // the key colour sheet
  T_GLYX_TEXTGRID* enhancers = nullptr;  // one frame per duration
  T_GLYX_TEXTGRID* shields = nullptr;
  T_GLYX_TEXTGRID* stars = nullptr;
  T_GLYX_TEXTGRID* misc = nullptr;  // the window atlas
  T_GLYX_TEXTGRID* weapon_templates = nullptr;
  T_GLYX_TEXTGRID* enhancer_templates = nullptr;
};

// The one record; tests may fill it with fixture grids they own.
T_VORN_RESIDENT& vorn_resident();
