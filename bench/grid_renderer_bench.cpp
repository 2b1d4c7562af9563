// The renderer's per-frame work: the in-place vertex rewrite against a
// memcpy of the same array (the floor), and the whole draw into the video
// buffer on a real display.
#include <allegro5/allegro.h>
#include <allegro5/allegro_opengl.h>
#include <allegro5/allegro_primitives.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/bench_display.h"
#include "engine/grid_draw.h"
#include "engine/grid_renderer.h"
#include "runtime/display.h"

namespace {

// A screen grid with varied characters and colours, as a real screen has.
void fill_screen(T_GLYX_TEXTGRID& g) {
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x)
      grid_set_cell(&g, x, y, uint8_t(x * 7 + y * 13), colour_from_rgb_bytes(x * 3, y * 5, 200),
                    colour_from_rgb_bytes(20, x, y * 2));
}

struct Mode {
  int32_t rows, font_mode;
};
Mode mode_of(int64_t rows) { return rows == 50 ? Mode{50, 0} : Mode{25, 1}; }

void BM_RendererRefresh(benchmark::State& state) {
  const Mode m = mode_of(state.range(0));
  T_GLYX_TEXTGRID g;
  g.create(80, m.rows, 1);
  fill_screen(g);
  T_GLYX_GRIDRENDERER r;
  if (r.create(80, m.rows, m.font_mode, nullptr) != 0) {
    state.SkipWithError("renderer create failed");
    return;
  }
  r.attach(&g);
  for (auto _ : state) {
    r.refresh();
    benchmark::DoNotOptimize(r.vertices);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * r.vertex_count * int64_t(sizeof(ALLEGRO_VERTEX)));
}
BENCHMARK(BM_RendererRefresh)->Arg(50)->Arg(25);

// The floor: copying the whole vertex array once.
void BM_RendererMemcpyFloor(benchmark::State& state) {
  const Mode m = mode_of(state.range(0));
  const size_t bytes = size_t(80) * size_t(m.rows) * 12 * sizeof(ALLEGRO_VERTEX);
  std::vector<unsigned char> src(bytes, 1), dst(bytes, 0);
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), bytes);
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_RendererMemcpyFloor)->Arg(50)->Arg(25);

void BM_RendererDrawVideoBuffer(benchmark::State& state) {
  T_BENCH_DISPLAY& d = bench_display();
  if (!d.ok) {
    state.SkipWithError("no display");
    return;
  }
  const Mode m = mode_of(state.range(0));
  T_GLYX_TEXTGRID g;
  g.create(80, m.rows, 1);
  fill_screen(g);
  T_GLYX_GRIDRENDERER r;
  r.create(80, m.rows, m.font_mode, d.texture[m.font_mode]);
  r.set_scale(display_render_scale());
  r.attach(&g);
  al_set_target_bitmap(display_video_buffer());
  al_set_blender(ALLEGRO_ADD, ALLEGRO_ALPHA, ALLEGRO_INVERSE_ALPHA);
  for (auto _ : state) {
    r.draw(0, 0);
    d.finish();  // the frame is done only when the GPU has drawn it
  }
  state.counters["scale"] = display_render_scale();
}
BENCHMARK(BM_RendererDrawVideoBuffer)->Arg(50)->Arg(25)->Unit(benchmark::kMillisecond);

}  // namespace
