// The mode keys and selectors that live in the block, line and selector
// files; no-ops until those files exist.
#pragma once

#include "editor/edit_state.h"

#if __has_include("editor/edit_select.h")
#include "editor/edit_select.h"
#else
inline void editor_char_selector(uint8_t&, ALLEGRO_COLOR&, ALLEGRO_COLOR&) {}
inline void editor_colour_selector(uint8_t&, ALLEGRO_COLOR&, ALLEGRO_COLOR&) {}
#endif

#if __has_include("editor/edit_lines.h")
#include "editor/edit_lines.h"
#else
inline void editor_line_mode_keys() {}
#endif

#if __has_include("editor/edit_block.h")
#include "editor/edit_block.h"
#else
inline void editor_block_mode_keys() {}
inline void editor_paste_mode_keys() {}
#endif
