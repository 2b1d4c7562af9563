// Effect bots: fades, damage numbers, particles, explosion areas, spinning
// flashes, still copies and flash rectangles, and their spawners.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_bots.h"
#include "runtime/rng.h"
#include "runtime/util.h"

namespace {
// Creates and runs short-lived visual effects, and builds the area blasts that pair an effect with
// a damaging shot. Spawners call one factory that places the effect in a world list, then fill in
// glyph, colours and velocity. From there update fades, moves and finally removes it by age, while
// draw picks the picture by type. Flicker made while drawing takes its random numbers from a
// stream reserved for looks, while spawning uses the general one.
int32_t looks(int32_t lo, int32_t hi) { return rng_range_on(RNG_STREAM_MAZE_LOOKS, lo, hi); }
}  // namespace

// The effect joins its list at once with only the common fields set, so the caller has to fill in
// the rest straight away. The world must not be null, and life is in the same unit as age.
T_KXBOT_FX* kx_make_fx(T_KX_WORLD* world, int32_t list, int32_t category, int32_t type, float x, float y, float life) {
  auto* fx = new T_KXBOT_FX;
  fx->user_a = category;
  fx->user_b = type;
  fx->life = life;
  fx->add_flags(TBOT_CUSTOM_DRAW | TBOT_NO_PASS | TBOT_NO_TARGET);
  fx->set_float_pos(x, y);
  world->lists[list].add(fx);
  return fx;
}

void T_KXBOT_FX::update() {
  const int32_t type = user_b;
  if (type == KX_FX_FADE || type == KX_FX_NUMBER || type == KX_FX_PARTICLE || type == KX_FX_RECT) {
    // Runs from 0 at birth to 1 at the end of life; a life of zero counts as finished, which also
    // avoids dividing by it.
    const float t = life > 0.0f ? std::min(age / life, 1.0f) : 1.0f;
    fg = util_colour_pulse(colour_a, colour_b, t, true);
    if (type == KX_FX_NUMBER) {
      const float m = std::max(std::fabs(velocity.x), std::fabs(velocity.y));
      // Caps the faster axis at 16 and scales the other with it to keep the direction: (32, 8)
      // becomes (16, 4).
      if (m > 16.0f) velocity.set(velocity.x * 16.0f / m, velocity.y * 16.0f / m);
    }
    // Drag of 6 percent per update leaves about 54 percent of the speed after ten updates.
    if (type == KX_FX_PARTICLE) velocity.set(velocity.x * 0.94f, velocity.y * 0.94f);
    if (type != KX_FX_RECT && (velocity.x != 0.0f || velocity.y != 0.0f)) move_by_velocity(KX_TICK);
  }
  // Applies to every type; spins and explosions do nothing else here.
  if (age >= life) kill();
}

// Brings an effect that drifts over the edge back in on the opposite side. The position moves by
// the same whole number of cells as the cell, so its fraction survives and the motion stays
// smooth.
void T_KXBOT_FX::moved() {
  if (cell.x >= 0 && cell.x < KX_MAP_W && cell.y >= 0 && cell.y < KX_MAP_H) return;
  const int32_t x = T_KX_LEVEL::wrap_x(cell.x), y = T_KX_LEVEL::wrap_y(cell.y);
  pos.set(pos.x + float(x - cell.x), pos.y + float(y - cell.y));
  cell.set(x, y);
  box_origin = cell;
}

