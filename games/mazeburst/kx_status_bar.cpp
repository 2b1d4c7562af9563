// The status bar under the maze (rows 42-49) and its target panel.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_bots.h"
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_world.h"
#include "runtime/util.h"
#include "shell/system.h"
#include "shell/ui_draw.h"

namespace {

constexpr int32_t BAR_X = 10;
constexpr int32_t BAR_CELLS = 35;
// Passed to right-aligned prints as their column, so the numbers in the left half line up whatever
// their length.
constexpr int32_t VALUE_END = 49;
constexpr uint8_t BAR_CHAR = 219;

// Seconds into the current cycle of the shell clock; rows using the same period blink in step.
float clock_mod(float period) { return std::fmod(shell().clock, period); }

// Scales value to cells, rounding down: 50 of 100 over 35 cells is 1750 / 100 = 17. The result may
// reach twice cells, which energy_row uses for its second layer; other callers cap it themselves.
// A full of zero or less gives 0 and so avoids the division.
int32_t bar_length(int64_t value, int64_t full, int32_t cells) {
  if (full <= 0 || value <= 0) return 0;
  return int32_t(std::clamp<int64_t>(value * cells / full, 0, 2 * int64_t(cells)));
}

// Sets only character and foreground, so the background already on the screen shows through. A
// count of zero draws nothing.
void bar(T_GLYX_TEXTGRID* g, int32_t x, int32_t y, int32_t cells, ALLEGRO_COLOR colour) {
  for (int32_t i = 0; i < cells; ++i) grid_set_char(g, x + i, y, BAR_CHAR), grid_set_fg(g, x + i, y, colour);
}

// The cap bounds the number of digits, so a huge value cannot spread left over the bar.
void value_at(T_GLYX_TEXTGRID* g, int32_t end, int32_t y, int64_t value, int64_t cap, ALLEGRO_COLOR colour) {
  char text[24];
  std::snprintf(text, sizeof text, "%lld", static_cast<long long>(std::clamp<int64_t>(value, 0, cap)));
  grid_print(g, end, y, text, colour, GRID_BLUE, GRID_ALIGN_RIGHT);
}

// Life and armour: white label, bar flashing once ten cells or fewer remain.
void gauge_row(T_GLYX_TEXTGRID* g, int32_t y, int32_t label_end, int32_t value, int32_t full, ALLEGRO_COLOR colour) {
  // With nothing left the row stays as the page drew it, its label not turned white.
  if (value <= 0) return;
  grid_fill_rect_fg(g, 2, y, label_end, y, GRID_WHITE);
  const int32_t cells = std::min(bar_length(value, full, BAR_CELLS), BAR_CELLS);
  // White for 0.075 s of every 0.5 s, light red otherwise. At 31 of 100 the bar is 1085 / 100 = 10
  // cells and flashes; at 32 it is 11 and keeps its colour.
  const ALLEGRO_COLOR c = cells > 10 ? colour : clock_mod(0.5f) < 0.075f ? GRID_WHITE : GRID_LIGHT_RED;
  bar(g, BAR_X, y, cells, c);
  value_at(g, VALUE_END, y, value, 9999, c);
}

// Energy may exceed its maximum. The excess is drawn as a second, pulsing layer over the yellow
// one, again from the left: 150 of 100 gives 52 cells, so 35 yellow with 17 pulsing on top.
void energy_row(T_GLYX_TEXTGRID* g, int32_t y, const T_KXBOT_PLAYER& p, int32_t target) {
  grid_fill_rect_fg(g, 2, y, 7, y, GRID_WHITE);
  const int32_t cells = bar_length(p.energy, p.max_energy, BAR_CELLS);
  bar(g, BAR_X, y, std::min(cells, BAR_CELLS), GRID_YELLOW);
  if (cells > BAR_CELLS) {
    // Runs from 0 to 1 twice a second.
    const float phase = std::fmod(shell().clock * 2.0f, 1.0f);
    bar(g, BAR_X, y, cells - BAR_CELLS,
        util_colour_pulse(GRID_WHITE, colour_from_rgb_bytes(160, 144, 0), phase, false));
  }
  char text[24];
  // Large amounts are cut to whole thousands to stay short: 12345 prints as 12K.
  if (p.energy >= 10000) std::snprintf(text, sizeof text, "%dK", p.energy / 1000);
  else std::snprintf(text, sizeof text, "%d", std::max(p.energy, 0));
  // The number turns green once the energy reaches the level's target.
  grid_print(g, VALUE_END, y, text, p.energy >= target ? GRID_LIGHT_GREEN : GRID_YELLOW, GRID_BLUE, GRID_ALIGN_RIGHT);
}

void weapon_row(T_GLYX_TEXTGRID* g, int32_t y, const T_KXBOT_PLAYER& p) {
  if (p.no_weapon || !p.profile) return;
  // The slot indexes the label, cost, damage and rapidity arrays, so it is forced into range
  // first.
  const int32_t s = std::clamp(p.slot, 0, KX_WEAPON_SLOTS - 1);
  grid_fill_rect_fg(g, 2, y, 7, y, GRID_WHITE);
  // The darker red marks a weapon whose readiness is still below the 3000 a shot costs.
  ui_put_text(g, BAR_X, y, p.profile->weapon_labels[s], p.readiness <= 2999 ? GRID_RED : GRID_LIGHT_RED,
              GRID_ALIGN_LEFT);
  // Without the energy for a single shot, the message takes the place of the damage figure.
  if (p.energy < p.energy_per_shot[s]) {
    grid_print(g, VALUE_END, y, "Energy Low", GRID_LIGHT_RED, GRID_BLUE, GRID_ALIGN_RIGHT);
    return;
  }
  // A shot costs 3000 readiness, which grows by the rapidity every tick.
  const int64_t dps = int64_t(p.shot_damage[s]) * p.profile->rapidity[s] * 120 / 3000;
  ui_put_text(g, 42, y, "DPS", GRID_WHITE, GRID_ALIGN_LEFT);
  value_at(g, VALUE_END, y, dps, 9999, GRID_YELLOW);
}

void special_row(T_GLYX_TEXTGRID* g, int32_t y, const T_KXBOT_PLAYER& p) {
  if (p.no_special || !p.profile) return;
  grid_fill_rect_fg(g, 2, y, 8, y, GRID_WHITE);
  ui_put_text(g, BAR_X, y, p.profile->special_label, GRID_YELLOW, GRID_ALIGN_LEFT);
  if (p.cooldown_counter < p.cooldown) {
    const int64_t per_second = 100 * KX_TICKS_PER_SECOND;  // the counter gains 100 a tick
    // Rounds up, so a single missing count still shows as 1 second rather than 0.
    int64_t left = (p.cooldown - p.cooldown_counter + per_second - 1) / per_second;
    // The profile's own cooldown is the upper limit of the seconds shown; a negative one counts as
    // 0.
    left = std::min<int64_t>(left, std::max(p.profile->special_cooldown, 0));
    char text[24];
    std::snprintf(text, sizeof text, "(%lld)", static_cast<long long>(left));
    grid_print(g, VALUE_END, y, text, GRID_MAGENTA, GRID_BLUE, GRID_ALIGN_RIGHT);
  } else {
    grid_print(g, VALUE_END, y, "(Ready!)", GRID_LIGHT_MAGENTA, GRID_BLUE, GRID_ALIGN_RIGHT);
  }
}

// Lights the labels already printed on the page by recolouring their column spans. One item lights
// the foreground, two or more the background too; an item marked both gets the two at once.
void utility_row(T_GLYX_TEXTGRID* g, int32_t y, const T_KX_PROFILE& prof) {
  struct T_SPAN {
    int32_t x0, x1, count;
    bool both;  // one equipped lights both planes
  };
  const T_SPAN spans[5] = {{2, 10, prof.inversion_fields, true},
                           {12, 19, prof.anti_goop, false},
                           {21, 30, prof.radiation_deflectors, false},
                           {32, 38, prof.barrier_passthroughs, true},
                           {40, 49, prof.corruption_resists, false}};
  for (const T_SPAN& s : spans) {
    if (s.count <= 0) continue;
    grid_fill_rect_fg(g, s.x0, y, s.x1, y, GRID_LIGHT_CYAN);
    if (s.both || s.count >= 2) grid_fill_rect_bg(g, s.x0, y, s.x1, y, GRID_CYAN);
  }
}

// user_b is a table index whose meaning depends on the category, so it is range-checked before
// each lookup. A beast out of range is called "Beast"; a cyborg without a game or a valid type
// gets an empty name.
const char* bot_name(const T_TBOT* bot) {
  T_KX_GAME* game = kx_game();
  if (kx_category(bot) == KX_CAT_BEAST) {
    const int32_t kind = bot->user_b;
    return kind >= 0 && kind < KX_BEAST_ALL_KINDS ? KX_BEAST_KIND_TABLE[kind].name : "Beast";
  }
  if (kx_category(bot) == KX_CAT_CYBORG && game && bot->user_b >= 0 && bot->user_b < KX_CYBORG_TYPES)
    return game->cyborg_types[bot->user_b].name;
  return kx_category(bot) == KX_CAT_HUMAN ? "You" : "";
}

// The category decides which type the bot is cast to, so it must agree with the object's real
// class.
int32_t bot_life(const T_TBOT* bot) {
  const int32_t c = kx_category(bot);
  if (c == KX_CAT_BEAST) return static_cast<const T_KXBOT_BEAST*>(bot)->life;
  if (c == KX_CAT_CYBORG || c == KX_CAT_HUMAN) return static_cast<const T_KXBOT_PLAYER*>(bot)->life;
  return 0;
}

// Text clipped to width cells.
void put_clipped(T_GLYX_TEXTGRID* g, int32_t x, int32_t y, const char* text, int32_t width, ALLEGRO_COLOR fg) {
  char buf[32];
  // The precision stops at 31 to leave room for the terminator in buf; null text prints as empty.
  std::snprintf(buf, sizeof buf, "%.*s", std::clamp(width, 0, 31), text ? text : "");
  ui_put_text(g, x, y, buf, fg, GRID_ALIGN_LEFT);
}

}  // namespace

