#include "shell/savemgr_list.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/plat_files.h"
#include "runtime/file.h"
#include "runtime/save.h"
#include "runtime/tick.h"

namespace {

constexpr int32_t MAX_DIGITS = 9;  // numbers stay within an i32

// Reads one file's head; false for any failure.
bool read_entry(const std::string& path, const char* magic, T_SAVEMGR_ENTRY* entry) {
  bool ok = save_open_read(path.c_str()) == 0;
  T_GLYX_SAVE_HEAD head;
  ok = ok && save_head_read(&head) == 1;
  save_abort();
  if (!ok) return false;
  char want[SAVE_MAGIC_BYTES] = {};
  for (int i = 0; magic && i < SAVE_MAGIC_BYTES && magic[i]; ++i) want[i] = magic[i];
  if (std::memcmp(head.magic, want, SAVE_MAGIC_BYTES) != 0) return false;
  head.label_text(entry->label);
  entry->preview = std::make_unique<T_GLYX_TEXTGRID>();
  if (entry->preview->create(SAVE_PREVIEW_W, SAVE_PREVIEW_H, 1) != 0) return false;
  head.draw_preview(entry->preview.get(), 0, 0, false);
  return true;
}

}  // namespace

bool savemgr_name_number(const char* name, const char* prefix, int32_t* number) {
  if (!name || !prefix) return false;
  size_t plen = std::strlen(prefix);
  if (std::strncmp(name, prefix, plen) != 0) return false;
  const char* p = name + plen;
  int32_t digits = 0, value = 0;
  for (; p[digits] >= '0' && p[digits] <= '9'; ++digits) {
    if (digits == MAX_DIGITS) return false;
    value = value * 10 + (p[digits] - '0');
  }
  if (digits < 4 || std::strcmp(p + digits, ".sav") != 0) return false;
  // Leading zeros only as %04d writes them.
  char back[16];
  std::snprintf(back, sizeof back, "%04d", static_cast<int>(value));
  if (static_cast<int32_t>(std::strlen(back)) != digits) return false;
  if (number) *number = value;
  return true;
}

std::string savemgr_file_path(const T_SAVEMGR_LIST& list, int32_t number) {
  if (list.folder.empty()) return "";
  return file_numbered_path(list.folder.c_str(), list.prefix.c_str(), number, ".sav");
}

void savemgr_list_build(T_SAVEMGR_LIST* list, const char* folder, const char* pattern, const char* magic,
                        const T_SAVEMGR_PROGRESS* progress) {
  list->folder = folder ? folder : "";
  list->entries.clear();
  list->unreadable = 0;
  list->next_free = 0;
  list->taken.clear();
  const char* star = pattern ? std::strchr(pattern, '*') : nullptr;
  list->prefix = pattern ? std::string(pattern, star ? star - pattern : std::strlen(pattern)) : "";
  // The names are built inside the folder: a pattern that names another
  // folder lists nothing.
  bool usable = pattern && star && !list->folder.empty() && std::strpbrk(pattern, "/\\") == nullptr;
  if (!usable) return;
  std::string search = file_build_path(list->folder.c_str(), nullptr, pattern, nullptr);
  if (search.empty()) return;
  // The names are kept apart from the search's list: the progress frames
  // run the frame service in between.
  const int32_t found = file_find(search.c_str(), false, false);
  std::vector<std::string> names;
  names.reserve(static_cast<size_t>(found));
  for (int32_t i = 0; i < found; ++i) names.emplace_back(file_found_name(i, nullptr));
  file_find_clear();
  const bool told = progress && progress->show;
  double reading_since = told ? tick_time() : 0.0;
  for (int32_t i = 0; i < found; ++i) {
    if (told && i > 0 && tick_time() - reading_since >= SAVEMGR_PROGRESS_SECONDS) {
      progress->show(i, found, progress->ctx);
      reading_since = tick_time();
    }
    int32_t number = 0;
    T_SAVEMGR_ENTRY entry;
    if (!savemgr_name_number(names[i].c_str(), list->prefix.c_str(), &number)) {
      ++list->unreadable;  // matches the pattern, but no game reads it
      continue;
    }
    list->taken.push_back(number);
    if (!read_entry(savemgr_file_path(*list, number), magic, &entry)) {
      ++list->unreadable;
      continue;
    }
    entry.number = number;
    list->entries.push_back(std::move(entry));
  }
  // Numbers only of names a game would open; a foreign name holds none.
  std::sort(list->taken.begin(), list->taken.end());
  for (int32_t n : list->taken)
    if (n == list->next_free) ++list->next_free;
}

int32_t savemgr_copy(const T_SAVEMGR_LIST& list, int32_t entry, int32_t* new_number) {
  if (entry < 0 || entry >= static_cast<int32_t>(list.entries.size())) return 1;
  std::string source = savemgr_file_path(list, list.entries[entry].number);
  // Never over a file: a name the listing could not see, or one another
  // program takes during the copy, is passed by; only those use up the
  // tries, not the saves the listing knows.
  int32_t tries = 0;
  for (int64_t number = list.next_free; tries < FILE_NUMBER_TRIES && number <= FILE_NUMBER_MAX; ++number) {
    std::string target = savemgr_file_path(list, static_cast<int32_t>(number));
    if (target.empty()) break;
    if (file_name_taken(target.c_str())) {  // saves writing a copy that cannot take it
      if (!std::binary_search(list.taken.begin(), list.taken.end(), static_cast<int32_t>(number))) ++tries;
      continue;
    }
    int32_t code = file_copy_new(source.c_str(), target.c_str());
    if (code == FILE_COPY_TAKEN) {
      ++tries;
      continue;
    }
    if (code == 0 && new_number) *new_number = static_cast<int32_t>(number);
    return code;
  }
  return SAVEMGR_COPY_NO_NAME;
}

int32_t savemgr_delete(const T_SAVEMGR_LIST& list, int32_t entry) {
  if (entry < 0 || entry >= static_cast<int32_t>(list.entries.size())) return -1;
  std::string path = savemgr_file_path(list, list.entries[entry].number);
  if (path.empty()) return -1;
  return plat_files()->remove(path.c_str());
}
