// The headless runner and the world-state hash.
#include "games/mazeburst/core/kx_headless.h"

#include <memory>

#include "games/mazeburst/core/kx_bots.h"
#include "games/mazeburst/core/kx_game.h"
#include "runtime/rng.h"

namespace {
// Folds values in one at a time, so the order of the add calls is part of the result.
struct T_HASH {
  uint64_t h = 1469598103934665603ull;
  void add(int64_t v) {
    // Takes all eight bytes, lowest first, by shifting, so the machine's byte order does not
    // matter.
    for (int32_t i = 0; i < 8; ++i) h = (h ^ uint64_t((v >> (8 * i)) & 0xff)) * 1099511628211ull;
  }
};
}  // namespace

uint64_t kx_world_hash(const T_KX_WORLD& w) {
  T_HASH h;
  for (const T_TBOT_LIST& l : w.lists) {
    // The count goes in ahead of the bots, so the division into lists affects the hash too.
    h.add(l.count());
    for (const T_TBOT* b : l.bots) {
      h.add(b->cell.x), h.add(b->cell.y), h.add(b->user_a), h.add(b->user_b), h.add(b->is_dead());
      // user_a decides the cast, which is unchecked: a bot carrying one of these categories must
      // really be of the matching class.
      if (b->user_a == KX_CAT_HUMAN || b->user_a == KX_CAT_CYBORG) {
        const auto* p = static_cast<const T_KXBOT_PLAYER*>(b);
        h.add(p->life), h.add(p->energy), h.add(p->armour);
      } else if (b->user_a == KX_CAT_BEAST) {
        const auto* p = static_cast<const T_KXBOT_BEAST*>(b);
        h.add(p->life), h.add(p->armour);
      }
    }
  }
  const T_KX_LEVEL& lv = *w.level;
  for (const T_KX_LAIR& l : lv.lairs) h.add(l.life), h.add(l.armour);
  for (const T_KX_CELL& c : lv.cells) h.add(c.flags);
  h.add(lv.pellets_on_map), h.add(lv.pellet_refill), h.add(lv.lairs_alive), h.add(lv.beasts_alive);
  h.add(lv.cyborgs_alive), h.add(lv.kills_player), h.add(lv.kills_cyborgs), h.add(lv.shots_hit);
  h.add(lv.shots_resolved), h.add(lv.time_stop), h.add(lv.special_spawns);
  for (uint8_t f : lv.challenge_flags) h.add(f);
  // Includes the maze stream's counter, so runs that differ in it hash differently even when the
  // world looks alike.
  rng_select(RNG_STREAM_MAZE);
  h.add(rng_get_counter());
  rng_restore();
  return h.h;
}

// Owns the world from creation to destruction. A tick limit of 0 plays nothing and returns the
// hash of the fresh world.
T_KX_HEADLESS_RESULT kx_run_headless(T_KX_GAME& game, const T_KX_POLICY& policy, const T_KX_HEADLESS_OPTIONS& options) {
  T_KX_HEADLESS_RESULT r;
  T_KX_WORLD* w = kx_world_create(game, options.start_index);
  std::unique_ptr<T_GLYX_TEXTGRID> grid;
  if (options.draw) {
    grid = std::make_unique<T_GLYX_TEXTGRID>();
    grid->create(80, 50, 1);
  }
  while (r.ticks < options.tick_limit) {
    // Cleared every tick, so input the policy does not set again is gone. The policy sees 0 on the
    // first tick; an empty policy leaves the input blank.
    w->input = T_KX_INPUT{};
    if (policy) policy(*w, r.ticks, w->input);
    r.outcome = kx_world_tick(w);
    kx_tick_play_time();
    r.ticks += 1;
    if (grid && r.ticks % 2 == 0) w->draw_bots(grid.get(), 0, 1);
    // Checked after counting, so the deciding tick is included in ticks.
    if (r.outcome == T_KX_PLAY::over_won || r.outcome == T_KX_PLAY::over_lost) break;
  }
  // Must come before the world is destroyed, as it reads the bots and level through it.
  r.hash = kx_world_hash(*w);
  kx_world_destroy(w);
  return r;
}
