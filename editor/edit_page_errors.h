// The error bases with which the editor loads its pages under
// ERROR_EDIT_PAGES: a failed page reports the base plus the reader's code.
#pragma once

#include <cstdint>

enum : int32_t {
  EDIT_PAGES_COLOUR_SELECT = 1000,
  EDIT_PAGES_BLOCK_ACTIONS = 1100,
  EDIT_PAGES_STATUS_BAR = 1200,
  EDIT_PAGES_HELP = 1300,
  EDIT_PAGES_CHAR_SELECT = 1400,
  EDIT_PAGES_ANIM_WINDOW = 1500,
  EDIT_PAGES_QUIT_MESSAGE = 1600,
  EDIT_PAGES_FONT_SELECT = 1700,
  EDIT_PAGES_TITLE = 1800,
};
