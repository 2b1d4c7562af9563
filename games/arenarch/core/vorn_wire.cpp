/*
 * Converts fields to and from little-endian bytes and moves blocks of bytes through callbacks.
 * Packing and unpacking advance a bare pointer without a bounds check, so the caller's array must
 * hold every field, and reads must follow the order of the writes. The factories at the end bind
 * the same callback interface to the save container or to memory, so a codec need not know which
 * it uses.
 */
#include "games/arenarch/core/vorn_wire.h"

#include <cstring>

#include "runtime/save.h"

// The lowest byte goes first on any host: 0x12345678 is stored as 78 56 34 12.
void T_VORN_PACK::put_u32(uint32_t v) {
  for (int i = 0; i < 4; ++i) *p++ = uint8_t(v >> (8 * i));
}

void T_VORN_PACK::put_f32(float v) {
  uint32_t u;
  std::memcpy(&u, &v, 4);
  put_u32(u);
}

void T_VORN_PACK::put_colour(ALLEGRO_COLOR c) {
  put_f32(c.r);
  put_f32(c.g);
  put_f32(c.b);
  put_f32(c.a);
}

void T_VORN_PACK::put_bytes(const void* bytes, uint32_t n) {
  std::memcpy(p, bytes, n);
  p += n;
}

uint32_t T_VORN_UNPACK::get_u32() {
  const uint32_t v = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
  p += 4;
  return v;
}

float T_VORN_UNPACK::get_f32() {
  const uint32_t u = get_u32();
  float f;
  std::memcpy(&f, &u, 4);
  return f;
}

ALLEGRO_COLOR T_VORN_UNPACK::get_colour() {
  ALLEGRO_COLOR c;
  c.r = get_f32();
  c.g = get_f32();
  c.b = get_f32();
  c.a = get_f32();
  return c;
}

void T_VORN_UNPACK::get_bytes(void* bytes, uint32_t n) {
  std::memcpy(bytes, p, n);
  p += n;
}

int32_t T_VORN_WIRE_IN::take(void* bytes, uint32_t n) {
  // An oversized request fails before the source is touched, and left drops only after a
  // successful read.
  if (int64_t(n) > left) return 0;
  if (read(ctx, bytes, n) != 1) return 0;
  left -= n;
  return 1;
}

namespace {

int32_t save_out(void*, const void* bytes, uint32_t n) { return save_write(bytes, n); }
int32_t save_in(void*, void* bytes, uint32_t n) { return save_read(bytes, n); }

int32_t buffer_out(void* ctx, const void* bytes, uint32_t n) {
  auto* b = static_cast<std::vector<uint8_t>*>(ctx);
  const uint8_t* p = static_cast<const uint8_t*>(bytes);
  b->insert(b->end(), p, p + n);
  return 1;
}

int32_t buffer_in(void* ctx, void* bytes, uint32_t n) {
  auto* b = static_cast<T_VORN_BUFFER_IN*>(ctx);
  // Empty reads count as failures. Subtracting at from size avoids the overflow that adding n to
  // at could cause.
  if (n == 0 || b->size - b->at < n) return 0;
  std::memcpy(bytes, b->data + b->at, n);
  b->at += n;
  return 1;
}

}  // namespace

T_VORN_WIRE_OUT vorn_wire_out_save() { return {save_out, nullptr}; }
T_VORN_WIRE_IN vorn_wire_in_save(int64_t payload_bytes) { return {save_in, nullptr, payload_bytes}; }
T_VORN_WIRE_OUT vorn_wire_out_buffer(std::vector<uint8_t>* buffer) { return {buffer_out, buffer}; }
T_VORN_WIRE_IN vorn_wire_in_buffer(T_VORN_BUFFER_IN* buffer) {
  // Counts from the current position, so a partly read buffer offers only its remainder.
  return {buffer_in, buffer, int64_t(buffer->size - buffer->at)};
}
