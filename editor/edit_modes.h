// Keys of the editor's own modes: draw, typing and scroll, the page keys
// and the brush list.
#pragma once

#include "editor/edit_state.h"

// Keeps the brush that was used one place down the list: brushes 0..6 move
// to 1..7 (7 is dropped), a copy of the current brush becomes brush 0 and
// the current one; clears the brush-used flag. Only when the flag is set.
void editor_push_brush_list(T_EDIT_STATE& st);

// One frame of each mode's keys, with a page in the current slot.
void editor_draw_mode_keys(T_EDIT_STATE& st, T_GLYX_TEXTGRID* page, int32_t rows);
void editor_type_mode_keys(T_EDIT_STATE& st, T_GLYX_TEXTGRID* page, int32_t rows);
void editor_scroll_mode_keys(T_EDIT_STATE& st);

// F2, F3, F4, F6 and the slot keys 1 to 8 (draw and paste modes).
void editor_page_keys(T_EDIT_STATE& st);

// Makes slot i current: the cursor and view of the old slot are kept in it
// and those of the new one restored (an empty slot keeps the current ones).
void editor_select_slot(T_EDIT_STATE& st, int32_t slot, int32_t rows);
