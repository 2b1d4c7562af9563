// Beasts: kind and variant tables, set-up, tick, shooting, damage and death.
#include <algorithm>
#include <cmath>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_bots.h"
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_item_tables.h"
#include "games/mazeburst/core/kx_sounds.h"
#include "runtime/rng.h"
#include "runtime/sound_slots.h"

// Builds beasts from a kind row, the skill level and a colour variant, then runs them each tick
// until they die. A tick first applies burning, then turns speed into step credit, takes as many
// steps as the credit covers and finally charges the weapon. Steps go through the behaviour list,
// and the step check wraps, teleports or undoes them. Hits arrive through collide, which settles
// damage, lasting effects and kill credit before handing over to die. The level's live count must
// match the counted beasts, so whatever adds one raises it and die lowers it.
const T_KX_BEAST_KIND KX_BEAST_KIND_TABLE[KX_BEAST_ALL_KINDS] = {
#define KX_BEAST(id, name, life, armour, speed, attack, fire_rate, weapon, bred, first_level, spawn_rate, glyph, \
                 death_sound, description, ...)                                                                  \
  {name, life, armour, speed, attack, fire_rate, weapon, bred, glyph, death_sound, description},
#include "games/mazeburst/core/kx_beast_kinds.def"
};

namespace {
// Bit flags, so one row can combine them: the last variant's 15 is all four.
constexpr int32_t IMMUNE_GOOP = 1, IMMUNE_BURN = 2, IMMUNE_BREAK = 4, IMMUNE_SLOW = 8;
// A colour variant scales the kind's stats in percent and makes it immune
// to some effects (bits: goop 1, burning 2, armour break 4, slowing 8).
struct T_BEAST_VARIANT {
  // Percentages, where 100 leaves the stat of the kind unchanged.
  int32_t life, armour, speed, attack;
  int32_t immune;
};
// Indexed by the variant number, which also picks the colour as [variant / 6][variant % 6];
// variant 6 is the {120, 120, 110, 120, 4} row and colour [1][0].
const T_BEAST_VARIANT VARIANTS[24] = {
    {60, 60, 80, 60, 0},     {100, 50, 75, 50, 0},    {50, 100, 75, 50, 0},    {50, 50, 100, 50, 1},
    {50, 50, 75, 50, 0},     {50, 50, 75, 100, 0},    {120, 120, 110, 120, 4}, {100, 100, 100, 150, 2},
    {150, 100, 100, 100, 8}, {100, 150, 100, 100, 0}, {100, 100, 100, 100, 0}, {100, 100, 125, 100, 1},
    {170, 170, 135, 170, 0}, {200, 150, 125, 150, 0}, {150, 200, 125, 150, 0}, {150, 150, 125, 200, 2},
    {150, 150, 125, 150, 0}, {150, 150, 150, 150, 1}, {150, 150, 125, 150, 0}, {200, 240, 150, 240, 0},
    {200, 200, 180, 200, 1}, {200, 200, 170, 240, 4}, {240, 240, 150, 200, 8}, {200, 200, 150, 200, 15},
};
// A beast weapon, by its number: the shot it fires, its fire rate when a
// Battler draws it, the shot's velocity (a quarter of it is the speed) and
// the fire sound.
struct T_BEAST_WEAPON {
  int32_t shot, random_rate, velocity;
  T_KX_SOUND fire_sound;
};
// Rows are looked up by weapon number, so their order has to follow the weapon numbering.
const T_BEAST_WEAPON BEAST_WEAPONS[KX_WEAPON_KINDS] = {
    {KX_SHOT_BLASTER, 100, 100, KX_SOUND_FIRE_BLASTER},
    {KX_SHOT_LASER, 50, 200, KX_SOUND_FIRE_LASER},
    {KX_SHOT_PLASMA, 200, 50, KX_SOUND_FIRE_PLASMA},
    {KX_SHOT_FLAME, 400, 100, KX_SOUND_FIRE_PLASMA},
    {KX_SHOT_ROCKET, 40, 100, KX_SOUND_FIRE_ROCKETS},
    {KX_SHOT_PROTON, 150, 120, KX_SOUND_FIRE_PROTON},
    {KX_SHOT_FUSION, 60, 80, KX_SOUND_FIRE_FUSION},
    {KX_SHOT_MAGPULSE, 80, 150, KX_SOUND_FIRE_MAGPULSE},
    {KX_SHOT_FLUX, 200, 125, KX_SOUND_FIRE_PROTON},
    {KX_SHOT_TESLA, 0, KX_TESLA_VELOCITY, KX_SOUND_TESLA_FIRST},  // never drawn; flies at full speed
};
// Multiplies in 64 bits and clamps afterwards, so a large stat cannot overflow; the fraction is
// dropped.
int32_t pct(int64_t v, int32_t p) { return kx_clamp_i32(v * p / 100); }
}  // namespace

