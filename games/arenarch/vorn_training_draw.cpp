// The training pictures: the star panel, the stat bars and the trait list.
#include <cstdio>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/vorn_game.h"
#include "games/arenarch/vorn_resident.h"
#include "games/arenarch/vorn_stat_colours.h"
#include "games/arenarch/vorn_training_screen.h"
#include "resources/pages/arenarch/vorn_shop_layout.h"
#include "shell/screen.h"
#include "shell/ui_highlight.h"

namespace {

// Draws the training views from the values passed in, without changing the fighter or the star
// counts. The star panel goes onto a stored page that is redrawn when a reward is finished, while
// the selection frame goes onto the screen each frame so that it can blink over the panel. Both
// take their positions from box_x and box_y, so panel and frame stay aligned.
constexpr int32_t CENTRE = 40;
constexpr int32_t BOX_W = 32, BOX_H = 7;
// Traits fill the first column before the second, so trait 7 opens the second. The training
// screen's Left and Right jump by the same 7.
constexpr int32_t TRAIT_ROWS = 7;

// The index is not checked here; the star panel calls it with 0 to VORN_STAR_COUNT - 1.
ALLEGRO_COLOR star_colour(int32_t k) {
  static const uint8_t c[VORN_STAR_COUNT][3] = {{32, 255, 32}, {255, 48, 48},  {64, 96, 255},  {112, 64, 255},
                                                {255, 133, 0}, {32, 255, 255}, {255, 240, 32}, {255, 255, 255}};
  return colour_from_rgb_bytes(c[k][0], c[k][1], c[k][2]);
}

int32_t box_x(int32_t k) { return k < 4 ? 6 : 42; }
// Four boxes to a column, eight rows apart: star 5 lies at x 42, y 11 + 8 * 1 = 19. Boxes are
// seven rows high, which leaves one free row for the selection frame.
int32_t box_y(int32_t k) { return 11 + 8 * (k % 4); }

// Keeps a level between minus and plus the maximum, so that it can be turned into an index into
// the outcome texts.
int32_t clamp_level(int32_t level) {
  return level < -VORN_TRAIN_TRAIT_MAX  ? -VORN_TRAIN_TRAIT_MAX
         : level > VORN_TRAIN_TRAIT_MAX ? VORN_TRAIN_TRAIT_MAX
                                        : level;
}

// Rows are two apart in both columns: trait 8 gets x 42 and y 14 + 2 * 1 = 16.
void trait_cell(int32_t i, int32_t& x, int32_t& y) {
  x = i < TRAIT_ROWS ? 28 : 42;
  y = 14 + 2 * (i % TRAIT_ROWS);
}

}  // namespace

void vorn_train_draw_star_panel(T_GLYX_TEXTGRID* page, const int32_t stars[VORN_STAR_COUNT]) {
  bool any = false;
  // One star of any colour is enough for the welcome text; with none the player is told to come
  // back.
  for (int32_t k = 0; k < VORN_STAR_COUNT; ++k) any |= stars[k] > 0;
  if (any) {
    grid_print(page, CENTRE, 6, "Welcome to the Training Grounds!", GRID_YELLOW, GRID_BLACK, GRID_ALIGN_CENTRE);
    grid_print(page, CENTRE, 8, "Select a star to commence with you training!", GRID_YELLOW, GRID_BLACK,
               GRID_ALIGN_CENTRE);
  } else {
    grid_print(page, CENTRE, 6, "Once you have some stars, return here for training!", GRID_YELLOW, GRID_BLACK,
               GRID_ALIGN_CENTRE);
  }
  T_GLYX_TEXTGRID* pictures = vorn_resident().stars;
  char text[48];
  for (int32_t k = 0; k < VORN_STAR_COUNT; ++k) {
    const int32_t x = box_x(k), y = box_y(k);
    // A star the player does not hold shows only question marks, without its name, picture or
    // options.
    if (stars[k] <= 0) {
      grid_print(page, x + 9, y + 3, "???", GRID_DARK_GREY, GRID_BLACK, GRID_ALIGN_LEFT);
      continue;
    }
    grid_fill_rect_fg(page, x, y, x + BOX_W - 1, y + BOX_H - 1, GRID_LIGHT_GREY);
    if (pictures && k < pictures->page_count) {
      // The pictures belong to the resident data, not to this panel, so their current page is put
      // back after the copy.
      const int32_t was = pictures->page;
      pictures->set_page(k);
      grid_blit(pictures, page, x + 1, y + 1);
      pictures->set_page(was);
    }
    std::snprintf(text, sizeof text, " %s Star ", VORN_STARS[k].colour);
    grid_print(page, x + 8, y, text, star_colour(k), GRID_BLACK, GRID_ALIGN_LEFT);
    std::snprintf(text, sizeof text, " x%d ", stars[k]);
    grid_print(page, x + 29, y, text, star_colour(k), GRID_BLACK, GRID_ALIGN_RIGHT);
    for (int32_t line = 0; line < 3; ++line)
      grid_print(page, x + 9, y + 2 + line, VORN_STARS[k].options[line], GRID_WHITE, GRID_BLACK, GRID_ALIGN_LEFT);
  }
}

