// Pieces the page dialogs share: the overwrite question, the result boxes
// and the blinking entry cursor.
#pragma once

#include <allegro5/allegro.h>
#include <cstdint>

// "Page Already Exists!": true when the user answered Y.
bool editor_overwrite_prompt();

// A filled double-line box with up to three centred lines (null lines are
// left out) from row hr-1 on, then a wait for Enter or Escape.
void editor_message_box(int32_t x0, int32_t y0, int32_t x1, int32_t y1, ALLEGRO_COLOR frame, ALLEGRO_COLOR fill,
                        const char* line1, const char* line2, const char* line3);

// The entry cursor: a full block blinking between colour and black.
void editor_entry_cursor(int32_t x, int32_t y, ALLEGRO_COLOR colour);

// The largest entry length for a buffer that starts with text: the
// dialog's own limit, or the text's length when that is longer.
int32_t editor_entry_limit(const char* text, int32_t limit, int32_t buffer_size);
