// Shots, mines and area blasts: looks, flight, trails, wall, star and lair
// hits, missile homing and explosions.
#include <algorithm>
#include <cmath>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_bots.h"
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_sounds.h"
#include "runtime/rng.h"
#include "runtime/sound_slots.h"

namespace {
// Flies shots, mines and area blasts through the maze and settles what they hit. A shot is built
// by kx_make_shot, gets its collision layers and set_look(), and is then started by launch(),
// which checks its first cell at once. After that update() moves it, step_check() handles map
// edges, teleporters, homing and walls, after_step() leaves the trail, and collide() answers
// contact with another sprite. Explosions become area blasts made by the world. Human shots that
// hit or miss also feed the level's accuracy tally, kept here.
void count_resolved(T_KX_LEVEL* lv, bool hit) {
  if (hit) lv->shots_hit += 1;
  lv->shots_resolved += 1;
  // Judged afresh at every resolved shot, so the flag can be lost and won back: 3 hits of 4 give
  // 75, which passes a target of 75 but not of 80.
  lv->challenge_flags[KX_CH_ACCURACY] =
      int64_t(lv->shots_hit) * 100 / std::max(lv->shots_resolved, 1) >= lv->accuracy_target;
}

T_KXBOT_FX* trail(T_KX_WORLD* w, const T_TBOT* s, int32_t type, uint8_t glyph, ALLEGRO_COLOR a, float life) {
  // The half cells put the effect at the middle of the shot's cell.
  T_KXBOT_FX* fx =
      kx_make_fx(w, KX_LIST_UNDER, KX_CAT_EFFECT, type, float(s->cell.x) + 0.5f, float(s->cell.y) + 0.5f, life);
  fx->ch = glyph;
  fx->colour_a = fx->fg = a;
  return fx;
}
}  // namespace

// The shot is in the world's shot list on return, but has no look, collision layers or motion yet;
// the caller adds those before launch().
T_KXBOT_SHOT* kx_make_shot(T_KX_WORLD* world, int32_t kind, int32_t variant, int32_t owner, int32_t x, int32_t y,
                           int32_t direction, int32_t damage, int32_t divisor, uint32_t mask, uint32_t category) {
  auto* s = new T_KXBOT_SHOT;
  s->user_a = KX_CAT_SHOT;
  s->user_b = kind;
  s->level = world->level;
  s->variant = variant;
  s->owner_category = owner;
  // An invalid direction becomes 0, because direction later indexes four-entry tables unchecked.
  s->direction = kx_is_direction(direction) ? direction : 0;
  s->damage = damage;
  // Damage counts as damage * 100 / divisor, so 100 leaves it unchanged and a zero can't reach the
  // division in burst_star.
  s->divisor = divisor > 0 ? divisor : 100;
  s->set_collision_bits(mask, category);
  s->set_cell_pos(x, y);
  world->lists[KX_LIST_SHOTS].add(s);
  return s;
}

// Directions 0 and 1 are vertical, 2 and 3 horizontal. It must run again after each change of
// direction; kinds without a case keep their glyph.
void T_KXBOT_SHOT::glyph_for_direction() {
  static const uint8_t rocket[4] = {24, 25, 26, 27}, fusion[4] = {223, 220, 222, 221};
  const bool vertical = direction < 2;
  switch (kind()) {
    case KX_SHOT_LASER: ch = vertical ? 179 : 196; break;
    case KX_SHOT_ROCKET: ch = rocket[direction]; break;
    case KX_SHOT_FUSION: ch = fusion[direction]; break;
    case KX_SHOT_MISSILE: ch = vertical ? 18 : 29; break;
    default: break;
  }
}