// Gives -1 for a number outside the table, which includes the negative markers used for beasts
// that do not shoot.
int32_t kx_beast_shot_kind(int32_t weapon) {
  return weapon >= 0 && weapon < KX_WEAPON_KINDS ? BEAST_WEAPONS[weapon].shot : -1;
}

// Tries random cells first, which favours no spot over another. If 4096 draws all miss, it scans
// the whole map from a random start, so false means that the level has no pellet spot, and x and y
// are then untouched.
bool kx_random_pellet_spot(const T_KX_LEVEL& level, int32_t& x, int32_t& y) {
  for (int32_t i = 0; i < 4096; ++i) {
    const int32_t cx = rng_range(0, KX_MAP_W - 1), cy = rng_range(0, KX_MAP_H - 1);
    if (level.cell(cx, cy).flags & KX_CELL_PELLET_SPOT) return x = cx, y = cy, true;
  }
  const int32_t start = rng_range(0, KX_MAP_CELLS - 1);
  for (int32_t i = 0; i < KX_MAP_CELLS; ++i) {
    const int32_t k = (start + i) % KX_MAP_CELLS;
    // Cells are stored column by column, so the index is x * KX_MAP_H + y.
    if (level.cells[size_t(k)].flags & KX_CELL_PELLET_SPOT) return x = k / KX_MAP_H, y = k % KX_MAP_H, true;
  }
  return false;
}

void T_KXBOT_BEAST::moved() { kx_wrap_mover(this); }

// Scaling runs in a fixed order: kind row, skill, random weapon, then variant. Each stage
// truncates, so swapping them changes results. A kind with life 100 and speed 100 on hardcore has
// 150 and 125; variant 6 then makes them 180 and 137.
void T_KXBOT_BEAST::init(int32_t x, int32_t y, int32_t dir, int32_t k, int32_t var, T_KX_LEVEL* l) {
  T_KX_GAME* g = kx_game();
  set_cell_pos(x, y);
  user_a = KX_CAT_BEAST, user_b = k;
  variant = std::clamp(var, 0, 23);
  // Only the ordinary kinds have a glyph in the game's table; later kinds, or a beast made without
  // a game, take a letter counted from 'a'.
  const uint8_t glyph = g && k < KX_BEAST_KINDS ? g->beast_glyphs[k] : uint8_t('a' + k);
  const ALLEGRO_COLOR colour = g ? g->beast_colours[variant / 6][variant % 6] : GRID_WHITE;
  set_look(glyph, colour, GRID_BLACK);
  level = l;
  set_direction(dir);
  accumulator = 0;
  behaviour.parse(g ? &g->behaviour_lists[k] : &KX_BEHAVIOUR_TABLE[k]);
  const T_KX_BEAST_KIND& t = KX_BEAST_KIND_TABLE[k];
  life = t.life, armour = t.armour, speed = t.speed, attack = t.attack, fire_rate = t.fire_rate, weapon = t.weapon;
  set_collision_bits(KX_MASK_BEAST, KX_BITS_BEAST);
  add_flags(TBOT_STEP_CHECK);
  const int32_t skill = g ? g->profile.skill : KX_SKILL_NORMAL;
  if (skill == KX_SKILL_EASY) life /= 2, speed = speed * 3 / 4;
  if (skill == KX_SKILL_HARDCORE) life = life * 3 / 2, speed = speed * 5 / 4;
  // The drawn weapon brings its own fire rate, replacing the one from the kind row. Variants do
  // not scale fire rate, so this value stands.
  if (weapon == KX_BEAST_WEAPON_RANDOM)
    weapon = rng_range(0, KX_BEAST_WEAPON_FLUX), fire_rate = BEAST_WEAPONS[weapon].random_rate;
  const T_BEAST_VARIANT& v = VARIANTS[variant];
  life = pct(life, v.life), armour = pct(armour, v.armour), speed = pct(speed, v.speed), attack = pct(attack, v.attack);
  immune_goop = (v.immune & IMMUNE_GOOP) != 0, immune_burn = (v.immune & IMMUNE_BURN) != 0;
  immune_break = (v.immune & IMMUNE_BREAK) != 0, immune_slow = (v.immune & IMMUNE_SLOW) != 0;
  // Taken after all scaling, because collide compares life with it to tell whether a beast was
  // unhurt.
  max_life = life;
  if (k == KX_BEAST_RELOCATOR) relocations = 1;
  // Without bio scanners the player sees this kind wearing the glyph and colour of a beast from
  // one of the level's lairs. Only the look changes; kind, stats and behaviour stay its own.
  if (k == KX_BEAST_TRICKSTER && g && g->profile.bio_scanners <= 0 && l->lair_count > 0) {
    int32_t pick = -1;
    // Redraws to avoid copying its own kind, but gives up after 40 tries and keeps the last pick,
    // so a level with only such lairs cannot hang here.
    for (int32_t i = 0; i < 40; ++i) {
      pick = rng_range(0, l->lair_count - 1);
      if (l->lairs[size_t(pick)].beast_kind != KX_BEAST_TRICKSTER) break;
    }
    const T_KX_LAIR& lair = l->lairs[size_t(pick)];
    const int32_t cv = std::clamp(lair.colour_variant, 0, 23);
    set_look(g->beast_glyphs[std::clamp(lair.beast_kind, 0, KX_BEAST_KINDS - 1)], g->beast_colours[cv / 6][cv % 6],
             GRID_BLACK);
  }
}