void T_KXBOT_FX::draw(T_GLYX_TEXTGRID* grid, int32_t ox, int32_t oy) {
  const int32_t x = ox + cell.x, y = oy + cell.y;
  switch (user_b) {
    case KX_FX_NUMBER: {
      char text[16];
      std::snprintf(text, sizeof text, "%d", number);
      grid_print(grid, x, y, text, fg, bg, GRID_ALIGN_CENTRE);
      break;
    }
    case KX_FX_EXPLOSION: {
      static const uint8_t chars[7] = {0, 176, 177, 178, 219, 15, 42};
      // The share of cells drawn falls from 100 to 0 percent over the life, so a quarter of the
      // way through about 75 percent appear. Cells are picked anew on each draw, and skipped ones
      // show what lies beneath.
      const int32_t chance = int32_t(100.0f - (life > 0.0f ? age / life : 1.0f) * 100.0f);
      for (int32_t j = 0; j < box_size.y; ++j) {
        for (int32_t i = 0; i < box_size.x; ++i) {
          if (looks(1, 100) > chance) continue;
          const uint8_t c = chars[looks(0, 6)];
          const int32_t m = looks(0, 511), o = looks(0, 511);
          // The 0 to 511 range covers two ramps, red to yellow and then yellow to white: 100 gives
          // (255, 100, 0) and 300 gives (255, 255, 44). The background does the same from black
          // through red to yellow.
          const ALLEGRO_COLOR f = m < 256 ? colour_from_rgb_bytes(255, m, 0) : colour_from_rgb_bytes(255, 255, m - 256);
          const ALLEGRO_COLOR b = o < 256 ? colour_from_rgb_bytes(o, 0, 0) : colour_from_rgb_bytes(255, o - 256, 0);
          grid_set_cell(grid, ox + box_origin.x + i, oy + box_origin.y + j, c, f, b);
        }
      }
      break;
    }
    case KX_FX_SPIN: {
      static const uint8_t chars[4] = {220, 221, 223, 222};
      const int32_t b = looks(0, 255), g = looks(0, 255), r = looks(0, 255);
      // The glyph turns every four ticks, while the background colour changes on each draw.
      grid_set_cell(grid, x, y, chars[(tick_count / 4) % 4], GRID_WHITE, colour_from_rgb_bytes(r, g, b));
      break;
    }
    case KX_FX_RECT:
      for (int32_t j = 0; j < box_size.y; ++j)
        for (int32_t i = 0; i < box_size.x; ++i) grid_set_bg(grid, ox + box_origin.x + i, oy + box_origin.y + j, fg);
      break;
    default: grid_set_cell(grid, x, y, ch, fg, bg); break;
  }
}

// The number drifts at half the bot's velocity. An axis without motion gets a random drift of up
// to half the other one: a bot moving at 20 along x gives 10 there and between -5 and 5 along y.
// With a bot at rest both ranges are zero, so the number stays put.
void kx_spawn_damage_number(T_TBOT* bot, int32_t amount) {
  T_KX_WORLD* w = kx_world();
  if (!w || !bot) return;
  T_KXBOT_FX* fx = kx_make_fx(w, KX_LIST_OVER, KX_CAT_EFFECT, KX_FX_NUMBER, bot->pos.x, bot->pos.y, 0.5f);
  fx->number = amount;
  // The foreground is set along with the fade's start colour, so that the effect has its colour
  // before its first update.
  fx->colour_a = bot->fg, fx->colour_b = GRID_BLACK, fx->fg = bot->fg;
  float vx = bot->velocity.x * 0.5f, vy = bot->velocity.y * 0.5f;
  if (vx == 0.0f) vx = rng_range_float(-std::fabs(vy) * 0.5f, std::fabs(vy) * 0.5f, 1000);
  if (vy == 0.0f) vy = rng_range_float(-std::fabs(vx) * 0.5f, std::fabs(vx) * 0.5f, 1000);
  fx->set_velocity(vx, vy);
}

void T_KX_WORLD::spawn_fire_spark(int32_t x, int32_t y) {
  T_KXBOT_FX* fx = kx_make_fx(this, KX_LIST_UNDER, KX_CAT_EFFECT, KX_FX_FADE, float(x) + 0.5f, float(y) + 0.5f,
                              rng_range_float(0.4f, 2.0f, 1000));
  fx->ch = uint8_t(rng_range(176, 177));
  // Each channel is limited by the one before, so red is never below green nor green below blue,
  // which keeps the colour fiery.
  const int32_t r = rng_range(128, 255), g = rng_range(48, r), b = rng_range(0, g);
  fx->colour_a = fx->fg = colour_from_rgb_bytes(r, g, b);
}

void T_KX_WORLD::spawn_fading_ghost(int32_t x, int32_t y, uint8_t glyph, ALLEGRO_COLOR colour) {
  T_KXBOT_FX* fx = kx_make_fx(this, KX_LIST_UNDER, KX_CAT_PARTICLE, KX_FX_FADE, float(x) + 0.5f, float(y) + 0.5f, 1.5f);
  fx->ch = glyph;
  fx->colour_a = fx->fg = al_map_rgb_f(colour.r * 0.75f, colour.g * 0.75f, colour.b * 0.75f);
}

// Sends one heart to each of the eight neighbouring directions and skips the centre, which would
// not move. Diagonal hearts travel about 1.4 times as fast, as both axes get the full 10.
void T_KX_WORLD::spawn_heart_burst(int32_t x, int32_t y) {
  for (int32_t dy = -1; dy <= 1; ++dy) {
    for (int32_t dx = -1; dx <= 1; ++dx) {
      if (!dx && !dy) continue;
      T_KXBOT_FX* fx =
          kx_make_fx(this, KX_LIST_OVER, KX_CAT_PARTICLE, KX_FX_FADE, float(x) + 0.5f, float(y) + 0.5f, 1.0f);
      fx->ch = 3;
      fx->colour_a = fx->fg = colour_from_rgb_bytes(255, 32, 96);
      fx->set_velocity(float(dx) * 10.0f, float(dy) * 10.0f);
    }
  }
}

