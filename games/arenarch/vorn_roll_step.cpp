// The new fighter's roll step: tiers, roll, keep, swap and continue.
#include <cstdio>
#include <utility>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/vorn_new_fighter.h"
#include "games/arenarch/vorn_stat_colours.h"
#include "runtime/input.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_highlight.h"
#include "shell/ui_sound.h"

namespace {

// Lets the player choose a tier for each stat, roll as often as wanted, put one result aside and
// swap it back. Arrow presses go through vorn_roll_move and Enter or Confirm through
// vorn_roll_act; both work on the shared record, and draw shows the outcome in the same frame.
// roll_choice numbers the five stat rows from 0 and the four bottom items from 5, and also indexes
// the move table. Rolled values are written straight into the player in vorn().
constexpr int32_t ITEM_ROLL = 5, ITEM_KEEP = 6, ITEM_SWAP = 7, ITEM_CONTINUE = 8;
constexpr int32_t ITEM_ROW = 22;
constexpr int32_t TRAIT_TOP = 14, TRAIT_ROWS = 5;

// up, down, left, right per item; -1 on a stat row's left and right: its tier.
constexpr int32_t k_moves[9][4] = {{5, 1, -1, -1}, {0, 2, -1, -1}, {1, 3, -1, -1}, {2, 4, -1, -1}, {3, 5, -1, -1},
                                   {4, 0, 8, 6},   {4, 0, 5, 7},   {4, 0, 6, 8},   {4, 0, 7, 5}};
// Label runs of the tiers and the bottom items (the whole label of Continue).
constexpr int32_t k_tier_cells[3][2] = {{23, 25}, {28, 30}, {33, 36}};
// Indexed by roll_choice less ITEM_ROLL, so swap, item 7, takes the run 31 to 41.
constexpr int32_t k_item_cells[4][2] = {{2, 17}, {19, 29}, {31, 41}, {50, 57}};

void draw_traits(T_GLYX_TEXTGRID* screen, int32_t x, int32_t y, const T_VORN_FIGHTER& p) {
  // The whole area is blanked first because the traits may fill only some of its rows.
  grid_fill_rect(screen, x + 11, y + TRAIT_TOP, x + 55, y + TRAIT_TOP + TRAIT_ROWS - 1, 0, GRID_WHITE, GRID_BLACK);
  char text[48];
  // Gains and losses have a row counter each, so both columns fill from the top: +2, -1, +3 gives
  // two rows on the left and one on the right. Zero traits are skipped, and so is whatever exceeds
  // five rows in a column.
  int32_t plus = 0, minus = 0;
  for (int32_t t = 0; t < VORN_TRAIT_COUNT; ++t) {
    const int32_t v = p.traits[t];
    if (v > 0 && plus < TRAIT_ROWS) {
      std::snprintf(text, sizeof text, "+%d %s", v, VORN_TRAIT_NAMES[t]);
      grid_print(screen, x + 13, y + TRAIT_TOP + plus++, text, GRID_LIGHT_GREEN, GRID_BLACK, GRID_ALIGN_LEFT);
    } else if (v < 0 && minus < TRAIT_ROWS) {
      std::snprintf(text, sizeof text, "%d %s", v, VORN_TRAIT_NAMES[t]);
      grid_print(screen, x + 37, y + TRAIT_TOP + minus++, text, GRID_LIGHT_RED, GRID_BLACK, GRID_ALIGN_LEFT);
    }
  }
}

void draw(const T_VORN_NEW_FIGHTER& nf) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  const T_VORN_FIGHTER& p = vorn().player;
  vorn_new_fighter_top(p.name, true);
  T_GLYX_TEXTGRID* page = nf.roll_page;
  const int32_t x = (screen->width - page->width) / 2, y = (screen->height - page->height) / 2;
  grid_blit(page, screen, x, y);
  char text[16];
  for (int32_t k = 0; k < VORN_STAT_COUNT; ++k) {
    const int32_t row = y + 2 + 2 * k;
    const ALLEGRO_COLOR c = vorn_stat_colour(k);
    if (nf.roll_choice == k) grid_fill_rect_bg(screen, x + 2, row, x + 37, row, GRID_RED);
    const int32_t* cells = k_tier_cells[nf.tiers[k]];
    grid_fill_rect_fg(screen, x + cells[0], row, x + cells[1], row, c);
    // Until a fighter is there, only the tiers and the highlight are shown.
    if (!nf.rolled) continue;
    // The bar starts at x + 41 and grows one cell per 20 points: 99 gives no bar, 100 one cell and
    // 200 six.
    const int32_t bar_end = x + 36 + p.stats[k] / 20;
    if (bar_end >= x + 41) grid_fill_rect(screen, x + 41, row, bar_end, row, 254, c, GRID_BLACK);
    std::snprintf(text, sizeof text, "%d", p.stats[k]);
    grid_print(screen, x + 53, row, text, c, GRID_BLACK, GRID_ALIGN_LEFT);
  }
  if (nf.rolled) draw_traits(screen, x, y, p);
  if (nf.roll_choice >= ITEM_ROLL) {
    const int32_t* cells = k_item_cells[nf.roll_choice - ITEM_ROLL];
    ui_highlight_cells(screen, x + cells[0], x + cells[1], y + ITEM_ROW);
  }
}

}  // namespace

