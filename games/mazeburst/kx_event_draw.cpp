// Screen events: what each kind draws per frame.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_bots.h"
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_sounds.h"
#include "games/mazeburst/kx_event.h"
#include "runtime/rng.h"
#include "runtime/tick.h"
#include "runtime/util.h"
#include "shell/screen.h"
#include "shell/ui_sound.h"

namespace {

// Draws each kind of screen event into the text grid. Most pictures follow from the event's time
// alone, so a late frame shows what belongs to its moment. The dissolves and the typewriter
// instead spend credits gathered by the ticks and draw only new cells, relying on the grid to keep
// earlier ones. One-shot flags stop a sound from repeating while its picture stays up.
ALLEGRO_COLOR grey(float level) { return al_map_rgba_f(level, level, level, 1.0f); }

void fill(T_GLYX_TEXTGRID* grid, int32_t x0, int32_t y0, int32_t x1, int32_t y1, ALLEGRO_COLOR c) {
  grid_fill_rect(grid, x0, y0, x1, y1, 0, c, c);
}

T_GLYX_TEXTGRID* big_messages() {
  T_KX_GAME* g = kx_game();
  return g ? g->pages[KX_PAGE_BIGMESSAGES] : nullptr;
}

// The source is given as a corner and a size, unlike fill, which takes two inclusive corners.
// Without a game there is no source page and nothing is drawn.
void blit_big(int32_t sx, int32_t sy, int32_t w, int32_t h, T_GLYX_TEXTGRID* grid, int32_t dx, int32_t dy) {
  if (const T_GLYX_TEXTGRID* src = big_messages()) grid_blit_rect(src, grid, sx, sy, w, h, dx, dy, true, true, true);
}

// The next n cells of the walk that covers the 80 x 50 screen in 4000 steps.
void walk_cells(T_KX_EVENT& e, T_GLYX_TEXTGRID* grid) {
  // One tick is worth 28 cells. The cap is 142 + 1 = 143 ticks, or 4004 cells, so even a long
  // backlog costs no more than about one full walk.
  const int32_t n = std::min(e.counter, 4000 / 28 + 1) * 28;
  for (int32_t i = 0; i < n; ++i) {
    int32_t x = 0, y = 0;
    util_anim_counter(2573, 80, 50, x, y);
    if (e.kind == KX_EVENT_DISSOLVE_IN) {
      if (e.page)
        grid_set_cell(grid, x, y, grid_get_char(e.page, x, y), grid_get_fg(e.page, x, y), grid_get_bg(e.page, x, y));
    } else {
      const ALLEGRO_COLOR c = e.kind == KX_EVENT_WON ? GRID_BLACK : GRID_WHITE;
      grid_set_cell(grid, x, y, 0, c, c);
    }
  }
  // The ticks are spent; keeping them would count them again in the next frame.
  e.counter = 0;
}

void draw_dissolve(T_KX_EVENT& e, T_GLYX_TEXTGRID* grid) {
  // At 120 ticks a second, 1.25 s brings 150 ticks or 4200 cells, more than the 4000 needed. From
  // then on the full picture is drawn directly, which also covers cells missed by skipped frames.
  if (e.seconds < 1.25f) {
    walk_cells(e, grid);
  } else if (e.kind == KX_EVENT_DISSOLVE_IN) {
    if (e.page) grid_blit_rect(e.page, grid, 0, 0, e.page->width, e.page->height, 0, 0, true, true, true);
  } else {
    const ALLEGRO_COLOR c = e.kind == KX_EVENT_WON ? GRID_BLACK : GRID_WHITE;
    grid_clear(grid, 0, c, c);
  }
  // Drawn after the black cells in every frame, so the walk cannot eat into the message.
  if (e.kind == KX_EVENT_WON) blit_big(0, 12, 50, 13, grid, 15, 15);
}

void draw_showcase(T_KX_EVENT& e, T_GLYX_TEXTGRID* grid) {
  const float s = e.seconds;
  if (s >= 22.0f) {
    e.restart();
    e.beast = rng_range(0, 17);
    const int32_t r = rng_range(0, 2);
    const int32_t c = rng_range(0, 5);
    if (const T_KX_GAME* g = kx_game()) e.colour = g->beast_colours[r][c];
    // s still holds the old time, so nothing is drawn for the new beast in this frame.
    return;
  }
  if (s < 12.0f) return;
  const T_KX_GAME* g = kx_game();
  const uint8_t glyph = g ? g->beast_glyphs[e.beast] : uint8_t('a' + e.beast);
  // The glyph runs from column 0 to 35 in two seconds; at 13 s it is at 17.5, cut to 17.
  const int32_t x = s < 14.0f ? static_cast<int32_t>((s - 12.0f) * 35.0f * 0.5f) : 35;
  grid_set_cell(grid, x, 37, glyph, e.colour, GRID_BLACK);
  if (s < 15.0f) return;
  grid_print(grid, 37, 37, KX_BEAST_KIND_TABLE[e.beast].name, GRID_YELLOW, GRID_BLACK, GRID_ALIGN_LEFT);
  if (s < 16.0f) return;
  const char* text = KX_BEAST_KIND_TABLE[e.beast].description;
  // Thirty characters a second from 16 s on: at 17 s, 30 are shown, or the whole text if it is
  // shorter.
  const size_t shown = std::min(std::strlen(text), static_cast<size_t>((s - 16.0f) * 30.0f));
  char buffer[80] = {};
  // At most 79 bytes are copied into the zeroed buffer, so the text stays terminated.
  std::memcpy(buffer, text, std::min(shown, sizeof buffer - 1));
  grid_print(grid, 39, 39, buffer, GRID_WHITE, GRID_BLACK, GRID_ALIGN_CENTRE);
}

void draw_banner(T_KX_EVENT& e, T_GLYX_TEXTGRID* grid) {
  const float s = e.seconds;
  // The banner moves from here on, so the grid is cleared first; otherwise the rows it has left
  // would remain visible.
  if (s >= 3.0f) {
    grid_clear(grid, 0, GRID_WHITE, GRID_BLACK);
    float out[2] = {};
    util_ease_sinh(22.5f, 0.0f, 0.5f, 0.0f, s - 3.0f, 0.5f, 3.5f, out);
    e.row = static_cast<int32_t>(out[0]);
  }
  if (s < 1.0f) return;
  const int32_t r = e.row;
  grid_fill_rect(grid, 0, r, 79, r, 196, GRID_WHITE, GRID_BLUE);
  grid_fill_rect(grid, 0, r + 5, 79, r + 5, 196, GRID_WHITE, GRID_BLUE);
  grid_fill_rect(grid, 0, r + 1, 79, r + 4, 0, GRID_WHITE, GRID_BLUE);
  const T_KX_GAME* g = kx_game();
  if (g) {
    char text[32];
    std::snprintf(text, sizeof text, "Level %d", static_cast<int>(g->profile.level));
    grid_print(grid, 40, r + 2, text, GRID_YELLOW, GRID_BLUE, GRID_ALIGN_CENTRE);
    if (const T_GLYX_TEXTGRID* layout = g->level.layout_page.get())
      grid_blit_rect(layout, grid, 0, 0, layout->width, 1, 0, r + 3, true, true, true);
  }
  // The banner is already complete; black covers over its two halves draw back from the middle. At
  // 1.125 s w is 20, so columns 20 to 59 are uncovered.
  if (s < 1.25f) {
    const int32_t w = static_cast<int32_t>((s - 1.0f) * 160.0f);
    grid_fill_rect(grid, 0, 22, 39 - w, 27, 0, GRID_WHITE, GRID_BLACK);
    grid_fill_rect(grid, 40 + w, 22, 79, 27, 0, GRID_WHITE, GRID_BLACK);
  }
}

void draw_slices(T_KX_EVENT& e, T_GLYX_TEXTGRID* grid) {
  for (int32_t i = 0; i < KX_SLICES; ++i) {
    const int32_t* r = KX_SLICE_RECTS[e.order[i]];
    // The place in the order sets the time, not the slice's number. Place 3 is black until 0.375
    // s, white until 0.4375 s, and then left to whatever the grid holds.
    if (e.seconds < i * 0.125f) {
      fill(grid, r[0], r[1], r[2], r[3], GRID_BLACK);
    } else if (e.seconds < i * 0.125f + 0.0625f) {
      fill(grid, r[0], r[1], r[2], r[3], GRID_WHITE);
      if (e.once[i]) {
        e.once[i] = 0;
        kx_sound_play(KX_SOUND_BLIP, 1.0f, 0.0f, rng_range_float(0.5f, 4.0f, 1000), false);
      }
    }
  }
}

// Types the level's message: two credits a character. A line ends at a
// CR or the page's right edge; typing ends at row 6 or the page's bottom.
void draw_message(T_KX_EVENT& e, T_GLYX_TEXTGRID* grid) {
  if (e.seconds < 0.0625f) {
    fill(grid, 0, 42, 79, 49, GRID_WHITE);
    if (e.once[0]) {
      e.once[0] = 0;
      kx_sound(KX_SOUND_PANEL_OPEN);
    }
    return;
  }
  T_GLYX_TEXTGRID* page = e.page;
  if (!page) {
    e.finished = 1;
    return;
  }
  // The first page is shown once as the empty panel, then the page is switched to the one numbered
  // like the level. Level 0 or a level past the last page counts as typed at once and goes on to
  // the prompt.
  if (!e.started) {
    page->set_page(0);
    grid_blit_rect(page, grid, 0, 0, page->width, page->height, 0, 42, true, true, true);
    const T_KX_GAME* g = kx_game();
    const int32_t level = g ? g->profile.level : 0;
    if (level > 0 && level < page->page_count) {
      page->set_page(level);
    } else {
      e.typed = 1;  // the sheet has no message for this level
    }
    e.started = 1;
    return;
  }
  grid_blit_rect(page, grid, 0, 0, page->width, 1, 0, 42, true, true, true);
  const int32_t last_row = std::min(6, page->height);
  // Credits come one a tick from 0.75 s on, so typing runs at about 60 characters a second; an odd
  // credit is kept for the next frame.
  while (!e.typed && e.counter >= 2) {
    if (e.row >= last_row) {
      e.typed = 1;
      break;
    }
    const uint8_t ch = grid_get_char(page, e.column, e.row);
    // A line end costs no credits. The blank rubs out a cursor left in this cell, which no further
    // character would overwrite.
    if (ch == 13 || e.column >= page->width) {
      grid_set_cell(grid, e.column, e.row + 42, ' ', GRID_WHITE, GRID_BLUE);
      e.row += 1;
      e.column = 3;
      if (e.row >= last_row) e.typed = 1;
      continue;
    }
    grid_set_cell(grid, e.column, e.row + 42, ch, grid_get_fg(page, e.column, e.row), GRID_BLUE);
    // The cursor is on for half of each 0.5 s cycle and stands one cell ahead, where the next
    // character replaces it.
    if (std::fmod(tick_clock(), 0.5) < 0.25) grid_set_cell(grid, e.column + 1, e.row + 42, 22, GRID_WHITE, GRID_BLUE);
    e.column += 1;
    e.counter -= 2;
    e.characters += 1;
    if (e.characters % 3 == 0) kx_sound_play(KX_SOUND_PELLET, 1.0f, 0.0f, 3.0f, false);
  }
  // The delay only runs down once typing is over, so the prompt follows about a second later. This
  // kind has no end time in update; with a page present it finishes here, after the prompt is on
  // the grid.
  if (e.typed && e.prompt_delay <= 0.0f) {
    const char* prompt = ui_prompt_style() == 2 ? " Press Any Button to Continue " : " Press Any Key to Continue ";
    grid_print(grid, 77, 49, prompt, GRID_YELLOW, GRID_BLUE, GRID_ALIGN_RIGHT);
    e.finished = 1;
  }
}

void draw_death_wipe(T_KX_EVENT& e, T_GLYX_TEXTGRID* grid) {
  const float s = e.seconds;
  const float phase = 0.1333f;
  if (s < phase) {
    const float f = std::min(s / phase, 1.0f);
    // Both edges close in on the centre as f goes from 0 to 1. For rows 1 to 41 with centre 21, f
    // = 0.5 leaves rows 11 to 31 lit and the rest black.
    e.squeezed_top = e.band_top + static_cast<int32_t>((e.band_centre - e.band_top) * f);
    e.squeezed_bottom = e.band_bottom - static_cast<int32_t>((e.band_bottom - e.band_centre) * f);
    for (int32_t y = e.band_top; y <= e.band_bottom; ++y) {
      if (y >= e.squeezed_top && y <= e.squeezed_bottom) {
        grid_fill_rect_bg(grid, 0, y, 79, y, grey(f));
      } else {
        fill(grid, 0, y, 79, y, GRID_BLACK);
      }
    }
    return;
  }
  fill(grid, 0, e.band_top, 79, e.band_bottom, GRID_BLACK);
  if (s < 2.0f * phase) {
    // The line shrinks from both ends. The limit of 39 keeps columns 39 and 40, the same two cells
    // that fade out in the last phase.
    const int32_t w = std::min(static_cast<int32_t>((s - phase) / phase * 40.0f), 39);
    fill(grid, w, e.band_centre, 79 - w, e.band_centre, GRID_WHITE);
    return;
  }
  const float level = std::max(1.0f - (s - 2.0f * phase), 0.0f);
  grid_fill_rect_bg(grid, 39, e.band_centre, 40, e.band_centre, grey(level));
}

}  // namespace

