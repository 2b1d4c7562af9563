// Ticks of a busy maze level: layout 19 at level 41 with three cyborgs.
#include <benchmark/benchmark.h>

#include <memory>

#include "games/mazeburst/core/kx_bots.h"
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_page.h"
#include "games/mazeburst/core/kx_route.h"
#include "runtime/rng.h"

namespace {
void steer(T_KX_WORLD& w, int64_t tick) {
  w.input = T_KX_INPUT{};
  w.input.fire = 1;
  // A new heading every half second; a blocked one gives way to the next
  // open one, so the player keeps walking and firing.
  const T_KXBOT_PLAYER* p = w.player;
  int32_t d = int32_t((tick / 60) % 4);
  for (int32_t i = 0; i < 4 && w.level->step_blocked(p->cell.x, p->cell.y, d, false, false); ++i) d = (d + 1) % 4;
  w.input.up = d == 0, w.input.down = d == 1, w.input.right = d == 2, w.input.left = d == 3;
}

void BM_PlayTicks(benchmark::State& state) {
  rng_reset_all();
  rng_seed(4242);
  kx_set_page_folder(GLYX_BIN_DIR "/gxp");
  kx_route_set_runner(T_KX_ROUTE_RUNNER::inline_);
  kx_route_map_create();
  auto game = std::make_unique<T_KX_GAME>();
  kx_set_current_game(game.get());
  game->load_catalogue();
  game->new_run(KX_SKILL_NORMAL, 0, 1, nullptr);
  game->profile.level = 40;
  game->prepare_level();
  game->level.load(41, 19, 19, 3, game->profile.level_seed);
  kx_route_start(game->level);
  game->profile.life = game->profile.life * 1000 + 1000000;
  game->profile.armour += 10000;
  game->profile.energy_rate = game->profile.energy_rate * 50 + 50;
  T_KX_WORLD* w = kx_world_create(*game, 0);
  int64_t tick = 0;
  for (; tick < 120 * 60 && w->player->life > 0; ++tick) steer(*w, tick), kx_world_tick(w);
  for (auto _ : state) {
    steer(*w, tick++);
    kx_world_tick(w);
  }
  state.counters["ticks_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["beasts"] = double(w->lists[KX_LIST_BEASTS].count());
  state.counters["shots"] = double(w->lists[KX_LIST_SHOTS].count());
  state.counters["effects"] = double(w->lists[KX_LIST_UNDER].count() + w->lists[KX_LIST_OVER].count());
  state.counters["shots_resolved"] = double(game->level.shots_resolved);
  state.counters["kills"] = double(game->level.kills_player);
  kx_world_destroy(w);
  kx_set_current_game(nullptr);
  game.reset();
  kx_route_release();
}
// One more minute of play after the warm-up, so the level stays as busy as
// play makes it.
BENCHMARK(BM_PlayTicks)->Iterations(120 * 60);
}  // namespace
