/*
 * Writes and reads one save container at a time, held in file-level state that save_close and
 * save_abort reset. A file is a plain seed, the payload with a key byte added to each byte, the
 * first check value scrambled the same way, and the second check value in plain form. Keys come
 * from RNG_STREAM_SAVE, one draw per byte, so its counter doubles as the position in the payload.
 * Writing runs open, write, close; opening for reading verifies the whole file before save_read
 * hands out anything.
 */
#include "runtime/save.h"

#include <chrono>
#include <cstdio>
#include <cstring>

#include "runtime/file.h"
#include "runtime/rng.h"

enum SAVE_MODE { SAVE_MODE_NONE, SAVE_MODE_WRITING, SAVE_MODE_READING };

static FILE* g_save_file = nullptr;
static SAVE_MODE g_save_mode = SAVE_MODE_NONE;
static char g_save_temp[FILE_PATH_MAX];
static char g_save_target[FILE_PATH_MAX];
static bool g_save_new = false;  // writing: the target must not exist
static uint32_t g_save_check = 0;
static uint64_t g_save_payload_left = 0;  // reading: verified bytes not yet read
static uint32_t g_save_last_seed = 0;
static uint32_t g_save_count = 0;

// Works on bytes as stored, after scrambling, so a file can be checked without decoding its
// payload. The multiplication makes the order of the bytes matter.
static uint32_t save_check_add(uint32_t check, uint8_t stored) { return (check ^ stored) * 16777619u; }

// Each call uses up one key. Any other draw on this stream while a container is open would shift
// every later byte.
static uint8_t save_key() { return (uint8_t)rng_range_on(RNG_STREAM_SAVE, 0, 255); }

static void save_put_u32(uint8_t* out, uint32_t v) {
  for (int i = 0; i < 4; i++) out[i] = (uint8_t)(v >> (8 * i));
}

static uint32_t save_get_u32(const uint8_t* in) {
  return (uint32_t)in[0] | (uint32_t)in[1] << 8 | (uint32_t)in[2] << 16 | (uint32_t)in[3] << 24;
}

// A seed that differs from the last one even within the same second.
static uint32_t save_fresh_seed() {
  using namespace std::chrono;
  uint64_t now = (uint64_t)duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
  rng_seed_on(RNG_STREAM_SAVE, (uint32_t)now ^ (uint32_t)(now >> 32));
  rng_set_counter_on(RNG_STREAM_SAVE, g_save_count++);
  // Two 16-bit draws are joined because a single draw returns a signed 32-bit number and takes
  // signed bounds.
  const uint32_t high = (uint32_t)rng_range_on(RNG_STREAM_SAVE, 0, 0xFFFF);
  const uint32_t low = (uint32_t)rng_range_on(RNG_STREAM_SAVE, 0, 0xFFFF);
  uint32_t seed = high << 16 | low;
  if (seed == g_save_last_seed) seed++;
  g_save_last_seed = seed;
  return seed;
}

static int32_t save_open_write_as(const char* path, bool new_file) {
  // An unfinished container is dropped first, even when the new path then turns out to be null.
  if (g_save_mode != SAVE_MODE_NONE) save_abort();
  if (!path) return 1;
  g_save_file = file_temp_open(path, g_save_temp);
  if (!g_save_file) return 1;
  std::snprintf(g_save_target, sizeof g_save_target, "%s", path);
  g_save_mode = SAVE_MODE_WRITING;
  g_save_new = new_file;
  uint32_t seed = save_fresh_seed();
  // Making the seed used this same stream, so it is seeded again here; that puts the counter at 0
  // for the first payload byte, where save_verify also leaves it.
  rng_seed_on(RNG_STREAM_SAVE, seed);
  // Starting from the seed brings it under the check, although its own four bytes are never added.
  g_save_check = seed;
  uint8_t bytes[4];
  save_put_u32(bytes, seed);
  // Flushed at once, so that a full disk shows here and not only at the close.
  if (std::fwrite(bytes, 1, 4, g_save_file) == 4 && std::fflush(g_save_file) == 0) return 0;
  save_abort();
  return 2;
}

int32_t save_open_write(const char* path) { return save_open_write_as(path, false); }

int32_t save_open_write_new(const char* path) { return save_open_write_as(path, true); }

int32_t save_write(const void* block, uint32_t length) {
  if (length == 0 || !block || g_save_mode != SAVE_MODE_WRITING) return 0;
  const uint8_t* in = (const uint8_t*)block;
  // The caller's block is const, so it is scrambled in a copy, piece by piece: 5000 bytes go out
  // as 4096 and then 904.
  uint8_t chunk[4096];
  while (length > 0) {
    uint32_t n = length < sizeof chunk ? length : (uint32_t)sizeof chunk;
    for (uint32_t i = 0; i < n; i++) {
      chunk[i] = (uint8_t)(in[i] + save_key());
      g_save_check = save_check_add(g_save_check, chunk[i]);
    }
    // The keys and the check have already moved past this chunk, so a failed block cannot simply
    // be written again. The container stays open in writing mode.
    if (std::fwrite(chunk, 1, n, g_save_file) != n) return 0;
    in += n;
    length -= n;
  }
  return 1;
}

