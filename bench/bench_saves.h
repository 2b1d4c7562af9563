// A temporary folder of saves for the benchmarks that list or number them.
#pragma once
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/file.h"
#include "runtime/save.h"
#include "runtime/save_head.h"

constexpr int32_t BENCH_GAME_BYTES = 4000;  // about a Mazeburst save past its head

// count saves numbered from 0, each a whole container of the game's magic.
struct T_SAVES_FOLDER {
  std::string path;
  explicit T_SAVES_FOLDER(int32_t count) {
    std::string templ = (std::filesystem::temp_directory_path() / "glyx-bench-XXXXXX").string();
    path = mkdtemp(templ.data());
    const std::string first = path + "/kx_0000.sav";
    T_GLYX_SAVE_HEAD head;
    head.set_magic("-KX-");
    head.set_label("Bencher");
    const std::vector<char> game(BENCH_GAME_BYTES, 7);
    if (save_open_write(first.c_str()) != 0) return;
    save_head_write(head);
    save_write(game.data(), BENCH_GAME_BYTES);
    save_close();
    std::ifstream in(first, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    for (int32_t n = 1; n < count; ++n)
      std::ofstream(file_numbered_path(path.c_str(), "kx_", n, ".sav"), std::ios::binary) << bytes;
  }
  ~T_SAVES_FOLDER() { std::filesystem::remove_all(path); }
};
