// Level build: the record reset and the cell pass over the layout page.
// The lairs, cyborgs and hazard re-roll follow in kx_level_build_lairs.cpp.
#include <cstdio>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_challenges.h"
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_level_build.h"
#include "games/mazeburst/core/kx_level_build_steps.h"
#include "games/mazeburst/core/kx_page.h"
#include "games/mazeburst/core/kx_page_errors.h"
#include "runtime/error.h"
#include "runtime/rng.h"
#include "runtime/util.h"

namespace {

// Builds a playable level record out of two pages: the layout gives the cells, the theme only
// three colours. The build checks both pages, seeds the generator, resets the record and walks the
// map cells, then runs the steps for lairs, cyborgs and hazards. The layout page is edited in
// place, so it ends up as the picture of the finished map, and map row y sits on page row y + 1
// throughout. The steps share one random generator, so changing the number or order of draws
// changes what a seed produces.
bool same(ALLEGRO_COLOR a, ALLEGRO_COLOR b) { return util_colour_equal(a, b, false); }
bool same(ALLEGRO_COLOR a, T_KX_RGB b) { return same(a, colour_from_rgb_bytes(b.r, b.g, b.b)); }

// A null page counts as a bad one, because the later steps read both pages without testing them
// again.
void check_page(const T_GLYX_TEXTGRID* page, T_GLYX_PAGE_ERROR error) {
  if (!page || page->width != KX_LEVEL_PAGE_W || page->height != KX_LEVEL_PAGE_H || page->page_count != 1)
    error_fatal(error, 0);
}

// Clears the counters and tables that the later steps count up from. lair_armour is an input here
// and is not reset.
void reset_record(T_KX_LEVEL& lv, const T_KX_LEVEL_BUILD& b) {
  // Clamped to 0-3: a request for 5 becomes 3. The type draw later relies on there being at most
  // three.
  int32_t cyborgs = b.cyborgs < 0 ? 0 : (b.cyborgs > 3 ? 3 : b.cyborgs);
  lv.cyborg_count = lv.cyborgs_alive = cyborgs;
  lv.cyborg_types = {};
  lv.pellets_start = lv.pellets_on_map = lv.level_digit = lv.pellet_refill = 0;
  lv.time_stop = lv.beasts_alive = 0;
  // Integer division: levels 1-9 give 1, level 10 gives 2 and level 25 gives 3.
  lv.special_spawns = b.level / 10 + 1;
  for (int32_t i = 0; i < KX_CHALLENGES; ++i) lv.challenge_flags[size_t(i)] = KX_CHALLENGE_START_FLAGS[i];
  lv.kills_player = lv.kills_cyborgs = lv.shots_hit = lv.shots_resolved = 0;
  // An x of -1 marks an unused slot, which find_teleporter never returns.
  for (T_KX_TELEPORTER& t : lv.teleporters) t = T_KX_TELEPORTER{-1, -1, -1, -1, -1};
  for (T_GLYX_POINT& s : lv.starts) s.set(-1, -1);
  lv.start_count = 0;
  lv.lair_count = lv.lairs_alive = 0;
  for (T_KX_LAIR& l : lv.lairs) {
    l = T_KX_LAIR{};
    // The line above wipes the whole lair, so the armour has to be put back after it.
    l.armour = lv.lair_armour;
  }
}

// The lair mark on map row m: its marker on the page cell two below, above,
// left or right of the mark (never wrapped: a cell off the page holds none)
// sets the mouth and the 7 x 7 area.
bool add_lair(T_KX_LEVEL& lv, const T_GLYX_TEXTGRID* page, int32_t x, int32_t m, int32_t level) {
  // Offsets from the mark to the marker, tried in this order. The first match wins if several
  // markers surround one mark.
  const int32_t mx[4] = {0, 0, -2, 2}, my[4] = {2, -2, 0, 0};
  const int32_t dirs[4] = {0, 1, 2, 3};
  for (int32_t k = 0; k < 4; ++k) {
    if (grid_get_char(page, x + mx[k], m + 1 + my[k]) != KX_GLYPH_LAIR_SPAWN) continue;
    T_KX_LAIR& l = lv.lairs[size_t(lv.lair_count)];
    // The marker is the centre of the area and the mark lies just inside its edge. With the mark
    // at (10, 10) and the marker below it, the area is x 7-13 and y 9-15, centred on (10, 12).
    // Edges may fall off the map here; kx_level_mark_lairs wraps them.
    switch (dirs[k]) {
      case 0: l.left = x - 3, l.right = x + 3, l.top = m - 1, l.bottom = m + 5; break;
      case 1: l.left = x - 3, l.right = x + 3, l.top = m - 5, l.bottom = m + 1; break;
      case 2: l.left = x - 5, l.right = x + 1, l.top = m - 3, l.bottom = m + 3; break;
      default: l.left = x - 1, l.right = x + 5, l.top = m - 3, l.bottom = m + 3; break;
    }
    l.direction = dirs[k];
    l.spawn_x = x;
    l.spawn_y = m;
    // Life grows in steps of five levels: level 12 gives (2 + 10) * 100 = 1200. Skill scales it
    // later, in kx_level_mark_lairs.
    l.life = (level / 5 + 10) * 100;
    ++lv.lair_count;
    ++lv.lairs_alive;
    return true;
  }
  // Nothing was written on this path, so the next lair reuses the same slot.
  return false;
}

// The teleporter at page (x, py): its partner is the last other teleporter cell of
// the same background; the exit is the first pellet beside the partner.
bool add_teleporter(T_KX_LEVEL& lv, const T_GLYX_TEXTGRID* page, int32_t x, int32_t py, int32_t slot) {
  ALLEGRO_COLOR key = grid_get_bg(page, x, py);
  int32_t qx = -1, qy = -1;
  // There is no early exit, so the match furthest right wins, and the lowest one within that
  // column. If A, B and C share a background in scan order, A and B both lead to C, and C leads to
  // B.
  for (int32_t cx = 0; cx < KX_MAP_W; ++cx)
    for (int32_t cy = 1; cy <= KX_MAP_H; ++cy)
      if ((cx != x || cy != py) && grid_get_char(page, cx, cy) == KX_GLYPH_TELEPORTER &&
          same(grid_get_bg(page, cx, cy), key)) {
        qx = cx;
        qy = cy - 1;
      }
  // Returns before the slot is touched, so the caller can offer it to the next teleporter.
  if (qx < 0) return false;
  T_KX_TELEPORTER& t = lv.teleporters[size_t(slot)];
  t.x = x;
  t.y = py - 1;
  t.partner_x = qx;
  t.partner_y = qy;
  // Stays -1 when no pellet lies beside the partner; path_blocked then keeps the direction of
  // travel.
  t.exit_direction = -1;
  // Pellets are read from the page and not from the cell flags, because the pass may not have
  // reached the partner's neighbours yet.
  for (int32_t d = 0; d < 4 && t.exit_direction < 0; ++d)
    if (grid_get_char(page, T_KX_LEVEL::wrap_x(qx + KX_DX[d]), T_KX_LEVEL::wrap_y(qy + KX_DY[d]) + 1) ==
        KX_GLYPH_PELLET)
      t.exit_direction = d;
  return true;
}

}  // namespace

