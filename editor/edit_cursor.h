// Cursor and view: the arrow keys, the view that follows the cursor and the
// status bar that moves out of the cursor's way.
#pragma once

#include "editor/edit_state.h"

// The view shows the cursor cell again after a move (rows = screen rows).
void editor_follow_view(T_EDIT_STATE& st, int32_t rows);
// The bar goes back to the bottom when the cursor nears the top...
void editor_status_rule_up(T_EDIT_STATE& st, int32_t rows);
// ...and to the top when the cursor nears the bottom.
void editor_status_rule_down(T_EDIT_STATE& st, int32_t rows);

// One cell in a direction, stopping at the page edges; the view and the
// status bar follow.
void editor_cursor_up(T_EDIT_STATE& st, const T_GLYX_TEXTGRID* page, int32_t rows);
void editor_cursor_down(T_EDIT_STATE& st, const T_GLYX_TEXTGRID* page, int32_t rows);
void editor_cursor_left(T_EDIT_STATE& st, const T_GLYX_TEXTGRID* page, int32_t rows);
void editor_cursor_right(T_EDIT_STATE& st, const T_GLYX_TEXTGRID* page, int32_t rows);

// One pending press of each arrow: the view in scroll mode, else the cursor
// (in typing mode the typing start column follows the cursor).
void editor_arrow_keys(T_EDIT_STATE& st, const T_GLYX_TEXTGRID* page, int32_t rows);