// Sets up a beast outside the normal scaling: neither skill nor variant applies, and it is immune
// to all four effects.
void T_KXBOT_BEAST::init_special(int32_t x, int32_t y, int32_t dir, int32_t k, T_KX_LEVEL* l) {
  T_KX_GAME* g = kx_game();
  set_cell_pos(x, y);
  level = l;
  user_a = KX_CAT_BEAST, user_b = k;
  set_direction(dir);
  behaviour.parse(g ? &g->behaviour_lists[k] : &KX_BEHAVIOUR_TABLE[k]);
  immune_goop = immune_burn = immune_break = immune_slow = 1;
  // Keeps this beast out of the live count and the kill counts; collide and die both test it.
  uncounted = 1;
  speed_factor = 10;
  add_flags(TBOT_STEP_CHECK);
  if (k == KX_BEAST_DEATH_BLOB) {
    set_look(KX_BEAST_KIND_TABLE[k].glyph, colour_from_rgb_bytes(255, 160, 255), colour_from_rgb_bytes(160, 0, 160));
    // Life and armour both grow by 20 for each level, so level 5 gives 100; the level is taken as
    // at least 1.
    life = armour = max_life = kx_clamp_i32(int64_t(g ? std::max(g->profile.level, 1) : 1) * 20);
    speed = 10, weapon = KX_BEAST_WEAPON_CONTACT, attack = 99999, fire_rate = 100;
    set_collision_bits(KX_MASK_BEAST, KX_BITS_BLOB);
  } else {
    set_look(KX_BEAST_KIND_TABLE[k].glyph, grid_palette_colour(rng_range(9, 15)), GRID_DARK_GREY);
    // With this weapon value the player's collide returns early, so touching the beast does no
    // damage.
    life = max_life = 1, armour = 0, speed = rng_range(50, 200), weapon = KX_BEAST_WEAPON_NONE, attack = 0,
    fire_rate = 0;
    set_collision_bits(KX_MASK_BEAST, KX_BITS_BEAST);
  }
}