void T_KXBOT_SHOT::set_look() {
  // Both fields are reset here, so a caller that wants its own armour_break sets it after this
  // call.
  armour_break = 0, area = 0;
  bg = GRID_BLACK;
  switch (kind()) {
    case KX_SHOT_BLASTER: ch = 7, fg = colour_from_rgb_bytes(255, 240, 32); break;
    case KX_SHOT_LASER: fg = colour_from_rgb_bytes(255, 64, 32); break;
    case KX_SHOT_PLASMA: {
      ch = 15;
      // The second value is drawn up to the first, which keeps green the stronger; the other
      // random colours chain their draws in the same way.
      const int32_t g = rng_range(192, 255), g2 = rng_range(64, g);
      fg = colour_from_rgb_bytes(g2, g, 32);
      break;
    }
    case KX_SHOT_FLAME: {
      ch = 42;
      const int32_t r = rng_range(192, 255), g = rng_range(48, r), b = rng_range(16, g);
      // The flame's life is its range limit: update() ends it once its age passes 0.3.
      fg = colour_from_rgb_bytes(r, g, b), life = 0.3f;
      break;
    }
    case KX_SHOT_ROCKET: fg = GRID_LIGHT_GREY; break;
    case KX_SHOT_PROTON: {
      ch = uint8_t(rng_range(0, 1) ? 9 : 7);
      const int32_t b = rng_range(224, 255), g = rng_range(128, b), r = rng_range(0, g);
      fg = colour_from_rgb_bytes(r, g, b), armour_break = 100;
      break;
    }
    case KX_SHOT_FUSION: fg = GRID_WHITE; break;
    case KX_SHOT_MAGPULSE: {
      ch = (cell.x + cell.y) % 2 ? 92 : 47;
      const int32_t b = rng_range(128, 255), g = rng_range(48, b);
      fg = colour_from_rgb_bytes(255, g, b);
      break;
    }
    case KX_SHOT_MISSILE: fg = GRID_LIGHT_GREY; break;
    // The bolt itself stays hidden; what shows is the trail from after_step().
    case KX_SHOT_TESLA: add_flags(TBOT_HIDDEN); break;
    case KX_SHOT_FLUX: {
      const int32_t r = rng_range(128, 255), g = rng_range(128, 255), b = rng_range(128, 255);
      ch = 88, fg = colour_from_rgb_bytes(r, g, b);
      break;
    }
    case KX_SHOT_AREA: area = 1; break;
    case KX_SHOT_MINE: ch = 9, fg = GRID_MAGENTA, area = 1, life = 60.0f; break;
    default: break;
  }
  glyph_for_direction();
}

// Call this last, since the shot may be dead when it returns.
void T_KXBOT_SHOT::launch(float speed) {
  add_flags(TBOT_STEPPED | TBOT_STEP_CHECK);
  if (speed != 0.0f) {
    // A moving shot starts one cell ahead of its owner. That cell may lie past the map's edge,
    // which step_check() below wraps.
    set_cell_pos(cell.x + KX_DX[direction], cell.y + KX_DY[direction]);
    set_velocity(float(KX_DX[direction]) * speed, float(KX_DY[direction]) * speed);
  }
  step_check();
}

// Keeps the collision box on the cell the shot has entered.
void T_KXBOT_SHOT::moved() { box_origin = cell; }

void T_KXBOT_SHOT::update() {
  T_KX_LEVEL* lv = level;
  // Stopped time holds cyborg and beast shots where they are, while the player's fly on.
  if (owner_category != KX_CAT_HUMAN && lv && lv->time_stop > 0) return;
  switch (kind()) {
    case KX_SHOT_PLASMA: {
      const int32_t g = rng_range(192, 255), g2 = rng_range(64, g);
      fg = colour_from_rgb_bytes(g2, g, 32);
      break;
    }
    case KX_SHOT_PROTON: {
      const int32_t b = rng_range(224, 255), g = rng_range(128, b), r = rng_range(0, g);
      fg = colour_from_rgb_bytes(r, g, b);
      break;
    }
    case KX_SHOT_FLUX: {
      const int32_t r = rng_range(128, 255), g = rng_range(128, 255), b = rng_range(128, 255);
      fg = colour_from_rgb_bytes(r, g, b);
      ch = std::fmod(age, 0.1f) < 0.05f ? 88 : 197;
      break;
    }
    case KX_SHOT_FLAME:
      if (age > life) return kill();
      break;
    case KX_SHOT_AREA:
      // A blast lasts for one collision pass and then ends, so it can't strike again on the next
      // tick.
      collision_pass();
      kill();
      return;
    case KX_SHOT_MINE: {
      const int32_t r = rng_range(128, 255), g = rng_range(32, r);
      fg = colour_from_rgb_bytes(r, g, 255);
      if (age > life) kill();
      // Mines return before the movement code and wait here until touched or until 60 seconds have
      // passed.
      return;
    }
    case KX_SHOT_TESLA: return fly_bolt();
    default: break;
  }
  if (velocity.x != 0.0f || velocity.y != 0.0f) move_by_velocity(KX_TICK);
}

