/*
 * Turns typed text into checked names, numbers and sizes, and turns read and write codes into
 * messages. Nothing here touches a file or keeps state. The fault and reason functions return
 * string literals, so callers must not free them.
 */
#include "editor/edit_filename.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/grid_textgrid.h"
#include "engine/page_file.h"

bool editor_file_name_ok(const char* name) {
  if (!name || !*name) return false;
  if (std::strpbrk(name, "/\\:")) return false;
  if (std::strstr(name, "..")) return false;
  // The last dot decides: "page" has none and passes, "a.gxp" passes, ".gxp" fails.
  const char* dot = std::strrchr(name, '.');
  return dot != name;  // ".gxp" alone or ".txt" would name a file without a name
}

bool editor_gxp_name(const char* name, char* out, size_t out_size) {
  const char* dot = std::strrchr(name, '.');
  const size_t stem = dot ? size_t(dot - name) : std::strlen(name);
  // The 5 bytes are ".gxp" and its terminator: "page.txt" has a stem of 4 and needs 9. The test
  // precedes both copies, so out is untouched on failure.
  if (stem + 5 > out_size) return false;
  std::memcpy(out, name, stem);
  std::memcpy(out + stem, ".gxp", 5);
  return true;
}

int32_t editor_parse_int(const char* text) {
  // strtoll saturates on overflow, so even a very long digit string ends up clamped: "99999999999"
  // gives 2147483647.
  const long long v = std::strtoll(text, nullptr, 10);
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return int32_t(v);
}

bool editor_page_size_ok(int64_t width, int64_t height) {
  // Both sides are tested before the product, or -10 by -10 would pass as 100 cells.
  return width >= 1 && height >= 1 && width * height <= GRID_MAX_CELLS;
}

const char* editor_load_reason(int32_t code) {
  switch (code) {
    case PAGE_READ_OPEN: return "File not found";
    case PAGE_READ_MAGIC: return "Cannot read data from file";
    case PAGE_READ_NOT_GXP: return "Not a GXP file";
    default: return "File data is invalid";
  }
}

const char* editor_save_reason(int32_t code) {
  switch (code) {
    case PAGE_WRITE_OPEN: return "File creation failed";
    case PAGE_WRITE_MAGIC: return "Cannot write data to file";
    case PAGE_WRITE_COLOUR_TABLE: return "Trouble creating colour table";
    case PAGE_WRITE_FLUSH: return "Cannot write data to file";
    case PAGE_WRITE_REPLACE: return "Cannot replace the old file";
    default: return "Problem writing file data";
  }
}

const char* editor_anim_fault(int32_t frame_count, int32_t frame_width, int32_t frame_height, float frame_duration,
                              int32_t page_width, int32_t page_height) {
  if (frame_width < 1 || frame_height < 1) return "Frame size must be 1 or more";
  if (frame_count < 1) return "Frame count must be 1 or more";
  const int64_t frame_cells = int64_t(frame_width) * frame_height;  // below 2^62: no overflow
  // The first test bounds frame_cells before it is multiplied again; without it the second product
  // could overflow 64 bits.
  if (frame_cells > GRID_MAX_CELLS || frame_cells * frame_count > GRID_MAX_CELLS) return "Too many frames";
  // Infinity and NaN are rejected here as well as zero and negative durations.
  if (!std::isfinite(frame_duration) || !(frame_duration > 0.0f)) return "Duration must be above 0";
  const T_PAGE_ANIM anim{1, frame_count, frame_width, frame_height, frame_duration};
  // The fit to the page is judged by the same header check whose codes the reader uses; 0 means no
  // fault.
  switch (page_anim_header_fault(anim, page_width, page_height)) {
    case 0: return nullptr;
    case PAGE_READ_FRAME_COUNT: return "More frames than the page holds";
    default: return "Frames larger than the page";
  }
}
