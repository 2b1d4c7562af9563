// The arena's status panel and combatant list.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/vorn_arena_draw.h"
#include "shell/screen.h"

namespace {

// Draws the arena's two text panels from the battle state: a status block for a single fighter,
// and a list row per combatant. The status block is rebuilt on the screen from rows 37 to 41,
// while the list goes into a page that the caller copies to the screen afterwards. Both print
// numbers and words flush right against a fixed column, so text of varying length grows leftwards.
// Drawing the list also stores a fresh damage rate in the fighters that still have hit points, so
// it changes the battle state as well as the page.
constexpr int32_t BAR_X0 = 58, BAR_CELLS = 15, VALUE_X = 77;
constexpr int32_t LIST_X0 = 51, LIST_X1 = 79, LIST_ROW = 2, NAME_CELLS = 21, RATE_X = 74;
constexpr int32_t MAX_RATE = 999;

// The clamp lets callers pass a raw cell count: HP above the maximum fills the 15 cells and
// negative HP fills none, without writing outside columns 58 to 72.
void bar(T_GLYX_TEXTGRID* screen, int32_t y, int32_t filled, ALLEGRO_COLOR colour, const char* value) {
  const int32_t n = std::clamp(filled, 0, BAR_CELLS);
  for (int32_t i = 0; i < BAR_CELLS; ++i) grid_set_cell(screen, BAR_X0 + i, y, i < n ? 254 : 250, colour, GRID_BLACK);
  grid_print(screen, VALUE_X, y, value, colour, GRID_BLACK, GRID_ALIGN_RIGHT);
}

const char* state_word(int32_t state) { return VORN_STATE_WORDS[std::clamp(state, 0, VORN_STATE_COUNT - 1)]; }

// Counts first, because the count picks the wording: one status gets its full word, several get
// short ones.
void statuses(T_GLYX_TEXTGRID* screen, const T_VORN_FIGHTER& f) {
  struct T_STATUS {
    bool on;
    const char* word;
    const char* short_word;
    ALLEGRO_COLOR colour;
  } const all[4] = {{f.poison > 0, "Poisoned", "Posn", GRID_GREEN},
                    {f.burn_turns > 0, "Burning", "Burn", GRID_RED},
                    {f.slowed > 0, "Slow", "Slow", GRID_CYAN},
                    {f.blind > 0, "Blinded", "Blind", GRID_MAGENTA}};
  int32_t count = 0;
  for (const T_STATUS& s : all) count += s.on;
  if (count == 0) {
    grid_print(screen, VALUE_X, 41, "Normal", GRID_WHITE, GRID_BLACK, GRID_ALIGN_RIGHT);
    return;
  }
  int32_t x = VALUE_X;
  for (const T_STATUS& s : all) {
    if (!s.on) continue;
    grid_print(screen, x, 41, count == 1 ? s.word : s.short_word, s.colour, GRID_BLACK, GRID_ALIGN_RIGHT);
    // Short words end at columns 77, 72, 67 and 62. The four-letter ones leave a gap in a step of
    // 5; "Blind" fills its step, which works because it comes last. With all four on it covers 58
    // to 62, the left edge of the panel.
    x -= 5;
  }
}

}  // namespace

// Damage per 100 units of battle time: 50 damage over 250 units gives 20.
int32_t vorn_damage_rate(int32_t damage, float battle_time) {
  // Written as a negated comparison so that a NaN time also returns 0, along with zero and
  // negative times.
  if (!(battle_time > 0.0f)) return 0;
  const double rate = static_cast<double>(damage) / (static_cast<double>(battle_time) / 100.0);
  // Clamps before the cast, since a tiny time can give a rate too large for int32_t. The cap of
  // 999 keeps the text to three digits.
  return static_cast<int32_t>(std::clamp(std::trunc(rate), 0.0, static_cast<double>(MAX_RATE)));
}

