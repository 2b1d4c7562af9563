// Filling the game's catalogue: resident pages, beast data, tables and the
// default control rows.
#include <cstring>
#include <memory>

#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_page.h"
#include "games/mazeburst/core/kx_page_errors.h"

namespace {

struct T_RESIDENT_PAGE {
  const char* name;
  bool split;
  T_GLYX_PAGE_ERROR error_base;
};

// Row i is loaded into pages[i], so the order must match the KX_PAGE_ constants. The array size
// would not catch two swapped rows.
constexpr T_RESIDENT_PAGE RESIDENT[KX_RESIDENT_PAGES] = {
    {"kx_miscwindows", false, KX_PAGES_MISC_WINDOWS}, {"kx_gear", true, KX_PAGES_GEAR},
    {"kx_combatitems", true, KX_PAGES_COMBAT_ITEMS},  {"kx_upgrades", true, KX_PAGES_UPGRADES},
    {"kx_bigmessages", false, KX_PAGES_BIG_MESSAGES}, {"kx_popups", true, KX_PAGES_POPUPS},
};

constexpr const char* BEAST_DATA = "kx_beastdata";

}  // namespace

void T_KX_GAME::load_catalogue() {
  for (int32_t i = 0; i < KX_RESIDENT_PAGES; ++i) {
    delete pages[i];
    // Cleared before the load, so an exception from the loader cannot leave a deleted pointer for
    // free_resident_pages to delete again.
    pages[i] = nullptr;
    pages[i] = kx_load_page(RESIDENT[i].name, RESIDENT[i].split, RESIDENT[i].error_base);
  }
  std::unique_ptr<T_GLYX_TEXTGRID> data(kx_load_page(BEAST_DATA, false, KX_PAGES_BEAST_DATA));
  data->set_page(0);
  // Glyphs sit two cells apart: kind 0 is read at (2, 2), kind 3 at (2, 8).
  for (int32_t k = 0; k < KX_BEAST_KINDS; ++k) beast_glyphs[k] = grid_get_char(data.get(), 2, 2 + 2 * k);
  // Each tier's six colours lie in two lines of three. Tier 1, colour 4 is read at (17 + 6, 3 + 6
  // + 2) = (23, 11).
  for (int32_t r = 0; r < KX_BEAST_TIERS; ++r)
    for (int32_t c = 0; c < KX_BEAST_TIER_COLOURS; ++c)
      beast_colours[r][c] = grid_get_fg(data.get(), 17 + 6 * (c % 3), 3 + 6 * r + 2 * (c / 3));
  data.reset();

  std::memcpy(gear_models, KX_GEAR_MODEL_TABLE, sizeof gear_models);
  kx_cyborg_types(cyborg_types);
  for (int32_t i = 0; i < KX_BEHAVIOUR_LISTS; ++i) behaviour_lists[i] = KX_BEHAVIOUR_TABLE[i];
  // Defaults come first because the current rows are copied from them; calling this again discards
  // changed control rows.
  kx_default_control_rows(control_defaults);
  for (int32_t i = 0; i < KX_CONTROL_ROWS; ++i) control_rows[i] = control_defaults[i];
}
