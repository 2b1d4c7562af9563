// The error bases with which Mazeburst loads its pages: a failed page
// reports its error with the base plus the reader's code.
#pragma once

#include <cstdint>

#include "runtime/page_error.h"

// Under ERROR_KX_PAGES: the catalogue's resident pages, then the screens.
constexpr T_GLYX_PAGE_ERROR KX_PAGES_MISC_WINDOWS = {ERROR_KX_PAGES, 1000};
constexpr T_GLYX_PAGE_ERROR KX_PAGES_GEAR = {ERROR_KX_PAGES, 1100};
constexpr T_GLYX_PAGE_ERROR KX_PAGES_BEAST_DATA = KX_PAGES_GEAR;  // the two share their base
constexpr T_GLYX_PAGE_ERROR KX_PAGES_COMBAT_ITEMS = {ERROR_KX_PAGES, 1200};
constexpr T_GLYX_PAGE_ERROR KX_PAGES_UPGRADES = {ERROR_KX_PAGES, 1300};
constexpr T_GLYX_PAGE_ERROR KX_PAGES_BIG_MESSAGES = {ERROR_KX_PAGES, 1400};
constexpr T_GLYX_PAGE_ERROR KX_PAGES_POPUPS = {ERROR_KX_PAGES, 1500};
constexpr T_GLYX_PAGE_ERROR KX_PAGES_TITLE = {ERROR_KX_PAGES, 2000};
constexpr T_GLYX_PAGE_ERROR KX_PAGES_NAME_ENTRY = {ERROR_KX_PAGES, 3000};
constexpr T_GLYX_PAGE_ERROR KX_PAGES_SKILL_SELECT = {ERROR_KX_PAGES, 3100};
constexpr T_GLYX_PAGE_ERROR KX_PAGES_PREP = {ERROR_KX_PAGES, 4000};
constexpr T_GLYX_PAGE_ERROR KX_PAGES_STATUS_BAR = {ERROR_KX_PAGES, 5000};
constexpr T_GLYX_PAGE_ERROR KX_PAGES_LEVEL_MESSAGES = {ERROR_KX_PAGES, 6000};
constexpr T_GLYX_PAGE_ERROR KX_PAGES_GEAR_SELECT = {ERROR_KX_PAGES, 7000};
constexpr T_GLYX_PAGE_ERROR KX_PAGES_WEAPON_SELECT = {ERROR_KX_PAGES, 7100};
constexpr T_GLYX_PAGE_ERROR KX_PAGES_SPECIAL_SELECT = {ERROR_KX_PAGES, 7200};
constexpr T_GLYX_PAGE_ERROR KX_PAGES_UPGRADE_SELECT = {ERROR_KX_PAGES, 7300};
constexpr T_GLYX_PAGE_ERROR KX_PAGES_SAVE_NUMBERS = {ERROR_KX_PAGES, 8000};
constexpr T_GLYX_PAGE_ERROR KX_PAGES_RECYCLE_SELECT = {ERROR_KX_PAGES, 9000};
constexpr T_GLYX_PAGE_ERROR KX_PAGES_RECYCLER = {ERROR_KX_PAGES, 9100};
constexpr T_GLYX_PAGE_ERROR KX_PAGES_WIN = {ERROR_KX_PAGES, 10000};  // one page per skill, 100 apart
constexpr T_GLYX_PAGE_ERROR KX_PAGES_KEEP_ITEM = {ERROR_KX_PAGES, 11000};

// Under ERROR_KX_LEVEL_PAGES: a level page read as a layout or as a theme.
constexpr T_GLYX_PAGE_ERROR kx_level_layout_error_base(int32_t layout) { return {ERROR_KX_LEVEL_PAGES, layout * 10}; }
constexpr T_GLYX_PAGE_ERROR kx_level_theme_error_base(int32_t theme) { return {ERROR_KX_LEVEL_PAGES, theme * 10 + 1}; }
