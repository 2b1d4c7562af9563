// Keys of draw and scroll mode, and the page keys.
#pragma once

#include "editor/edit_state.h"

// One frame of the mode's keys, with a page in the current slot.
void editor_draw_mode_keys(T_EDIT_STATE& st, T_GLYX_TEXTGRID* page);
void editor_scroll_mode_keys(T_EDIT_STATE& st);

// F2, F3, F4, F6 and the slot keys 1 to 8 (draw and paste modes).
void editor_page_keys(T_EDIT_STATE& st);
