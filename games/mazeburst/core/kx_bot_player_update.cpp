// The player's and cyborgs' tick: burning, steering, specials, movement,
// hazards and firing.
#include <algorithm>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_bots.h"
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_item_tables.h"
#include "games/mazeburst/core/kx_sounds.h"
#include "runtime/rng.h"
#include "runtime/sound_slots.h"

// Runs one tick for the player and the cyborgs, which share this class and are told apart by
// human(). A tick burns, reads input, ages the active special, spends saved-up movement on
// whole-cell steps, applies the hazards of the cell it ends on, then uses a special and fires. The
// methods talk through fields: accumulator pays for steps at step_cost, cooldown_counter pays for
// specials and readiness pays for shots. The field active holds the running special, which changes
// step cost, shots and energy use. A bot that dies part way skips the rest of its tick.
int64_t T_KXBOT_PLAYER::compute_step_cost() const {
  // Weight 100 over speed 100 costs 24000. At full pace update adds 10 * 100 = 1000 a tick, so
  // such a bot crosses a cell in 24 ticks.
  int64_t c = int64_t(profile->weight) * 24000 / std::max(profile->speed, 1);
  if (!human() && behaviour.speed > 0) c = c * 100 / behaviour.speed;
  if (active == KX_SPECIAL_TURBOTHRUSTER) c /= 2;
  // The floor of 1 keeps the step loop in update finite, as that loop subtracts this cost until
  // the accumulator falls below it.
  return std::max<int64_t>(c, 1);
}

// The player asks by input, a cyborg by a rule for its special's kind. In update this runs before
// behaviour.step, so a fire_request read here was left by earlier steps.
bool T_KXBOT_PLAYER::want_special() const {
  if (no_special) return false;
  T_KX_WORLD* w = kx_world();
  if (human()) return w && w->input.special;
  const int32_t k = profile->special->kind;
  switch (k) {
    case KX_SPECIAL_ENERGIZING_COIL:
    case KX_SPECIAL_MAGNETIZER:
    case KX_SPECIAL_TURBOTHRUSTER: return true;
    case KX_SPECIAL_ELECTROMED: return life < max_life / 2;
    // Cloaks while there is nothing to shoot at, because fire() drops the cloak.
    case KX_SPECIAL_STEALTH_CLOAK: return !behaviour.fire_request;
    case KX_SPECIAL_HYPERSHIELD:
    case KX_SPECIAL_ARMOUR_BREAKER:
    case KX_SPECIAL_MEGASHOT:
    case KX_SPECIAL_SUPERCHARGER: return behaviour.fire_request != 0;
    default: return false;
  }
}

