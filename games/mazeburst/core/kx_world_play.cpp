// Creating, ticking and destroying the world of one level; lairblasts.
#include <algorithm>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_bots.h"
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_level_build.h"
#include "games/mazeburst/core/kx_sounds.h"
#include "runtime/rng.h"
#include "runtime/sound_slots.h"
#include "runtime/util.h"

namespace {
// Seconds until the next corrupted cell; the range falls as the level rises. Level 41 draws from
// 59 to 119, and from level 130 on it is 0 to 30.
float corruption_draw(int32_t level) {
  return rng_range_float(float(std::max(100 - level, 0)), float(std::max(160 - level, 30)), 10000);
}

// Flag, glyph and count change together, because kx_world_tick starts a refill when pellets_on_map
// reaches 0. Map row y is row y + 1 of the layout page, and the old background is kept so that a
// hazard colour still shows under the pellet.
void put_pellet(T_KX_LEVEL& lv, int32_t x, int32_t y) {
  lv.cell(x, y).flags |= KX_CELL_PELLET;
  grid_set_cell(lv.layout_page.get(), x, y + 1, KX_GLYPH_PELLET, GRID_WHITE,
                grid_get_bg(lv.layout_page.get(), x, y + 1));
  lv.pellets_on_map += 1;
}
}  // namespace

// Must run once per lair, since it lowers lairs_alive, the count that decides the win. A
// super-lair stops after the bookkeeping; its explosions come from tick_lairs during the end
// phase.
void T_KX_WORLD::blast_lair(T_KX_LAIR& lair) {
  level->lairs_alive -= 1;
  hud.forget_lair(&lair);
  if (lair.super_lair) return;
  // Three quarters of the profile's life, multiplied in 64 bits so that a large life cannot
  // overflow.
  const int32_t damage = kx_clamp_i32(int64_t(game ? game->profile.life : 0) * 3 / 4);
  area_blast_wrapped(lair.left + 3, lair.top + 3, 5, damage, 100, KX_CAT_HUMAN, KX_MASK_ALL, KX_MASK_ALL, 2.0f, false);
  for (int32_t i = 0; i < 32; ++i) {
    const int32_t x = rng_range(lair.left, lair.right), y = rng_range(lair.top, lair.bottom);
    T_KXBOT_FX* fx = kx_make_fx(this, KX_LIST_OVER, KX_CAT_PARTICLE, KX_FX_PARTICLE, float(x) + 0.5f, float(y) + 0.5f,
                                rng_range_float(1.2f, 4.0f, 1000));
    fx->ch = uint8_t(rng_range(249, 250));
    fx->colour_a = fx->fg = level->theme_colours[2];
    const float vx = rng_range_float(-60, 60, 1000), vy = rng_range_float(-60, 60, 1000);
    fx->set_velocity(vx, vy);
  }
  // Repeated entries act as weights: one glyph fills 7 of the 20 places, so it covers about a
  // third of the rubble.
  static const uint8_t rubble[20] = {179, 180, 191, 192, 193, 194, 195, 196, 197, 217,
                                     218, 92,  47,  176, 176, 176, 176, 176, 176, 176};
  // Clearing the wall flag opens the lair's area, while the page gets rubble to match. The page
  // coordinates are wrapped by hand so that a cell past the map edge is drawn on the opposite
  // side.
  for (int32_t x = lair.left; x <= lair.right; ++x) {
    for (int32_t y = lair.top; y <= lair.bottom; ++y) {
      T_KX_CELL& c = level->cell_at(x, y);
      c.flags &= ~KX_CELL_LAIR_WALL;
      grid_set_cell(level->layout_page.get(), T_KX_LEVEL::wrap_x(x), T_KX_LEVEL::wrap_y(y) + 1,
                    rubble[rng_range(0, 19)], level->theme_colours[2], GRID_BLACK);
    }
  }
  kx_shake(1.0f);
  kx_sound_play(KX_SOUND_BLAST, 1.0f, kx_pan(float(lair.left + lair.right) / 2.0f), 1.0f, false);
  kx_rumble(3, 0.75f, 1.0f);
}

