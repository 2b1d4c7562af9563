// The error bases with which Mazeburst loads its pages: a failed page
// reports its error with the base plus the reader's code.
#pragma once

#include <cstdint>

#include "runtime/error_list.h"

// Under ERROR_KX_PAGES: the catalogue's resident pages, then the screens.
enum : int32_t {
  KX_PAGES_MISC_WINDOWS = 1000,
  KX_PAGES_GEAR = 1100,
  KX_PAGES_BEAST_DATA = KX_PAGES_GEAR,  // the two share their base
  KX_PAGES_COMBAT_ITEMS = 1200,
  KX_PAGES_UPGRADES = 1300,
  KX_PAGES_BIG_MESSAGES = 1400,
  KX_PAGES_POPUPS = 1500,
  KX_PAGES_TITLE = 2000,
  KX_PAGES_NAME_ENTRY = 3000,
  KX_PAGES_SKILL_SELECT = 3100,
  KX_PAGES_PREP = 4000,
  KX_PAGES_STATUS_BAR = 5000,
  KX_PAGES_LEVEL_MESSAGES = 6000,
  KX_PAGES_GEAR_SELECT = 7000,
  KX_PAGES_WEAPON_SELECT = 7100,
  KX_PAGES_SPECIAL_SELECT = 7200,
  KX_PAGES_UPGRADE_SELECT = 7300,
  KX_PAGES_SAVE_NUMBERS = 8000,
  KX_PAGES_RECYCLE_SELECT = 9000,
  KX_PAGES_RECYCLER = 9100,
  KX_PAGES_WIN = 10000,  // one page per skill, 100 apart
  KX_PAGES_KEEP_ITEM = 11000,
};

// Under ERROR_KX_LEVEL_PAGES: a level page read as a layout or as a theme.
constexpr int32_t kx_level_layout_error_base(int32_t layout) { return layout * 10; }
constexpr int32_t kx_level_theme_error_base(int32_t theme) { return theme * 10 + 1; }