// Returns false when the special had nothing to act on. The caller has already taken the charge
// and gives it back in that case, so a refusal must come before any lasting effect.
bool T_KXBOT_PLAYER::use_special() {
  T_KX_WORLD* w = kx_world();
  const int32_t k = profile->special->kind;
  if (k < 0 || k >= KX_SPECIAL_KINDS) return false;  // no such special: nothing happens
  const float pan = kx_pan(float(cell.x));
  switch (k) {
    case KX_SPECIAL_CHRONOSPHERE: level->time_stop = effectiveness * 600 / 100; break;
    case KX_SPECIAL_MAGNETIZER: {
      // Effectiveness 100 makes 75 random tries up to eight cells away on each axis. A cell drawn
      // twice is skipped the second time, as its pellet flag is already cleared.
      for (int32_t i = 0; i < effectiveness * 75 / 100; ++i) {
        const int32_t x = T_KX_LEVEL::wrap_x(cell.x + rng_range(-8, 8)),
                      y = T_KX_LEVEL::wrap_y(cell.y + rng_range(-8, 8));
        T_KX_CELL& c = level->cell(x, y);
        if (!(c.flags & KX_CELL_PELLET)) continue;
        collect_pellet(c);
        c.flags &= ~KX_CELL_PELLET;
        // The pellet lives in three places, which must change together: the cell flag, the glyph
        // on the layout page (map row y is page row y + 1) and the level's count.
        grid_set_char(level->layout_page.get(), x, y + 1, 0);
        level->pellets_on_map -= 1;
        if (w) {
          T_KXBOT_FX* fx = kx_make_fx(w, KX_LIST_UNDER, KX_CAT_EFFECT, KX_FX_FADE, float(x) + 0.5f, float(y) + 0.5f,
                                      rng_range_float(0.5f, 2.0f, 1000));
          fx->ch = '+';
          fx->colour_a = fx->fg = colour_from_rgb_bytes(255, 240, 32);
        }
      }
      break;
    }
    // Effectiveness doesn't alter these ten seconds. It sets the armour_break that fire() gives to
    // each shot instead.
    case KX_SPECIAL_ARMOUR_BREAKER: active = k, active_time = 10.0f; break;
    // The time is too long to run out in play, so the next shot that leaves ends it. The weapon
    // damage is updated after active is set, and again once fire() has cleared it.
    case KX_SPECIAL_MEGASHOT: active = k, active_time = 1.0e9f, update_weapon_damage(); break;
    case KX_SPECIAL_LAIR_ELIMINATOR: {
      bool any = false;
      for (int32_t d = 0; d < KX_DIRECTIONS; ++d) {
        const int32_t x = T_KX_LEVEL::wrap_x(cell.x + KX_DX[d]), y = T_KX_LEVEL::wrap_y(cell.y + KX_DY[d]);
        if (!(level->cell(x, y).flags & KX_CELL_LAIR_WALL)) continue;
        for (int32_t i = 0; i < level->lair_count; ++i) {
          T_KX_LAIR& l = level->lairs[size_t(i)];
          // Finds the living lair whose rectangle holds this wall cell; super lairs are immune.
          if (l.life <= 0 || l.super_lair || x < l.left || x > l.right || y < l.top || y > l.bottom) continue;
          // A lair already charging keeps its countdown, but still counts as found, so the special
          // is spent.
          if (!l.charging) l.charging = 1, l.blast_countdown = 3.2f;
          any = true;
        }
      }
      if (!any) return false;
      break;
    }
    case KX_SPECIAL_ELECTROMED:
      if (life >= max_life) return false;
      if (w) w->spawn_heart_burst(cell.x, cell.y);
      // Effectiveness 100 heals 30 percent of full life: with life 40 of 200 the gain is 60,
      // giving 100. The sum is made in 64 bits and capped at max_life.
      life =
          kx_clamp_i32(std::min<int64_t>(max_life, int64_t(life) + int64_t(max_life) * effectiveness / 100 * 30 / 100));
      break;
    case KX_SPECIAL_DEATHMINE:
      if (w) {
        // The mine carries no damage of its own; T_KXBOT_SHOT::collide sets off a blast when
        // something touches it. Launching at speed 0 leaves it in this cell.
        T_KXBOT_SHOT* m = kx_make_shot(w, KX_SHOT_MINE, 0, user_a, cell.x, cell.y, 0, 0, 100, mask, category);
        m->add_layer(&w->lists[KX_LIST_PLAYERS]);
        m->add_layer(&w->lists[KX_LIST_BEASTS]);
        m->set_look();
        m->launch(0.0f);
      }
      break;
    case KX_SPECIAL_STEALTH_CLOAK: active = k, active_time = 1.0e9f; break;
    case KX_SPECIAL_VENGEANCE: {
      if (life >= max_life) return false;
      // Effectiveness 75 gives radius 3, 100 gives 4, and 125 gives 5 + 1 = 6.
      const int32_t r = effectiveness / 25 + (effectiveness > 100 ? 1 : 0);
      if (w) {
        // The damage is twice the life lost: at 50 of 200 it is 300. That is why full life is
        // refused above.
        w->area_blast_wrapped(cell.x, cell.y, r, kx_clamp_i32(2 * (int64_t(max_life) - life)), 100, user_a, mask,
                              category, 0.5f, true);
      }
      break;
    }
    // Timed specials without a case of their own last their table time scaled by effectiveness, so
    // 8 seconds at 150 become 12.
    default: active = k, active_time = KX_SPECIAL_TABLE[k].active_seconds * float(effectiveness) / 100.0f; break;
  }
  kx_sound_play(KX_SPECIAL_TABLE[k].sound, 1.0f, pan, 1.0f, false);
  return true;
}

