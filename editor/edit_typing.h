// Typing mode: typed characters go into the page in the brush's colours.
#pragma once

#include "editor/edit_state.h"

// One frame: typed characters, Backspace and Enter (back to the typing
// start column, one row down).
void editor_type_mode_keys(T_EDIT_STATE& st, T_GLYX_TEXTGRID* page, int32_t rows);