// Goes row by row from the top left. That order decides which starts, lairs and teleporters get
// the limited slots, and lair 0 is treated specially when beasts are chosen.
void kx_level_cell_pass(T_KX_LEVEL& lv, const T_KX_LEVEL_BUILD& b, const ALLEGRO_COLOR keys[3],
                        std::vector<uint8_t>& scratch, T_KX_LEVEL_REPORT& report) {
  T_GLYX_TEXTGRID* page = lv.layout_page.get();
  const bool keep_red = kx_layout_keeps_red(b.layout);
  // The record keeps no teleporter count, so the next free slot is tracked here.
  int32_t slots = 0;
  for (int32_t py = 1; py <= KX_MAP_H; ++py) {
    for (int32_t x = 0; x < KX_MAP_W; ++x) {
      const int32_t y = py - 1;
      T_KX_CELL& c = lv.cell(x, y);
      c.anim = 0.0f;
      // Must be cleared first, since everything below only adds bits.
      c.flags = 0;
      // Classes read the foreground as authored; the keys repaint it.
      const ALLEGRO_COLOR fg = grid_get_fg(page, x, py);
      // Remembered because the foreground is repainted next, while the barrier case still has to
      // know the authored colour.
      const bool key1 = same(fg, keys[0]);
      if (key1) {
        grid_set_fg(page, x, py, lv.theme_colours[0]);
      } else if (same(fg, keys[1])) {
        grid_set_fg(page, x, py, lv.theme_colours[1]);
      } else if (same(fg, keys[2])) {
        // The second and third keys share a theme colour; the cycling flag is what tells them
        // apart.
        grid_set_fg(page, x, py, lv.theme_colours[1]);
        c.flags |= KX_CELL_CYCLING;
      }
      const ALLEGRO_COLOR bg = grid_get_bg(page, x, py);
      if (same(bg, KX_HAZARD_CORRUPTION)) {
        c.flags |= KX_CELL_CORRUPTION;
        // On a layout that keeps red, corruption is left unmarked in scratch, so it is no starting
        // point for the re-roll.
        if (!keep_red) scratch[size_t(x * KX_MAP_H + y)] = 1;
      } else if (same(bg, KX_HAZARD_RADIATION)) {
        c.flags |= KX_CELL_RADIATION;
        scratch[size_t(x * KX_MAP_H + y)] = 1;
      } else if (same(bg, KX_HAZARD_GOOP)) {
        c.flags |= KX_CELL_GOOP;
        scratch[size_t(x * KX_MAP_H + y)] = 1;
      }
      const uint8_t ch = grid_get_char(page, x, py);
      switch (ch) {
        case 0:
        case KX_GLYPH_FLOOR: break;
        case KX_GLYPH_SUPER_LAIR:
          // A super lair needs no marker. Its area is 20 x 20, from 7 cells before the mark to 12
          // after it, and its life at level 40 is 40 * 125 + 7500 = 12500.
          if (lv.lair_count < KX_LAIRS) {
            T_KX_LAIR& l = lv.lairs[size_t(lv.lair_count)];
            l.left = x - 7;
            l.right = x + 12;
            l.top = y - 7;
            l.bottom = y + 12;
            l.life = b.level * 125 + 7500;
            l.super_lair = 1;
            ++lv.lair_count;
            ++lv.lairs_alive;
          } else {
            ++report.extra_lairs;
          }
          break;
        case KX_GLYPH_START:
          // Only a white glyph is a start; the same glyph in another authored colour is plain
          // wall.
          if (!same(fg, GRID_WHITE)) {
            c.flags |= KX_CELL_WALL;
          } else if (lv.start_count < KX_STARTS) {
            c.flags |= KX_CELL_START;
            lv.starts[size_t(lv.start_count++)].set(x, y);
            grid_set_fg(page, x, py, colour_from_rgb_bytes(48, 48, 48));
          } else {
            ++report.extra_starts;
          }
          break;
        case KX_GLYPH_STAR: c.flags |= KX_CELL_STAR; break;
        case KX_GLYPH_ARROW_UP: c.flags |= KX_CELL_ONE_WAY | KX_CELL_ARROW_UP; break;
        case KX_GLYPH_ARROW_DOWN: c.flags |= KX_CELL_ONE_WAY | KX_CELL_ARROW_DOWN; break;
        case KX_GLYPH_ARROW_RIGHT: c.flags |= KX_CELL_ONE_WAY | KX_CELL_ARROW_RIGHT; break;
        case KX_GLYPH_ARROW_LEFT: c.flags |= KX_CELL_ONE_WAY | KX_CELL_ARROW_LEFT; break;
        case KX_GLYPH_LAIR:
          // The limit is tested first because add_lair indexes the next slot without checking it.
          if (lv.lair_count >= KX_LAIRS) ++report.extra_lairs;
          else if (!add_lair(lv, page, x, y, b.level)) ++report.markerless_lairs;
          break;
        case KX_GLYPH_BARRIER_V:
        case KX_GLYPH_BARRIER_H:
          // Only barriers in the first key colour take part. Each costs one draw and has an even
          // chance of being open, and an open one is painted black. Barriers of other colours get
          // neither flag.
          if (key1) {
            if (rng_range(0, 1) == 1) {
              c.flags |= KX_CELL_BARRIER_OPEN;
              grid_set_fg(page, x, py, GRID_BLACK);
            } else {
              c.flags |= KX_CELL_BARRIER_CLOSED;
            }
          }
          break;
        case KX_GLYPH_TELEPORTER:
          if (slots >= KX_TELEPORTERS) {
            ++report.extra_teleporters;
          } else if (add_teleporter(lv, page, x, py, slots)) {
            c.flags |= KX_CELL_TELEPORTER;
            ++slots;
          } else {
            ++report.lonely_teleporters;
          }
          break;
        case KX_GLYPH_PELLET:
          // The second flag records that the cell is a pellet place, separately from whether a
          // pellet lies there.
          c.flags |= KX_CELL_PELLET | KX_CELL_PELLET_SPOT;
          ++lv.pellets_start;
          break;
        default: c.flags |= KX_CELL_WALL; break;
      }
      // hazard_colour reads the flags and draws random shades, so this follows the switch, which
      // still needs the authored background to pair teleporters.
      if (c.flags & (KX_CELL_GOOP | KX_CELL_RADIATION | KX_CELL_CORRUPTION))
        grid_set_bg(page, x, py, c.hazard_colour());
    }
  }
}

