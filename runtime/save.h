// The save container: a per-file seed, a scrambled payload and two check
// values. One container is open at a time. Writes go to a temporary file
// beside the target and replace it only on a successful save_close.
#pragma once
#include <cstdint>

// 0 ok, 1 the file cannot be created, 2 the seed cannot be written. On a
// failure nothing stays open and no temporary file is left.
int32_t save_open_write(const char* path);
// As save_open_write for a file that must not exist yet (a new save
// number): save_close then gives it the name only when no file holds it.
int32_t save_open_write_new(const char* path);
// 1 ok; 0 write error, length 0 or no file open for writing.
int32_t save_write(const void* block, uint32_t length);
// 0 ok (also when nothing is open); 1 the trailer, the close or the
// replacement of the target failed; SAVE_CLOSE_TAKEN after
// save_open_write_new when another file took the name meanwhile (nothing
// is written and nothing stays open).
int32_t save_close();
constexpr int32_t SAVE_CLOSE_TAKEN = 2;
// 0 ok, 1 cannot be opened (also anything but a regular file), 2 too short
// or unreadable, 3 check values differ. A refused file is closed.
int32_t save_open_read(const char* path);
// Reading: the verified payload bytes not yet read.
uint64_t save_read_left();
// 1 ok; 0 short read (never reads into the trailer), length 0 or not reading.
int32_t save_read(void* block, uint32_t length);
// Closes without a trailer; a save being written is dropped and the
// previous file at the target is left as it was.
void save_abort();

constexpr uint32_t SAVE_OVERHEAD = 12;  // seed + two check values