// Charges by the fire rate on each call and fires at 12000, so a rate of 100 needs 120 calls, or
// 240 while slowed. The cap stops a waiting beast from saving up more than one shot.
void T_KXBOT_BEAST::shoot() {
  T_KX_WORLD* w = kx_world();
  const int32_t rate = slow > 0.0f ? fire_rate / 2 : fire_rate;
  readiness = std::min(12000, readiness + rate);
  if (!w || !behaviour.fire_request || readiness <= 11999) return;
  // A blocked next cell returns before the charge is spent, so the shot leaves as soon as the way
  // is clear.
  if (level->step_blocked(cell.x, cell.y, direction, false, false)) return;
  // The fire rate is passed as the shot's divisor, so rapid fire does less per hit: attack 50 at
  // rate 200 against a player's armour of 10 does (50 - 10) * 100 / 200 = 20. It is at least 1
  // because the damage formula divides by it.
  T_KXBOT_SHOT* s = kx_make_shot(w, kx_beast_shot_kind(weapon), 0, KX_CAT_BEAST, cell.x, cell.y, direction, attack,
                                 std::max(fire_rate, 1), mask, category);
  s->add_layer(&w->lists[KX_LIST_PLAYERS]);
  s->set_look();
  const T_BEAST_WEAPON& row = BEAST_WEAPONS[std::min(weapon, KX_BEAST_WEAPON_FLUX)];
  const bool tesla = weapon == KX_WEAPON_TESLA;
  // A laser's 200 in the table becomes a speed of 50; tesla shots skip the division.
  s->launch(tesla ? float(KX_TESLA_VELOCITY) : float(row.velocity) / 4.0f);
  readiness -= 12000;
  kx_sound_play(tesla ? kx_sound_pick(KX_SOUND_TESLA_FIRST, KX_SOUND_TESLA_LAST) : row.fire_sound, 1.0f,
                kx_pan(float(cell.x)), 1.0f, false);
}

void T_KXBOT_BEAST::update() {
  // Stopped time freezes everything below, including burning, slowing and weapon charge.
  if (dying || level->time_stop > 0) return;
  T_KX_WORLD* w = kx_world();
  if (burn > 0.0f) {
    if (rng_range(1, 4) == 1 && w) w->spawn_fire_spark(cell.x, cell.y);
    // Burning takes one life on about a quarter of the ticks, ignoring armour. Death here goes
    // straight to die, so it adds to neither kill count.
    if (rng_range(1, 4) == 1 && --life <= 0) return die();
    burn -= KX_TICK;
  }
  // A speed factor of 10 earns 800 a tick and a speed of 100 makes a step cost 24000, so the beast
  // steps every 30 ticks, or every 60 on goop or while slowed.
  int64_t gain = int64_t(speed_factor) * 80;
  if (slow > 0.0f) {
    gain /= 2;
    slow -= KX_TICK;
    // Multiplying by 4/3 undoes the 3/4 darkening that collide applied when the slowing began.
    if (slow <= 0.0f)
      fg = al_map_rgb_f(std::min(fg.r * 4 / 3, 1.0f), std::min(fg.g * 4 / 3, 1.0f), std::min(fg.b * 4 / 3, 1.0f));
  }
  accumulator += gain;
  const int32_t k = kind();
  if (k == KX_BEAST_CHASER && w) {
    int32_t best = 1000;
    for (T_TBOT* b : w->lists[KX_LIST_PLAYERS].bots) {
      if (b->is_dead()) continue;
      // Uses the smaller axis distance, so the beast slows as it lines up with a living player: 4
      // columns and 20 rows away gives 4 * 5 + 100 = 120, and a fire rate of 240. With nobody
      // alive it stays at 1000. This overwrites the set-up speed every tick.
      best = std::min({best, std::abs(b->cell.x - cell.x) * 5 + 100, std::abs(b->cell.y - cell.y) * 5 + 100});
    }
    speed = best, fire_rate = 2 * best;
  } else if (k == KX_BEAST_BREEDER && w && rng_range(1, 3600) == 1) {
    auto* c = new T_KXBOT_BEAST;
    w->lists[KX_LIST_BEASTS].add(c);
    c->init(cell.x, cell.y, kx_is_direction(direction) ? KX_REVERSE[direction] : 0, KX_BEAST_CRAWLER, variant, level);
    // The newcomer needs these layers to meet players and shots, as init does not add them.
    c->add_layer(&w->lists[KX_LIST_PLAYERS]);
    c->add_layer(&w->lists[KX_LIST_SHOTS]);
    // Balances the decrement in die; without it the level would seem cleared too early.
    level->beasts_alive += 1;
  } else if (k == KX_BEAST_SCRAMBLER) {
    ch = int32_t(age / 0.25f) % 2 ? 63 : 168;
  } else if (k == KX_BEAST_DEATH_BLOB) {
    static const uint8_t cycle[4] = {223, 221, 220, 222};
    ch = cycle[int32_t(age / 0.16f) % 4];
  }
  int64_t cost = int64_t(2400000) / std::max(speed, 1);
  // The behaviour's speed is a percentage: 200 halves the cost of a step, and 0 or less leaves it
  // alone.
  if (behaviour.speed > 0) cost = cost * 100 / behaviour.speed;
  // A cost of at least 1 guarantees that the loop below uses up its credit and ends.
  step_cost = std::max<int64_t>(cost, 1);
  while (accumulator >= step_cost && !is_dead() && !dying) {
    behaviour.step(this);
    // A step can end the beast, so this is tested before its cell is used.
    if (is_dead() || dying) return;
    accumulator -= step_cost;
    T_KX_CELL& c = level->cell(cell.x, cell.y);
    if (k == KX_BEAST_PEL_PLACER && (c.flags & KX_CELL_PELLET_SPOT) && !(c.flags & KX_CELL_PELLET)) {
      c.flags |= KX_CELL_PELLET;
      // The layout page has one row above the map, hence y + 1 here and in the other page writes.
      grid_set_cell(level->layout_page.get(), cell.x, cell.y + 1, KX_GLYPH_PELLET, GRID_WHITE,
                    grid_get_bg(level->layout_page.get(), cell.x, cell.y + 1));
      level->pellets_on_map += 1;
    } else if (k == KX_BEAST_SCRAMBLER && (c.flags & KX_CELL_PELLET)) {
      // Moves the pellet to a random empty spot. The map's pellet count stays the same, and after
      // 20 failed draws the pellet stays where it is.
      for (int32_t i = 0; i < 20; ++i) {
        const int32_t x = rng_range(0, KX_MAP_W - 1), y = rng_range(0, KX_MAP_H - 1);
        T_KX_CELL& to = level->cell(x, y);
        if (!(to.flags & KX_CELL_PELLET_SPOT) || (to.flags & KX_CELL_PELLET)) continue;
        c.flags &= ~KX_CELL_PELLET;
        grid_set_char(level->layout_page.get(), cell.x, cell.y + 1, 0);
        to.flags |= KX_CELL_PELLET;
        grid_set_cell(level->layout_page.get(), x, y + 1, KX_GLYPH_PELLET, GRID_WHITE,
                      grid_get_bg(level->layout_page.get(), x, y + 1));
        break;
      }
    }
    // Set from the cell just entered; this tick's gain is already computed, so it takes effect on
    // the next one.
    speed_factor = (c.flags & KX_CELL_GOOP) && !immune_goop ? 5 : 10;
  }
  if (weapon >= 0) shoot();
}

