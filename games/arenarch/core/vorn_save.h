// Arenarch save files by path: the preview, the writer, the reader, the
// file names and the message texts.
#pragma once
#include <cstdint>

#include "engine/grid_textgrid.h"

// What went wrong, for the message box.
enum {
  VORN_SAVE_OK = 0,
  VORN_SAVE_ERR_CREATE,   // the file could not be created; code = the open's
  VORN_SAVE_ERR_WRITE,    // a write or the close failed; code = the step
  VORN_LOAD_ERR_OPEN,     // code = the open's
  VORN_LOAD_ERR_MAGIC,    // not an Arenarch save; code = first differing byte
  VORN_LOAD_ERR_VERSION,  // code = the version read
  VORN_LOAD_ERR_READ,     // short read or bad contents; code = the step
  VORN_SAVE_TAKEN         // a new file's number was taken meanwhile; nothing written
};

struct T_VORN_SAVE_RESULT {
  bool ok = false;
  int32_t kind = VORN_SAVE_OK;
  int32_t code = 0;
};

struct T_VORN_SAVE_TEXT {
  const char* title;
  const char* detail;
};

// The 18 x 11 picture of the saved-games manager, from vorn().
void vorn_build_preview(T_GLYX_TEXTGRID* grid18x11);
// Writes the career of vorn() to path; on failure the previous file stays.
// A new file takes path only when no file holds it (else VORN_SAVE_TAKEN).
T_VORN_SAVE_RESULT vorn_save_write(const char* path, bool new_file = false);
// Writes the career to the lowest free number of folder, passing by numbers
// that another program takes meanwhile; the number tried last goes to number
// (untouched when none was free). The career holds that number only when
// the result is ok.
T_VORN_SAVE_RESULT vorn_save_new(const char* folder, int32_t* number);
// Reads path; vorn() changes only when the whole file is read and valid.
T_VORN_SAVE_RESULT vorn_load_read(const char* path);
// folder + "vorn_%04d.sav"; "" for a number below 0 or past nine digits,
// or a path that does not fit.
const char* vorn_save_path(const char* folder, int32_t number);
// A number whose file does not exist yet, -1 when none can be found.
int32_t vorn_next_free_save_number(const char* folder);
T_VORN_SAVE_TEXT vorn_save_error_text(int32_t kind);
