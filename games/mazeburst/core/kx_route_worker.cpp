// The route worker's lifetime: one joinable thread at a time, with its own
// copy of the level's cells; the map is freed only when no worker runs.
#include <memory>
#include <thread>

#include "games/mazeburst/core/kx_route.h"

namespace {

struct WORKER {
  T_KX_ROUTEMAP* map = nullptr;
  std::unique_ptr<T_KX_ROUTE_INPUT> input;
  std::thread thread;
  T_KX_ROUTE_RUNNER runner = T_KX_ROUTE_RUNNER::threaded;
};

WORKER g_worker;
// What a detached worker may still use: kept reachable until the end.
T_KX_ROUTEMAP* g_abandoned_map = nullptr;
T_KX_ROUTE_INPUT* g_abandoned_input = nullptr;

int kx_route_worker(const T_KX_ROUTE_INPUT* input, T_KX_ROUTEMAP* map) {
  kx_route_build(*input, *map);
  return 0;
}

}  // namespace

T_KX_ROUTEMAP* kx_route_map() { return g_worker.map; }

T_KX_ROUTEMAP* kx_route_map_create() {
  if (!g_worker.map) g_worker.map = new T_KX_ROUTEMAP();
  return g_worker.map;
}

void kx_route_set_runner(T_KX_ROUTE_RUNNER runner) { g_worker.runner = runner; }

void kx_route_join() {
  if (g_worker.thread.joinable()) g_worker.thread.join();
}

void kx_route_start(const T_KX_LEVEL& level) {
  kx_route_join();
  T_KX_ROUTEMAP* map = kx_route_map_create();
  if (!g_worker.input) g_worker.input = std::make_unique<T_KX_ROUTE_INPUT>();
  kx_route_input_from(level, *g_worker.input);
  map->ready.store(0, std::memory_order_release);
  switch (g_worker.runner) {
    case T_KX_ROUTE_RUNNER::threaded: g_worker.thread = std::thread(kx_route_worker, g_worker.input.get(), map); break;
    case T_KX_ROUTE_RUNNER::inline_: kx_route_worker(g_worker.input.get(), map); break;
    case T_KX_ROUTE_RUNNER::never: break;
  }
}

bool kx_route_ready() { return g_worker.map && g_worker.map->ready.load(std::memory_order_acquire) != 0; }

int32_t kx_route_junctions() {
  const T_KX_ROUTEMAP* map = g_worker.map ? g_worker.map : g_abandoned_map;
  return map ? map->junction_count.load(std::memory_order_relaxed) : 0;
}

void kx_route_abandon() {
  if (!g_worker.thread.joinable()) return;
  g_worker.thread.detach();
  // The detached worker still reads its input and writes this map.
  g_abandoned_map = g_worker.map;
  g_abandoned_input = g_worker.input.release();
  g_worker.map = nullptr;
}

void kx_route_release() {
  kx_route_join();
  delete g_worker.map;
  g_worker.map = nullptr;
  g_worker.input.reset();
}