void T_KXBOT_PLAYER::hazards() {
  const T_KX_CELL& c = level->cell(cell.x, cell.y);
  bool contact = false;
  if ((c.flags & KX_CELL_GOOP) && profile->anti_goop < 2) contact = true;
  if ((c.flags & KX_CELL_RADIATION) && armour > 0 && profile->radiation_deflectors < 2) {
    // One deflector shields in 80 of 100 ticks, and two skip the block altogether. An exposed tick
    // costs a point of armour one time in 60.
    if (!(profile->radiation_deflectors == 1 && rng_range(1, 100) <= 80)) {
      if (rng_range(1, 60) == 1) armour -= 1;
      contact = true;
    }
  }
  if ((c.flags & KX_CELL_CORRUPTION) && profile->corruption_resists < 2) {
    if (!(profile->corruption_resists == 1 && rng_range(1, 100) <= 80)) {
      // Unprotected, this takes a point of life in half of the ticks; with one resist, in a tenth
      // of them.
      if (rng_range(1, 2) == 1) life -= 1;
      contact = true;
    }
  }
  T_KX_WORLD* w = kx_world();
  if (contact && human() && w) {
    // The counter lives in the world and grows only on contact ticks, so the sound and rumble come
    // on the first of every 16.
    if (w->hazard_ticks++ % 16 == 0) {
      kx_sound_play(kx_sound_pick(KX_SOUND_HAZARD_FIRST, KX_SOUND_HAZARD_LAST), 1.0f, kx_pan(float(cell.x)), 1.0f,
                    false);
      kx_rumble(2, 0.1f, 0.4f);
    }
  }
  if (life <= 0) die();
}

void T_KXBOT_PLAYER::fire() {
  // The cloak drops on the request itself, before the checks below, so trying to fire while not
  // ready ends it too.
  if (active == KX_SPECIAL_STEALTH_CLOAK) active = -1, active_time = 0.0f;
  if (no_weapon || readiness <= 2999 || energy < energy_per_shot[slot] || !kx_is_direction(direction)) return;
  T_KX_WORLD* w = kx_world();
  if (!w) return;
  const T_KX_ITEM* weapon = profile->weapons[slot];
  auto shoot = [&](int32_t d) {
    // The two false arguments mean that the bot's own arrow and barrier passes don't help its
    // shots.
    if (level->step_blocked(cell.x, cell.y, d, false, false)) return false;
    // The divisor spreads damage over the rate of fire: damage 80 at rapidity 50 is scaled by 100
    // / 200.
    T_KXBOT_SHOT* s = kx_make_shot(w, weapon->kind, weapon->variant, user_a, cell.x, cell.y, d, shot_damage[slot],
                                   std::max(profile->rapidity[slot], 1) * 4, mask, category);
    s->add_layer(&w->lists[KX_LIST_PLAYERS]);
    s->add_layer(&w->lists[KX_LIST_BEASTS]);
    s->set_look();
    // Must follow set_look(), which clears armour_break, and precede launch(), which can already
    // hit something.
    if (active == KX_SPECIAL_ARMOUR_BREAKER) s->armour_break = 100 * effectiveness / 100;
    s->launch(float(profile->velocity[slot]) / 4.0f);
    return true;
  };
  // A blocked forward shot costs no energy or readiness. The Guardian's backward shot is free, and
  // it may be blocked without undoing the first.
  if (!shoot(direction)) return;
  if (weapon->variant == KX_VARIANT_GUARDIAN) shoot(KX_REVERSE[direction]);
  has_fired = 1;
  if (active == KX_SPECIAL_MEGASHOT) active = -1, active_time = 0.0f;
  readiness -= 3000;
  // The rate comes from the slot that just fired: at rapidity 100, 3000 readiness takes 30 ticks
  // to return.
  readiness_rate = profile->rapidity[slot];
  if (active != KX_SPECIAL_SUPERCHARGER) energy = std::max(0, energy - energy_per_shot[slot]);
  update_weapon_damage();
  const int32_t k = std::clamp<int32_t>(weapon->kind, 0, KX_WEAPON_KINDS - 1);
  kx_sound_play(
      k == KX_WEAPON_TESLA ? kx_sound_pick(KX_SOUND_TESLA_FIRST, KX_SOUND_TESLA_LAST) : KX_WEAPON_TABLE[k].fire_sound,
      1.0f, kx_pan(float(cell.x)), 1.0f, false);
}

