// The editor's small windows: the font selector (F6), the animation
// settings (A) and the quit prompt (Escape in draw mode).
#pragma once

#include "editor/edit_state.h"

void editor_font_selector();
// Edits a slot's animation settings; the numbers are stored only when the
// whole entry is confirmed and makes a page the reader can cut.
void editor_anim_settings(const T_GLYX_TEXTGRID* page, T_PAGE_ANIM& anim);
// True to quit.
bool editor_quit_prompt();

// Frames of this size that fit on the page; 0 unless both sizes are above 0.
int32_t editor_frames_that_fit(const T_GLYX_TEXTGRID* page, int32_t frame_width, int32_t frame_height);
