// Native paths, numbered-file search, file copy, and the temporary-file
// write used by every writer that must not damage the file it replaces.
#pragma once
#include <cstdint>
#include <cstdio>
#include "platform/plat_files.h"

constexpr int FILE_PATH_MAX = 260;  // bytes including the NUL

// base/folder/name+extension with native separators. The extension (with its
// dot) replaces any the name has. Returns "" when the result does not fit.
const char* file_build_path(const char* base, const char* folder, const char* name, const char* extension);

// Searches a wildcard path ("<dir>/kx_*.sav"). Unless append, the list is
// cleared first. Returns the number of entries in the list.
int32_t file_find(const char* pattern, bool folders, bool append);
void file_find_clear();
int32_t file_found_count();
// The entry's name, or prefix + name in a second buffer ("" when the entry
// does not exist or the result does not fit).
const char* file_found_name(int32_t entry, const char* prefix);
const T_PLAT_FILE_ENTRY* file_found_entry(int32_t entry);
// The last integer in the entry's name (0 when none or no such entry).
int32_t file_found_number(int32_t entry);
// The smallest unused number below the largest found, else largest + 1.
int32_t file_next_free_number();

// Numbered files are named <prefix><number><extension> with the number
// written with at least four digits ("%04d"), up to nine.
constexpr int32_t FILE_NUMBER_MAX = 999999999;
// folder/<prefix><number><extension>; "" when the number is out of range or
// the path does not fit. In the path buffer of file_build_path.
const char* file_numbered_path(const char* folder, const char* prefix, int32_t number, const char* extension);
// The number for a new numbered file in folder, from the names alone: the
// next free number of the files matching <prefix>*<extension>, past any
// name that something holds (file_name_taken). -1 when there is none: no
// folder, or FILE_NUMBER_TRIES taken names on the way that the search did
// not list (a folder that cannot be looked into holds every name). Clears
// the list.
int32_t file_free_number(const char* folder, const char* prefix, const char* extension);
constexpr int32_t FILE_NUMBER_TRIES = 1000;

// True when anything at all holds the name (a file, a folder, a FIFO, a
// dangling link, or a name that cannot be looked at); nothing is opened.
bool file_name_taken(const char* path);

// 0 ok, 1 source cannot be opened, 2 out of memory, 3 read failed (also a
// source that is no regular file), 4 target cannot be created, 5 write
// failed. The target is replaced only when the whole copy succeeded.
int32_t file_copy(const char* source, const char* target);
// As file_copy to a name that must be free: FILE_COPY_TAKEN, and nothing is
// written, when any file already holds it.
int32_t file_copy_new(const char* source, const char* target);
constexpr int32_t FILE_COPY_TAKEN = 6;

// A temporary file in the target's folder, with the mode of the target and
// read and write for its owner (or 0644 under the umask when there is none). file_temp_open fills temp (at
// least FILE_PATH_MAX bytes) and returns the open file, or nullptr.
FILE* file_temp_open(const char* target, char* temp);
// Flushes and closes f, then renames temp over target and flushes the
// folder; removes temp on any failure. Returns true when the target now
// holds the new content.
bool file_temp_commit(FILE* f, const char* temp, const char* target);
// As file_temp_commit for a target that must not exist: temp takes its
// name only when no file holds it. Temp is removed unless it is done.
enum { FILE_COMMIT_DONE = 0, FILE_COMMIT_FAILED, FILE_COMMIT_TAKEN };
int32_t file_temp_commit_new(FILE* f, const char* temp, const char* target);
// Closes f (when not null) and removes temp.
void file_temp_discard(FILE* f, const char* temp);
