// The error bases with which Mazeburst's screens load their pages under
// ERROR_KX_PAGES: a failed page reports the base plus its own code.
#pragma once

#include <cstdint>

#include "runtime/error_list.h"

enum : int32_t {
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