// The world borrows the game, its level and its profile, so they must outlive it. The caller gets
// a world that kx_world() already returns, and ends it with kx_world_destroy.
T_KX_WORLD* kx_world_create(T_KX_GAME& game, int32_t start_index) {
  T_KX_LEVEL& lv = game.level;
  T_KX_PROFILE& prof = game.profile;
  auto* w = new T_KX_WORLD;
  w->game = &game, w->level = &lv, w->start_index = start_index % 4;
  // Drawn on the stream the caller selected, before the maze stream is chosen and seeded below.
  w->corruption_timer = corruption_draw(prof.level);
  game.died = game.won = 0;
  game.watched = nullptr;
  // One filled upgrade slot is enough to lose this challenge. The smaller of the two limits keeps
  // the loop inside the upgrades array.
  for (int32_t i = 0; i < std::min(prof.upgrade_slots, KX_UPGRADE_SLOTS); ++i)
    if (prof.upgrades[i]) lv.challenge_flags[KX_CH_NO_UPGRADES] = 0;
  // Done before the bots are made, so that kx_world() gives this world during their set-up.
  kx_set_world(w);
  auto* p = new T_KXBOT_PLAYER;
  w->lists[KX_LIST_PLAYERS].add(p);
  p->init_from_profile(&prof, &lv, KX_CAT_HUMAN);
  p->set_look(30, GRID_LIGHT_CYAN, GRID_BLUE);
  p->direction = p->wanted = -1;
  // The human takes the first start and the cyborgs the following ones. With four starts and
  // start_index 2, the human gets start 2 and the cyborgs 3, 0 and 1.
  const T_GLYX_POINT s = lv.starts[size_t(w->next_start())];
  p->set_cell_pos(s.x, s.y);
  p->set_collision_bits(KX_MASK_HUMAN, KX_BITS_HUMAN);
  p->add_layer(&w->lists[KX_LIST_SHOTS]);
  p->add_layer(&w->lists[KX_LIST_BEASTS]);
  w->player = p;
  rng_select(RNG_STREAM_MAZE);
  // Seeding from the profile makes the draws that follow on this stream, such as the cyborgs'
  // first directions, repeat for the same seed. Moving a draw across this line changes the result.
  rng_seed(uint32_t(prof.seed_a));
  int32_t tracked = 0;
  // Three is the size of hud.tracked, which takes one entry per cyborg.
  for (int32_t i = 0; i < std::min(lv.cyborg_count, 3); ++i) {
    const int32_t t = std::clamp(lv.cyborg_types[size_t(i)], 0, KX_CYBORG_TYPES - 1);
    auto* c = new T_KXBOT_PLAYER;
    w->lists[KX_LIST_PLAYERS].add(c);
    // Each cyborg owns its profile, while the human works on the game's own. The loadout must be
    // built before init_from_profile reads it.
    c->own_profile = std::make_unique<T_KX_PROFILE>();
    c->own_profile->owns_items = 1;
    c->own_profile->build_cyborg_loadout(t, prof.level);
    c->init_from_profile(c->own_profile.get(), &lv, KX_CAT_CYBORG);
    c->behaviour.parse(&game.behaviour_lists[kx_cyborg_list(t)]);
    c->user_b = t;
    c->set_look(30, game.cyborg_types[t].fg, game.cyborg_types[t].bg);
    c->set_direction(rng_range(0, 3));
    c->wanted = c->direction;
    const T_GLYX_POINT cs = lv.starts[size_t(w->next_start())];
    c->set_cell_pos(cs.x, cs.y);
    // Comes after the behaviour list is parsed and the direction and cell are set, so that refresh
    // sees the cyborg where it really starts.
    c->behaviour.refresh(c);
    c->set_collision_bits(KX_MASK_CYBORG, KX_BITS_CYBORG);
    c->add_layer(&w->lists[KX_LIST_SHOTS]);
    c->add_layer(&w->lists[KX_LIST_BEASTS]);
    w->hud.tracked[tracked] = c, w->hud.tracked_types[tracked] = t, ++tracked;
  }
  return w;
}