// Draws the current target on top and three tracked cyborgs below. A target_kind other than 1 or
// 2, or a null pointer for it, leaves only the heading.
void T_KX_HUD::draw_target_panel(T_GLYX_TEXTGRID* g) const {
  ui_put_text(g, 54, 43, "Target:   ", GRID_WHITE, GRID_ALIGN_LEFT);
  if (target_kind == 2 && target_lair) {
    const T_KX_LAIR& l = *target_lair;
    ui_put_text(g, 77, 43, l.super_lair ? "Super Lair" : "Beast Lair", GRID_LIGHT_RED, GRID_ALIGN_RIGHT);
    ui_put_text(g, 54, 44, "L", GRID_WHITE, GRID_ALIGN_LEFT);
    // Life above life_start would give up to 30 cells, hence the second limit of 15.
    bar(g, 56, 44, std::min(bar_length(l.life, l.life_start, 15), 15), GRID_LIGHT_RED);
    value_at(g, 77, 44, l.life, 99999, GRID_WHITE);
  } else if (target_kind == 1 && target_bot) {
    grid_set_cell(g, 54, 44, target_bot->ch, target_bot->fg, target_bot->bg);
    put_clipped(g, 56, 44, bot_name(target_bot), 15, GRID_WHITE);
    value_at(g, 77, 44, bot_life(target_bot), 99999, GRID_WHITE);
  }
  const T_KX_GAME* game = kx_game();
  for (int32_t i = 0; i < 3; ++i) {
    const int32_t y = 46 + i, t = tracked_types[i];
    // A type outside the table marks an unused row, while a valid type with a null pointer below
    // means the cyborg is gone.
    if (t < 0 || t >= KX_CYBORG_TYPES) continue;
    if (!tracked[i]) {
      ui_put_text(g, 77, y, "Eliminated", GRID_LIGHT_GREY, GRID_ALIGN_RIGHT);
      continue;
    }
    const auto* c = static_cast<const T_KXBOT_PLAYER*>(tracked[i]);
    put_clipped(g, 54, y, game ? game->cyborg_types[t].name : "", 10, game ? game->cyborg_types[t].fg : GRID_WHITE);
    char text[16];
    ui_put_text(g, 65, y, "L", GRID_WHITE, GRID_ALIGN_LEFT);
    // Four digits at most, so life ends at column 69, clear of the E at 72.
    std::snprintf(text, sizeof text, "%d", std::clamp(c->life, 0, 9999));
    ui_put_text(g, 66, y, text, GRID_LIGHT_GREEN, GRID_ALIGN_LEFT);
    ui_put_text(g, 72, y, "E", GRID_WHITE, GRID_ALIGN_LEFT);
    std::snprintf(text, sizeof text, "%d", std::clamp(c->energy, 0, 9999));
    ui_put_text(g, 73, y, text, GRID_YELLOW, GRID_ALIGN_LEFT);
  }
}