T_KX_LEVEL_BUILD kx_level_build_for(const T_KX_GAME* game, int32_t level, int32_t layout, int32_t theme,
                                    int32_t cyborgs, int32_t seed) {
  T_KX_LEVEL_BUILD b;
  b.level = level;
  b.layout = layout;
  b.theme = theme;
  b.cyborgs = cyborgs;
  b.seed = seed;
  // Without a game the tables stay zero, and a first level of 0 makes each cyborg type eligible
  // from level 0 up.
  if (!game) return b;
  b.skill = game->profile.skill;
  for (int32_t t = 0; t < KX_CYBORG_TYPES; ++t) b.cyborg_first_level[t] = game->cyborg_types[t].first_level;
  for (int32_t k = 0; k < KX_BEAST_KINDS; ++k) b.beast_glyphs[k] = game->beast_glyphs[k];
  for (int32_t r = 0; r < KX_BEAST_TIERS; ++r)
    for (int32_t c = 0; c < KX_BEAST_TIER_COLOURS; ++c) b.beast_colours[r][c] = game->beast_colours[r][c];
  return b;
}

void T_KX_LEVEL::load(int32_t level, int32_t layout, int32_t theme, int32_t cyborgs, int32_t seed) {
  char name[32];
  std::snprintf(name, sizeof name, "kx_level_%02d", layout);
  // Layout 7 loads "kx_level_07". The theme is a page of the same series, so one number can serve
  // as either.
  std::unique_ptr<T_GLYX_TEXTGRID> layout_grid(kx_load_page(name, false, kx_level_layout_error_base(layout)));
  std::snprintf(name, sizeof name, "kx_level_%02d", theme);
  std::unique_ptr<T_GLYX_TEXTGRID> theme_grid(kx_load_page(name, false, kx_level_theme_error_base(theme)));
  T_KX_LEVEL_REPORT report;
  build(kx_level_build_for(kx_game(), level, layout, theme, cyborgs, seed), std::move(layout_grid),
        std::move(theme_grid), &report);
}

