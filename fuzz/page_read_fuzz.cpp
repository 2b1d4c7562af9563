// Feeds arbitrary bytes to the page reader, with and without a split; a
// page that reads cleanly must also survive a write and read back the same.
// Files live in one private folder per process, removed at exit.
#include "engine/page_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

struct T_SCRATCH {
  std::string dir, in_path, out_path;
  T_SCRATCH() {
    char name[] = "/tmp/page_read_fuzz.XXXXXX";
    if (!mkdtemp(name)) std::abort();
    dir = name;
    in_path = dir + "/in.gxp";
    out_path = dir + "/out.gxp";
    // The write-back only has to reach the reader, not the disk.
    page_file_io.sync = [](int) { return 0; };
  }
  ~T_SCRATCH() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
};

bool same_value(float a, float b) { return a == b || (a != a && b != b); }

bool same_rgb(const ALLEGRO_COLOR& a, const ALLEGRO_COLOR& b) {
  return same_value(a.r, b.r) && same_value(a.g, b.g) && same_value(a.b, b.b);
}

// Alpha is left out: colours sharing red, green and blue share one entry.
bool same_cells(const T_GLYX_TEXTGRID& a, const T_GLYX_TEXTGRID& b) {
  if (a.width != b.width || a.height != b.height) return false;
  for (int32_t i = 0; i < a.page_size; ++i) {
    if (a.chars[i] != b.chars[i] || !same_rgb(a.fg[i], b.fg[i]) || !same_rgb(a.bg[i], b.bg[i])) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const T_SCRATCH scratch;
  // Fresh files each time: truncating or renaming over a file makes the
  // file system write the old one out first.
  std::remove(scratch.in_path.c_str());
  FILE* f = std::fopen(scratch.in_path.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);

  for (bool split : {false, true}) {
    int32_t code = -1;
    std::unique_ptr<T_GLYX_TEXTGRID> grid(page_read_file(scratch.in_path.c_str(), split, &code));
    if (code < 0 || code > PAGE_READ_LAST) std::abort();
    if (code == 0 && !grid) std::abort();
    if (code >= PAGE_READ_OPEN && code <= PAGE_READ_SIZE && grid) std::abort();
    if (grid && (!grid->created || grid->page < 0 || grid->page >= grid->page_count)) std::abort();
    if (grid && grid->animated) grid->advance_anim(1.0f);
    if (code != 0 || split) continue;
    std::remove(scratch.out_path.c_str());
    if (page_write_file(scratch.out_path.c_str(), grid.get()) != 0) std::abort();
    std::unique_ptr<T_GLYX_TEXTGRID> back(page_read_file(scratch.out_path.c_str(), false, &code));
    if (code != 0 || !back || !same_cells(*grid, *back)) std::abort();
  }
  return 0;
}