// Lays the page down first, since the rows that follow recolour its labels and print over it.
// Without a player the five player rows are skipped, but challenges, utilities and the target
// panel are still drawn.
void T_KX_GAME::draw_status_bar(T_GLYX_TEXTGRID* screen, const T_GLYX_TEXTGRID* page, const T_KXBOT_PLAYER* p) {
  constexpr int32_t TOP = 42;
  if (page) grid_blit(page, screen, 0, TOP);
  for (int32_t i = 0; i < KX_CHALLENGE_SLOTS; ++i) {
    const int32_t id = level.challenge_ids[size_t(i)];
    // The id is checked before it indexes the flags; an invalid one shows as unlit.
    const bool lit = id >= 0 && id < KX_CHALLENGES && level.challenge_flags[size_t(id)];
    // Marks sit on every second column: slot 3 lands on column 16.
    const int32_t x = 10 + 2 * i;
    grid_set_char(screen, x, TOP, 251);
    grid_set_fg(screen, x, TOP, lit ? GRID_LIGHT_GREEN : colour_from_rgb_bytes(0, 0, 87));
    if (lit) grid_set_bg(screen, x, TOP, GRID_GREEN);
  }
  if (p) {
    gauge_row(screen, TOP + 1, 5, p->life, p->max_life, GRID_LIGHT_GREEN);
    energy_row(screen, TOP + 2, *p, level.energy_target);
    gauge_row(screen, TOP + 3, 7, p->armour, p->armour_start, GRID_LIGHT_CYAN);
    weapon_row(screen, TOP + 4, *p);
    special_row(screen, TOP + 5, *p);
  }
  utility_row(screen, TOP + 6, profile);
  if (const T_KX_WORLD* w = kx_world()) w->hud.draw_target_panel(screen);
}