void T_KX_LEVEL::build(const T_KX_LEVEL_BUILD& b, std::unique_ptr<T_GLYX_TEXTGRID> layout,
                       std::unique_ptr<T_GLYX_TEXTGRID> theme, T_KX_LEVEL_REPORT* report) {
  // A page that is not a single 80 x 50 page cannot be played.
  check_page(layout.get(), kx_level_layout_error_base(b.layout));
  check_page(theme.get(), kx_level_theme_error_base(b.theme));
  T_KX_LEVEL_REPORT local;
  // Lets the steps count into a report even when the caller passed none.
  T_KX_LEVEL_REPORT& r = report ? *report : local;
  r = T_KX_LEVEL_REPORT{};
  layout_page = std::move(layout);
  // Comes before the first draw, so a seed repeats the same level for the same inputs.
  rng_select(2);
  rng_seed(uint32_t(b.seed));
  reset_record(*this, b);
  std::vector<uint8_t> scratch(KX_MAP_CELLS, 0);
  ALLEGRO_COLOR keys[3];
  for (int32_t k = 0; k < 3; ++k) {
    // Column 20 of page rows 42-44 holds the key colours, below the map rows. The layout's own
    // colours are the keys to look for, and the theme's are what replaces them.
    theme_colours[size_t(k)] = grid_get_fg(theme.get(), 20, 42 + k);
    keys[k] = grid_get_fg(layout_page.get(), 20, 42 + k);
  }
  // The glyph '7' gives 7. A glyph that is no digit gives a number outside 0-9, such as -48 for an
  // empty cell.
  level_digit = int32_t(grid_get_char(layout_page.get(), 17, 45)) - '0';
  kx_level_cell_pass(*this, b, keys, scratch, r);
  if (start_count == 0) error_fatal(kx_level_layout_error_base(b.layout), 0);
  pellets_on_map = pellets_start;
  // Breeding precedes marking, which paints each lair with its beast's glyph and colour and reads
  // the kind's spawn rate.
  kx_level_breed_lairs(*this, b);
  kx_level_mark_lairs(*this, b);
  kx_level_pick_cyborgs(*this, b, r);
  if (b.level >= 21) kx_level_reroll_hazards(*this, scratch);
}
