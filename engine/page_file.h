// gxp page files: one text grid page with a palette, an optional animation
// header and three run-length coded planes.
#pragma once

#include "engine/grid_textgrid.h"
#include <cstdio>

// The reader's codes for its failing steps.
enum : int32_t {
  PAGE_READ_OPEN = 1,  // no path, or the file cannot be opened
  PAGE_READ_MAGIC = 2,
  PAGE_READ_NOT_GXP = 3,  // the first bytes are not a page's
  PAGE_READ_FLAGS = 4,
  PAGE_READ_INDEX_SIZE = 5,  // no index width among the flags
  PAGE_READ_COLOUR_COUNT = 6,
  PAGE_READ_WIDTH = 7,
  PAGE_READ_HEIGHT = 8,
  PAGE_READ_SIZE = 9,  // a size the file cannot hold, or no memory for it
  PAGE_READ_FRAME_WIDTH = 10,
  PAGE_READ_FRAME_HEIGHT = 11,
  PAGE_READ_FRAME_COUNT = 12,
  PAGE_READ_FRAME_DURATION = 13,
  PAGE_READ_FRAMES = 14,   // no memory for the cut frames
  PAGE_READ_COLOURS = 15,  // the colour table is short or too large
  PAGE_READ_CHARS = 16,    // the planes: their first code, then one per check
  PAGE_READ_FG = 22,
  PAGE_READ_BG = 30,
  PAGE_READ_LAST = 37,
};

// A page's animation header: how its sheet is cut into frames.
struct T_PAGE_ANIM {
  uint8_t present = 0;  // the file carries a header
  int32_t frame_count = 0;
  int32_t frame_width = 0;
  int32_t frame_height = 0;
  float frame_duration = 0.0f;
  bool operator==(const T_PAGE_ANIM&) const = default;
};

// Reads a page; with split and an animation header the page is cut into a
// multi-page grid that animates by itself. Code (0 or PAGE_READ_*) through
// code; the header through anim, none (present 0) for a file without one
// or a read that failed before the whole header was read. The caller owns
// whatever grid is returned, also on failure.
[[nodiscard]] T_GLYX_TEXTGRID* page_read_file(const char* path, bool split, int32_t* code, T_PAGE_ANIM* anim = nullptr);

// The writer's codes for its failing steps.
enum : int32_t {
  PAGE_WRITE_OPEN = 1,          // no path, or its temporary file cannot be made
  PAGE_WRITE_MAGIC = 2,         // the first bytes cannot be written
  PAGE_WRITE_COLOUR_TABLE = 3,  // no grid, or no memory for the colour table
  PAGE_WRITE_FLAGS = 4,
  PAGE_WRITE_COLOUR_COUNT = 5,
  PAGE_WRITE_WIDTH = 6,
  PAGE_WRITE_HEIGHT = 7,
  PAGE_WRITE_FRAME_WIDTH = 8,
  PAGE_WRITE_FRAME_HEIGHT = 9,
  PAGE_WRITE_FRAME_COUNT = 10,
  PAGE_WRITE_FRAME_DURATION = 11,
  PAGE_WRITE_COLOURS = 12,
  PAGE_WRITE_CHARS = 13,  // the planes: their first code, then one per run step
  PAGE_WRITE_INDEX_SIZE = 20,
  PAGE_WRITE_FG = 21,
  PAGE_WRITE_BG = 28,
  PAGE_WRITE_FLUSH = 35,    // the data cannot be flushed and closed
  PAGE_WRITE_REPLACE = 36,  // the finished file cannot replace the target
};

// Writes page 0 of grid, with anim's header when it is present and has
// more than one frame. The target is replaced only after a complete write:
// 0 on success, else the code of the failing step.
int32_t page_write_file(const char* path, const T_GLYX_TEXTGRID* grid, const T_PAGE_ANIM& anim = {});

// The reader's code (PAGE_READ_FRAME_WIDTH to PAGE_READ_FRAME_DURATION)
// for a header it cannot cut a sheet of this size into, 0 when it can:
// frames no larger than the sheet, at least one and no more than the sheet
// holds, cut left to right and then down, and a duration above 0.
int32_t page_anim_header_fault(const T_PAGE_ANIM& anim, int32_t sheet_width, int32_t sheet_height);

// Stream calls of the writer; replaceable by tests and fuzzing (sync
// flushes a finished file to the disk before it replaces the target).
struct T_PAGE_FILE_IO {
  size_t (*write)(const void* data, size_t size, size_t count, FILE* file);
  int (*close)(FILE* file);
  int (*sync)(int fd);
};
extern T_PAGE_FILE_IO page_file_io;
