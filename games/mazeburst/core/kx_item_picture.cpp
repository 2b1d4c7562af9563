// Item pictures from the resident picture pages.
#include <cstdio>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_item_tables.h"
#include "runtime/util.h"

namespace {

constexpr int32_t RECYCLER_PAGE = 23;
// Specials follow the weapons on the same sheet: special kind 3 is page 13. A weapon kind of 10 or
// more would land on their pages.
constexpr int32_t SPECIAL_PAGE_BASE = 10;
constexpr uint8_t EQUIPPED_MARK = 101;

// Copies page n of a split sheet whole to (x, y); false without the sheet.
bool blit_page(T_GLYX_TEXTGRID* sheet, int32_t n, T_GLYX_TEXTGRID* grid, int32_t x, int32_t y) {
  if (!sheet) return false;
  // The page stays selected after the copy, and label then takes its colours from it, so label
  // must come after blit_page.
  sheet->set_page(n);
  grid_blit_rect(sheet, grid, 0, 0, sheet->width, sheet->height, x, y, true, true, true);
  return true;
}

// Prints text at (x, y) in the colours of cell (0, 0) of the sheet's page.
void label(T_GLYX_TEXTGRID* sheet, T_GLYX_TEXTGRID* grid, int32_t x, int32_t y, const char* text, int32_t align) {
  grid_print(grid, x, y, text, grid_get_fg(sheet, 0, 0), grid_get_bg(sheet, 0, 0), align);
}

}  // namespace

// Each class copies its page first and prints over it. blacken matters for gear only, mark for the
// two upgrade classes only.
void T_KX_ITEM::draw_picture(T_GLYX_TEXTGRID* grid, int32_t x, int32_t y, bool blacken, bool mark) const {
  T_KX_GAME* game = kx_game();
  if (!game || !grid) return;
  const bool maker_ok = maker >= 0 && maker < KX_MAKERS;
  switch (item_class) {
    case KX_CLASS_GEAR: {
      T_GLYX_TEXTGRID* sheet = game->pages[KX_PAGE_GEAR];
      // The copy is the left operand, so it happens whether or not blacken is set.
      if (!blit_page(sheet, kind, grid, x, y) || !blacken) break;
      const ALLEGRO_COLOR backdrop = GRID_BLUE;
      // Recolours the copy on the target, within 7 x 7 cells from (x, y); the sheet keeps its blue
      // for later calls.
      for (int32_t dy = 0; dy < 7; ++dy)
        for (int32_t dx = 0; dx < 7; ++dx)
          if (util_colour_equal(grid_get_bg(grid, x + dx, y + dy), backdrop, false))
            grid_set_bg(grid, x + dx, y + dy, GRID_BLACK);
      break;
    }
    case KX_CLASS_WEAPON: {
      T_GLYX_TEXTGRID* sheet = game->pages[KX_PAGE_COMBATITEMS];
      if (!blit_page(sheet, kind, grid, x, y)) break;
      if (maker_ok) label(sheet, grid, x + 2, y, KX_MAKER_TABLE[maker].code, GRID_ALIGN_LEFT);
      // variant is unsigned, so the upper bound is enough; variant 0 has an empty code to print.
      if (variant != 0 && variant < KX_VARIANTS)
        label(sheet, grid, x + 2, y + 6, KX_VARIANT_TABLE[variant].code, GRID_ALIGN_LEFT);
      break;
    }
    case KX_CLASS_SPECIAL: {
      T_GLYX_TEXTGRID* sheet = game->pages[KX_PAGE_COMBATITEMS];
      if (!blit_page(sheet, kind + SPECIAL_PAGE_BASE, grid, x, y)) break;
      if (maker_ok) label(sheet, grid, x + 2, y, KX_MAKER_TABLE[maker].code, GRID_ALIGN_LEFT);
      break;
    }
    case KX_CLASS_RECYCLER: blit_page(game->pages[KX_PAGE_COMBATITEMS], RECYCLER_PAGE, grid, x, y); break;
    case KX_CLASS_UPGRADE:
    case KX_CLASS_PLAIN: {
      T_GLYX_TEXTGRID* sheet = game->pages[KX_PAGE_UPGRADES];
      if (!blit_page(sheet, kind, grid, x, y)) break;
      if (kind >= 0 && kind < KX_VALUED_KINDS) {
        // The value is one byte, at most 255, so three digits and the terminator fit.
        char text[8];
        std::snprintf(text, sizeof text, "%d", int(variant));
        label(sheet, grid, x + 2, y + 2, text, GRID_ALIGN_RIGHT);
      }
      // Slot 0 counts as equipped; the mark goes on after the copy, which would otherwise cover
      // it.
      if (mark && slot >= 0) grid_set_char(grid, x + 2, y, EQUIPPED_MARK);
      break;
    }
    default: break;
  }
}