void vorn_draw_fighter_status(T_GLYX_TEXTGRID* screen, const T_VORN_FIGHTER& f) {
  char value[16];
  grid_fill_rect(screen, BAR_X0, 37, VALUE_X, 41, ' ', GRID_BLACK, GRID_BLACK);
  const ALLEGRO_COLOR hp_colour = vorn_hp_colour(f.hp, f.max_hp);
  // The factor is a hair over 15 so that a product that should be whole does not floor to one cell
  // less through rounding: 20 of 30 HP gives 10 cells, 50 of 100 gives 7.
  const int32_t hp_cells =
      f.max_hp > 0 ? static_cast<int32_t>(std::floor(static_cast<double>(f.hp) / f.max_hp * 15.0001)) : 0;
  std::snprintf(value, sizeof value, "%d", f.hp);
  bar(screen, 37, hp_cells, hp_colour, value);

  const float t = f.gauge_length > 0.0f ? std::clamp(f.gauge / f.gauge_length, 0.0f, 1.0f) : 0.0f;
  std::snprintf(value, sizeof value, "%d%%", static_cast<int32_t>(std::floor(t * 100.0f)));
  bar(screen, 38, static_cast<int32_t>(std::floor(t * 15.0001f)), GRID_LIGHT_BLUE, value);

  const int32_t condition = std::clamp(f.weapon.condition, 0, VORN_CONDITION_COUNT - 1);
  grid_print(screen, VALUE_X, 39, VORN_CONDITION_WORDS[condition], ui_palette_colour(VORN_CONDITION_COLOURS[condition]),
             GRID_BLACK, GRID_ALIGN_RIGHT);

  // Also guards the table lookup below: an index at or below 0, or past the end of VORN_SHIELDS,
  // reads as no shield.
  const bool no_shield = f.two_handed || f.shield_broken || f.shield <= 0 || f.shield >= VORN_SHIELD_COUNT;
  const char* shield = no_shield ? "None" : VORN_SHIELDS[f.shield].name;
  grid_print(screen, VALUE_X, 40, shield, no_shield ? GRID_DARK_GREY : GRID_LIGHT_GREEN, GRID_BLACK, GRID_ALIGN_RIGHT);

  if (f.state == VORN_STANDING) statuses(screen, f);
  else grid_print(screen, VALUE_X, 41, state_word(f.state), GRID_DARK_GREY, GRID_BLACK, GRID_ALIGN_RIGHT);
}

// order must hold at least as many entries as there are rows, in_battle_count after clamping.
void vorn_draw_roster_panel(T_GLYX_TEXTGRID* page, const int32_t* order, int32_t actor, int32_t target) {
  T_VORN_BATTLE& b = vorn().battle;
  const int32_t count = std::clamp(b.in_battle_count, 0, VORN_ROSTER_MAX);
  char text[32], value[16];
  // A name stops a cell short of the column to its right.
  auto print_name = [&](int32_t y, const T_VORN_FIGHTER& f, int32_t next_x, ALLEGRO_COLOR colour) {
    // With HP "  45" the name's limit is column 76, so 76 - 1 - 51 = 24 cells are free and the cap
    // of 21 applies. A rate of 120 ending at column 74 moves the limit to 72 and leaves 20.
    const int32_t cells = std::clamp(next_x - 1 - LIST_X0, 0, NAME_CELLS);
    std::snprintf(text, sizeof text, "%.*s", static_cast<int>(cells), f.name);
    grid_print(page, LIST_X0, y, text, colour, GRID_BLACK, GRID_ALIGN_LEFT);
  };
  for (int32_t i = 0; i < count; ++i) {
    const int32_t y = LIST_ROW + i;
    grid_fill_rect(page, LIST_X0, y, LIST_X1, y, ' ', GRID_BLACK, GRID_BLACK);
    const int32_t index = order[i];
    if (index < 0 || index >= VORN_ROSTER_MAX) continue;
    T_VORN_FIGHTER& f = b.roster[index];
    if (f.hp < 1) {
      const char* word = state_word(f.state);
      grid_print(page, LIST_X1, y, word, GRID_DARK_GREY, GRID_BLACK, GRID_ALIGN_RIGHT);
      print_name(y, f, LIST_X1 + 1 - static_cast<int32_t>(std::strlen(word)), GRID_DARK_GREY);
      continue;
    }
    ALLEGRO_COLOR colour = GRID_WHITE;
    // The first match wins: the actor, then the target, then fighters aiming at roster slot 0
    // while slot 0 is acting.
    if (index == actor) colour = GRID_YELLOW;
    else if (index == target) colour = GRID_LIGHT_CYAN;
    else if (actor == 0 && f.target == 0) colour = GRID_LIGHT_RED;
    // HP ends the row; a wider HP pushes the rate left, so a gap always
    // parts the name, the rate and the HP.
    std::snprintf(value, sizeof value, "%4d", f.hp);
    grid_print(page, LIST_X1, y, value, vorn_hp_colour(f.hp, f.max_hp), GRID_BLACK, GRID_ALIGN_RIGHT);
    int32_t next_x = LIST_X1 + 1 - static_cast<int32_t>(std::strlen(value));
    f.damage_rate = vorn_damage_rate(f.damage_dealt, b.elapsed);
    if (f.damage_rate > 0) {
      // Usually ends at column 74. Five-digit HP starts at column 75, so the rate then ends at 73.
      const int32_t rate_x = std::min(RATE_X, next_x - 2);
      std::snprintf(value, sizeof value, "%d", f.damage_rate);
      grid_print(page, rate_x, y, value, GRID_LIGHT_CYAN, GRID_BLACK, GRID_ALIGN_RIGHT);
      next_x = rate_x + 1 - static_cast<int32_t>(std::strlen(value));
    }
    print_name(y, f, next_x, colour);
  }
}
