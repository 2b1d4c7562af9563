// Maze-game save payloads from memory: decode, validate, commit into a fresh
// game; an accepted payload encodes again to bytes that decode alike.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_save.h"

namespace {

std::vector<uint8_t> encode(const T_KX_SAVE_DATA& data) {
  T_GLYX_SAVE_HEAD head;
  head.set_magic(KX_SAVE_MAGIC);
  std::vector<uint8_t> bytes;
  if (!kx_save_encode(kx_memory_sink(&bytes), head, data).ok()) std::abort();
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  T_KX_MEMORY_SOURCE in{data, size};
  T_KX_SAVE_DATA record;
  if (!kx_save_decode(kx_memory_source(&in), &record).ok()) return 0;

  std::vector<uint8_t> first = encode(record);
  auto game = std::make_unique<T_KX_GAME>();
  kx_save_commit(*game, record);
  if (encode(kx_save_snapshot(*game)) != first) std::abort();

  T_KX_MEMORY_SOURCE again{first.data(), first.size()};
  T_KX_SAVE_DATA second;
  if (!kx_save_decode(kx_memory_source(&again), &second).ok()) std::abort();
  if (encode(second) != first) std::abort();
  return 0;
}
