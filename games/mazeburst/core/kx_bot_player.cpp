// The player and the cyborgs: set-up from a profile, pick-ups, teleports,
// damage and death.
#include <algorithm>
#include <cmath>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_bots.h"
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_sounds.h"
#include "runtime/rng.h"
#include "runtime/sound_slots.h"

namespace {
// Runs the human player and the cyborgs with the same code, telling them apart by category. Set-up
// copies stats from a profile and derives weapon damage and energy use. Each step then wraps,
// teleports, undoes blocked moves and collects what lies on the cell, and the energy gained raises
// weapon damage. Hits lower life until die updates the level's counts and challenges. The wrap and
// teleport helpers also serve beasts. These glyphs are indexed by direction.
const uint8_t PLAYER_GLYPH[4] = {30, 31, 16, 17};
}  // namespace

// Shifts position and cell by the same whole cells, so the offset inside the cell is kept. The box
// origin is refreshed even without a wrap, to follow ordinary movement.
void kx_wrap_mover(T_TBOT* bot) {
  const int32_t x = T_KX_LEVEL::wrap_x(bot->cell.x), y = T_KX_LEVEL::wrap_y(bot->cell.y);
  if (x != bot->cell.x || y != bot->cell.y) {
    bot->pos.set(bot->pos.x + float(x - bot->cell.x), bot->pos.y + float(y - bot->cell.y));
    bot->cell.set(x, y);
  }
  bot->box_origin = bot->cell;
}

// Returns -2 when the bot did not jump, -1 after a jump with no set exit direction, and otherwise
// the direction to leave in. Callers turn the bot only for 0 or more.
int32_t kx_teleport(T_KX_WORLD* world, T_TBOT* bot, uint8_t& just_teleported, bool rumble) {
  T_KX_LEVEL* lv = world->level;
  const int32_t slot = lv->find_teleporter(bot->cell.x, bot->cell.y);
  if (slot < 0) {
    // Leaving the teleporter cells arms them again for this bot.
    just_teleported = 0;
    return -2;
  }
  // Keeps a bot that has just arrived from being sent back while it still stands on a teleporter.
  if (just_teleported) return -2;
  const T_KX_TELEPORTER& t = lv->teleporters[size_t(slot)];
  kx_sound_play(KX_SOUND_TELEPORT, 1.0f, kx_pan(float(bot->cell.x)), 1.2f, false);
  world->spawn_flash(bot->cell.x, bot->cell.y);
  bot->cell.set(t.partner_x, t.partner_y);
  bot->pos.set(float(t.partner_x) + 0.5f, float(t.partner_y) + 0.5f);
  bot->box_origin = bot->cell;
  world->spawn_flash(bot->cell.x, bot->cell.y);
  // Played again so that the sound is also heard from the side of the arrival cell.
  kx_sound_play(KX_SOUND_TELEPORT, 1.0f, kx_pan(float(bot->cell.x)), 1.2f, false);
  if (rumble) kx_rumble(2, 0.25f, 0.25f);
  just_teleported = 1;
  return kx_is_direction(t.exit_direction) ? t.exit_direction : -1;
}

void T_KXBOT_PLAYER::set_direction(int32_t d) {
  direction = d;
  // An invalid direction is stored, but the last glyph stays.
  if (kx_is_direction(d)) ch = PLAYER_GLYPH[d];
}

// The order matters: the weapon check precedes the damage update, which relies on its result, and
// the energy costs need the finished damage. Cell and direction are not touched here.
void T_KXBOT_PLAYER::init_from_profile(T_KX_PROFILE* p, T_KX_LEVEL* l, int32_t bot_category) {
  user_a = bot_category;
  profile = p, level = l;
  life = max_life = p->life;
  energy = energy_peak = 0;
  max_energy = l->energy_target;
  armour = armour_start = p->armour;
  burn = slow = active_time = 0.0f;
  active = -1;
  speed_factor = 10;
  readiness = 3000, readiness_rate = 0;
  no_weapon = no_special = just_teleported = has_fired = 0;
  slot = 0;
  // The second slot is chosen only if the first is empty; with both empty the bot is marked
  // unarmed.
  if (!p->weapons[0]) {
    if (p->weapons[1]) slot = 1;
    else no_weapon = 1;
  }
  update_weapon_damage();
  for (int32_t s = 0; s < KX_WEAPON_SLOTS; ++s) {
    energy_per_second[s] = energy_per_shot[s] = 0;
    if (!p->weapons[s]) continue;
    // Weapon and profile efficiency add up, held to at least 1 because the sum is a divisor.
    const int64_t eff = std::max<int64_t>(int64_t(p->weapon_efficiency[s]) + p->efficiency, 1);
    energy_per_second[s] = kx_clamp_i32(int64_t(shot_damage[s]) * 100 / eff);
    // Damage 50 at efficiency 200 costs 25 a second; at rapidity 100 that becomes 25 * 3000 / 100
    // / 120 = 6 a shot, rounded down.
    energy_per_shot[s] = kx_clamp_i32(int64_t(energy_per_second[s]) * 3000 / std::max(p->rapidity[s], 1) / 120);
    if (bot_category == KX_CAT_HUMAN && p->weapons[s]->kind == l->weapon_target) l->challenge_flags[KX_CH_EQUIP] = 1;
  }
  if (!p->special) {
    no_special = 1;
  } else {
    effectiveness = p->special_effectiveness;
    cooldown = int64_t(p->special_cooldown) * 12000;
    cooldown_counter = 0;
  }
  add_flags(TBOT_CUSTOM_DRAW | TBOT_STEP_CHECK | TBOT_KEEP);
}