namespace {
// stopped is the tick's own decision, taken before the count went down, so
// the last tick of a stop skips the lairs as it skips the pellets.
void tick_lairs(T_KX_WORLD* w, bool stopped) {
  T_KX_LEVEL& lv = *w->level;
  T_KX_GAME* g = w->game;
  for (int32_t i = 0; i < lv.lair_count; ++i) {
    T_KX_LAIR& lair = lv.lairs[size_t(i)];
    if (lair.life > 0) {
      if (!stopped) {
        lair.spawn_timer -= KX_TICK;
        if (lair.charging) {
          lair.blast_countdown -= KX_TICK;
          if (lair.blast_countdown <= 0.0f) {
            // Life drops below 0 before the blast, so the lair already counts as dead while
            // blast_lair runs and cannot come back here to be counted twice.
            lair.life = -9999;
            w->blast_lair(lair);
            continue;
          }
        }
      }
      // Decoration that goes on during a time stop: about one tick in four puts a random beast
      // glyph inside the super-lair. cv picks one of 24 colours, so 17 means row 2, column 5.
      if (lair.super_lair && rng_range(1, 4) == 1) {
        const int32_t x = rng_range(lair.left + 7, lair.left + 12), y = rng_range(lair.top + 7, lair.top + 12);
        const int32_t k = rng_range(0, KX_BEAST_KINDS - 1), cv = rng_range(0, 23);
        grid_set_cell(lv.layout_page.get(), T_KX_LEVEL::wrap_x(x), T_KX_LEVEL::wrap_y(y) + 1, g->beast_glyphs[k],
                      g->beast_colours[cv / 6][cv % 6], GRID_BLACK);
      }
      if (lair.spawn_timer <= 0.0f && !stopped) {
        lv.beasts_alive += 1;
        lv.challenge_flags[KX_CH_NO_BEASTS] = 0;
        int32_t sx = lair.spawn_x, sy = lair.spawn_y, dir = lair.direction;
        // A super-lair chooses a new beast for each spawn and sends it out by one of eight exits.
        // An exit holds the column and row offsets from the lair's corner, then the direction.
        if (lair.super_lair) {
          lair.pick_beast(g->profile.level / 4);
          // The table holds tenths: an entry of 15 gives a rate of 1.5, so the wait drawn below
          // lies between 7.5 and 45 seconds.
          lair.spawn_rate = KX_BEAST_SPAWN_RATE[std::clamp(lair.beast_kind, 0, KX_BEAST_KINDS - 1)] / 10.0f;
          static const int32_t exits[8][3] = {{4, 1, 0},  {15, 1, 0},  {4, 18, 1}, {15, 18, 1},
                                              {18, 4, 2}, {18, 15, 2}, {1, 4, 3},  {1, 15, 3}};
          const int32_t* e = exits[rng_range(0, 7)];
          sx = lair.left + e[0], sy = lair.top + e[1], dir = e[2];
        }
        // Added rather than assigned, so that the small overshoot below zero is carried into the
        // next wait.
        lair.spawn_timer += rng_range_float(5, 30, 10000) * lair.spawn_rate;
        auto* b = new T_KXBOT_BEAST;
        w->lists[KX_LIST_BEASTS].add(b);
        b->init(T_KX_LEVEL::wrap_x(sx), T_KX_LEVEL::wrap_y(sy), dir, std::clamp(lair.beast_kind, 0, KX_BEAST_KINDS - 1),
                lair.colour_variant, &lv);
        b->add_layer(&w->lists[KX_LIST_PLAYERS]);
        b->add_layer(&w->lists[KX_LIST_SHOTS]);
        b->behaviour.refresh(b);
        w->spawn_flash(b->cell.x, b->cell.y);
        kx_sound_play(KX_SOUND_TELEPORT, 1.0f, kx_pan(float(sx)), 1.0f, false);
      }
    } else if (lair.super_lair && w->end_timer < -5.0f) {
      // A super-lair win starts end_timer at -8, so eruptions fill the first three seconds of the
      // end phase. One comes every 20 to 30 ticks, about 0.17 to 0.25 seconds apart.
      if (w->eruption_countdown <= 0) w->eruption_countdown = rng_range(20, 30);
      if (--w->eruption_countdown <= 0) {
        const int32_t x = rng_range(lair.left + 2, lair.right - 2), y = rng_range(lair.top + 2, lair.bottom - 2);
        w->area_blast_wrapped(x, y, 4, kx_clamp_i32(int64_t(g->profile.life) * 3 / 4), 100, KX_CAT_HUMAN, KX_MASK_ALL,
                              KX_MASK_ALL, 1.0f, false);
        kx_shake(1.0f);
        kx_sound_play(KX_SOUND_BOOM, 1.0f, kx_pan(float(x)), 1.0f, false);
        kx_rumble(3, 0.1f, 0.6f);
      }
    }
  }
}

void spawn_lairless(T_KX_WORLD* w) {
  T_KX_LEVEL& lv = *w->level;
  const int32_t level = w->game->profile.level;
  // At 120 ticks a second, odds of 1 in 600 mean a try about every five seconds. With no spawns
  // left the test stops before drawing a random number.
  if (lv.special_spawns <= 0 || rng_range(1, 600) != 1) return;
  const int32_t side = rng_range(0, 3);
  int32_t x = 0, y = 0, dir = 0;
  // Each side starts the beast on the map's border, corners left out, and points it inwards.
  if (side == 0) x = rng_range(1, KX_MAP_W - 2), y = KX_MAP_H - 1, dir = KX_UP;
  if (side == 1) x = rng_range(1, KX_MAP_W - 2), y = 0, dir = KX_DOWN;
  if (side == 2) x = 0, y = rng_range(1, KX_MAP_H - 2), dir = KX_RIGHT;
  if (side == 3) x = KX_MAP_W - 1, y = rng_range(1, KX_MAP_H - 2), dir = KX_LEFT;
  // A wall ends this try without using up one of the level's special spawns.
  if (lv.cell(x, y).flags & KX_CELL_WALL) return;
  int32_t kind = -1;
  constexpr int32_t PLACER = KX_BEAST_PEL_PLACER, SCRAMBLER = KX_BEAST_SCRAMBLER, BLOB = KX_BEAST_DEATH_BLOB;
  // Levels below 4 match no case and keep -1, so nothing spawns. From 21 to 40 the odds are a
  // quarter blob, a quarter scrambler (3/4 * 1/3) and half placer; above 40 each has a third.
  if (level >= 4 && level <= 13) kind = PLACER;
  else if (level >= 14 && level <= 20) kind = rng_range(1, 3) == 1 ? SCRAMBLER : PLACER;
  else if (level >= 21 && level <= 40) kind = rng_range(1, 4) == 1 ? BLOB : rng_range(1, 3) == 1 ? SCRAMBLER : PLACER;
  else if (level > 40) kind = rng_range(1, 3) == 1 ? BLOB : rng_range(0, 1) ? SCRAMBLER : PLACER;
  if (kind < 0) return;
  auto* b = new T_KXBOT_BEAST;
  w->lists[KX_LIST_BEASTS].add(b);
  b->init_special(x, y, dir, kind, &lv);
  b->add_layer(&w->lists[KX_LIST_PLAYERS]);
  b->add_layer(&w->lists[KX_LIST_SHOTS]);
  b->behaviour.refresh(b);
  lv.special_spawns -= 1;
}

// Samples 80 random cells a tick instead of sweeping the map, so each cell changes at irregular
// moments. The first matching flag decides the animation: a corrupted cell that also holds a
// pellet shimmers and does not spread.
void animate_cells(T_KX_LEVEL& lv) {
  T_GLYX_TEXTGRID* page = lv.layout_page.get();
  for (int32_t i = 0; i < 80; ++i) {
    const int32_t x = rng_range(0, KX_MAP_W - 1), y = rng_range(0, KX_MAP_H - 1);
    T_KX_CELL& c = lv.cell(x, y);
    if (c.flags & KX_CELL_CYCLING) {
      // About six visits make one full colour cycle.
      c.anim += 1.0f / 6.0f;
      if (c.anim >= 1.0f) c.anim -= 1.0f;
      grid_set_fg(page, x, y + 1, util_colour_pulse(lv.theme_colours[1], lv.theme_colours[2], c.anim, false));
    } else if (c.flags & KX_CELL_PELLET) {
      const float g = rng_range_float(0.85f, 1.0f, 1000);
      grid_set_fg(page, x, y + 1, al_map_rgb_f(g, g, g));
    } else if (c.flags & KX_CELL_BARRIER_CLOSED) {
      // The 1 in 30 chance applies per visit, not per tick. Exactly one of the two barrier flags
      // is set after a switch.
      if (rng_range(1, 30) == 1) {
        c.flags = (c.flags & ~KX_CELL_BARRIER_CLOSED) | KX_CELL_BARRIER_OPEN;
        grid_set_fg(page, x, y + 1, GRID_BLACK);
      }
    } else if (c.flags & KX_CELL_BARRIER_OPEN) {
      if (rng_range(1, 30) == 1) {
        c.flags = (c.flags & ~KX_CELL_BARRIER_OPEN) | KX_CELL_BARRIER_CLOSED;
        grid_set_fg(page, x, y + 1, lv.theme_colours[0]);
      }
    } else if ((c.flags & KX_CELL_CORRUPTION) && rng_range(1, 100) == 1) {
      const int32_t d = rng_range(0, 3);
      // Corruption spreads across the map edges too. Hitting a neighbour that already has it
      // changes nothing.
      const int32_t nx = T_KX_LEVEL::wrap_x(x + KX_DX[d]), ny = T_KX_LEVEL::wrap_y(y + KX_DY[d]);
      lv.cell(nx, ny).flags |= KX_CELL_CORRUPTION;
      grid_set_bg(page, nx, ny + 1, lv.cell(nx, ny).hazard_colour());
    }
    // Also makes corruption set by kx_world_tick visible, since that code sets the flag without
    // drawing.
    grid_set_bg(page, x, y + 1, c.hazard_colour());
  }
}
}  // namespace

