// The saved-games manager's list: one game's save files found in a folder,
// their labels and previews, and the copy and delete of one of them.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/grid_textgrid.h"
#include "runtime/save_head.h"

struct T_SAVEMGR_ENTRY {
  int32_t number = 0;
  char label[SAVE_LABEL_BYTES + 1] = {};
  std::unique_ptr<T_GLYX_TEXTGRID> preview;  // 18 x 11, one page
};

struct T_SAVEMGR_LIST {
  std::string folder;
  std::string prefix;  // the pattern up to its first '*'
  std::vector<T_SAVEMGR_ENTRY> entries;
  int32_t unreadable = 0;      // matching files that are not listed
  int32_t next_free = 0;       // smallest number no matching file uses
  std::vector<int32_t> taken;  // the numbers of the names listed, in order
};

constexpr int32_t SAVEMGR_COPY_NO_NAME = 6;  // no free file name for the copy

// Told while a listing reads its files, each time it has read for
// SAVEMGR_PROGRESS_SECONDS (by tick_time) since it began or was last told:
// how many are read of how many found. A listing shorter than that is never
// told; the time show takes is not counted as reading.
struct T_SAVEMGR_PROGRESS {
  void (*show)(int32_t done, int32_t total, void* ctx) = nullptr;
  void* ctx = nullptr;
};
constexpr double SAVEMGR_PROGRESS_SECONDS = 0.25;

// The number of a name of the exact form "<prefix>%04d.sav"; false for any
// other name (other case, sign, extra digits or characters).
bool savemgr_name_number(const char* name, const char* prefix, int32_t* number);

// Lists the files matching "<folder>/<pattern>" in the order found. A file
// is listed when its container verifies and its head carries magic; every
// other matching file is counted as unreadable.
void savemgr_list_build(T_SAVEMGR_LIST* list, const char* folder, const char* pattern, const char* magic,
                        const T_SAVEMGR_PROGRESS* progress = nullptr);

// "<folder>/<prefix>%04d.sav" ("" when it does not fit a path).
std::string savemgr_file_path(const T_SAVEMGR_LIST& list, int32_t number);

// Copies the entry to the next number that no file uses: file_copy's code,
// or SAVEMGR_COPY_NO_NAME; the new number through new_number on success.
int32_t savemgr_copy(const T_SAVEMGR_LIST& list, int32_t entry, int32_t* new_number);

// Removes the entry's file: 0, or the removal's result (-1) on failure.
int32_t savemgr_delete(const T_SAVEMGR_LIST& list, int32_t entry);
