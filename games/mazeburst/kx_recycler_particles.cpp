// The recycler's particles: built from the chamber, ticked and drawn.
#include "games/mazeburst/core/kx_sounds.h"
#include "games/mazeburst/kx_recycler_particles.h"

#include "engine/grid_draw.h"
#include "runtime/rng.h"
#include "runtime/sound_slots.h"

namespace {

// Compared as bytes, so a colour that rounds to 0, 0, 0 counts as black; alpha is ignored.
bool is_black(ALLEGRO_COLOR c) {
  uint8_t r, g, b;
  colour_to_rgb_bytes(c, r, g, b);
  return r == 0 && g == 0 && b == 0;
}

// The foreground is not looked at: character 0 shows none. A space (32) on black is not blank and
// gets a particle.
bool is_blank(const T_GLYX_TEXTGRID* grid, int32_t x, int32_t y) {
  return grid_get_char(grid, x, y) == 0 && is_black(grid_get_bg(grid, x, y));
}

// In seconds, as kx_particles_tick adds 1/120 per tick to the elapsed time it is compared with.
float draw_time() { return rng_range_float(0.5f, 3.0f, 10000); }

// A particle without a target: drawn at random, then after a miss the next
// free one in table order; a new one with a blank look when none is free;
// null when the table is full.
T_KX_PARTICLE* claim(T_KX_PARTICLES& p) {
  // Counting first means no random number is drawn when every particle has a target. Otherwise the
  // search wraps round: with 5 particles and 3 drawn it tries 3, 4, 0, 1, 2.
  int32_t free_count = 0;
  for (int32_t i = 0; i < p.count; ++i) free_count += !p.table[i].targeted;
  if (free_count > 0) {
    const int32_t drawn = rng_range(0, p.count - 1);
    for (int32_t k = 0; k < p.count; ++k) {
      T_KX_PARTICLE& q = p.table[(drawn + k) % p.count];
      if (!q.targeted) return &q;
    }
  }
  if (p.count >= KX_PARTICLES_MAX) return nullptr;
  T_KX_PARTICLE& q = p.table[p.count++];
  q = T_KX_PARTICLE{};
  q.x = rng_range(KX_CHAMBER_X, KX_CHAMBER_X + KX_CHAMBER_SIZE - 1);
  q.y = rng_range(KX_CHAMBER_Y, KX_CHAMBER_Y + KX_CHAMBER_SIZE - 1);
  q.source_fg = q.source_bg = q.target_fg = q.target_bg = GRID_BLACK;
  q.change = q.landing = draw_time();
  return &q;
}

// Each channel is at least 128, so no colour comes out dark. The three draws are separate
// declarators, which fixes their order.
ALLEGRO_COLOR random_colour() {
  const int32_t r = rng_range(128, 255), g = rng_range(128, 255), b = rng_range(128, 255);
  return al_map_rgba(r, g, b, 255);
}

}  // namespace

void kx_particles_build(T_KX_PARTICLES& p, T_GLYX_TEXTGRID* screen, T_GLYX_TEXTGRID* background,
                        const T_KX_ITEM& result) {
  p.count = 0;
  p.overflow = 0;
  p.sound_timer = 0;
  // The chamber has 256 cells but the table holds 200, so the count is tested for each cell.
  // Filled cells beyond that get no particle and vanish when the chamber is blacked out.
  for (int32_t x = KX_CHAMBER_X; x < KX_CHAMBER_X + KX_CHAMBER_SIZE; ++x)
    for (int32_t y = KX_CHAMBER_Y; y < KX_CHAMBER_Y + KX_CHAMBER_SIZE && p.count < KX_PARTICLES_MAX; ++y) {
      if (is_blank(screen, x, y)) continue;
      T_KX_PARTICLE& q = p.table[p.count++];
      q = T_KX_PARTICLE{};
      q.x = x;
      q.y = y;
      q.source_ch = grid_get_char(screen, x, y);
      q.source_fg = grid_get_fg(screen, x, y);
      q.source_bg = grid_get_bg(screen, x, y);
      q.target_fg = q.target_bg = GRID_BLACK;
      // With both times equal, a particle that gets no target keeps its old look until it lands
      // and is then no longer drawn.
      q.change = q.landing = draw_time();
    }

  // The offsets keep the result inside the 16 cells: size 3 ends at 10 + 2 = 12 at most, size 7 at
  // 8 + 6 = 14.
  const bool small = result.item_class == KX_CLASS_UPGRADE;
  const int32_t size = small ? 3 : 7;
  const int32_t dx = small ? rng_range(3, 10) : rng_range(1, 8);
  const int32_t dy = small ? rng_range(3, 10) : rng_range(1, 8);
  // The chamber corner now serves as a scratch area: the result is drawn there and read back cell
  // by cell. The picks must already be in the table, and clearing first keeps their cells from
  // being read as the result's.
  grid_fill_rect(screen, KX_CHAMBER_X, KX_CHAMBER_Y, KX_CHAMBER_X + size - 1, KX_CHAMBER_Y + size - 1, 0, GRID_BLACK,
                 GRID_BLACK);
  result.draw_picture(screen, KX_CHAMBER_X, KX_CHAMBER_Y, true, false);
  for (int32_t x = KX_CHAMBER_X; x < KX_CHAMBER_X + size; ++x)
    for (int32_t y = KX_CHAMBER_Y; y < KX_CHAMBER_Y + size; ++y) {
      if (is_blank(screen, x, y)) continue;
      const uint8_t ch = grid_get_char(screen, x, y);
      const ALLEGRO_COLOR fg = grid_get_fg(screen, x, y), bg = grid_get_bg(screen, x, y);
      T_KX_PARTICLE* q = claim(p);
      if (!q) {
        // At most 7 x 7 = 49 cells are read back, which is the size of the overflow arrays.
        const int32_t o = p.overflow++;
        p.overflow_cells[o][0] = x + dx;
        p.overflow_cells[o][1] = y + dy;
        p.overflow_ch[o] = ch;
        p.overflow_fg[o] = fg;
        p.overflow_bg[o] = bg;
        continue;
      }
      q->targeted = 1;
      q->target_x = x + dx;
      q->target_y = y + dy;
      q->target_ch = ch;
      q->target_fg = fg;
      q->target_bg = bg;
      // The second draw is added to the first, so landing falls 1 to 6 seconds in and at least 0.5
      // after the change: the particle flies on for a while in its new look.
      q->landing += draw_time();
    }

  const int32_t last = KX_CHAMBER_X + KX_CHAMBER_SIZE - 1;
  grid_fill_rect(screen, KX_CHAMBER_X, KX_CHAMBER_Y, last, KX_CHAMBER_Y + KX_CHAMBER_SIZE - 1, 0, GRID_BLACK,
                 GRID_BLACK);
  grid_fill_rect(screen, 0, 34, screen->width - 1, 38, 0, GRID_BLACK, GRID_BLACK);
  // The copy comes after the blackouts, so the background has an empty chamber, and before the
  // overflow cells, which it would otherwise overwrite.
  grid_blit(screen, background, 0, 0);
  for (int32_t o = 0; o < p.overflow; ++o)
    grid_set_cell(background, p.overflow_cells[o][0], p.overflow_cells[o][1], p.overflow_ch[o], p.overflow_fg[o],
                  p.overflow_bg[o]);
}