// Has to run again whenever energy grows, as pellet collection does, because stored energy adds to
// power.
void T_KXBOT_PLAYER::update_weapon_damage() {
  if (no_weapon) return;
  for (int32_t s = 0; s < KX_WEAPON_SLOTS; ++s) {
    if (!profile->weapons[s]) continue;
    // Energy 500, power 50 and damage 120 percent give (50 + 50) * 120 / 100 = 120.
    int64_t d = (int64_t(energy) / 10 + profile->power) * profile->damage[s] / 100;
    // At effectiveness 150 that 120 becomes 180 and then, times four, 720.
    if (active == KX_SPECIAL_MEGASHOT) d = d * effectiveness / 100 * 400 / 100;
    shot_damage[s] = kx_clamp_i32(d);
  }
}

// Reads the cell's flags to size the gain, so the caller may clear them only afterwards.
// Corruption outranks radiation when a cell has both.
void T_KXBOT_PLAYER::collect_pellet(const T_KX_CELL& c) {
  int64_t n = (c.flags & KX_CELL_CORRUPTION) ? 3 : (c.flags & KX_CELL_RADIATION) ? 2 : 1;
  if (active == KX_SPECIAL_ENERGIZING_COIL) n *= 2;
  if (c.flags & KX_CELL_STAR) {
    const int64_t d = level->level_digit;
    // With level digit 3, a plain star is worth 7 * 7 / 4 = 12 pellets, or 24 while the coil
    // doubles the base.
    n = n * (2 * d + 1) * (2 * d + 1) / 4;
  }
  energy = kx_clamp_i32(int64_t(energy) + n * profile->energy_rate);
  energy_peak = std::max(energy_peak, energy);
  // Counts only if the target is reached before the first shot.
  if (human() && !has_fired && energy >= level->energy_target) level->challenge_flags[KX_CH_ENERGY_BEFORE_FIRING] = 1;
  update_weapon_damage();
}

void T_KXBOT_PLAYER::moved() { kx_wrap_mover(this); }

void T_KXBOT_PLAYER::step_check() {
  moved();
  T_KX_WORLD* w = kx_world();
  if (w) {
    const int32_t d = kx_teleport(w, this, just_teleported, human());
    // The wanted direction is replaced too, so that a turn asked for before the jump does not
    // override the exit direction.
    if (d >= 0) set_direction(d), wanted = d;
  }
  // Undoes a blocked step as for beasts, except that abilities may let the bot ignore arrows or
  // barriers.
  if (kx_is_direction(direction) &&
      level->cell(cell.x, cell.y).blocks_move(direction, ignore_arrows(), pass_barriers())) {
    cell.set(T_KX_LEVEL::wrap_x(cell.x - KX_DX[direction]), T_KX_LEVEL::wrap_y(cell.y - KX_DY[direction]));
    pos.set(float(cell.x) + 0.5f, float(cell.y) + 0.5f);
    box_origin = cell;
  }
  // A cloaked bot still moves and teleports but picks up nothing.
  if (cloaked()) return;
  T_KX_CELL& c = level->cell(cell.x, cell.y);
  if (c.flags & (KX_CELL_PELLET | KX_CELL_STAR)) {
    const bool star = (c.flags & KX_CELL_STAR) != 0;
    collect_pellet(c);
    // Stars are not part of this count, so only a pellet lowers it.
    if (c.flags & KX_CELL_PELLET) level->pellets_on_map -= 1;
    c.flags &= ~(KX_CELL_PELLET | KX_CELL_STAR);
    grid_set_char(level->layout_page.get(), cell.x, cell.y + 1, 0);
    if (human()) kx_sound_play(star ? KX_SOUND_STAR : KX_SOUND_PELLET, 1.0f, kx_pan(float(cell.x)), 1.0f, false);
  }
}

