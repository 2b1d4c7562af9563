// gxp page files: one text grid page with a palette, an optional animation
// header and three run-length coded planes.
#pragma once

#include "engine/grid_textgrid.h"
#include <cstdio>

// Reads a page; with split and an animation header the page is cut into a
// multi-page grid that animates by itself. Code (0 or 1-37) through code.
// The caller owns whatever grid is returned, also on failure.
T_GLYX_TEXTGRID* page_read_file(const char* path, bool split, int32_t* code);

// Writes page 0 of grid, with an animation header when frame_count > 1.
// The target is replaced only after a complete write: 0 on success, 1-34
// for the failing step, 35 when the data cannot be flushed and closed, 36
// when the finished file cannot replace the target.
int32_t page_write_file(const char* path, const T_GLYX_TEXTGRID* grid, int32_t frame_count, int32_t frame_width,
                        int32_t frame_height, float frame_duration);

// The animation header of the last read that got as far as reading it.
void page_last_anim_header(uint8_t& present, int32_t& frame_count, int32_t& frame_width, int32_t& frame_height,
                           float& frame_duration);

// The reader's code (10-13) for a header it cannot cut a sheet of this
// size into, 0 when it can: frames no larger than the sheet, at least one
// and no more than the sheet holds, cut left to right and then down, and
// a duration above 0.
int32_t page_anim_header_fault(int32_t frame_count, int32_t frame_width, int32_t frame_height, float frame_duration,
                               int32_t sheet_width, int32_t sheet_height);

// Stream calls of the writer; replaceable by tests and fuzzing (sync
// flushes a finished file to the disk before it replaces the target).
struct T_PAGE_FILE_IO {
  size_t (*write)(const void* data, size_t size, size_t count, FILE* file);
  int (*close)(FILE* file);
  int (*sync)(int fd);
};
extern T_PAGE_FILE_IO page_file_io;