void T_KX_WORLD::spawn_flash(int32_t x, int32_t y) {
  // No glyph or colour is set, because draw chooses both for a spin.
  kx_make_fx(this, KX_LIST_OVER, KX_CAT_PARTICLE, KX_FX_SPIN, float(x) + 0.5f, float(y) + 0.5f, 0.6f);
}

// Each particle draws its own life, so the cloud thins out gradually. The axes are drawn
// separately, which spreads the velocities over a square rather than a circle.
void T_KX_WORLD::spawn_particles(int32_t x, int32_t y, int32_t count, float speed, float life_lo, float life_hi,
                                 ALLEGRO_COLOR colour, int32_t list_index) {
  for (int32_t i = 0; i < count; ++i) {
    T_KXBOT_FX* fx = kx_make_fx(this, list_index, KX_CAT_PARTICLE, KX_FX_PARTICLE, float(x) + 0.5f, float(y) + 0.5f,
                                rng_range_float(life_lo, life_hi, 1000));
    fx->ch = uint8_t(rng_range(249, 250));
    fx->colour_a = fx->fg = colour;
    const float vx = rng_range_float(-speed, speed, 1000), vy = rng_range_float(-speed, speed, 1000);
    fx->set_velocity(vx, vy);
  }
}

// Pairs a hidden shot, which does the damage by touch, with an effect that only shows it. Here x
// and y are the top left corner and nothing wraps, so a rectangle crossing the map edge has to be
// split first.
void T_KX_WORLD::spawn_area_blast(int32_t x, int32_t y, int32_t width, int32_t height, int32_t damage, int32_t divisor,
                                  int32_t owner, uint32_t mask, uint32_t category, float flash_time, bool white) {
  T_KXBOT_SHOT* s = kx_make_shot(this, KX_SHOT_AREA, 0, owner, x, y, 0, damage, divisor, mask, category);
  s->box_size.set(width, height);
  s->add_flags(TBOT_SPRITE | TBOT_HIDDEN | TBOT_NO_TARGET);
  s->set_look();
  // The shot can only meet bots on the layers it is given; the mask and category are passed on
  // with it.
  s->add_layer(&lists[KX_LIST_PLAYERS]);
  s->add_layer(&lists[KX_LIST_BEASTS]);
  // A white flash lasts exactly the given time, while an explosion lasts a random half to all of
  // it.
  T_KXBOT_FX* fx =
      kx_make_fx(this, KX_LIST_OVER, KX_CAT_PARTICLE, white ? KX_FX_RECT : KX_FX_EXPLOSION, float(x) + 0.5f,
                 float(y) + 0.5f, white ? flash_time : rng_range_float(flash_time * 0.5f, flash_time, 1000));
  fx->box_size.set(width, height);
  fx->colour_a = fx->fg = GRID_WHITE;
}

// Centres a square on the cell and cuts it at the map edges, giving up to four blasts when it lies
// over a corner.
void T_KX_WORLD::area_blast_wrapped(int32_t x, int32_t y, int32_t radius, int32_t damage, int32_t divisor,
                                    int32_t owner, uint32_t mask, uint32_t category, float flash_time, bool white) {
  radius = std::clamp(radius, 0, 39);
  const int32_t x0 = x - radius, y0 = y - radius, size = 2 * radius + 1;
  // Each axis splits into at most two spans at the map edge.
  int32_t xs[2][2], ys[2][2], nx = 0, ny = 0;
  auto split = [](int32_t start, int32_t len, int32_t extent, int32_t out[2][2], int32_t& n) {
    // The remainder of a negative number is negative in C++, so the extent is added before the
    // second one. On a width of 40, start -1 and length 5 become 39 with length 1, then 0 with
    // length 4.
    int32_t s = ((start % extent) + extent) % extent;
    // Without this limit a blast longer than the map would overlap itself and hit the same cells
    // twice.
    len = std::min(len, extent);
    const int32_t first = std::min(len, extent - s);
    out[n][0] = s, out[n][1] = first, ++n;
    if (len > first) out[n][0] = 0, out[n][1] = len - first, ++n;
  };
  split(x0, size, KX_MAP_W, xs, nx);
  split(y0, size, KX_MAP_H, ys, ny);
  for (int32_t i = 0; i < nx; ++i)
    for (int32_t j = 0; j < ny; ++j)
      spawn_area_blast(xs[i][0], ys[j][0], xs[i][1], ys[j][1], damage, divisor, owner, mask, category, flash_time,
                       white);
}