// Armour is subtracted before dividing, but at least an eighth of the unarmoured damage gets
// through. Damage 100 with divisor 200 does 30 against armour 40, and 6 against armour 100. The
// reductions below come after that minimum, so the result can still be 0.
int32_t kx_player_shot_damage(const T_KXBOT_PLAYER& victim, const T_KXBOT_SHOT& shot) {
  const int64_t arm = shot.variant == KX_VARIANT_PIERCING ? victim.armour / 2 : victim.armour;
  const int64_t div = std::max(shot.divisor, 1);
  int64_t d = std::max({(int64_t(shot.damage) - arm) * 100 / div, int64_t(shot.damage) * 100 / div / 8, int64_t(1)});
  // Cyborgs take only a tenth of the damage from beast shots.
  if (shot.owner_category == KX_CAT_BEAST && !victim.human()) d /= 10;
  if (victim.active == KX_SPECIAL_HYPERSHIELD) d = 0;
  const bool rocket = shot.kind() == KX_SHOT_ROCKET || shot.kind() == KX_SHOT_MISSILE;
  const bool cyborg_on_human = shot.owner_category == KX_CAT_CYBORG && victim.human();
  // Rockets do half damage, and a quarter when a cyborg hits the human, because both halvings
  // apply.
  if (rocket) d = cyborg_on_human ? d / 4 : d / 2;
  else if (cyborg_on_human) d /= 2;
  return kx_clamp_i32(d);
}

void T_KXBOT_PLAYER::collide(T_TBOT* other) {
  if (is_dead() || dying) return;
  // Stopped time shields the human only; cyborgs can still be hurt.
  if (human() && level->time_stop > 0) return;
  const int32_t oc = kx_category(other);
  T_KX_WORLD* w = kx_world();
  int32_t dmg = 0;
  if (oc == KX_CAT_SHOT) {
    auto* s = static_cast<T_KXBOT_SHOT*>(other);
    dmg = kx_player_shot_damage(*this, *s);
    // Resistance is a percent chance to avoid the loss: 30 lets 70 of 100 hits through, and 100
    // stops them all.
    if (s->armour_break > 0 && rng_range(1, 100) > profile->break_resist)
      armour = std::max(0, armour - std::max(kx_clamp_i32(int64_t(dmg) * s->armour_break / 1000), 1));
    if (s->kind() == KX_SHOT_FLAME && profile->burn_resist <= 99)
      burn += float(dmg) / 20.0f * (1.0f - float(profile->burn_resist) / 100.0f);
    if (s->kind() == KX_SHOT_MAGPULSE && profile->slow_resist <= 99) {
      if (slow <= 0.0f) {
        slow += float(dmg) / 15.0f;
        fg = al_map_rgb_f(fg.r * 0.75f, fg.g * 0.75f, fg.b * 0.75f);
      } else {
        slow += float(dmg) / 40.0f;
      }
    }
    if ((s->kind() == KX_SHOT_TESLA || s->kind() == KX_SHOT_FLUX) && profile->flux_resist <= 99)
      energy = std::max(
          0, kx_clamp_i32(int64_t(energy) - int64_t(double(dmg) * 8.0 * (1.0 - profile->flux_resist / 100.0))));
    if (s->owner_category == KX_CAT_HUMAN && !s->area && w) w->hud.set_bot(this);
    if (!s->area && dmg > 0) kx_spawn_damage_number(this, dmg);
    if (human()) kx_rumble(1, 0.2f, 0.5f);
  } else if (oc == KX_CAT_BEAST) {
    auto* b = static_cast<T_KXBOT_BEAST*>(other);
    // Beasts that shoot, have no weapon or are bombers do no harm by touch.
    if (b->weapon >= 0 || b->weapon == KX_BEAST_WEAPON_NONE || b->kind() == KX_BEAST_BOMBER) return;
    int64_t d = kx_damage_after_armour(b->attack, b->fire_rate, armour);
    if (!human()) d /= 10;
    // The minimum of 1 comes after the cyborg's tenth, so a touch always costs something unless
    // the shield is up.
    d = active == KX_SPECIAL_HYPERSHIELD ? 0 : std::max<int64_t>(d, 1);
    dmg = kx_clamp_i32(d);
    if (w) {
      T_KXBOT_FX* fx = kx_make_fx(w, KX_LIST_OVER, KX_CAT_EFFECT, KX_FX_NUMBER, pos.x, pos.y, 0.5f);
      fx->number = dmg;
      fx->colour_a = fx->fg = fg;
      // The number gets its own random drift here, instead of following the bot's motion as shot
      // numbers do.
      const float vx = rng_range_float(-8, 8, 1000), vy = rng_range_float(-8, 8, 1000);
      fx->set_velocity(vx, vy);
    }
    if (human()) kx_rumble(1, 0.3f, 0.75f);
  } else {
    return;
  }
  // A hit reduced to 0 does not spoil the no-damage challenge.
  if (dmg > 0 && human()) level->challenge_flags[KX_CH_NO_DAMAGE] = 0;
  life = kx_clamp_i32(int64_t(life) - dmg);
  if (life <= 0) die();
}