void vorn_train_draw_star_selection(T_GLYX_TEXTGRID* screen, int32_t star) {
  if (star == VORN_TRAIN_LEAVE) {
    vorn_highlight_button(screen, VORN_SHOP_BOTTOM);
    return;
  }
  if (star < 0 || star >= VORN_STAR_COUNT) return;
  const int32_t x = box_x(star), y = box_y(star);
  const ALLEGRO_COLOR fg = ui_blink_colour(UI_HIGHLIGHT_PERIOD, GRID_WHITE, GRID_BLACK);
  // The frame runs one cell outside the box. Star 0 fills columns 6 to 37 and rows 11 to 17, so
  // its frame has corners at 5, 10 and 38, 18.
  grid_draw_box(screen, x - 1, y - 1, x + BOX_W, y + BOX_H, 0, fg, GRID_BLACK, GRID_BOX_DOUBLE, false);
}

void vorn_train_draw_stats(T_GLYX_TEXTGRID* screen, const T_VORN_FIGHTER& f, int32_t selected, int32_t points) {
  char text[64];
  if (points > 0) std::snprintf(text, sizeof text, "  Distribute %d Stat Points  ", points);
  else std::snprintf(text, sizeof text, "      All Stat Points Distributed!      ");
  grid_print(screen, CENTRE, 8, text, GRID_LIGHT_CYAN, GRID_BLACK, GRID_ALIGN_CENTRE);
  for (int32_t k = 0; k < VORN_STAT_COUNT; ++k) {
    // Each stat takes six rows, so stat 2 starts at 14 + 12 = 26.
    const int32_t top = 14 + 6 * k;
    const ALLEGRO_COLOR fg = k == selected ? GRID_WHITE : GRID_DARK_GREY;
    const ALLEGRO_COLOR bg = k == selected ? GRID_RED : GRID_BLACK;
    grid_fill_rect_colours(screen, 5, top, 5, top + 2, fg, bg);
    grid_fill_rect_colours(screen, 22, top, 22, top + 2, fg, bg);
    grid_fill_rect_colours(screen, 7, top, 20, top + 2, fg, bg);
    const ALLEGRO_COLOR c = vorn_stat_colour(k);
    std::snprintf(text, sizeof text, "%d", f.stats[k]);
    grid_print(screen, 70, top + 1, text, c, GRID_BLACK, GRID_ALIGN_CENTRE);
    // One mark per five points; a stat above the cap draws as a full bar.
    const int32_t shown = f.stats[k] < VORN_TRAIN_CAP ? f.stats[k] : VORN_TRAIN_CAP;
    // Each row holds 40 marks, or 200 points. The mark for 195 goes in column 25 + 39 = 64 of the
    // first row, and the one for 200 starts the next row at column 25. A part step still gets a
    // mark: 7 points draw two.
    for (int32_t p = 0; p < shown; p += VORN_TRAIN_POINT_STEP)
      grid_set_cell(screen, 25 + (p / 5) % 40, top - 1 + p / 200, 4, c, GRID_BLACK);
  }
}

void vorn_train_draw_traits(T_GLYX_TEXTGRID* screen, const T_VORN_FIGHTER& f, int32_t selected) {
  grid_print(screen, CENTRE, 8, "Select a Trait to Acquire/Improve", GRID_LIGHT_GREEN, GRID_BLACK, GRID_ALIGN_CENTRE);
  for (int32_t i = 0; i < VORN_TRAIT_COUNT; ++i) {
    int32_t x, y;
    trait_cell(i, x, y);
    grid_print(screen, x, y, VORN_TRAIT_NAMES[i], GRID_WHITE, GRID_BLACK, GRID_ALIGN_LEFT);
    // A full trait is shown in red; when selected it also stops blinking, as Confirm has no effect
    // on it.
    const bool full = f.traits[i] >= VORN_TRAIN_TRAIT_MAX;
    const int32_t x0 = i < TRAIT_ROWS ? 27 : 41, x1 = i < TRAIT_ROWS ? 39 : 52;
    if (i == selected) {
      const ALLEGRO_COLOR fg = full ? GRID_LIGHT_RED : ui_blink_colour(UI_HIGHLIGHT_PERIOD, GRID_WHITE, GRID_RED);
      grid_fill_rect_colours(screen, x0, y, x1, y, fg, GRID_RED);
    } else {
      grid_fill_rect_colours(screen, x0, y, x1, y, full ? GRID_RED : GRID_DARK_GREY, GRID_BLACK);
    }
  }
  // The text below indexes the traits and their names by selected, so an index out of range ends
  // here.
  if (selected < 0 || selected >= VORN_TRAIT_COUNT) return;
  static const char* const outcomes[5] = {"You will improve this trait to -1 %s", "Your -1 %s will be removed",
                                          "You will acquire +1 %s", "You will improve this trait to +2 %s",
                                          "You already have +2 %s"};
  char text[96];
  // Adding the maximum turns a level into a table index. With a maximum of 2, level -2 gives 0,
  // level -1 gives 1, the removal text, and level 2 gives 4, the text for a full trait.
  std::snprintf(text, sizeof text, outcomes[clamp_level(f.traits[selected]) + VORN_TRAIN_TRAIT_MAX],
                VORN_TRAIT_NAMES[selected]);
  grid_print(screen, CENTRE, 36, text, GRID_WHITE, GRID_BLACK, GRID_ALIGN_CENTRE);
}