// Neither index is checked: roll_choice must be 0 to 8 and direction 0 to 3. The table holds -1
// only for left and right on the stat rows, so tiers is indexed with 0 to 4 there.
int32_t vorn_roll_move(T_VORN_NEW_FIGHTER& nf, int32_t direction) {
  const int32_t to = k_moves[nf.roll_choice][direction];
  if (to >= 0) {
    nf.roll_choice = to;
  } else {
    int32_t& tier = nf.tiers[nf.roll_choice];
    // Adding 2 modulo 3 is a step back without going negative: left from tier 0 gives 2, right
    // from tier 2 gives 0.
    tier = (tier + (direction == 2 ? 2 : 1)) % 3;
  }
  return nf.roll_choice;
}

void vorn_roll_act(T_VORN_NEW_FIGHTER& nf, bool& finished) {
  T_VORN_FIGHTER& p = vorn().player;
  const int32_t* t = nf.tiers;
  switch (nf.roll_choice) {
    case ITEM_ROLL:
      ui_sound(UI_SOUND_ACCEPT);
      // Rolls over the present fighter, whose values are lost unless they were kept.
      p.roll_stats(t[0], t[1], t[2], t[3], t[4]);
      nf.rolled = true;
      return;
    case ITEM_KEEP:
      ui_sound(UI_SOUND_ACCEPT);
      // A copy, so the player stays as it is and a later roll does not touch the kept one.
      nf.kept = p;
      nf.kept_set = true;
      return;
    case ITEM_SWAP:
      ui_sound(UI_SOUND_ACCEPT);
      // With nothing rolled the kept fighter is copied instead of exchanged. Setting rolled then
      // makes its values visible and opens Continue.
      if (!nf.rolled) {
        p = nf.kept;
        nf.rolled = true;
      } else if (nf.kept_set) {
        std::swap(p, nf.kept);
      }
      return;
    // Without a rolled fighter Continue does nothing, not even a sound.
    case ITEM_CONTINUE: finished = nf.rolled; return;
    default:
      ui_sound(UI_SOUND_MOVE);
      // On a stat row the action steps the tier forward, just as Right does.
      nf.tiers[nf.roll_choice] = (nf.tiers[nf.roll_choice] + 1) % 3;
      return;
  }
}

int32_t vorn_roll_step(T_VORN_NEW_FIGHTER& nf) {
  screen_push_mode(0);
  int32_t next = -1;
  while (next < 0) {
    screen_begin_frame();
    static const int32_t buttons[4] = {BUTTON_UP, BUTTON_DOWN, BUTTON_LEFT, BUTTON_RIGHT};
    for (int32_t d = 0; d < 4; ++d) {
      // Each counted press is a move of its own; within one frame they are applied by direction,
      // not in the order they were made.
      for (int32_t n = input_button_take_press(buttons[d]); n > 0; --n) {
        vorn_roll_move(nf, d);
        ui_sound(UI_SOUND_MOVE);
      }
    }
    // Enter, or a pad's A: the same action once.
    const bool act = input_button_take_press(BUTTON_ENTER) + input_button_take_press(BUTTON_CONFIRM) > 0;
    // Reset every frame because vorn_roll_act writes it only for Continue.
    bool finished = false;
    if (act) vorn_roll_act(nf, finished);
    if (finished) {
      ui_sound(UI_SOUND_ACCEPT);
      next = VORN_STEP_COLOUR;
    } else if (input_button_take_press(BUTTON_CANCEL)) {
      ui_sound(UI_SOUND_MOVE);
      next = VORN_STEP_NAME;
    }
    screen_run_ticks(nullptr);
    draw(nf);
    screen_end_frame();
  }
  screen_pop_mode();
  return next;
}
