// The mappings window assembled from its page, and its per-frame drawing.
#include <algorithm>

#include "engine/grid_draw.h"
#include "shell/ui_draw.h"
#include "shell/ui_highlight.h"
#include "shell/ui_mappings.h"

namespace {

// One dash for each slot, 8 apart: drawn from column 30, they fall on the slots' right edges,
// columns 30, 38 and so on up to 70.
const char k_dashes[] = "-       -       -       -       -       -";

void copy_rows(const T_GLYX_TEXTGRID* page, int32_t from, int32_t n, T_GLYX_TEXTGRID* out, int32_t to) {
  grid_blit_rect(page, out, 0, from, MAPPINGS_WIDTH, n, 0, to, true, true, true);
}

}  // namespace

int32_t mappings_build_window(const T_GLYX_TEXTGRID* page, const T_MAPPINGS_STATE& st, const char* game_title,
                              bool help, T_GLYX_TEXTGRID* out) {
  // Help needs at least its 8 lines: with 3 rows the help window is 8 + 13 = 21 high, the mapping
  // window 16.
  int32_t lines = help ? std::max(st.count, MAPPINGS_HELP_ROWS) : st.count;
  out->destroy();
  int32_t code = out->create(MAPPINGS_WIDTH, lines + MAPPINGS_EXTRA_ROWS, 1);
  if (code != 0) return code;
  grid_clear(out, ' ', GRID_WHITE, GRID_BLACK);
  // The window's rows from the top: title 0-1, game 2, heads 3-4, mapping lines from 5, then 8
  // footer rows, which together make lines + 13.
  copy_rows(page, MAPPINGS_PAGE_TITLE, 2, out, 0);
  copy_rows(page, MAPPINGS_PAGE_GAME, 1, out, 2);
  copy_rows(page, MAPPINGS_PAGE_HEADS, 2, out, 3);
  for (int32_t i = 0; i < lines; ++i) copy_rows(page, MAPPINGS_PAGE_BLANK, 1, out, 5 + i);
  copy_rows(page, MAPPINGS_PAGE_FOOTER, 8, out, 5 + lines);
  ui_put_text(out, 3, 2, "Current Game:", GRID_LIGHT_CYAN, GRID_ALIGN_LEFT);
  ui_put_text(out, 17, 2, game_title ? game_title : "", GRID_YELLOW, GRID_ALIGN_LEFT);
  // Leaves before the names and dashes are written, so nothing shows through around the help text.
  if (help) {
    copy_rows(page, MAPPINGS_PAGE_HELP, MAPPINGS_HELP_ROWS, out, 5);
    return 0;
  }
  for (int32_t i = 0; i < st.count; ++i) {
    char name[CTLMAP_NAME_BYTES + 1] = {};
    // Stops at CTLMAP_NAME_BYTES because a name that fills its field may have no terminator; the
    // extra zeroed byte supplies one.
    for (int32_t k = 0; k < CTLMAP_NAME_BYTES && st.rows[i].name[k]; ++k) name[k] = st.rows[i].name[k];
    ui_put_text(out, MAPPINGS_NAME_COLUMN, 5 + i, name, GRID_WHITE, GRID_ALIGN_LEFT);
    ui_put_text(out, MAPPINGS_SLOT_COLUMN, 5 + i, k_dashes, GRID_DARK_GREY, GRID_ALIGN_LEFT);
  }
  return 0;
}

void mappings_draw(const T_MAPPINGS_STATE& st, const T_GLYX_TEXTGRID* window, T_GLYX_TEXTGRID* grid, int32_t x,
                   int32_t y) {
  grid_blit(window, grid, x, y);
  ALLEGRO_COLOR key = GRID_WHITE, pad = GRID_LIGHT_GREEN;
  for (int32_t i = 0; i < st.count; ++i)
    for (int32_t s = 0; s < MAPPINGS_SLOTS; ++s) {
      const char* text = ui_mapping_slot_text(st.rows[i], s);
      // An empty slot draws nothing, which leaves the dash from the window grid visible.
      if (*text)
        ui_put_text(grid, x + MAPPINGS_SLOT_COLUMN + 8 * s, y + 5 + i, text, s < 3 ? key : pad, GRID_ALIGN_RIGHT);
    }
  if (st.row >= 0 && st.row < st.count) {
    // Six cells that end at the slot's right edge, enough for the longest names: slot 2 gives
    // columns 41 to 46 of the window.
    int32_t x0 = x + MAPPINGS_SLOT_COLUMN - 5 + 8 * st.slot;
    ui_highlight_cells(grid, x0, x0 + 5, y + 5 + st.row);
  } else if (st.row < 0 && st.item >= 0 && st.item < MAPPINGS_ITEMS) {
    const T_MAPPINGS_SPAN& sp = mappings_item_spans[st.item];
    ui_highlight_cells(grid, x + sp.x0, x + sp.x1, y + st.count + 11);
  }
}
