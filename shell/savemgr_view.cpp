/*
 * Draws the saved-games manager onto a text grid and moves its scroll position. savemgr_ease
 * brings the position a little closer to the selected card on each tick, and savemgr_draw turns
 * that position into a first card and a column offset, so the cards slide while the selection
 * itself jumps. Both the normal screen and the reading screen start with draw_frame, whose top row
 * all other rows are counted from, and end with draw_lines. Nothing is kept between calls here
 * except the page last set on the shared card grid; selection, menu and position live in the
 * caller's view.
 */
#include "shell/savemgr_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/grid_draw.h"
#include "shell/ui_highlight.h"

namespace {

// Six cards of 22 columns fill an 80-column row at any scroll offset: the first starts between
// column -35 and -14, the sixth between 75 and 96.
constexpr int32_t CARDS_SHOWN = 6;
constexpr int STATE_CELLS = 49;  // the row below the cards: "Select a File" and its blanks
constexpr uint8_t LINE_CHAR = 179;
// The number ends at column 18 of the card ("%04d" starts at 15; longer
// numbers reach further left and the label gives way).
constexpr int32_t LABEL_X = 1, NUMBER_END = 18;

struct T_SPAN {
  int32_t x0, x1;
};
// The column spans of the menu items, indexed by view.menu, so they must stay in the order of the
// SAVEMGR_ enum.
const T_SPAN k_items[SAVEMGR_ITEMS] = {{20, 25}, {30, 35}, {40, 47}, {52, 59}};

void draw_card(const T_SAVEMGR_ENTRY& e, bool selected, T_GLYX_TEXTGRID* cards, T_GLYX_TEXTGRID* grid, int32_t x,
               int32_t top) {
  // All cards share one grid, so its page is set anew before each card is copied. With a single
  // page, unselected cards use page 0 too.
  cards->set_page(selected || cards->page_count < 2 ? 0 : 1);
  grid_blit_rect(cards, grid, 0, 1, SAVEMGR_CARD_W, 15, x, top + 4, true, true, true);
  // This strip of 4 columns is 17 rows high against the 15 of the card body, so it adds one row
  // above and one below the card in columns 8 to 11.
  grid_blit_rect(cards, grid, 8, 0, 4, 17, x + 8, top + 3, true, true, true);
  ALLEGRO_COLOR black = GRID_BLACK, grey = GRID_DARK_GREY;
  char number[16];
  const int digits = std::snprintf(number, sizeof number, "%04d", static_cast<int>(e.number));
  // The label ends one blank before the number.
  const int label_cells = NUMBER_END + 1 - digits - LABEL_X - 1;
  char label[SAVE_LABEL_BYTES + 1];
  // The precision cuts the label to the free cells. Four digits leave 18 + 1 - 4 - 1 - 1 = 13, so
  // the label takes columns 1 to 13, column 14 stays blank and the number fills 15 to 18.
  std::snprintf(label, sizeof label, "%.*s", label_cells, e.label);
  grid_print(grid, x + LABEL_X, top + 5, label, selected ? GRID_LIGHT_CYAN : grey, black, GRID_ALIGN_LEFT);
  grid_print(grid, x + NUMBER_END, top + 5, number, selected ? GRID_CYAN : grey, black, GRID_ALIGN_RIGHT);
  if (e.preview)
    grid_blit_rect(e.preview.get(), grid, 0, 0, e.preview->width, e.preview->height, x + 1, top + 7, true, selected,
                   selected);
}

// The dimmed background, the frame rows and the title line; the top row.
int32_t draw_frame(const char* title, const T_SAVEMGR_PAGES& pages, const T_GLYX_TEXTGRID* background,
                   T_GLYX_TEXTGRID* grid) {
  // The layout is 23 rows high, top to top + 22, around the middle: a grid of 50 rows gives top =
  // 14.
  const int32_t top = grid->height / 2 - 11;
  if (background) grid_blit(background, grid, 0, 0);
  grid_blit_rect(pages.menu, grid, 0, 0, pages.menu->width, 3, 0, top, true, true, true);
  grid_blit_rect(pages.menu, grid, 0, 20, pages.menu->width, 3, 0, top + 20, true, true, true);
  char line[81];
  std::snprintf(line, sizeof line, "Saved Games - %s", title ? title : "");
  grid_print(grid, 40, top + 1, line, GRID_LIGHT_GREEN, GRID_BLACK, GRID_ALIGN_CENTRE);
  return top;
}

// At rest the selected card starts at column 30 and its strip covers columns 38 to 41, so these
// lines stand on both sides of the strip's top and bottom ends. They are drawn last to lie over
// passing cards.
void draw_lines(T_GLYX_TEXTGRID* grid, int32_t top) {
  for (int32_t x : {37, 42})
    for (int32_t y : {top + 3, top + 19}) grid_set_cell(grid, x, y, LINE_CHAR, GRID_WHITE, GRID_BLACK);
}

}  // namespace