int32_t save_close() {
  if (g_save_mode == SAVE_MODE_NONE) return 0;
  if (g_save_mode == SAVE_MODE_READING) {
    std::fclose(g_save_file);
    g_save_file = nullptr;
    g_save_mode = SAVE_MODE_NONE;
    return 0;
  }
  // Required output: the checksum lines on standard output, for every save written.
  std::printf("Checksum1 = %d\n", (int32_t)g_save_check);
  uint8_t trailer[8];
  save_put_u32(trailer, g_save_check);
  // The first check value takes the four keys after the payload's, and its scrambled bytes are
  // folded into the check to give the second value.
  for (int i = 0; i < 4; i++) {
    trailer[i] = (uint8_t)(trailer[i] + save_key());
    g_save_check = save_check_add(g_save_check, trailer[i]);
  }
  std::printf("Checksum2 = %d\n\n", (int32_t)g_save_check);
  save_put_u32(trailer + 4, g_save_check);
  if (std::fwrite(trailer, 1, 8, g_save_file) != 8) return 1;  // still open: the caller aborts
  int32_t result;
  if (g_save_new) {
    const int32_t commit = file_temp_commit_new(g_save_file, g_save_temp, g_save_target);
    result = commit == FILE_COMMIT_DONE ? 0 : commit == FILE_COMMIT_TAKEN ? SAVE_CLOSE_TAKEN : 1;
  } else {
    result = file_temp_commit(g_save_file, g_save_temp, g_save_target) ? 0 : 1;
  }
  // Cleared whether or not the commit worked, so a later save_abort finds nothing to close or
  // discard.
  g_save_file = nullptr;
  g_save_mode = SAVE_MODE_NONE;
  return result;
}

// Verifies the whole open file; 0 ok, 2 short or unreadable, 3 mismatch.
static int32_t save_verify(long length) {
  uint8_t bytes[4096];
  if (std::fread(bytes, 1, 4, g_save_file) != 4) return 2;
  uint32_t seed = save_get_u32(bytes);
  uint32_t check = seed;
  // Relies on save_open_read having refused anything shorter than SAVE_OVERHEAD; a smaller length
  // would wrap to a huge payload. A file of 6582 bytes has a payload of 6570.
  uint64_t payload = (uint64_t)length - SAVE_OVERHEAD;
  for (uint64_t left = payload; left > 0;) {
    size_t n = left < sizeof bytes ? (size_t)left : sizeof bytes;
    if (std::fread(bytes, 1, n, g_save_file) != n) return 2;
    for (size_t i = 0; i < n; i++) check = save_check_add(check, bytes[i]);
    left -= n;
  }
  if (std::fread(bytes, 1, 8, g_save_file) != 8) return 2;
  rng_seed_on(RNG_STREAM_SAVE, seed);
  // The writer spent one key per payload byte, so jumping the counter to the payload length gives
  // the keys of the first check value without decoding the payload.
  rng_set_counter_on(RNG_STREAM_SAVE, (uint32_t)payload);
  uint32_t stored1 = 0;
  uint32_t expected2 = check;
  for (int i = 0; i < 4; i++) {
    // The cast back to a byte undoes the wrap of the addition. A 9 with key 250 is stored as 3,
    // and 3 - 250 = -247 becomes 9 again.
    stored1 |= (uint32_t)(uint8_t)(bytes[i] - save_key()) << (8 * i);
    expected2 = save_check_add(expected2, bytes[i]);
  }
  uint32_t stored2 = save_get_u32(bytes + 4);
  // Required output: the checksum lines on standard output, for every save read.
  std::printf("Checksum1 = %d   Expected = %d\n", (int32_t)stored1, (int32_t)check);
  std::printf("Checksum2 = %d   Expected = %d\n\n", (int32_t)stored2, (int32_t)expected2);
  if (stored1 != check || stored2 != expected2) return 3;
  // Back to just after the seed, with the counter at 0 below, so that file position and keystream
  // agree for the first save_read.
  if (std::fseek(g_save_file, 4, SEEK_SET) != 0) return 2;
  rng_set_counter_on(RNG_STREAM_SAVE, 0);
  g_save_payload_left = payload;
  return 0;
}

int32_t save_open_read(const char* path) {
  if (g_save_mode != SAVE_MODE_NONE) save_abort();
  FILE* f = path ? plat_fopen_read(path, nullptr) : nullptr;
  if (!f) return 1;
  g_save_file = f;
  g_save_mode = SAVE_MODE_READING;
  g_save_payload_left = 0;  // nothing may be read until the file is verified
  long length = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) length = std::ftell(f);
  // The keystream counter is 32 bits: longer payloads cannot be verified.
  int32_t code = 2;
  // The signed comparison comes first, so the -1 of a failed seek or ftell never reaches the
  // unsigned subtraction.
  if (length >= (long)SAVE_OVERHEAD && (uint64_t)length - SAVE_OVERHEAD <= UINT32_MAX &&
      std::fseek(f, 0, SEEK_SET) == 0)
    code = save_verify(length);
  if (code != 0) save_abort();  // a refused file is closed at once
  return code;
}

uint64_t save_read_left() { return g_save_mode == SAVE_MODE_READING ? g_save_payload_left : 0; }

int32_t save_read(void* block, uint32_t length) {
  if (length == 0 || !block || g_save_mode != SAVE_MODE_READING) return 0;
  if (length > g_save_payload_left) return 0;  // would reach into the trailer
  uint8_t* out = (uint8_t*)block;
  if (std::fread(out, 1, length, g_save_file) != length) {
    // After a short read the file position no longer matches the keystream, so the remaining count
    // is zeroed and later reads are refused.
    g_save_payload_left = 0;
    return 0;
  }
  // Keys follow byte positions and not calls, so blocks may be read in other sizes than they were
  // written in.
  for (uint32_t i = 0; i < length; i++) out[i] = (uint8_t)(out[i] - save_key());
  g_save_payload_left -= length;
  return 1;
}

void save_abort() {
  if (g_save_mode == SAVE_MODE_WRITING) file_temp_discard(g_save_file, g_save_temp);
  else if (g_save_mode == SAVE_MODE_READING) std::fclose(g_save_file);
  g_save_file = nullptr;
  g_save_mode = SAVE_MODE_NONE;
}