// One cell at a time in the current direction, so a teleporter's exit
// applies at once; bounded so a bolt on an open ring cannot stall a tick.
void T_KXBOT_SHOT::fly_bolt() {
  for (int32_t i = 0; i < KX_TESLA_STEPS && !is_dead(); ++i) move_cells(KX_DX[direction], KX_DY[direction]);
  // A bolt does its whole flight in one update, so one that has met nothing by the step limit ends
  // here.
  if (!is_dead()) kill();
}

void T_KXBOT_SHOT::after_step() {
  T_KX_WORLD* w = kx_world();
  if (!w) return;
  switch (kind()) {
    case KX_SHOT_BLASTER:
      trail(w, this, KX_FX_FADE, ch, al_map_rgb_f(fg.r * 0.75f, fg.g * 0.75f, fg.b * 0.75f), 0.1f);
      break;
    case KX_SHOT_FUSION: trail(w, this, KX_FX_FADE, ch, al_map_rgb_f(0.75f, 0.25f, 1.0f), 0.2f); break;
    case KX_SHOT_LASER: {
      T_KXBOT_FX* fx = trail(w, this, KX_FX_STILL, ch, fg, 0.2f);
      fx->bg = bg;
      break;
    }
    case KX_SHOT_ROCKET:
    case KX_SHOT_MISSILE: {
      const float a = rng_range_float(0.75f, 1.0f, 1000), b = rng_range_float(0.1f, a, 1000),
                  c = rng_range_float(0.05f, b, 1000);
      const bool rocket = kind() == KX_SHOT_ROCKET;
      trail(w, this, KX_FX_FADE, 42, rocket ? al_map_rgb_f(a, b, c) : al_map_rgb_f(b, a, c), rocket ? 0.1f : 0.2f);
      break;
    }
    case KX_SHOT_MAGPULSE: {
      // Stepping to a neighbouring cell flips the parity, so the slash alternates along the path.
      // It is set before the trail, which copies it.
      ch = (cell.x + cell.y) % 2 ? 92 : 47;
      const int32_t b = rng_range(128, 255), g = rng_range(48, b);
      fg = colour_from_rgb_bytes(255, g, b);
      trail(w, this, KX_FX_FADE, ch, al_map_rgb_f(fg.r * 0.8f, fg.g * 0.8f, fg.b * 0.8f), 0.125f);
      break;
    }
    case KX_SHOT_TESLA: {
      static const uint8_t chars[4] = {47, 92, 179, 196};
      const uint8_t c = chars[rng_range(0, 3)];
      const bool first = rng_range(0, 1) == 0;
      const float g = rng_range_float(0.8f, 1.0f, 1000), k = rng_range_float(0.1f, g, 1000);
      trail(w, this, KX_FX_FADE, c, first ? al_map_rgb_f(1, g, k) : al_map_rgb_f(k, g, 1),
            rng_range_float(0.05f, 0.2f, 1000));
      break;
    }
    default: break;
  }
}

void T_KXBOT_SHOT::explode(int32_t radius, int32_t dmg, int32_t div, T_KX_SOUND slot, float flash) {
  T_KX_WORLD* w = kx_world();
  if (!w) return;
  // The blast inherits the owner, mask and category, so it is credited and filtered like the shot.
  // The shot itself lives on until the caller kills it.
  w->area_blast_wrapped(cell.x, cell.y, radius, dmg, div, owner_category, mask, category, flash, false);
  kx_sound_play(slot, 1.0f, kx_pan(float(cell.x)), 1.0f, false);
}

// A burst pellet takes its cell's glyph, and eating it blanks the cell: the
// glyphs of teleporters, arrows and barriers stay, or they would vanish.
constexpr uint32_t BURST_SKIPS = KX_CELL_PELLET_SPOT | KX_CELL_STAR | KX_CELL_PELLET | KX_CELL_WALL |
                                 KX_CELL_TELEPORTER | KX_CELL_ONE_WAY | KX_CELL_BARRIER_CLOSED | KX_CELL_BARRIER_OPEN;

