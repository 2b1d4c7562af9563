// Block transforms on a page rectangle: clear, fill, replace, paint, the two
// mirrors, and lifting and placing a clipboard. All of them clip to the page.
#pragma once

#include "engine/grid_textgrid.h"

#include <cstdint>

struct T_EDIT_RECT {
  int32_t left = 0, top = 0, width = 0, height = 0;
};

// The rectangle spanned by two corner cells, either order.
T_EDIT_RECT editor_block_rect(int32_t anchor_x, int32_t anchor_y, int32_t cursor_x, int32_t cursor_y);

// Character 0, white on black.
void editor_block_clear(T_GLYX_TEXTGRID* page, const T_EDIT_RECT& r);
void editor_block_fill(T_GLYX_TEXTGRID* page, const T_EDIT_RECT& r, uint8_t ch, ALLEGRO_COLOR fg, ALLEGRO_COLOR bg);
// Characters only; colours stay.
void editor_block_replace_chars(T_GLYX_TEXTGRID* page, const T_EDIT_RECT& r, uint8_t ch);
// Both colours; characters stay.
void editor_block_paint_colours(T_GLYX_TEXTGRID* page, const T_EDIT_RECT& r, ALLEGRO_COLOR fg, ALLEGRO_COLOR bg);
// Cells change places as they are (glyphs are not mirrored). False, and
// nothing changed, when the work grid cannot be had.
bool editor_block_mirror_x(T_GLYX_TEXTGRID* page, const T_EDIT_RECT& r);
bool editor_block_mirror_y(T_GLYX_TEXTGRID* page, const T_EDIT_RECT& r);

// A new one-page grid holding the rectangle's cells (the caller owns it), or
// nullptr when it cannot be had or the rectangle misses the page.
T_GLYX_TEXTGRID* editor_block_lift(const T_GLYX_TEXTGRID* page, const T_EDIT_RECT& r);
// Copies the whole clipboard with its top-left cell at (x, y), clipped.
void editor_block_place(const T_GLYX_TEXTGRID* clipboard, T_GLYX_TEXTGRID* page, int32_t x, int32_t y);

// Block and paste modes of the editor loop, one frame each, called after the
// arrow keys while the current slot has a page.
void editor_block_mode_keys();
void editor_paste_mode_keys();
// The block menu: the chosen action's button (37-44), or 0 for Escape.
int32_t editor_block_action_menu();
// Applies a menu result to the block between the anchor and the cursor of
// the current page; move and copy lift it and enter paste mode.
void editor_block_apply(int32_t action);
// Places the clipboard at the cursor of the current page; a move first
// clears its source rectangle and ends paste mode.
void editor_paste_place();
// Call when a slot's page is replaced (created or loaded): a move waiting to
// be placed then leaves the new page alone.
void editor_block_page_replaced(int32_t slot);
