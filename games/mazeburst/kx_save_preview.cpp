/*
 * Paints the small text picture that is stored with a saved game. The upper part shows either a
 * message for a finished run or the level in large digits, and a rule on row 5 parts it from five
 * rows of labels and values. The game is only read, while the digits grid serves as a set of pages
 * with one large digit each and has its current page changed on the way. Without that grid the
 * level's digits are left out and the rest is still drawn.
 */
#include "games/mazeburst/kx_save_preview.h"

#include <algorithm>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_game.h"
#include "runtime/format.h"

namespace {

constexpr int32_t BLANK_TENS = 10;

void digit(T_GLYX_TEXTGRID* grid, T_GLYX_TEXTGRID* digits, int32_t frame, int32_t x) {
  // A frame the page set does not have is skipped, which leaves its place blank.
  if (!digits || frame >= digits->page_count) return;
  digits->set_page(frame);
  grid_blit(digits, grid, x, 0);
}

void row(T_GLYX_TEXTGRID* grid, int32_t y, const char* label, const char* value, ALLEGRO_COLOR colour) {
  grid_print(grid, 0, y, label, GRID_WHITE, GRID_BLACK, GRID_ALIGN_LEFT);
  grid_print(grid, 17, y, value, colour, GRID_BLACK, GRID_ALIGN_RIGHT);
}

}  // namespace

void kx_draw_save_preview(const T_KX_GAME& game, T_GLYX_TEXTGRID* grid, T_GLYX_TEXTGRID* digits) {
  const T_KX_PROFILE& p = game.profile;
  grid_clear(grid, 0, GRID_WHITE, GRID_BLACK);
  if (p.game_over && p.skill == 0) {
    grid_print(grid, 2, 1, "Easy Mode Won!", GRID_LIGHT_GREEN, GRID_BLACK, GRID_ALIGN_LEFT);
    grid_print(grid, 1, 3, "Awaiting Restart", GRID_LIGHT_GREEN, GRID_BLACK, GRID_ALIGN_LEFT);
  } else if (p.game_over) {
    grid_print(grid, 1, 1, "Killed in Action", GRID_LIGHT_RED, GRID_BLACK, GRID_ALIGN_LEFT);
    grid_print(grid, 1, 3, "Awaiting Restart", GRID_LIGHT_RED, GRID_BLACK, GRID_ALIGN_LEFT);
  } else {
    // Three digits at most, so the hundreds frame stays within 1 to 9.
    const int32_t level = std::clamp(p.level, 0, 999);
    grid_print(grid, 0, 2, level >= 100 ? "Lvl" : "Level", GRID_WHITE, GRID_BLACK, GRID_ALIGN_LEFT);
    if (level >= 100) digit(grid, digits, level / 100, 4);
    // Level 7 shows the blank frame and 7, level 40 shows 4 and 0, and level 123 shows 1, 2 and 3,
    // with the shorter label making room for the first digit.
    digit(grid, digits, level < 10 ? BLANK_TENS : level / 10 % 10, 9);
    digit(grid, digits, level % 10, 14);
    // digit() leaves the grid on the last frame it drew, so the first page is selected again for
    // the caller.
    if (digits) digits->set_page(0);
  }
  grid_fill_rect(grid, 0, 5, 17, 5, 196, GRID_LIGHT_GREY, GRID_BLACK);

  static const char* const SKILLS[3] = {"Easy", "Normal", "Hardcore"};
  // Pointers, so the colours are read at each call and not copied when the table is set up.
  static const ALLEGRO_COLOR* const SKILL_COLOURS[3] = {&GRID_LIGHT_GREEN, &GRID_LIGHT_CYAN, &GRID_LIGHT_RED};
  // Keeps a skill outside the range from indexing past the tables: 5 is shown as Hardcore.
  const int32_t skill = std::clamp(p.skill, 0, 2);
  row(grid, 6, "Skill", SKILLS[skill], *SKILL_COLOURS[skill]);

  if (p.skill == 0) {
    const char infinity[2] = {static_cast<char>(236), 0};
    row(grid, 7, "Revives", infinity, GRID_LIGHT_CYAN);
  } else {
    const ALLEGRO_COLOR c = p.revives > 2 ? GRID_LIGHT_GREEN : p.revives >= 1 ? GRID_YELLOW : GRID_LIGHT_RED;
    row(grid, 7, "Revives", format_thousands(p.revives), c);
  }

  // Past level 20 the highest level takes the place of the gear rating on this row.
  if (p.highest_level > 20) {
    row(grid, 8, "Highest Lv.", format_thousands(p.highest_level), GRID_LIGHT_GREEN);
  } else {
    // Stays 0 when no gear is worn or its kind is not in the model table.
    int32_t rating = 0;
    if (p.gear && p.gear->kind >= 0 && p.gear->kind < KX_GEAR_MODELS) rating = game.gear_models[p.gear->kind].rating;
    row(grid, 8, "Gear Rating", format_thousands(rating), GRID_LIGHT_CYAN);
  }
  row(grid, 9, "# of Items", format_thousands(game.inventory.size()), GRID_LIGHT_CYAN);
  row(grid, 10, "Time", format_time(static_cast<float>(p.play_seconds()), true, false, true, 0), GRID_YELLOW);
}