void T_KXBOT_PLAYER::update() {
  if (dying) return;
  T_KX_WORLD* w = kx_world();
  const bool ign = ignore_arrows(), pass = pass_barriers();
  bool fire_request = false, special_request = false;
  // Stopped time freezes cyborgs completely, burning and timers included, while the player carries
  // on.
  if (!human() && level->time_stop > 0) return;
  if (burn > 0.0f) {
    if (rng_range(1, 4) == 1 && w) w->spawn_fire_spark(cell.x, cell.y);
    if (rng_range(1, 4) == 1 && --life <= 0) return die();
    burn -= KX_TICK;
  }
  if (human() && w) {
    const T_KX_INPUT& in = w->input;
    // Indexed by direction number, so this order must match the KX_ direction constants.
    const uint8_t held[4] = {in.up, in.down, in.right, in.left};
    for (int32_t d : {KX_UP, KX_DOWN, KX_LEFT, KX_RIGHT}) {
      if (!held[d] || d == direction) continue;
      // An open way is taken at once. A blocked one is kept in wanted, and the step loop turns
      // into it at the first cell where it opens.
      if (!level->step_blocked(cell.x, cell.y, d, ign, pass)) set_direction(d), wanted = d;
      else wanted = d;
    }
    fire_request = in.fire && !no_weapon;
  }
  special_request = want_special();
  if (active >= 0) {
    active_time -= KX_TICK;
    if (active_time <= 0.0f) {
      active = -1;
      if (human()) kx_sound_play(KX_SOUND_REFUSE, 1.0f, 0.0f, 1.0f, false);
      update_weapon_damage();
    }
  }
  const int64_t s = std::min(profile->slow_resist, 100);
  if (slow > 0.0f) {
    // Slowness halves the gain, and resistance wins it back: 50 a tick at resist 0, 75 at 50 and
    // the full 100 at 100. Movement and readiness below scale alike.
    if (cooldown_counter < cooldown) cooldown_counter += (100 + s) * 100 / 200;
    accumulator += (100 + s) * 1000 / 200 * speed_factor / 10;
    slow -= KX_TICK;
    if (slow <= 0.0f)
      fg = al_map_rgb_f(std::min(fg.r * 4 / 3, 1.0f), std::min(fg.g * 4 / 3, 1.0f), std::min(fg.b * 4 / 3, 1.0f));
  } else {
    if (cooldown_counter < cooldown) cooldown_counter += 100;
    accumulator += int64_t(speed_factor) * 100;
  }
  step_cost = compute_step_cost();
  if (human() && !kx_is_direction(direction)) {
    // Standing without a direction saves no steps for later.
    accumulator = std::min(accumulator, step_cost);
  } else {
    // A fast bot may take several steps in one tick, and what is left over carries to the next.
    // The order matters: decide, move, take a waiting turn, then read the new cell.
    while (accumulator >= step_cost && !is_dead() && !dying) {
      if (active == KX_SPECIAL_TURBOTHRUSTER && w) w->spawn_fading_ghost(cell.x, cell.y, ch, fg);
      if (!human()) behaviour.step(this);
      if (dying || is_dead()) return;
      if (kx_is_direction(direction)) move_cells(KX_DX[direction], KX_DY[direction]);
      if (dying || is_dead()) return;
      if (kx_is_direction(wanted) && wanted != direction && !level->step_blocked(cell.x, cell.y, wanted, ign, pass))
        set_direction(wanted);
      if (!human()) behaviour.refresh(this);
      // Read after the move, so the new pace applies to what the accumulator gains from the next
      // tick on.
      const bool goop = (level->cell(cell.x, cell.y).flags & KX_CELL_GOOP) != 0;
      // Goop halves the pace; one Anti-Goop gives back most of it, two all.
      speed_factor = !goop || profile->anti_goop >= 2 ? 10 : profile->anti_goop == 1 ? 8 : 5;
      accumulator -= step_cost;
    }
  }
  hazards();
  if (dying || is_dead()) return;
  if (!human()) {
    fire_request = behaviour.fire_request != 0 && !no_weapon;
    if (kx_is_direction(direction)) set_direction(direction);
  }
  if (special_request && !no_special && cooldown_counter >= cooldown) {
    // The charge is taken first and returned if use_special() refuses.
    cooldown_counter -= cooldown;
    if (human()) level->challenge_flags[KX_CH_NO_SPECIALS] = 0;
    if (!use_special()) {
      cooldown_counter += cooldown;
      // A cyborg at full life keeps only four fifths of a refunded Electromed.
      if (!human() && profile->special->kind == KX_SPECIAL_ELECTROMED) cooldown_counter = cooldown_counter * 4 / 5;
    }
  }
  const int32_t rate = slow > 0.0f ? int32_t(int64_t(readiness_rate) * (100 + s) / 200) : readiness_rate;
  // The cap stops a waiting bot from storing up shots, and 3000 is exactly what fire() requires.
  readiness = std::min(3000, readiness + rate);
  if (fire_request) fire();
}
