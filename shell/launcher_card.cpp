// The launcher's top bar and game cards.
#include <string>

#include "engine/grid_draw.h"
#include "shell/launcher.h"
#include "shell/system.h"
#include "shell/system_games.h"
#include "shell/ui_highlight.h"

namespace {

constexpr int32_t CARD_X = 2;
constexpr int32_t PAGE_CARD = 0, PAGE_CARD_SELECTED = 1, PAGE_BAR = 2, PAGE_BAR_SELECTED = 3;
// Distance from a game's selected icon page to its unselected one: game 1 uses page 1 when
// selected and 65 otherwise.
constexpr int32_t ICON_UNSELECTED = 64;

struct CELLS {
  int32_t x0, x1;
};
// Horizontal spans to highlight, indexed by cursor column; their lengths must match the counts
// passed to highlight.
const CELLS BAR_CELLS[] = {{17, 27}, {31, 39}, {43, 51}, {55, 63}, {67, 74}};
const CELLS CARD_CELLS[] = {{31, 41}, {46, 59}};

// Blits page n of a sheet; a sheet too short for it draws nothing, as its
// pages would wrap onto another picture.
void blit_page(T_GLYX_TEXTGRID* sheet, int32_t n, int32_t y) {
  if (!sheet || n < 0 || n >= sheet->page_count) return;
  sheet->set_page(n);
  grid_blit(sheet, shell().screen, CARD_X, y);
}

void highlight(const CELLS* cells, int32_t count, int32_t column, int32_t y) {
  // A column outside the table highlights nothing, which also guards the array access.
  if (column < 0 || column >= count) return;
  ui_highlight_cells(shell().screen, cells[column].x0, cells[column].x1, y);
}

}  // namespace

// Draws in layers: the page first, then text over it, then the highlight on row y + 7.
void launcher_draw_card(T_GLYX_TEXTGRID* entry_page, T_GLYX_TEXTGRID* icon_page, int32_t game, int32_t y,
                        int32_t column, bool selected) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  const T_GLYX_GAME* row = system_playable_game(game);
  // Any id without a playable game draws the top bar instead of a card.
  if (!row) {
    blit_page(entry_page, selected ? PAGE_BAR_SELECTED : PAGE_BAR, y);
    if (selected) highlight(BAR_CELLS, 5, column, y + 7);
    return;
  }
  // Unselected cards use darker shades of the same layout.
  const ALLEGRO_COLOR title = selected ? GRID_LIGHT_CYAN : colour_from_rgb_bytes(0, 87, 87);
  const ALLEGRO_COLOR text = selected ? GRID_WHITE : GRID_DARK_GREY;
  const ALLEGRO_COLOR genre = selected ? GRID_LIGHT_GREEN : colour_from_rgb_bytes(0, 64, 0);
  blit_page(entry_page, selected ? PAGE_CARD_SELECTED : PAGE_CARD, y);
  blit_page(icon_page, selected ? game : game + ICON_UNSELECTED, y);
  // The added spaces give the title a blank black cell on either side. The temporary string lives
  // until the call returns, so its c_str stays valid that long.
  grid_print(screen, 12, y, (' ' + std::string(row->title) + ' ').c_str(), title, GRID_BLACK, GRID_ALIGN_LEFT);
  grid_print_wrapped(screen, 12, y + 2, 64, row->description, text, GRID_BLACK, GRID_ALIGN_LEFT);
  grid_print(screen, 12, y + 7, row->genre, genre, GRID_BLACK, GRID_ALIGN_LEFT);
  if (selected) highlight(CARD_CELLS, 2, column, y + 7);
}
