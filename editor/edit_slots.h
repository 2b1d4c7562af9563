// Switching slots and keeping used brushes.
#pragma once

#include "editor/edit_state.h"

// Keeps the brush that was used one place down the list: brushes 0..6 move
// to 1..7 (7 is dropped), a copy of the current brush becomes brush 0 and
// the current one; clears the brush-used flag. Only when the flag is set.
void editor_push_brush_list(T_EDIT_STATE& st);

// Makes slot i current: the cursor and view of the old slot are kept in it
// and those of the new one restored (an empty slot keeps the current ones and
// puts the status bar at the bottom).
void editor_select_slot(T_EDIT_STATE& st, int32_t slot, int32_t rows);