void T_KXBOT_SHOT::burst_star(int32_t x, int32_t y) {
  T_KX_LEVEL* lv = level;
  // Damage 200 at divisor 100 gives 200 / 10 + 1 = 21 tries, and from 390 on the cap of 40 holds.
  // These are tries, not pellets, as unsuitable cells are skipped.
  const int64_t n = std::min<int64_t>(int64_t(damage) * 100 / divisor / 10 + 1, 40);
  // The level digit is the spread in cells on each axis, with negatives taken as 0.
  const int32_t d = std::max(lv->level_digit, 0);
  for (int64_t i = 0; i < n; ++i) {
    const int32_t px = T_KX_LEVEL::wrap_x(x + rng_range(-d, d)), py = T_KX_LEVEL::wrap_y(y + rng_range(-d, d));
    T_KX_CELL& c = lv->cell(px, py);
    // The star still has its flag during the loop, so no pellet lands on its own cell, which is
    // blanked afterwards.
    if (c.flags & BURST_SKIPS) continue;
    c.flags |= KX_CELL_PELLET;
    grid_set_cell(lv->layout_page.get(), px, py + 1, KX_GLYPH_PELLET, GRID_WHITE,
                  grid_get_bg(lv->layout_page.get(), px, py + 1));
    // Must match the new flags one for one, as collecting a pellet lowers this count again.
    lv->pellets_on_map += 1;
  }
  // The burst consumes the star.
  lv->cell(x, y).flags &= ~KX_CELL_STAR;
  grid_set_char(lv->layout_page.get(), x, y + 1, 0);
}

// Ends a shot at a wall or a star. Only the player's shots harm lairs; those of others just stop
// or explode.
void T_KXBOT_SHOT::hit_wall(int32_t x, int32_t y) {
  T_KX_LEVEL* lv = level;
  T_KX_WORLD* w = kx_world();
  bool lair_hit = false;
  if (owner_category == KX_CAT_HUMAN && (lv->cell(x, y).flags & KX_CELL_LAIR_WALL)) {
    for (int32_t i = 0; i < lv->lair_count; ++i) {
      T_KX_LAIR& lair = lv->lairs[size_t(i)];
      // The cell flag doesn't say which lair it belongs to, so the living lair whose rectangle
      // holds the cell is looked up.
      if (lair.life <= 0 || x < lair.left || x > lair.right || y < lair.top || y > lair.bottom) continue;
      lair_hit = true;
      const int32_t dmg = kx_damage_after_armour(damage, divisor, lair.armour);
      lair.life = kx_clamp_i32(int64_t(lair.life) - dmg);
      // Damage 300 with armour_break 100 strips 300 * 100 / 1000 = 30 armour. Small hits strip at
      // least 1, and armour stops at 0.
      if (armour_break > 0)
        lair.armour = std::max(0, lair.armour - std::max(kx_clamp_i32(int64_t(dmg) * armour_break / 1000), 1));
      kx_spawn_damage_number(this, dmg);
      if (lair.life <= 0) {
        if (w) w->blast_lair(lair);
      } else if (w) {
        w->hud.set_lair(&lair);
      }
      break;
    }
  }
  // Plain walls and stars count as misses for the player. A lair hit is left out of the tally
  // here, neither hit nor miss.
  if (!lair_hit && owner_category == KX_CAT_HUMAN && !area) count_resolved(lv, false);
  // The blast carries half the shot's damage at the same divisor, and is set off before kill().
  if (kind() == KX_SHOT_ROCKET) explode(1, damage / 2, divisor, KX_SOUND_BOOM, 0.4f);
  if (kind() == KX_SHOT_MISSILE) explode(2, damage / 2, divisor, KX_SOUND_BOOM, 0.6f);
  kill();
}