T_KX_PLAY kx_world_tick(T_KX_WORLD* w) {
  T_KX_LEVEL& lv = *w->level;
  T_KX_GAME& g = *w->game;
  // Read before the countdown: with time_stop at 1 this tick is still stopped and the next one
  // runs. A stop holds back pellets, corruption, spawns and cell animation, but the bot lists
  // still tick.
  const bool stopped = lv.time_stop > 0;
  if (stopped) lv.time_stop -= 1;
  if (!stopped) {
    // The refill test matters because all 20 tries below can miss, leaving the map empty with a
    // refill already under way.
    if (lv.pellets_on_map <= 0 && lv.pellet_refill == 0) {
      lv.pellet_refill = lv.pellets_start;
      lv.challenge_flags[KX_CH_CLEAR_PELLETS] = 1;
    }
    // A try that hits an unsuitable or filled cell is lost, so a refill trickles in over many
    // ticks.
    for (int32_t i = 0; i < 20 && lv.pellet_refill > 0; ++i) {
      const int32_t x = rng_range(0, KX_MAP_W - 1), y = rng_range(0, KX_MAP_H - 1);
      const T_KX_CELL& c = lv.cell(x, y);
      if (!(c.flags & KX_CELL_PELLET_SPOT) || (c.flags & KX_CELL_PELLET)) continue;
      put_pellet(lv, x, y);
      lv.pellet_refill -= 1;
      // Sounds on every 40th pellet: a refill of 100 is heard with 80, 40 and 0 left.
      if (lv.pellet_refill % 40 == 0)
        kx_sound_play(KX_SOUND_BLIP, 0.75f, kx_pan(float(x)), rng_range_float(8, 16, 10000), false);
    }
    if (g.profile.level > 40) {
      w->corruption_timer -= KX_TICK;
      if (w->corruption_timer <= 0.0f) {
        const int32_t x = rng_range(0, KX_MAP_W - 1), y = rng_range(0, KX_MAP_H - 1);
        lv.cell(x, y).flags |= KX_CELL_CORRUPTION;
        w->corruption_timer += corruption_draw(g.profile.level);
      }
    }
  }
  for (T_TBOT_LIST& l : w->lists) l.tick();
  w->hud.drop_dead();
  tick_lairs(w, stopped);
  if (!stopped) spawn_lairless(w);
  if (!stopped) animate_cells(lv);
  // After the tick that decides the level, the world keeps running while end_timer climbs to 0.
  // The caller sees won or lost until then, and over_won or over_lost once it is time to leave.
  if (g.won || g.died) {
    w->end_timer += KX_TICK;
    if (w->end_timer >= 0.0f) return g.won ? T_KX_PLAY::over_won : T_KX_PLAY::over_lost;
    return g.won ? T_KX_PLAY::won : T_KX_PLAY::lost;
  }
  T_KXBOT_PLAYER* p = w->player;
  // Tested before the player's life, so losing the last lair and the player on the same tick
  // counts as a win.
  if (lv.lairs_alive <= 0) {
    g.won = 1;
    // Eight seconds for a super-lair, leaving time for its eruptions, and two for an ordinary
    // level.
    w->end_timer = lv.lairs[0].super_lair ? -8.0f : -2.0f;
    if (p && !p->is_dead()) {
      w->spawn_flash(p->cell.x, p->cell.y);
      // References are dropped before kill, so neither the HUD nor game->watched keeps pointing at
      // a dead player.
      w->bot_died(p);
      p->kill();
    }
    return T_KX_PLAY::won;
  }
  if (p && p->life <= 0) {
    g.died = 1;
    w->end_timer = -0.5f;
    if (g.profile.revives <= 0) kx_shake(1.0f);
    return T_KX_PLAY::lost;
  }
  return T_KX_PLAY::playing;
}

