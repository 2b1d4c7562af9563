// The number of a new save in a folder of thousands of saves: from the names
// alone, and by reading and verifying every save's head as a listing does.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_saves.h"
#include "runtime/file.h"
#include "runtime/save.h"
#include "runtime/save_head.h"

namespace {

void BM_SaveNumberFromNames(benchmark::State& state) {
  const T_SAVES_FOLDER folder(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    const int32_t n = file_free_number(folder.path.c_str(), "kx_", ".sav");
    if (n != state.range(0)) state.SkipWithError("wrong number");
    benchmark::DoNotOptimize(n);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveNumberFromNames)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// What a number search that reads every save pays: each container opened
// and verified, its head read.
void BM_SaveNumberByReadingEverySave(benchmark::State& state) {
  const T_SAVES_FOLDER folder(static_cast<int32_t>(state.range(0)));
  const std::string pattern = folder.path + "/kx_*.sav";
  for (auto _ : state) {
    const int32_t found = file_find(pattern.c_str(), false, false);
    std::vector<std::string> names;
    for (int32_t i = 0; i < found; ++i) names.emplace_back(file_found_name(i, (folder.path + "/").c_str()));
    int32_t readable = 0;
    for (const std::string& name : names) {
      T_GLYX_SAVE_HEAD head;
      readable += save_open_read(name.c_str()) == 0 && save_head_read(&head) == 1;
      save_abort();
    }
    if (readable != state.range(0)) state.SkipWithError("unreadable saves");
    benchmark::DoNotOptimize(file_next_free_number());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveNumberByReadingEverySave)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
