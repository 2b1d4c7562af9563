// Plays a prepared level without a display: a policy fills the input
// snapshot before every tick.
#pragma once
#include <cstdint>
#include <functional>

#include "games/mazeburst/core/kx_world.h"

struct T_KX_HEADLESS_OPTIONS {
  int64_t tick_limit = 120 * 60;
  bool draw = false;  // draw the five lists into an 80 x 50 grid every second tick
  int32_t start_index = 0;
};

struct T_KX_HEADLESS_RESULT {
  T_KX_PLAY outcome = T_KX_PLAY::playing;
  int64_t ticks = 0;
  uint64_t hash = 0;
};

using T_KX_POLICY = std::function<void(T_KX_WORLD& world, int64_t tick, T_KX_INPUT& input)>;

T_KX_HEADLESS_RESULT kx_run_headless(T_KX_GAME& game, const T_KX_POLICY& policy, const T_KX_HEADLESS_OPTIONS& options);
// A hash of the world state: bot cells, lives, energies, lairs, cell flags,
// the level's counters and challenge flags, the stream-2 counter.
uint64_t kx_world_hash(const T_KX_WORLD& world);
