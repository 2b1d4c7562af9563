// Little-endian field packing, and the byte sinks and sources the save
// codec writes to and reads from: the save container or a memory buffer.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/grid_colour.h"

// Packs fields into a fixed byte array, in order.
struct T_VORN_PACK {
  uint8_t* p;
  void put_u8(uint8_t v) { *p++ = v; }
  void put_i32(int32_t v) { put_u32(uint32_t(v)); }
  void put_u32(uint32_t v);
  void put_f32(float v);
  void put_colour(ALLEGRO_COLOR c);
  void put_bytes(const void* bytes, uint32_t n);
};

// Reads fields back from a byte array, in order.
struct T_VORN_UNPACK {
  const uint8_t* p;
  uint8_t get_u8() { return *p++; }
  int32_t get_i32() { return int32_t(get_u32()); }
  uint32_t get_u32();
  float get_f32();
  ALLEGRO_COLOR get_colour();  // as stored; the validator clamps it
  void get_bytes(void* bytes, uint32_t n);
};

// Where encoded bytes go: write gives 1 on success, 0 on failure.
struct T_VORN_WIRE_OUT {
  int32_t (*write)(void* ctx, const void* bytes, uint32_t n);
  void* ctx;
};

// Where decoded bytes come from; left is the number of bytes not yet read.
struct T_VORN_WIRE_IN {
  int32_t (*read)(void* ctx, void* bytes, uint32_t n);
  void* ctx;
  int64_t left;
  int32_t take(void* bytes, uint32_t n);  // read, keeping left up to date
};

// The open save container.
T_VORN_WIRE_OUT vorn_wire_out_save();
T_VORN_WIRE_IN vorn_wire_in_save(int64_t payload_bytes);

// A memory buffer: appended to, or read from start to end.
struct T_VORN_BUFFER_IN {
  const uint8_t* data;
  uint64_t size;
  uint64_t at;
};
T_VORN_WIRE_OUT vorn_wire_out_buffer(std::vector<uint8_t>* buffer);
T_VORN_WIRE_IN vorn_wire_in_buffer(T_VORN_BUFFER_IN* buffer);
