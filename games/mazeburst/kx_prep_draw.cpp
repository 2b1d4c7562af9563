// Drawing the preparation screen's page.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_catalogue.h"
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_item_tables.h"
#include "games/mazeburst/kx_play.h"
#include "games/mazeburst/kx_prep.h"
#include "runtime/format.h"

namespace {

// Fills the preparation page from the game's state. kx_prep_draw puts the right bottom bar in
// place, writes the loadout and upgrades itself, and leaves the weapon, special, stat, challenge
// and lair blocks to one helper each. Text passes through print, which fixes the blue background,
// and most figures through value, which right-aligns and shortens them. Empty slots and odd
// indices are handled where they are read, so a partly equipped run can be drawn.
void print(T_GLYX_TEXTGRID* g, int32_t x, int32_t y, const char* text, ALLEGRO_COLOR fg, int32_t align) {
  grid_print(g, x, y, text, fg, GRID_BLUE, align);
}

// Light red below lo, yellow from lo, light green from hi.
ALLEGRO_COLOR by_thresholds(int32_t v, int32_t lo, int32_t hi) {
  return v < lo ? GRID_LIGHT_RED : v < hi ? GRID_YELLOW : GRID_LIGHT_GREEN;
}
// 100 is par: yellow at exactly 100, light red below, light green above.
ALLEGRO_COLOR around_100(int32_t v) { return v == 100 ? GRID_YELLOW : v < 100 ? GRID_LIGHT_RED : GRID_LIGHT_GREEN; }

// v with thousands separators and tail, narrowed until it fits width
// cells: without the separators, then in thousands, millions or billions.
const char* fitted(int32_t v, const char* tail, int32_t width) {
  // One shared buffer: the result lasts until the next call, so print it or copy it before calling
  // again.
  static char text[48];
  std::snprintf(text, sizeof text, "%s%s", format_thousands(v), tail);
  if (int32_t(std::strlen(text)) <= width) return text;
  std::snprintf(text, sizeof text, "%d%s", v, tail);
  static const char units[3] = {'K', 'M', 'B'};
  int32_t scale = 1;
  // Each pass divides the original value, dropping the remainder. For 1234567 in 5 cells, the
  // plain number and the thousands form are both too long, so 1M is returned. After billions the
  // text is returned even if it is still too wide. The scale ends at 1000000000, which fits an
  // int32_t.
  for (int32_t i = 0; i < 3 && int32_t(std::strlen(text)) > width; ++i) {
    scale *= 1000;
    std::snprintf(text, sizeof text, "%s%c%s", format_thousands(v / scale), units[i], tail);
  }
  return text;
}

// A value ending at column end, in the cells from column start on.
void value(T_GLYX_TEXTGRID* g, int32_t start, int32_t end, int32_t y, int32_t v, const char* tail, ALLEGRO_COLOR fg) {
  // Both end columns count, hence the + 1: columns 67 to 77 give 11 cells.
  print(g, end, y, fitted(v, tail, end - start + 1), fg, GRID_ALIGN_RIGHT);
}

// The stat column's values: right of the label cells 54-66.
constexpr int32_t STAT_FROM = 67, STAT_END = 77;

// A loadout name on its row, clipped to the button's cells 2-47.
void loadout_name(T_GLYX_TEXTGRID* g, int32_t y, const T_KX_ITEM* item, ALLEGRO_COLOR fg) {
  // An empty slot leaves its row as the page has it.
  if (!item) return;
  char buf[KX_ITEM_NAME_BYTES + 1];
  // 46 is the number of cells from 2 to 47.
  std::snprintf(buf, sizeof buf, "%.*s", 46, item->name);
  print(g, 47, y, buf, fg, GRID_ALIGN_RIGHT);
}

void weapon_panel(T_GLYX_TEXTGRID* g, const T_KX_PROFILE& p, int32_t slot) {
  // Slot 0 uses columns 2 to 21 and slot 1 columns 28 to 47, on the same rows.
  const int32_t x = slot == 0 ? 2 : 28, end = slot == 0 ? 21 : 47;
  if (!p.weapons[slot]) {
    print(g, slot == 0 ? 5 : 31, 28, "Not  Installed", GRID_LIGHT_GREY, GRID_ALIGN_LEFT);
    return;
  }
  static const char* const labels[4] = {"Damage:", "Efficiency:", "Rapidity:", "Velocity:"};
  const int32_t values[4] = {p.damage[slot], p.weapon_efficiency[slot], p.rapidity[slot], p.velocity[slot]};
  for (int32_t i = 0; i < 4; ++i) {
    const int32_t y = 27 + i, v = values[i];
    print(g, x, y, labels[i], GRID_WHITE, GRID_ALIGN_LEFT);
    // Tested on the velocity row alone: another figure that happens to equal the constant is still
    // printed as a number.
    if (i == 3 && v == KX_TESLA_VELOCITY) {
      grid_set_cell(g, end, y, 236, around_100(v), GRID_BLUE);
    } else {
      // The label and its blank take 12 cells, which leaves 8 for the figure in either panel.
      // Damage and efficiency are percentages, the other two plain numbers.
      value(g, x + 12, end, y, v, i < 2 ? "%" : "", around_100(v));  // after "Efficiency:" and a blank
    }
  }
}

void special_panel(T_GLYX_TEXTGRID* g, const T_KX_PROFILE& p) {
  const T_KX_ITEM* s = p.special;
  if (!s) {
    print(g, 59, 28, "Not  Installed", GRID_LIGHT_GREY, GRID_ALIGN_LEFT);
    return;
  }
  // Guards both lookups in the table below. A kind outside it shows no effect text and counts with
  // a base cooldown of 0.
  const bool known = s->kind >= 0 && s->kind < KX_SPECIAL_KINDS;
  print(g, 54, 27, known ? KX_SPECIAL_TABLE[s->kind].effect : "", GRID_YELLOW, GRID_ALIGN_LEFT);
  print(g, 54, 29, "Effectiveness:", GRID_WHITE, GRID_ALIGN_LEFT);
  print(g, 54, 30, "Cooldown:", GRID_WHITE, GRID_ALIGN_LEFT);
  // Each figure may start one blank after its label: "Effectiveness:" ends at column 67, so 69,
  // and "Cooldown:" at 62, so 64.
  value(g, 69, 77, 29, p.special_effectiveness, "%", around_100(p.special_effectiveness));
  const int64_t base = known ? KX_SPECIAL_TABLE[s->kind].cooldown : 0, cd = p.special_cooldown;
  // Compares with two thirds and one third of the base cooldown without dividing. For a base of
  // 30, 20 or more is light red, 11 to 19 yellow, and 10 or less light green. The 64-bit operands
  // keep the products from overflowing.
  const ALLEGRO_COLOR c = cd * 3 >= base * 2 ? GRID_LIGHT_RED : cd * 3 > base ? GRID_YELLOW : GRID_LIGHT_GREEN;
  value(g, 64, 77, 30, p.special_cooldown, " sec", c);
}

void stat_column(T_GLYX_TEXTGRID* g, const T_KX_PROFILE& p) {
  auto stat = [g](int32_t y, int32_t v, const char* tail, ALLEGRO_COLOR fg) {
    value(g, STAT_FROM, STAT_END, y, v, tail, fg);
  };
  stat(9, p.life, "", by_thresholds(p.life, 500, 800));
  stat(10, p.power, "", by_thresholds(p.power, 40, 80));
  stat(11, p.energy_rate, "", by_thresholds(p.energy_rate, 10, 15));
  stat(12, p.armour, "", by_thresholds(p.armour, 40, 80));
  // Runs the other way from its neighbours, since less is better: 90 to 119 is yellow and 120 or
  // more light red.
  stat(13, p.weight, "", p.weight < 90 ? GRID_LIGHT_GREEN : p.weight < 120 ? GRID_YELLOW : GRID_LIGHT_RED);
  stat(14, p.speed, "%", around_100(p.speed));
  const int32_t resists[4] = {p.burn_resist, p.flux_resist, p.break_resist, p.slow_resist};
  for (int32_t i = 0; i < 4; ++i) {
    // A resistance of zero or less leaves its row untouched; a positive one also turns its label
    // white.
    if (resists[i] <= 0) continue;
    // Capped for display: 130 is shown as 100% in light cyan.
    const int32_t v = std::min(resists[i], 100), y = 16 + i;
    grid_fill_rect_fg(g, 54, y, 66, y, GRID_WHITE);
    stat(y, v, "%", v >= 100 ? GRID_LIGHT_CYAN : v >= 50 ? GRID_LIGHT_GREEN : GRID_YELLOW);
  }
  if (p.skill == KX_SKILL_EASY) {
    grid_set_cell(g, 77, 21, 236, GRID_LIGHT_CYAN, GRID_BLUE);
  } else {
    const int32_t r = p.revives;
    stat(21, r, "", r <= 0 ? GRID_LIGHT_RED : r <= 2 ? GRID_YELLOW : GRID_LIGHT_GREEN);
  }
}

void challenges(T_GLYX_TEXTGRID* g, const T_KX_LEVEL& lv) {
  char text[64], line[96];
  std::snprintf(line, sizeof line, "* Challenging Reward - %s *", kx_challenge_text(lv, 0, text, sizeof text));
  print(g, 29, 36, line, GRID_WHITE, GRID_ALIGN_CENTRE);
  print(g, 29, 37, lv.rewards[0].name, lv.rewards[0].text_colour(true), GRID_ALIGN_CENTRE);
  print(g, 29, 39, "- - - Simple Rewards - - -", GRID_WHITE, GRID_ALIGN_CENTRE);
  for (int32_t i = 1; i < KX_CHALLENGE_SLOTS; ++i) {
    // Slots 1 and 2 land on rows 40 and 41, below the heading.
    const int32_t y = 39 + i;
    print(g, 2, y, kx_challenge_text(lv, i, text, sizeof text), GRID_WHITE, GRID_ALIGN_LEFT);
    const T_KX_ITEM& r = lv.rewards[size_t(i)];
    print(g, 56, y, r.name, r.text_colour(true), GRID_ALIGN_RIGHT);
  }
}

void lairs_and_cyborgs(T_GLYX_TEXTGRID* g, const T_KX_GAME& game) {
  const T_KX_LEVEL& lv = game.level;
  // Clamped because it bounds the loop over the lairs below.
  const int32_t n = std::clamp(lv.lair_count, 0, KX_LAIRS);
  print(g, 77, 36, format_thousands(n), GRID_LIGHT_RED, GRID_ALIGN_RIGHT);
  // For a super lair the box is filled with question marks, and neither kind nor colours are
  // shown.
  if (n > 0 && lv.lairs[0].super_lair) {
    grid_fill_rect(g, 63, 38, 77, 39, '?', GRID_LIGHT_GREY, GRID_BLACK);
  } else {
    for (int32_t i = 0; i < n; ++i) {
      const T_KX_LAIR& l = lv.lairs[size_t(i)];
      const int32_t kind = std::clamp(l.beast_kind, 0, KX_BEAST_KINDS - 1);
      // One number holds tier and colour: the quotient picks the tier and the remainder the colour
      // within it. The clamp keeps both inside the table.
      const int32_t v = std::clamp(l.colour_variant, 0, KX_BEAST_TIERS * KX_BEAST_TIER_COLOURS - 1);
      // Zigzags over two rows, centred on column 70: three lairs stand in columns 68, 70 and 72 on
      // rows 38, 39 and 38.
      grid_set_cell(g, 71 - n + 2 * i, 38 + i % 2, game.beast_glyphs[kind],
                    game.beast_colours[v / KX_BEAST_TIER_COLOURS][v % KX_BEAST_TIER_COLOURS], GRID_BLACK);
    }
  }
  for (int32_t i = 0; i < std::clamp(lv.cyborg_count, 0, 3); ++i) {
    const int32_t t = std::clamp(lv.cyborg_types[size_t(i)], 0, KX_CYBORG_TYPES - 1);
    // Placed from the right edge leftwards, in columns 77, 75 and 73.
    grid_set_cell(g, 77 - 2 * i, 41, 16, game.cyborg_types[t].fg, game.cyborg_types[t].bg);
  }
}

}  // namespace

