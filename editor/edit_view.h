// What the editor draws every frame: the page view, the status bar and the
// cursor.
#pragma once

#include "editor/edit_state.h"
#include "engine/grid_textgrid.h"

// The grey 'X' backdrop and the page at (-view_x, -view_y); with no page the
// "Page Not Defined" note.
void editor_draw_page_view(T_GLYX_TEXTGRID* screen, const T_GLYX_TEXTGRID* page, int32_t view_x, int32_t view_y);

// Builds the 80 x 2 status grid from the templates of the status-bar page:
// mode line, slot indicators and brushes.
void editor_draw_status_bar(T_GLYX_TEXTGRID* status, const T_GLYX_TEXTGRID* templates, const T_EDIT_STATE& st);

// The blinking cursor, block outline or clipboard outline; nothing without
// a page or in scroll mode.
void editor_draw_cursor(T_GLYX_TEXTGRID* screen, const T_EDIT_STATE& st, bool blink_on);