void T_KXBOT_PLAYER::die() {
  if (dying) return;
  // Blocks a second death in the same tick, which would lower the cyborg count twice.
  dying = 1;
  T_KX_WORLD* w = kx_world();
  kx_sound_play(KX_SOUND_PLAYER_DEATH, 1.0f, kx_pan(float(cell.x)), 1.0f, false);
  if (w) w->spawn_particles(cell.x, cell.y, 32, 80.0f, 0.8f, 4.0f, fg, KX_LIST_UNDER);
  if (!human()) {
    level->cyborgs_alive -= 1;
    if (level->cyborgs_alive <= 0) level->challenge_flags[KX_CH_DESTROY_CYBORGS] = 1;
    // Holds if no beast kill has yet been credited to either the player or the cyborgs.
    if (level->kills_player == 0 && level->kills_cyborgs == 0) level->challenge_flags[KX_CH_CYBORG_FIRST] = 1;
  } else {
    kx_rumble(3, 0.6f, 1.0f);
  }
  if (w) w->bot_died(this);
  kill();
}

void T_KXBOT_PLAYER::draw(T_GLYX_TEXTGRID* grid, int32_t ox, int32_t oy) {
  const int32_t x = ox + cell.x, y = oy + cell.y;
  auto looks = [](int32_t lo, int32_t hi) { return rng_range_on(RNG_STREAM_MAZE_LOOKS, lo, hi); };
  if (cloaked()) {
    // A cloaked human is drawn in blue, while a cloaked cyborg is left out unless the player's
    // profile has bio scanners.
    if (human()) {
      grid_set_cell(grid, x, y, ch, GRID_BLUE, GRID_BLACK);
    } else {
      T_KX_WORLD* w = kx_world();
      const bool scanner = w && w->player && w->player->profile->bio_scanners > 0;
      if (scanner) grid_set_cell(grid, x, y, ch, fg, GRID_BLACK);
    }
    return;
  }
  uint8_t c = ch;
  const bool blinks =
      active == KX_SPECIAL_ENERGIZING_COIL || active == KX_SPECIAL_ARMOUR_BREAKER || active == KX_SPECIAL_MEGASHOT;
  // Swaps the glyph for the first half of every 0.1 of age, making an active special blink.
  if (blinks && std::fmod(age, 0.1f) < 0.05f)
    c = active == KX_SPECIAL_ENERGIZING_COIL ? 15 : active == KX_SPECIAL_ARMOUR_BREAKER ? 9 : 88;
  grid_set_cell(grid, x, y, c, fg, bg);
  if (active == KX_SPECIAL_HYPERSHIELD || active == KX_SPECIAL_SUPERCHARGER) {
    static const uint8_t shield[KX_DIRECTIONS] = {220, 223, 222, 221};
    for (int32_t d = 0; d < KX_DIRECTIONS; ++d) {
      ALLEGRO_COLOR col;
      if (active == KX_SPECIAL_HYPERSHIELD) {
        const int32_t g = looks(128, 255), r = looks(0, 128);
        col = colour_from_rgb_bytes(r, g, 255);
      } else {
        // Green stays within 80 to 100 percent of red and blue at half or less, which gives yellow
        // shades: red 200 allows green 160 to 200 and blue 25 to 100.
        const int32_t r = looks(128, 255), g = looks(4 * r / 5, r), b = looks(r / 8, r / 2);
        col = colour_from_rgb_bytes(r, g, b);
      }
      // Neighbours are wrapped, so at the map edge part of the shield shows on the far side.
      grid_set_cell(grid, ox + T_KX_LEVEL::wrap_x(cell.x + KX_DX[d]), oy + T_KX_LEVEL::wrap_y(cell.y + KX_DY[d]),
                    shield[d], col, GRID_BLACK);
    }
  }
}
