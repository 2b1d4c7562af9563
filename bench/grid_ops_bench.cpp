// Text grid operations on an 80 x 50 page.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/grid_draw.h"
#include "engine/page_file.h"

namespace {

// Times single grid calls and page file input and output on a grid built once before each timed
// loop, so creation and filling stay out of the result. Grid benchmarks end each pass with
// ClobberMemory, which keeps the compiler from dropping writes nobody reads. The file benchmarks
// share one path helper pair: a temporary directory is made first, the page is written into it,
// and both are removed at the end, on failures too.
constexpr int W = 80, H = 50;
const char LINE[] = "The quick brown fox jumps over the lazy dog; pack my box with five dozen jugs!!";
const char PARAGRAPH[] =
    "Every picture on this screen is a grid of text characters, each with a foreground and a background "
    "colour. Windows, manuals and game boards are pages loaded by name, printed, wrapped, boxed and blitted "
    "into the screen grid before the renderer draws it once per frame. This paragraph runs long enough to "
    "wrap over several lines of sixty columns, with words of many lengths, so that the line breaker has "
    "real work to do on every pass through the benchmark loop.";

const ALLEGRO_COLOR FG = colour_from_rgb_bytes(255, 255, 255);
const ALLEGRO_COLOR BG = colour_from_rgb_bytes(0, 0, 171);

// On an 80 x 50 page each product fits a byte and no two cells share a colour. Cell (79, 49) gets
// character 32 + 602 % 90 = 94, foreground (237, 245, 200) and background (20, 79, 98). A page
// wider than 85 columns would push x * 3 past 255.
void fill_page(T_GLYX_TEXTGRID& g) {
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x)
      grid_set_cell(&g, x, y, uint8_t(32 + (x * 7 + y) % 90), colour_from_rgb_bytes(x * 3, y * 5, 200),
                    colour_from_rgb_bytes(20, x, y * 2));
}

void BM_GridPrint(benchmark::State& state) {
  T_GLYX_TEXTGRID g;
  g.create(W, H, 1);
  for (auto _ : state) {
    for (int y = 0; y < H; ++y) grid_print(&g, 0, y, LINE, FG, BG, GRID_ALIGN_LEFT);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * H * W);
}
BENCHMARK(BM_GridPrint);

void BM_GridPrintWrapped(benchmark::State& state) {
  T_GLYX_TEXTGRID g;
  g.create(W, H, 1);
  for (auto _ : state) {
    grid_print_wrapped(&g, 10, 5, 60, PARAGRAPH, FG, BG, GRID_ALIGN_LEFT);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_GridPrintWrapped);

void BM_GridDrawBox(benchmark::State& state) {
  T_GLYX_TEXTGRID g;
  g.create(W, H, 1);
  for (auto _ : state) {
    grid_draw_box(&g, 0, 0, W - 1, H - 1, ' ', FG, BG, GRID_BOX_DOUBLE, true);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * W * H);
}
BENCHMARK(BM_GridDrawBox);

void BM_GridBlit(benchmark::State& state) {
  T_GLYX_TEXTGRID src, dst;
  src.create(W, H, 1);
  dst.create(W, H, 1);
  fill_page(src);
  for (auto _ : state) {
    grid_blit(&src, &dst, 0, 0);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * W * H);
}
BENCHMARK(BM_GridBlit);

// The whole page but a frame of walls, filled alternately with two looks.
void BM_GridFloodFill(benchmark::State& state) {
  T_GLYX_TEXTGRID g;
  g.create(W, H, 1);
  grid_draw_box(&g, 0, 0, W - 1, H - 1, '.', FG, BG, GRID_BOX_SINGLE, true);
  const ALLEGRO_COLOR other = colour_from_rgb_bytes(171, 0, 0);
  bool flip = false;
  for (auto _ : state) {
    // The first pass replaces the '.' on BG left by the box, and each later pass replaces what the
    // one before painted. No pass is asked for the look the region already has.
    grid_flood_fill(&g, 1, 1, flip ? '.' : ',', FG, flip ? BG : other);
    flip = !flip;
    benchmark::ClobberMemory();
  }
  // The one-cell frame is left out of the count: 78 * 48 = 3,744 cells a pass.
  state.SetItemsProcessed(int64_t(state.iterations()) * (W - 2) * (H - 2));
}
BENCHMARK(BM_GridFloodFill);

void BM_GridClear(benchmark::State& state) {
  T_GLYX_TEXTGRID g;
  g.create(W, H, 1);
  bool flip = false;
  for (auto _ : state) {
    grid_clear(&g, flip ? '.' : ' ', flip ? FG : BG, flip ? BG : FG);
    flip = !flip;
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * W * H);
}
BENCHMARK(BM_GridClear);

// A window-sized rectangle inside the page, as dialogs fill their body.
void BM_GridFillRect(benchmark::State& state) {
  T_GLYX_TEXTGRID g;
  g.create(W, H, 1);
  bool flip = false;
  for (auto _ : state) {
    grid_fill_rect(&g, 10, 10, 69, 39, flip ? '.' : ' ', flip ? FG : BG, flip ? BG : FG);
    flip = !flip;
    benchmark::ClobberMemory();
  }
  // Both corners are inside the rectangle, so columns 10 to 69 and rows 10 to 39 make 60 * 30 =
  // 1,800 cells.
  state.SetItemsProcessed(int64_t(state.iterations()) * 60 * 30);
}
BENCHMARK(BM_GridFillRect);

// mkdtemp writes the chosen name over the X characters, so dir has to be a writable array. An
// empty result means that no directory was made; the page file itself does not exist yet.
std::string bench_page_path() {
  char dir[] = "/tmp/glyx_bench_XXXXXX";
  if (!mkdtemp(dir)) return std::string();
  return std::string(dir) + "/page.gxp";
}

// rmdir takes only an empty directory, so the file has to go first.
void remove_page(const std::string& path) {
  std::remove(path.c_str());
  rmdir(path.substr(0, path.rfind('/')).c_str());
}

// Range 0: a page of 8,000 distinct colours (the worst palette); range 1: a
// page drawn in 16 colours, as the resource pages are.
void fill_bench_page(T_GLYX_TEXTGRID& g, int64_t few_colours) {
  fill_page(g);
  if (!few_colours) return;
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x)
      grid_set_colours(&g, x, y, colour_from_rgb_bytes((x / 10) * 85 % 256, 255, 0),
                       colour_from_rgb_bytes(0, 0, (y / 25) * 171));
}

