// The play screen's drawing helpers: the top line, the lairblast marker,
// the challenge panel under the system menu and the challenge texts.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/grid_textgrid.h"
#include "games/mazeburst/core/kx_level.h"
#include "games/mazeburst/core/kx_profile.h"

// "Level %d" and the revives on row 0.
void kx_draw_top_line(T_GLYX_TEXTGRID* screen, const T_KX_PROFILE& profile);
// The flashing 7 x 7 X of a charging lair, map row y on screen row y + 1.
void kx_draw_lairblast_marker(T_GLYX_TEXTGRID* screen, const T_KX_LAIR& lair);
// The menu-redraw hook: the current game's challenges over the screen.
void kx_draw_challenge_panel();
// The text of challenge slot 0-2 with its target filled in.
const char* kx_challenge_text(const T_KX_LEVEL& level, int32_t slot, char* out, size_t size);