// watched is cleared first because it can point into a bot that is about to be deleted. The lists
// are emptied while kx_world() still returns this world. Null is accepted, and the game itself is
// not freed.
void kx_world_destroy(T_KX_WORLD* w) {
  if (!w) return;
  if (w->game) w->game->watched = nullptr;
  for (int32_t i = KX_WORLD_LISTS - 1; i >= 0; --i) w->lists[i].delete_all();
  if (kx_world() == w) kx_set_world(nullptr);
  delete w;
}

void T_KX_WORLD::draw_bots(T_GLYX_TEXTGRID* grid, int32_t ox, int32_t oy) {
  // A human that is already hidden or dead gives null here, so the code below does not unhide one
  // that something else had hidden.
  T_TBOT* human = player && !(player->flags & (TBOT_DEAD | TBOT_HIDDEN)) ? player : nullptr;
  // Hidden for the list pass so that it is not drawn twice.
  if (human) human->flags |= TBOT_HIDDEN;
  for (T_TBOT_LIST& l : lists) l.draw(grid, ox, oy);
  if (!human) return;
  human->flags &= ~TBOT_HIDDEN;
  human->draw(grid, ox, oy);
}

void T_KX_WORLD::flash_trackers(T_GLYX_TEXTGRID* grid, int32_t ox, int32_t oy) {
  T_TBOT* human = player && !player->is_dead() ? player : nullptr;
  for (int32_t l : {KX_LIST_BEASTS, KX_LIST_PLAYERS}) {
    for (T_TBOT* b : lists[l].bots) {
      if (b->is_dead()) continue;
      const int32_t c = kx_category(b);
      // Besides choosing what can flash, this test guards the beast cast below.
      if (c != KX_CAT_BEAST && c != KX_CAT_CYBORG) continue;
      // White goes to a beast or cyborg whose link 0 is the living human, and it takes precedence
      // over the variant's blue.
      if (human && b->get_link(0) == human) {
        grid_set_fg(grid, ox + b->cell.x, oy + b->cell.y, GRID_WHITE);
      } else if (c == KX_CAT_BEAST && static_cast<T_KXBOT_BEAST*>(b)->variant == 18) {
        grid_set_fg(grid, ox + b->cell.x, oy + b->cell.y, colour_from_rgb_bytes(80, 176, 255));
      }
    }
  }
}