void BM_PageWrite(benchmark::State& state) {
  T_GLYX_TEXTGRID g;
  g.create(W, H, 1);
  fill_bench_page(g, state.range(0));
  const std::string path = bench_page_path();
  for (auto _ : state) {
    if (page_write_file(path.c_str(), &g) != 0) {
      state.SkipWithError("page write failed");
      // SkipWithError does not leave the loop by itself; break does, and the cleanup below still
      // runs.
      break;
    }
  }
  remove_page(path);
}
BENCHMARK(BM_PageWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PageRead(benchmark::State& state) {
  T_GLYX_TEXTGRID g;
  g.create(W, H, 1);
  fill_bench_page(g, state.range(0));
  const std::string path = bench_page_path();
  if (page_write_file(path.c_str(), &g) != 0) {
    state.SkipWithError("page write failed");
    remove_page(path);
    return;
  }
  for (auto _ : state) {
    int32_t code = 0;
    T_GLYX_TEXTGRID* read = page_read_file(path.c_str(), false, &code);
    // The caller owns the grid that was read. Deleting it before the code is tested frees it on
    // both paths, and its destruction is part of the measured time.
    delete read;
    if (code != 0) {
      state.SkipWithError("page read failed");
      break;
    }
  }
  remove_page(path);
}
BENCHMARK(BM_PageRead)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The floor of BM_PageRead: opening, reading and closing the same file.
void BM_PageReadFloor(benchmark::State& state) {
  T_GLYX_TEXTGRID g;
  g.create(W, H, 1);
  fill_bench_page(g, state.range(0));
  const std::string path = bench_page_path();
  if (page_write_file(path.c_str(), &g) != 0) {
    state.SkipWithError("page write failed");
    remove_page(path);
    return;
  }
  // Allocated once, outside the timing. One read call has to take the whole file, so this floor
  // holds for page files of up to 1 MiB.
  std::vector<unsigned char> buffer(1 << 20);
  int64_t bytes = 0;
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const ssize_t n = fd >= 0 ? ::read(fd, buffer.data(), buffer.size()) : -1;
    if (fd >= 0) ::close(fd);
    // Covers a failed open, which sets n to -1, as well as a failed read and an empty file.
    if (n <= 0) {
      state.SkipWithError("page file cannot be read");
      break;
    }
    bytes += n;
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetBytesProcessed(bytes);
  remove_page(path);
}
BENCHMARK(BM_PageReadFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