// Wrapping comes first because the teleporter and cell lookups need coordinates inside the map. A
// teleport may turn the beast, and the wall test then uses the new direction.
void T_KXBOT_BEAST::step_check() {
  moved();
  T_KX_WORLD* w = kx_world();
  if (w) {
    const int32_t d = kx_teleport(w, this, just_teleported, false);
    if (d >= 0) set_direction(d);
  }
  if (!pass_through && kx_is_direction(direction) && level->cell(cell.x, cell.y).blocks_move(direction, false, false)) {
    // Takes back a step into a wall. The result is wrapped as well, since the step may have
    // crossed the map edge.
    cell.set(T_KX_LEVEL::wrap_x(cell.x - KX_DX[direction]), T_KX_LEVEL::wrap_y(cell.y - KX_DY[direction]));
    pos.set(float(cell.x) + 0.5f, float(cell.y) + 0.5f);
    box_origin = cell;
  }
}

void T_KXBOT_BEAST::relocate() {
  T_KX_WORLD* w = kx_world();
  int32_t x = 0, y = 0;
  // With no spot to go to, the relocation is not used up.
  if (!kx_random_pellet_spot(*level, x, y)) return;
  relocations -= 1;
  kx_sound_play(KX_SOUND_TELEPORT, 1.0f, kx_pan(float(cell.x)), 1.0f, false);
  if (w) w->spawn_flash(cell.x, cell.y);
  cell.set(x, y), pos.set(float(x) + 0.5f, float(y) + 0.5f), box_origin = cell;
  if (w) w->spawn_flash(x, y);
}

