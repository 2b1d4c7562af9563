// Arenarch's rules without a screen: battles, a tournament day, the day
// advance and a save and load.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "games/arenarch/core/vorn_audience.h"
#include "games/arenarch/core/vorn_battle_turn.h"
#include "games/arenarch/core/vorn_day.h"
#include "games/arenarch/core/vorn_headless_day.h"
#include "games/arenarch/core/vorn_save.h"
#include "games/arenarch/core/vorn_setup.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/core/vorn_tournament.h"
#include "runtime/rng.h"

namespace {

// A career at rank 2 with a plain weapon, ready for its offers.
void career(uint32_t seed, int32_t rank) {
  vorn_reset_state();
  rng_reset_all();
  rng_seed(seed);
  T_VORN_FIGHTER& p = vorn().player;
  for (int32_t& s : p.stats) s = 300;
  std::snprintf(p.name, sizeof p.name, "Bencher");
  vorn_new_career();
  p.rank = rank;
  vorn_advance_day(false);  // offers for the rank
  T_VORN_WEAPON w;
  w.type = 5;
  w.material = 1;
  w.condition = 3;
  w.recompute_stats();
  vorn().holdings.weapons.push_back(w);
  p.weapon_index = 0;
  p.refresh_equipped_weapon();
}

// A Free-for-All of fighters at level 2 without the player; the battle and
// its audience are copied back before each fight.
void battle(benchmark::State& state, int32_t fighters, int32_t audience) {
  career(7, 2);
  T_VORN_MATCH& m = vorn().block.current_match;
  m.configure(VORN_MATCH_FREE_FOR_ALL, 2, false);
  m.fighters = fighters + 1;
  vorn_battle_setup();
  T_VORN_BATTLE& b = vorn().battle;
  b.in_battle[0] = 0;
  b.standing = b.in_battle_count = fighters;
  vorn_place_audience(audience);
  const T_VORN_BATTLE start = b;
  const std::vector<T_VORN_SPECTATOR> crowd = vorn().spectators;
  const int32_t crowd_present = vorn().spectators_present;
  int64_t turns = 0;
  for (auto _ : state) {
    state.PauseTiming();
    b = start;
    vorn().spectators = crowd;
    vorn().spectators_present = crowd_present;
    rng_seed(99);
    state.ResumeTiming();
    vorn_battle_run_headless(nullptr);
    for (int32_t i = 0; i < VORN_ROSTER_MAX; ++i) turns += b.roster[i].turns;
  }
  state.SetItemsProcessed(turns);
}

void BM_VornBattleHeadless(benchmark::State& state) { battle(state, 16, VORN_SPECTATOR_COUNT); }
void BM_VornBattleHeadlessNoAudience(benchmark::State& state) { battle(state, 16, 0); }
void BM_VornBattleHeadless64(benchmark::State& state) { battle(state, 64, VORN_SPECTATOR_COUNT); }
BENCHMARK(BM_VornBattleHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VornBattleHeadlessNoAudience)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VornBattleHeadless64)->Unit(benchmark::kMillisecond);

// The rank-0 first day: a bracket of 64 fighters, 63 battles.
void BM_VornTournamentDay(benchmark::State& state) {
  career(5, 0);
  vorn().block.offers[0].configure(VORN_MATCH_TOURNAMENT, 0, true);
  vorn_accept_offer(0);
  const T_VORN_GAME_BLOCK block = vorn().block;
  const T_VORN_FIGHTER player = vorn().player;
  const T_VORN_HOLDINGS holdings = vorn().holdings;
  for (auto _ : state) {
    state.PauseTiming();
    vorn().block = block;
    vorn().player = player;
    vorn().holdings = holdings;
    rng_seed(3);
    state.ResumeTiming();
    benchmark::DoNotOptimize(vorn_headless_day(nullptr));
  }
}
BENCHMARK(BM_VornTournamentDay)->Unit(benchmark::kMillisecond);

// One day advance on a career a few hundred days long.
void BM_VornDayAdvance(benchmark::State& state) {
  career(9, 1);
  for (int32_t d = 0; d < 300; ++d) vorn_advance_day(false);
  for (auto _ : state) vorn_advance_day(false);
}
BENCHMARK(BM_VornDayAdvance)->Unit(benchmark::kMicrosecond);

// A typical career written and read through the save container.
void BM_VornSaveLoad(benchmark::State& state) {
  career(4, 1);
  for (int32_t d = 0; d < 30; ++d) vorn_headless_day(nullptr);
  char folder[] = "/tmp/glyx-bench-XXXXXX";
  if (mkdtemp(folder) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string path = std::string(folder) + "/vorn_0000.sav";
  for (auto _ : state) {
    const T_VORN_SAVE_RESULT saved = vorn_save_write(path.c_str());
    const T_VORN_SAVE_RESULT loaded = saved.ok ? vorn_load_read(path.c_str()) : saved;
    if (!loaded.ok) {
      char what[64];
      std::snprintf(what, sizeof what, "save or load failed: kind %d code %d", loaded.kind, loaded.code);
      state.SkipWithError(what);
      break;
    }
  }
  std::remove(path.c_str());
  rmdir(folder);
}
BENCHMARK(BM_VornSaveLoad)->Unit(benchmark::kMillisecond);

}  // namespace
