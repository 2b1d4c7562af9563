// Control-map file images into ctlmap_load_bytes, then applied and polled.
#include <cstdlib>
#include <cstring>

#include "platform/pad_fake.h"
#include "runtime/ctlmap.h"
#include "runtime/input.h"
#include "runtime/input_keys_script.h"

namespace {

constexpr int ROWS = 3;
constexpr int BUTTONS = 8;

void defaults(T_GLYX_CTLMAP_ROW* d) {
  d[0].set(0, "Fire", false);
  d[0].key[0] = 57;
  d[0].pad[0] = 14;
  d[1].set(1, "Move", true);
  d[1].key[0] = 0;
  d[1].pad[0] = 2;
  d[2].set(5, "Aim", false);
  d[2].pad[0] = 4;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The fuzzer calls this function many times in one process, so the key source and the fake pad
  // are put in place once, before input_init.
  static bool started = false;
  if (!started) {
    started = true;
    input_set_key_source(input_script_keys());
    pad_set_api(pad_fake_api());
    pad_fake_plug(0, true);
    if (input_init(BUTTONS) != 0) std::abort();
  }
  T_GLYX_CTLMAP_ROW def[ROWS], rows[ROWS];
  // Filled afresh for each input, so no run hands changed defaults to the next.
  defaults(def);
  ctlmap_load_bytes(data, size, ROWS, rows, def);
  for (int i = 0; i < ROWS; ++i) {
    // Whatever the bytes hold, first and group must match the defaults, and the name must end
    // within its array.
    if (rows[i].first != def[i].first || rows[i].group != def[i].group) std::abort();
    if (std::memchr(rows[i].name, 0, sizeof rows[i].name) == nullptr) std::abort();
    rows[i].apply();
  }
  input_poll(1.0f / 60);
  return 0;
}