// Touching a player or cyborg kills a beast whose weapon is negative; the other side works out its
// own damage in its collide. Everything after that deals with shots.
void T_KXBOT_BEAST::collide(T_TBOT* other) {
  if (is_dead() || dying) return;
  const int32_t oc = kx_category(other);
  T_KX_WORLD* w = kx_world();
  if (oc == KX_CAT_HUMAN || oc == KX_CAT_CYBORG) {
    if (weapon < 0) die();
    return;
  }
  if (oc != KX_CAT_SHOT) return;
  auto* s = static_cast<T_KXBOT_SHOT*>(other);
  if (kind() == KX_BEAST_DEATH_BLOB && s->variant != KX_VARIANT_ANTI_BLOB) return;
  // Read before the damage, because the one-shot challenge asks whether the beast was unhurt.
  const bool full = life >= max_life;
  int32_t dmg = std::max(
      kx_damage_after_armour(s->damage, s->divisor, s->variant == KX_VARIANT_PIERCING ? armour / 2 : armour), 1);
  const bool rocket = s->kind() == KX_SHOT_ROCKET || s->kind() == KX_SHOT_MISSILE;
  if (rocket) dmg /= 2;
  // Armour loss is in thousandths of the damage, at least 1: damage 200 with a break of 50 removes
  // 10. It follows the damage sum, so only later hits gain from it.
  if (s->armour_break > 0 && !immune_break)
    armour = std::max(0, armour - std::max(kx_clamp_i32(int64_t(dmg) * s->armour_break / 1000), 1));
  if (s->kind() == KX_SHOT_FLAME && !immune_burn) burn += float(dmg) / 20.0f;
  if (s->kind() == KX_SHOT_MAGPULSE && !immune_slow) {
    // Only the first hit darkens the colour, because update restores it once. Damage 60 slows for
    // 4 at first, and each repeat during the effect adds 1.5.
    if (slow <= 0.0f) slow += float(dmg) / 15.0f, fg = al_map_rgb_f(fg.r * 0.75f, fg.g * 0.75f, fg.b * 0.75f);
    else slow += float(dmg) / 40.0f;
  }
  life = kx_clamp_i32(int64_t(life) - dmg);
  const bool by_human = s->owner_category == KX_CAT_HUMAN;
  // Rocket damage was halved above, so taking an unhurt beast below half its life already counts:
  // from 100, a hit of 60 leaves 40.
  if (rocket && by_human && full && life < max_life / 2) level->challenge_flags[KX_CH_ONE_SHOT] = 1;
  if (!s->area) kx_spawn_damage_number(this, dmg);
  if (life > 0) {
    if (by_human && !s->area && w) w->hud.set_bot(this);
    // Only a hit that the beast survives makes it jump away.
    if (relocations > 0) relocate();
    return;
  }
  if (!uncounted) {
    if (by_human) {
      level->kills_player += 1;
      if (level->kills_player >= level->beast_target) level->challenge_flags[KX_CH_DEFEAT_BEASTS] = 1;
      if (full) level->challenge_flags[KX_CH_ONE_SHOT] = 1;
    } else if (s->owner_category == KX_CAT_CYBORG) {
      level->kills_cyborgs += 1;
    }
  }
  die();
}

void T_KXBOT_BEAST::die() {
  if (dying) return;
  // Set before the blast below, so that a further hit or call to die returns at once and the death
  // is counted only once.
  dying = 1;
  T_KX_WORLD* w = kx_world();
  if (kind() == KX_BEAST_BOMBER && w)
    w->area_blast_wrapped(cell.x, cell.y, 2, attack, 100, KX_CAT_BEAST, KX_MASK_ALL, KX_MASK_ALL, 1.2f, false);
  kx_sound_play(KX_BEAST_KIND_TABLE[kind()].death_sound, 1.0f, kx_pan(float(cell.x)), 1.0f, false);
  if (w) w->spawn_particles(cell.x, cell.y, 6, 40.0f, 0.4f, 2.0f, fg, KX_LIST_UNDER);
  if (!uncounted) {
    level->beasts_alive -= 1;
    if (level->beasts_alive <= 0) level->challenge_flags[KX_CH_NO_BEASTS] = 1;
  }
  if (w) w->bot_died(this);
  kill();
}