void kx_prep_draw(const T_KX_GAME& game, T_GLYX_TEXTGRID* g) {
  const T_KX_PROFILE& p = game.profile;
  // Copies within one grid; source rows 50 to 54 and target rows 45 to 49 do not overlap.
  if (p.recycler_unlocked)
    grid_blit_rect(g, g, 0, KX_PREP_RECYCLER_BAR_ROW, 80, 5, 0, KX_PREP_BAR_ROW, true, true, true);
  char text[64];
  std::snprintf(text, sizeof text, "Level %d", p.level);
  print(g, 40, 2, text, GRID_YELLOW, GRID_ALIGN_CENTRE);
  // Takes just the top row of the level's layout, as a strip on row 3.
  if (const T_GLYX_TEXTGRID* layout = game.level.layout_page.get())
    grid_blit_rect(layout, g, 0, 0, 80, 1, 0, 3, true, true, true);

  loadout_name(g, 9, p.gear, GRID_LIGHT_GREEN);
  loadout_name(g, 11, p.weapons[0], GRID_LIGHT_RED);
  loadout_name(g, 13, p.weapons[1], GRID_LIGHT_RED);
  loadout_name(g, 15, p.special, GRID_YELLOW);
  // The same test as for the second weapon's button, so the label lights up exactly when that
  // button exists.
  if (p.gear && p.gear->kind >= 0 && p.gear->kind < KX_GEAR_MODELS && game.gear_models[p.gear->kind].second_mount)
    grid_fill_rect_fg(g, 2, 13, 10, 13, GRID_WHITE);

  for (int32_t i = 0; i < std::clamp(p.upgrade_slots, 0, KX_UPGRADE_SLOTS); ++i) {
    const int32_t x = 1 + 3 * i;
    // Slots are 3 cells wide: the third starts at column 7. One that is open but empty turns light
    // grey, and those past the run's count stay as the page has them.
    if (p.upgrades[i]) p.upgrades[i]->draw_picture(g, x, 20, false, false);
    else grid_fill_rect_fg(g, x, 20, x + 2, 22, GRID_LIGHT_GREY);
  }
  weapon_panel(g, p, 0);
  weapon_panel(g, p, 1);
  special_panel(g, p);
  std::snprintf(text, sizeof text, " %.22s ", p.name);  // 24 cells at most
  print(g, 54, 7, text, GRID_LIGHT_CYAN, GRID_ALIGN_LEFT);
  stat_column(g, p);
  challenges(g, game.level);
  lairs_and_cyborgs(g, game);
}
