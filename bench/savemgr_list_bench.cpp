// The saved-games manager's listing of thousands of saves, without and with
// its progress, each frame of which is drawn and presented on the display.
#include <allegro5/allegro.h>
#include <benchmark/benchmark.h>

#include "bench/bench_display.h"
#include "bench/bench_saves.h"
#include "engine/grid_renderer.h"
#include "engine/grid_textgrid.h"
#include "runtime/display.h"
#include "shell/savemgr_list.h"
#include "shell/savemgr_view.h"

namespace {

constexpr int32_t SAVES = 6000;

// What a frame of the reading state costs: the manager's picture drawn into
// the screen grid, rendered into the video buffer, scaled onto the display
// and presented.
struct T_READING_FRAMES {
  T_GLYX_TEXTGRID screen, menu, cards;
  T_GLYX_GRIDRENDERER renderer;
  int64_t shown = 0;
};

void show_frame(int32_t done, int32_t total, void* ctx) {
  T_READING_FRAMES& f = *static_cast<T_READING_FRAMES*>(ctx);
  const T_SAVEMGR_PAGES pages{&f.menu, &f.cards};
  savemgr_draw_reading("Mazeburst", done, total, pages, nullptr, &f.screen);
  ALLEGRO_BITMAP* buffer = display_video_buffer();
  al_set_target_bitmap(buffer);
  al_clear_to_color(al_map_rgba(0, 0, 0, 255));
  al_set_blender(ALLEGRO_ADD, ALLEGRO_ALPHA, ALLEGRO_INVERSE_ALPHA);
  f.renderer.draw(0, 0);
  al_set_target_backbuffer(display_get());
  al_set_blender(ALLEGRO_ADD, ALLEGRO_ALPHA, ALLEGRO_ZERO);
  al_draw_scaled_bitmap(buffer, 0, 0, float(al_get_bitmap_width(buffer)), float(al_get_bitmap_height(buffer)), 0, 0,
                        640, 400, 0);
  al_flip_display();
  ++f.shown;
}

// Argument 0: no progress; 1: the progress frames.
void BM_SaveListing(benchmark::State& state) {
  const bool progress_on = state.range(0) != 0;
  T_READING_FRAMES frames;
  T_SAVEMGR_PROGRESS progress;
  if (progress_on) {
    T_BENCH_DISPLAY& d = bench_display();
    if (!d.ok || frames.screen.create(80, 50, 1) != 0 || frames.menu.create(80, 23, 1) != 0 ||
        frames.cards.create(20, 17, 2) != 0 || frames.renderer.create(80, 50, 0, d.texture[0]) != 0) {
      state.SkipWithError("no display");
      return;
    }
    frames.renderer.set_scale(display_render_scale());
    frames.renderer.attach(&frames.screen);
    progress = {show_frame, &frames};
  }
  static const T_SAVES_FOLDER folder(SAVES);
  T_SAVEMGR_LIST list;
  for (auto _ : state) {
    savemgr_list_build(&list, folder.path.c_str(), "kx_*.sav", "-KX-", progress_on ? &progress : nullptr);
    if (list.entries.size() != size_t(SAVES)) state.SkipWithError("unreadable saves");
  }
  state.SetItemsProcessed(state.iterations() * SAVES);
  state.counters["frames"] = benchmark::Counter(double(frames.shown), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SaveListing)->ArgName("progress")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
