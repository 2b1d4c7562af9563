// File search by pattern, file removal and the claim of a new name: a small
// table of functions so tests can stand in for the file system. The real
// backend lists one folder. Also the one way to open a user's file for
// reading, and the mode and folder flush of a file that replaces another.
#pragma once
#include <cstdint>
#include <cstdio>

constexpr int PLAT_FILE_NAME_MAX = 260;  // name bytes including the NUL

struct T_PLAT_FILE_ENTRY {
  bool folder;          // a folder (only listed when folders are asked for)
  int64_t size;         // bytes
  int64_t time_create;  // seconds since 1970 (status change time here)
  int64_t time_access;
  int64_t time_write;
  char name[PLAT_FILE_NAME_MAX];
};

// Called once per matching entry; ctx is passed through.
using plat_file_visit_fn = void (*)(const T_PLAT_FILE_ENTRY* entry, void* ctx);

struct T_PLAT_FILES {
  // Lists the entries of folder `dir` whose names match `wildcard` ('*' and
  // '?', case-insensitive). Names starting with a dot are skipped. With
  // folders, only folders are listed; otherwise only regular files. Names
  // that do not fit an entry are skipped. Returns the number of entries
  // visited, or -1 when the folder cannot be read.
  int (*list)(const char* dir, const char* wildcard, bool folders, plat_file_visit_fn visit, void* ctx);
  // Removes a file: 0 ok, -1 failure.
  int (*remove)(const char* path);
  // Gives the finished file temp the name target only when nothing holds
  // that name yet: 0 done (temp is gone), 1 the name is taken, -1 failure
  // (temp stays in both cases).
  int (*claim)(const char* temp, const char* target);
};

// The table in use (the real backend unless a test installed another).
const T_PLAT_FILES* plat_files();
// Installs a table; nullptr puts the real backend back.
void plat_files_set(const T_PLAT_FILES* table);
const T_PLAT_FILES* plat_files_real();

// Case-insensitive wildcard match of a whole name: '*' any run, '?' one byte.
bool plat_wildcard_match(const char* wildcard, const char* name);

// Opens a file a user can put anywhere for reading, without ever waiting on
// it: only a regular file (through any symlinks) opens. Returns a blocking,
// close-on-exec descriptor and its length through size (may be null), or -1
// with errno EINVAL when the path names something else (a folder, a FIFO,
// a device), or the open's errno.
int plat_open_read(const char* path, int64_t* size);
// The same as a binary stdio stream, or nullptr.
FILE* plat_fopen_read(const char* path, int64_t* size);

// The permission bits for a file that replaces target: target's own, always
// with read and write for the owner, when it is a regular file, else
// new_mode under the umask.
unsigned plat_replace_mode(const char* target, unsigned new_mode);
// Flushes the folder that holds path, so that a rename in it survives a
// power cut; false when the folder cannot be opened or flushed.
[[nodiscard]] bool plat_sync_folder(const char* path);
