// The key colours that the materials page supplies, and the picture
// templates built from the weapon and enhancer sheets.
#pragma once
#include <cstdint>

#include "engine/grid_colour.h"
#include "engine/grid_textgrid.h"
#include "games/arenarch/core/vorn_records.h"

constexpr int32_t VORN_PICTURE_SIZE = 20;
// Template slot codes.
enum {
  VORN_SLOT_NONE = 0,
  VORN_SLOT_MATERIAL_1,
  VORN_SLOT_MATERIAL_2,
  VORN_SLOT_MATERIAL_3,
  VORN_SLOT_GRIP,
  VORN_SLOT_ENHANCER
};

struct T_VORN_KEY_COLOURS {
  ALLEGRO_COLOR material[VORN_MATERIAL_COUNT][3];
  ALLEGRO_COLOR enhancer[VORN_ENHANCER_TYPE_COUNT][4];
  ALLEGRO_COLOR grip[VORN_GRIP_COUNT];
  ALLEGRO_COLOR slot;  // the enhancer-slot key
};

// The one mutable table; holds plain defaults until a page is read.
T_VORN_KEY_COLOURS& vorn_key_colours();
void vorn_reset_key_colours();
// Fills the table from the foreground colours of the materials page.
void vorn_read_key_colours(const T_GLYX_TEXTGRID* materials);

// Creates out as 20 x 20 x 26 (one page per weapon type) of slot codes from
// the weapon sheet; returns the grid's create code.
int32_t vorn_build_weapon_templates(T_GLYX_TEXTGRID* weapon_sheet, T_GLYX_TEXTGRID* out);
// Creates out as 20 x 20 x 4 (one page per duration), slot key only.
int32_t vorn_build_enhancer_templates(T_GLYX_TEXTGRID* enhancer_sheet, T_GLYX_TEXTGRID* out);
