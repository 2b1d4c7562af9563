// Feeds arbitrary bytes to the save container reader as a file.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "runtime/save.h"

static std::string g_path;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_path = "/tmp/glyx_save_read_fuzz_" + std::to_string(getpid()) + ".sav";
  std::freopen("/dev/null", "w", stdout);  // the reader prints its check values
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* f = std::fopen(g_path.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);

  int32_t code = save_open_read(g_path.c_str());
  if (code < 0 || code > 3) __builtin_trap();
  static const uint32_t lengths[] = {1, 7, 64, 0, 3, 4096};
  uint8_t block[4096];
  uint64_t total = 0;
  for (int i = 0; i < 64; i++) {
    uint32_t len = lengths[(i + size) % 6];
    int32_t ok = save_read(block, len);
    if (ok != 0 && ok != 1) __builtin_trap();
    if (ok) total += len;
    if (!ok && len) break;
  }
  // Only a verified file gives bytes, and never more than its payload.
  if (code != 0 && total != 0) __builtin_trap();
  if (code == 0 && total > size - SAVE_OVERHEAD) __builtin_trap();
  if (size & 1) save_abort();
  else save_close();
  std::remove(g_path.c_str());
  return 0;
}
