// File search by pattern and file removal: a small table of functions so
// tests can stand in for the file system. The real backend lists one folder.
#pragma once
#include <cstdint>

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
};

// The table in use (the real backend unless a test installed another).
const T_PLAT_FILES* plat_files();
// Installs a table; nullptr puts the real backend back.
void plat_files_set(const T_PLAT_FILES* table);
const T_PLAT_FILES* plat_files_real();

// Case-insensitive wildcard match of a whole name: '*' any run, '?' one byte.
bool plat_wildcard_match(const char* wildcard, const char* name);
