// Byte layout of gxp page files, shared by the reader and the writer.
#pragma once

#include <bit>
#include <cstdint>

enum : uint32_t {
  PAGE_FLAG_INDEX8 = 0x1,
  PAGE_FLAG_INDEX16 = 0x2,
  PAGE_FLAG_INDEX32 = 0x4,
  PAGE_FLAG_ANIM = 0x8,
};

constexpr int64_t PAGE_PALETTE_ENTRY_SIZE = 16;

// Bytes per palette index by the first index-width flag set; 0 for none.
constexpr int32_t page_index_size(uint32_t flags) {
  if (flags & PAGE_FLAG_INDEX8) return 1;
  if (flags & PAGE_FLAG_INDEX16) return 2;
  if (flags & PAGE_FLAG_INDEX32) return 4;
  return 0;
}

inline uint32_t page_get_u32(const uint8_t* b) {
  return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

inline void page_put_u32(uint8_t* b, uint32_t v) {
  b[0] = uint8_t(v);
  b[1] = uint8_t(v >> 8);
  b[2] = uint8_t(v >> 16);
  b[3] = uint8_t(v >> 24);
}

inline float page_bits_to_float(uint32_t v) { return std::bit_cast<float>(v); }
inline uint32_t page_float_to_bits(float f) { return std::bit_cast<uint32_t>(f); }