// Wrapping comes first because the teleporter and cell lookups need coordinates on the map.
void T_KXBOT_SHOT::step_check() {
  T_KX_LEVEL* lv = level;
  T_KX_WORLD* w = kx_world();
  const int32_t x = T_KX_LEVEL::wrap_x(cell.x), y = T_KX_LEVEL::wrap_y(cell.y);
  if (x != cell.x || y != cell.y) {
    // Shifts the position by the same whole cells as the cell itself, so the fraction within the
    // cell survives.
    pos.set(pos.x + float(x - cell.x), pos.y + float(y - cell.y));
    cell.set(x, y), box_origin = cell;
  }
  if (kind() == KX_SHOT_AREA || kind() == KX_SHOT_MINE) return;
  if (w) {
    const int32_t d = kx_teleport(w, this, just_teleported, false);
    if (d >= 0) {
      direction = d;
      // Flight is along one axis, so the larger absolute component is the speed: (-6, 0) leaves
      // the exit at 6 in the new direction.
      const float speed = std::max(std::fabs(velocity.x), std::fabs(velocity.y));
      set_velocity(float(KX_DX[d]) * speed, float(KX_DY[d]) * speed);
      glyph_for_direction();
    }
  }
  // Looked up after teleporting, so the exit cell and the new direction are what get tested.
  const T_KX_CELL& c = lv->cell(cell.x, cell.y);
  const bool star = (c.flags & KX_CELL_STAR) != 0;
  if (!star && !c.blocks_move(direction, false, false)) {
    if (kind() == KX_SHOT_MISSILE && w) {
      // For each direction, the two at right angles to it: 0 and 1 turn to 2 or 3, and 2 and 3
      // turn to 1 or 0.
      static const int32_t sides[4][2] = {{2, 3}, {3, 2}, {1, 0}, {0, 1}};
      const bool human = owner_category != KX_CAT_HUMAN;
      const bool cyborgs = owner_category != KX_CAT_CYBORG;
      const bool beasts = owner_category != KX_CAT_BEAST;
      // Straight ahead is tried first, so a missile turns aside only when no target lies in front.
      // It doesn't look behind, and it seeks every category but its owner's.
      const int32_t tries[3] = {direction, sides[direction][0], sides[direction][1]};
      for (int32_t d : tries) {
        if (!w->find_target_in_line(cell.x, cell.y, d, human, cyborgs, beasts, false, false)) continue;
        const float speed = std::max(std::fabs(velocity.x), std::fabs(velocity.y));
        direction = d;
        set_velocity(float(KX_DX[d]) * speed, float(KX_DY[d]) * speed);
        glyph_for_direction();
        break;
      }
    }
    return;
  }
  // burst_star() leaves the shot alive; hit_wall() then explodes it if need be and kills it.
  if (star) burst_star(cell.x, cell.y);
  hit_wall(cell.x, cell.y);
}

void T_KXBOT_SHOT::collide(T_TBOT* other) {
  // A shot that touches several sprites at once is spent on the first, so it isn't counted or
  // exploded twice.
  if (is_dead()) return;
  T_KX_LEVEL* lv = level;
  const int32_t oc = kx_category(other);
  if (owner_category == KX_CAT_HUMAN && oc != KX_CAT_SHOT) count_resolved(lv, true);
  if (kind() == KX_SHOT_AREA) {
    if (owner_category == KX_CAT_HUMAN && mask == KX_MASK_ALL) {
      if (oc == KX_CAT_CYBORG) lv->challenge_flags[KX_CH_LAIRBLAST_CYBORG] = 1;
      if (oc == KX_CAT_HUMAN) lv->challenge_flags[KX_CH_SURVIVE_LAIRBLAST] = 1;
    }
    // A blast stays alive here so that one pass can reach several sprites; update() kills it
    // afterwards.
    return;
  }
  if (kind() == KX_SHOT_ROCKET) explode(1, damage / 2, divisor, KX_SOUND_BOOM, 0.4f);
  if (kind() == KX_SHOT_MISSILE) explode(2, damage / 2, divisor, KX_SOUND_BOOM, 0.6f);
  if (kind() == KX_SHOT_MINE) {
    T_KX_WORLD* w = kx_world();
    // The mine's own damage is 0, so its force is given here: radius 3, with damage meant to
    // overwhelm whatever it reaches.
    if (w) w->area_blast_wrapped(cell.x, cell.y, 3, 9999999, 100, owner_category, mask, category, 0.8f, false);
    kx_sound_play(KX_SOUND_BLAST, 1.0f, kx_pan(float(cell.x)), 1.0f, false);
  }
  kill();
}