bool kx_particles_tick(T_KX_PARTICLES& p) {
  // From 0 the timer falls to -1 and goes up to 3, so the sound plays on ticks 1, 4, 8, 12 and so
  // on.
  p.sound_timer -= 1;
  if (p.sound_timer <= 0) {
    p.sound_timer += 4;
    kx_sound_play(KX_SOUND_BLIP, 1.0f, 0.0f, rng_range_float(0.4f, 1.4f, 10000), false);
  }
  int32_t flying = 0;
  for (int32_t i = 0; i < p.count; ++i) {
    T_KX_PARTICLE& q = p.table[i];
    if (q.landed) continue;
    // Counted before the landing test, so the tick that lands the last particle still returns true
    // and the next one returns false. An empty table returns false at once.
    flying += 1;
    q.elapsed += 1.0f / 120.0f;
    if (q.elapsed >= q.landing) {
      q.x = q.target_x;
      q.y = q.target_y;
      q.landed = 1;
    } else {
      q.x = rng_range(KX_CHAMBER_X, KX_CHAMBER_X + KX_CHAMBER_SIZE - 1);
      q.y = rng_range(KX_CHAMBER_Y, KX_CHAMBER_Y + KX_CHAMBER_SIZE - 1);
    }
  }
  return flying > 0;
}

void kx_particles_draw(const T_KX_PARTICLES& p, T_GLYX_TEXTGRID* screen) {
  for (int32_t i = 0; i < p.count; ++i) {
    const T_KX_PARTICLE& q = p.table[i];
    if (q.landed && !q.targeted) continue;  // gone: nothing to leave at (0, 0)
    // The look depends on the elapsed time alone, not on the landing, so it can change in
    // mid-flight.
    if (q.elapsed < q.change) grid_set_cell(screen, q.x, q.y, q.source_ch, q.source_fg, q.source_bg);
    else grid_set_cell(screen, q.x, q.y, q.target_ch, q.target_fg, q.target_bg);
  }
}

void kx_recycler_flicker(T_GLYX_TEXTGRID* screen) {
  for (int32_t y = 13; y <= 28; ++y)
    for (int32_t x = 0; x < 80; ++x) {
      // Jumps over columns 30 to 49, which hold the chamber (32 to 47) and two columns on either
      // side.
      if (x == 30) x = 50;
      if (grid_get_char(screen, x, y) != 177) continue;
      const ALLEGRO_COLOR fg = random_colour(), bg = random_colour();
      grid_set_colours(screen, x, y, fg, bg);
    }
  static const int32_t columns[4] = {18, 19, 60, 61};
  for (int32_t y = 16; y <= 25; ++y)
    for (int32_t x : columns) {
      // Character and foreground go into locals first because C++ leaves the order of argument
      // evaluation open, and the order of the random draws would vary with it.
      const uint8_t ch = uint8_t(rng_range(0, 255));
      const ALLEGRO_COLOR fg = random_colour();
      grid_set_cell(screen, x, y, ch, fg, random_colour());
    }
}