void T_KX_EVENT::draw(T_GLYX_TEXTGRID* grid) {
  // Recorded for every kind, even those without a picture here, because update compares it with
  // the settled time.
  drawn_seconds = seconds;
  switch (kind) {
    case KX_EVENT_SHOWCASE: draw_showcase(*this, grid); break;
    case KX_EVENT_BANNER: draw_banner(*this, grid); break;
    case KX_EVENT_SLICES: draw_slices(*this, grid); break;
    case KX_EVENT_TO_WHITE:
    case KX_EVENT_DISSOLVE_IN:
    case KX_EVENT_WON: draw_dissolve(*this, grid); break;
    case KX_EVENT_MESSAGE: draw_message(*this, grid); break;
    case KX_EVENT_MESSAGE_CLOSE:
      if (seconds < 0.0625f) {
        fill(grid, 0, 42, 79, 49, GRID_WHITE);
        if (once[0]) {
          once[0] = 0;
          kx_sound(KX_SOUND_PANEL_CLOSE);
        }
      } else if (page) {
        // Here the page is read at rows 42 to 49, the same place it is drawn to, while the message
        // kind reads its page from row 0.
        grid_blit_rect(page, grid, 0, 42, page->width, 8, 0, 42, true, true, true);
      }
      break;
    case KX_EVENT_TRIPLE_FLASH:
      if (std::fmod(seconds, 1.0f) < 0.875f) {
        blit_big(0, 0, 56, 13, grid, 12, 15);
        // Each whole second has its own flag, so the sound plays once per flash; the clamp keeps n
        // inside the 16 flags.
        const int32_t n = std::clamp(static_cast<int32_t>(seconds), 0, 15);
        if (once[n]) {
          once[n] = 0;
          kx_sound(KX_SOUND_GET_READY);
        }
      } else {
        fill(grid, 12, 15, 67, 27, GRID_BLACK);
      }
      break;
    case KX_EVENT_OPENING_FLASH:
      if (once[0]) {
        once[0] = 0;
        kx_sound(KX_SOUND_GO);
        if (sound_single_channel()) sound_block_for(0.3);
      }
      // The picture is left out for the first 0.015 s of each 0.05 s. Nothing is erased here, so
      // the flicker shows only if the grid beneath is redrawn.
      if (std::fmod(seconds, 0.05f) >= 0.015f) blit_big(0, 24, 34, 18, grid, 23, 12);
      break;
    case KX_EVENT_DEATH_WIPE: draw_death_wipe(*this, grid); break;
    case KX_EVENT_REVIVING: grid_print(grid, 40, 21, "Reviving...", GRID_WHITE, GRID_BLACK, GRID_ALIGN_CENTRE); break;
    case KX_EVENT_GAME_OVER: blit_big(0, 41, 76, 13, grid, 2, 18); break;
    case KX_EVENT_PROMPT: {
      // A new colour is picked on every drawing; channels of at least 128 keep the text bright on
      // black.
      const int32_t r = rng_range(128, 255), g = rng_range(128, 255), b = rng_range(128, 255);
      const ALLEGRO_COLOR c = al_map_rgba(r, g, b, 255);
      grid_print(grid, column, row, text, c, GRID_BLACK, GRID_ALIGN_CENTRE);
      break;
    }
    default: break;
  }
}