void savemgr_ease(T_SAVEMGR_VIEW* view) {
  float target = static_cast<float>(view->selection) * SAVEMGR_CARD_STEP + 0.5f;
  // Each tick covers a twelfth of the remaining distance, about 1.8 columns at the start of a
  // one-card move. Such steps alone would only creep towards the target, so the last half column
  // is taken at once.
  if (std::fabs(target - view->position) < 0.5f) view->position = target;
  else view->position += (target - view->position) * 10.0f / 120.0f;
}

void savemgr_clamp_selection(T_SAVEMGR_VIEW* view, int32_t count) {
  // The order matters for an empty list: this line gives -1 and the next one brings it back to 0.
  if (view->selection >= count) view->selection = count - 1;
  if (view->selection < 0) view->selection = 0;
}

void savemgr_draw_reading(const char* title, int32_t done, int32_t total, const T_SAVEMGR_PAGES& pages,
                          const T_GLYX_TEXTGRID* background, T_GLYX_TEXTGRID* grid) {
  const int32_t top = draw_frame(title, pages, background, grid);
  char text[64];
  std::snprintf(text, sizeof text, "Reading saved games... %d of %d", static_cast<int>(done), static_cast<int>(total));
  // As wide as the other lines of the row, so that none shows through.
  const int pad = std::max(0, STATE_CELLS - static_cast<int>(std::strlen(text)));
  // The right side takes the odd blank: "Reading saved games... 3 of 12" has 30 characters, so 9
  // blanks go before it and 10 after.
  const std::string line = std::string(pad / 2, ' ') + text + std::string(pad - pad / 2, ' ');
  grid_print(grid, 40, top + 21, line.c_str(), GRID_YELLOW, GRID_BLACK, GRID_ALIGN_CENTRE);
  draw_lines(grid, top);
}

void savemgr_draw(const T_SAVEMGR_LIST& list, const T_SAVEMGR_VIEW& view, const char* title,
                  const T_SAVEMGR_PAGES& pages, const T_GLYX_TEXTGRID* background, T_GLYX_TEXTGRID* grid) {
  const int32_t top = draw_frame(title, pages, background, grid);
  const int32_t count = static_cast<int32_t>(list.entries.size());
  if (count == 0) {
    grid_print(grid, 40, top + 21, "            No saved games found!            ", GRID_LIGHT_RED, GRID_BLACK,
               GRID_ALIGN_CENTRE);
  } else if (view.menu < 0) {
    grid_print(grid, 40, top + 21, "                  Select a File                  ", GRID_YELLOW, GRID_BLACK,
               GRID_ALIGN_CENTRE);
  } else if (view.menu < SAVEMGR_ITEMS) {
    // No text is printed over the row in this case, so the menu page's own row stays visible and
    // only the chosen item is highlighted.
    ui_highlight_cells(grid, k_items[view.menu].x0, k_items[view.menu].x1, top + 21);
  }

  // Position 44.5 (entry 2 at rest) gives q = 44, first = 0 and x0 = -14, which puts entry 2 at
  // column 30. Halfway from entry 1, at 33.5, q is 33, first is -1 and x0 is -25, so entry 1 is at
  // column 19 and entry 2 at 41.
  const int32_t q = static_cast<int32_t>(view.position - 0.5f);
  const int32_t first = q / SAVEMGR_CARD_STEP - 2;
  const int32_t x0 = -14 - q % SAVEMGR_CARD_STEP;
  for (int32_t k = 0; k < CARDS_SHOWN; ++k) {
    int32_t index = first + k;
    // Near either end of the list some of the six slots have no entry and stay empty.
    if (index < 0 || index >= count) continue;
    draw_card(list.entries[index], index == view.selection, pages.cards, grid, x0 + SAVEMGR_CARD_STEP * k, top);
  }
  draw_lines(grid, top);
}
