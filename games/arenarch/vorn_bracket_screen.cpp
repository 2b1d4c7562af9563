// VORN_SUB_BRACKET: the next bracket group or round, and the bracket between
// the groups the player fights in.
#include <algorithm>
#include <cstdio>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/vorn_bracket_layout.h"
#include "games/arenarch/vorn_game.h"
#include "games/arenarch/vorn_standings.h"
#include "runtime/rng.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

// Shows the bracket between fights and holds it until the player gives any input.
// vorn_bracket_screen calls vorn_bracket_next and sets the following sub-state first, and goes on
// to draw only for a bracket match the player takes part in. The picture is drawn once; the wait
// loop then repaints just the prompt line. vorn_draw_bracket and the prompt each compute the
// layout from the same four figures, so the prompt lands below the box that was drawn.
constexpr uint8_t RULE_ACROSS = 196;
constexpr uint8_t RULE_DOWN = 179;
// One cell less than the 17-cell column pitch, which leaves the last cell of a column for the
// divider or the box edge.
constexpr int32_t NAME_CELLS = 16;

// The rule goes one row below the name at index last, so the caller must pass the final name of a
// group.
void draw_rule(T_GLYX_TEXTGRID* screen, const T_VORN_BRACKET_LAYOUT& l, int32_t last, ALLEGRO_COLOR colour) {
  int32_t x = 0, y = 0;
  vorn_bracket_name_cell(l, last, x, y);
  // The last group of a column closes on the box's bottom edge.
  for (int32_t c = 0; c < NAME_CELLS; ++c) grid_set_cell(screen, x + c, y + 1, RULE_ACROSS, colour, GRID_BLACK);
}

}  // namespace

void vorn_draw_bracket(T_GLYX_TEXTGRID* screen, const T_VORN_BATTLE& b, const T_VORN_MATCH& m) {
  const T_VORN_BRACKET_LAYOUT l = vorn_bracket_layout(b.roster_size, m.group_size, m.eliminated_per_group, b.rounds);
  grid_clear(screen, ' ', GRID_WHITE, GRID_BLACK);
  grid_draw_box(screen, l.box_x, l.box_y, l.box_x + l.box_width - 1, l.box_y + l.box_height - 1, ' ', GRID_LIGHT_CYAN,
                GRID_BLACK, GRID_BOX_DOUBLE, true);
  // Starts at 1 because column 0 is bounded by the box itself: with 2 columns the box is 35 cells
  // wide, with edges at offsets 0 and 34 and the divider at 17.
  for (int32_t column = 1; column < l.columns; ++column)
    for (int32_t y = l.box_y + 1; y < l.box_y + l.box_height - 1; ++y)
      grid_set_cell(screen, l.box_x + column * 17, y, RULE_DOWN, GRID_LIGHT_CYAN, GRID_BLACK);
  // Limited by the cells in the layout as well as by VORN_ROSTER_MAX, so a negative or oversized
  // roster_size cannot drive the index out of range.
  const int32_t shown = std::min(l.per_column * l.columns, std::clamp(b.roster_size, 0, VORN_ROSTER_MAX));
  char name[NAME_CELLS + 1];
  for (int32_t n = 0; n < shown; ++n) {
    int32_t x = 0, y = 0;
    vorn_bracket_name_cell(l, n, x, y);
    // The precision cuts a long name at 16 characters, which fills the buffer with its terminator
    // and keeps the text off the divider.
    std::snprintf(name, sizeof name, "%.16s", b.roster[n].name);
    const ALLEGRO_COLOR fg = b.out_of_bracket[n] ? GRID_DARK_GREY : GRID_WHITE;
    grid_print(screen, x, y, name, fg, GRID_BLACK, GRID_ALIGN_LEFT);
    // With groups of 4, n = 3 closes group 0 and n = 7 closes group 1. A trailing group that is
    // not full gets no rule.
    if ((n + 1) % l.group_size == 0)
      draw_rule(
          screen, l, n,
          vorn_bracket_rule_colour(n / l.group_size, m.group_size, m.eliminated_per_group, b.bracket_round, b.rounds));
  }
  char caption[64];
  grid_print(screen, 40, l.caption_y, vorn_bracket_caption(b.bracket_round, b.rounds, caption, sizeof caption),
             GRID_YELLOW, GRID_BLUE, GRID_ALIGN_CENTRE);
}

void vorn_bracket_screen() {
  T_VORN_STATE& s = vorn();
  const T_VORN_BATTLE& b = s.battle;
  // Called ahead of the early return, so it runs even when nothing is shown; b is a reference and
  // sees whatever it changes in the battle.
  const bool player_in = vorn_bracket_next();
  s.sub_state = VORN_SUB_ARENA;
  if (b.kind != VORN_MATCH_BRACKET || !player_in) return;
  const T_VORN_MATCH& m = s.block.current_match;
  const T_VORN_BRACKET_LAYOUT l = vorn_bracket_layout(b.roster_size, m.group_size, m.eliminated_per_group, b.rounds);
  T_GLYX_TEXTGRID* screen = shell().screen;
  vorn_draw_bracket(screen, b, m);
  if (b.bracket_round <= 1) ui_sound(UI_SOUND_ACCEPT);
  char prompt[64];
  std::snprintf(prompt, sizeof prompt, " Press any %s to start the next round! ", vorn_prompt_word());
  screen_push_mode(SCREEN_QUIET);
  for (bool done = false; !done;) {
    screen_begin_frame();
    done = ui_any_input_held();
    screen_run_ticks(nullptr);
    // Separate declarations fix the order of the draws as red, green, blue; as call arguments
    // their order would be unspecified. The floor of 80 keeps the text readable on black.
    const int32_t r_ = rng_range(80, 255), g_ = rng_range(80, 255), b_ = rng_range(80, 255);
    const ALLEGRO_COLOR colour = al_map_rgb(r_, g_, b_);
    grid_print(screen, 40, l.prompt_y, prompt, colour, GRID_BLACK, GRID_ALIGN_CENTRE);
    screen_end_frame();
  }
  screen_pop_mode();
}
