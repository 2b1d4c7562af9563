// The route table build, single-threaded: every shipped layout, and two
// generated mazes, one of about 250 junctions and one at the table's limit.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "games/mazeburst/core/kx_level_build.h"
#include "games/mazeburst/core/kx_page.h"
#include "games/mazeburst/core/kx_page_errors.h"
#include "games/mazeburst/core/kx_route.h"

namespace {

// Times kx_route_build alone: the input is prepared before the loop and one route map is reused by
// each pass. The benchmark argument picks the input, either a shipped layout loaded from its page
// or a maze generated from a fixed seed, so runs can be compared. Junction count and overflow are
// reported from the last build.
constexpr int32_t MAZE_250 = 101, MAZE_LIMIT = 102;

int32_t junctions(const T_KX_ROUTE_INPUT& in) {
  auto wall = [&](int32_t x, int32_t y) {
    return (in.flags[T_KX_LEVEL::wrap_x(x) * KX_MAP_H + T_KX_LEVEL::wrap_y(y)] & KX_CELL_WALL) != 0;
  };
  int32_t n = 0;
  // An open cell with at most one wall around it has three or four ways out and counts as a
  // junction. The sum is taken before the comparison, so each cell adds 0 or 1: a corridor cell
  // with two walls adds 0.
  for (int32_t x = 0; x < KX_MAP_W; ++x)
    for (int32_t y = 0; y < KX_MAP_H; ++y)
      if (!wall(x, y)) n += wall(x, y - 1) + wall(x, y + 1) + wall(x + 1, y) + wall(x - 1, y) <= 1;
  return n;
}

// A maze on a lattice of 40 x 20 rooms: a random spanning tree, then extra
// links until the junction count reaches the target.
std::unique_ptr<T_KX_ROUTE_INPUT> generated(int32_t target) {
  auto in = std::make_unique<T_KX_ROUTE_INPUT>();
  for (uint32_t& f : in->flags) f = KX_CELL_WALL;
  uint32_t seed = 12345;
  // The fixed seed and wrapping unsigned arithmetic give the same maze on every run. n must not be
  // zero.
  auto next = [&](uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  auto open = [&](int32_t x, int32_t y) { in->flags[x * KX_MAP_H + y] = 0; };
  const int32_t W = 40, H = 20;
  std::vector<uint8_t> seen(W * H, 0);
  std::vector<int32_t> stack{0};
  seen[0] = 1;
  open(1, 1);
  // Depth-first walk: the top room links to a random unseen neighbour, or is popped when it has
  // none. Each room is pushed once, so no loops form.
  while (!stack.empty()) {
    int32_t r = stack.back(), i = r % W, j = r / W;
    int32_t choices[4], k = 0;
    for (int32_t d = 0; d < 4; ++d) {
      int32_t ni = i + KX_DX[d], nj = j + KX_DY[d];
      if (ni >= 0 && ni < W && nj >= 0 && nj < H && !seen[size_t(nj * W + ni)]) choices[k++] = d;
    }
    if (!k) {
      stack.pop_back();
      continue;
    }
    int32_t d = choices[next(uint32_t(k))];
    int32_t ni = i + KX_DX[d], nj = j + KX_DY[d];
    // Room (i, j) lies at cell (2i + 1, 2j + 1), with a wall cell between neighbours. Going from
    // room (3, 2) to (4, 2) opens cell (8, 5), then (9, 5).
    open(2 * i + 1 + KX_DX[d], 2 * j + 1 + KX_DY[d]);
    open(2 * ni + 1, 2 * nj + 1);
    seen[size_t(nj * W + ni)] = 1;
    stack.push_back(nj * W + ni);
  }
  // One link can turn the rooms at both its ends into junctions, so the count may jump by two and
  // target - 1 is accepted: 511 or 512 for a target of 512. The tries are bounded in case it is
  // not reached.
  for (int32_t n = junctions(*in), tries = 0; n < target - 1 && tries < 100000; ++tries) {
    int32_t x = int32_t(next(KX_MAP_W - 2)) + 1, y = int32_t(next(KX_MAP_H - 2)) + 1;
    // Rooms have two odd coordinates and pillars two even ones; only an odd sum is a link between
    // rooms.
    if ((x + y) % 2 == 0 || !(in->flags[x * KX_MAP_H + y] & KX_CELL_WALL)) continue;
    open(x, y);
    int32_t m = junctions(*in);
    if (m > target) in->flags[x * KX_MAP_H + y] = KX_CELL_WALL;
    else n = m;
  }
  return in;
}

std::unique_ptr<T_KX_ROUTE_INPUT> shipped(int32_t layout) {
  kx_set_page_folder(GLYX_BIN_DIR "/gxp");
  char name[16];
  std::snprintf(name, sizeof name, "kx_level_%02d", layout);
  auto level = std::make_unique<T_KX_LEVEL>();
  T_KX_LEVEL_BUILD b;
  b.layout = b.theme = layout;
  // The page is loaded twice because the layout and the theme are each handed over as a grid with
  // its own owner.
  level->build(b, std::unique_ptr<T_GLYX_TEXTGRID>(kx_load_page(name, false, kx_level_layout_error_base(layout))),
               std::unique_ptr<T_GLYX_TEXTGRID>(kx_load_page(name, false, kx_level_theme_error_base(layout))), nullptr);
  auto in = std::make_unique<T_KX_ROUTE_INPUT>();
  kx_route_input_from(*level, *in);
  return in;
}

void BM_RouteBuild(benchmark::State& state) {
  const int32_t what = int32_t(state.range(0));
  std::unique_ptr<T_KX_ROUTE_INPUT> in = what == MAZE_250     ? generated(250)
                                         : what == MAZE_LIMIT ? generated(512)
                                                              : shipped(what);
  auto map = std::make_unique<T_KX_ROUTEMAP>();
  for (auto _ : state) {
    kx_route_build(*in, *map);
    benchmark::ClobberMemory();
  }
  state.counters["junctions"] = double(map->junction_count.load());
  state.counters["overflow"] = double(map->overflow);
}

void route_cases(benchmark::internal::Benchmark* b) {
  for (int32_t layout = 1; layout <= 20; ++layout) b->Arg(layout);
  b->Arg(MAZE_250)->Arg(MAZE_LIMIT);
}

BENCHMARK(BM_RouteBuild)->Apply(route_cases)->Unit(benchmark::kMillisecond);

}  // namespace
