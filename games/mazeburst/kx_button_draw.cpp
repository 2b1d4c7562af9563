// The widget's five looks.
#include <algorithm>
#include <cstring>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/kx_button.h"
#include "games/mazeburst/kx_select.h"
#include "runtime/format.h"
#include "shell/ui_draw.h"

namespace {

// The item of an entry, or null for the none entry and indices past the inventory.
const T_KX_ITEM* entry_item(const T_KX_BUTTON& b, int32_t entry) {
  // The none entry is refused first because its index can be a real inventory position: with the
  // first item at 5 it is entry 4, which may hold some other item. The range check on the
  // inventory comes on top, as the button's own range says nothing about the inventory's present
  // size.
  if (b.is_none(entry) || entry < b.first_entry || entry > b.last) return nullptr;
  const T_KX_GAME* game = kx_game();
  if (!game || entry < 0 || entry >= game->inventory.size()) return nullptr;
  return game->inventory.items[entry];
}

// By class, the hue tells the class and the shade tells equipped from spare; in the other modes
// only equipped or not counts. A slot below 0 means the item sits in no slot.
ALLEGRO_COLOR item_colour(const T_KX_ITEM& item, int32_t mode) {
  const bool equipped = item.slot >= 0;
  if (mode != KX_LIST_BY_CLASS) return equipped ? GRID_LIGHT_GREEN : GRID_WHITE;
  switch (item.item_class) {
    case KX_CLASS_GEAR: return equipped ? GRID_GREEN : GRID_LIGHT_GREEN;
    case KX_CLASS_WEAPON: return equipped ? GRID_RED : GRID_LIGHT_RED;
    case KX_CLASS_SPECIAL: return equipped ? al_map_rgba(171, 171, 0, 255) : GRID_YELLOW;
    case KX_CLASS_UPGRADE: return equipped ? GRID_CYAN : GRID_LIGHT_CYAN;
    default: return GRID_WHITE;
  }
}

// The marks count only while marked_on is set, whatever the array holds.
bool is_marked(const T_KX_BUTTON& b, int32_t entry) {
  if (!b.marked_on) return false;
  for (int32_t m : b.marked)
    if (m == entry) return true;
  return false;
}

// Text from column x, cut at column right.
void put_clipped(T_GLYX_TEXTGRID* grid, int32_t x, int32_t y, int32_t right, const char* text, ALLEGRO_COLOR fg) {
  // Both end columns count: x 15 and right 57 leave room for 43 characters. The test below must
  // come before room is turned into a size_t, where a negative value would become huge.
  const int32_t room = right - x + 1;
  if (room <= 0) return;
  char buffer[KX_ITEM_NAME_BYTES + 16] = {};
  // At most sizeof buffer - 1 bytes are copied, so the zero-filled buffer always keeps a
  // terminator.
  const size_t n = std::min<size_t>(std::strlen(text), std::min<size_t>(room, sizeof buffer - 1));
  std::memcpy(buffer, text, n);
  ui_put_text(grid, x, y, buffer, fg, GRID_ALIGN_LEFT);
}

// The cell is written in both cases: black when there is nothing more that way, so a yellow mark
// from an earlier position does not stay.
void scroll_mark(T_GLYX_TEXTGRID* grid, int32_t x, int32_t y, uint8_t ch, bool more) {
  grid_set_cell(grid, x, y, ch, more ? GRID_YELLOW : GRID_BLACK, GRID_BLUE);
}

void empty_box(T_GLYX_TEXTGRID* grid, int32_t x, int32_t y, ALLEGRO_COLOR fg) {
  static const uint8_t box[3][3] = {{218, 196, 191}, {179, ' ', 179}, {192, 196, 217}};
  for (int32_t r = 0; r < 3; ++r)
    for (int32_t c = 0; c < 3; ++c) grid_set_cell(grid, x + c, y + r, box[r][c], fg, GRID_BLUE);
}

void draw_list(const T_KX_BUTTON& b, T_GLYX_TEXTGRID* grid) {
  // A list shorter than its window draws only its own rows and leaves the rest as they were.
  const int32_t rows = std::min(b.visible, b.count);
  for (int32_t r = 0; r < rows; ++r) {
    const int32_t e = b.top_entry + r;
    const int32_t y = b.top + r;
    // The fill starts at left + 2, which keeps the scroll marks in column left out of the row's
    // background. It also wipes the longer name an earlier scroll position may have left.
    grid_fill_rect(grid, b.left + 2, y, b.right, y, ' ', GRID_WHITE, is_marked(b, e) ? GRID_GREEN : GRID_BLUE);
    ALLEGRO_COLOR fg = GRID_WHITE;
    if (b.is_none(e)) {
      put_clipped(grid, b.left + 2, y, b.right, "Not Equipped", GRID_WHITE);
    } else if (const T_KX_ITEM* item = entry_item(b, e)) {
      fg = item_colour(*item, b.mode);
      put_clipped(grid, b.left + 2, y, b.right, item->name, fg);
      const T_KX_GAME* game = kx_game();
      // The rating goes on after the name and covers the end of a long one. The game pointer needs
      // no test here, since entry_item gives an item only when there is a game.
      if (b.mode == KX_LIST_GEAR && item->item_class == KX_CLASS_GEAR && item->kind >= 0 && item->kind < KX_GEAR_MODELS)
        ui_put_text(grid, b.right, y, format_thousands(game->gear_models[item->kind].rating), fg, GRID_ALIGN_RIGHT);
    }
    // The selection comes last, over the finished row, and takes the item's own colour.
    if (e == b.selection) kx_select_cells(grid, b.left + 2, y, b.right, y, fg);
  }
  scroll_mark(grid, b.left, b.top, 30, b.top_entry > b.scroll_min);
  scroll_mark(grid, b.left, b.bottom, 31, b.top_entry < b.scroll_max);
}

void draw_grid(const T_KX_BUTTON& b, T_GLYX_TEXTGRID* grid) {
  for (int32_t i = 0; i < b.visible; ++i) {
    const int32_t e = b.top_entry + i;
    // Icons are 3 by 3 cells, filled row by row: with step 18, icon 20 is column 2 of row 1, at
    // left + 6, top + 3.
    const int32_t x = b.left + 3 * (i % b.step);
    const int32_t y = b.top + 3 * (i / b.step);
    if (b.is_none(e)) {
      empty_box(grid, x, y, GRID_LIGHT_GREY);
    } else if (const T_KX_ITEM* item = entry_item(b, e)) {
      item->draw_picture(grid, x, y, false, true);
    } else {
      // Places past the last entry still get a box, so a part-filled page covers what stood there
      // before.
      empty_box(grid, x, y, GRID_BLACK);
    }
    if (e == b.selection) kx_select_cells(grid, x, y, x + 2, y + 2, GRID_YELLOW);
  }
  // The marks are two cells wide and sit on the rows just outside the button: left 13 and right 66
  // give columns 39 and 40.
  const int32_t mid = (b.right - b.left) / 2 + b.left;
  for (int32_t x = mid; x <= mid + 1; ++x) {
    scroll_mark(grid, x, b.top - 1, 30, b.top_entry > b.scroll_min);
    scroll_mark(grid, x, b.bottom + 1, 31, b.top_entry < b.scroll_max);
  }
}

}  // namespace

void T_KX_BUTTON::draw(T_GLYX_TEXTGRID* grid) {
  switch (type) {
    case KX_BUTTON_PLAIN:
    case KX_BUTTON_LOADOUT:
      // These two types draw no label of their own, only the highlight over what the grid already
      // shows.
      if (is_selected()) kx_select_cells(grid, left, top, right, bottom, GRID_YELLOW);
      break;
    case KX_BUTTON_CYCLER:
      // Each position of the cycler is three cells wide: selection 2 covers left + 6 to left + 8.
      if (is_selected())
        kx_select_cells(grid, left + 3 * selection, top, left + 3 * selection + 2, bottom, GRID_YELLOW);
      break;
    case KX_BUTTON_LIST: draw_list(*this, grid); break;
    case KX_BUTTON_GRID: draw_grid(*this, grid); break;
    default: break;
  }
}
