/*
 * Builds paths, searches folders and copies files, keeping paths and search results in static
 * storage. file_find fills a list of entries with their numbers through file_find_visit and works
 * out the next free number; the file_found functions read that list. file_free_number runs a
 * search of its own, so the caller's list is lost. A returned path must be used or copied before
 * the next one is built.
 */
#include "runtime/file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/format.h"

static char g_path_buffer[FILE_PATH_MAX];
static char g_found_name_buffer[FILE_PATH_MAX];

// Filled and cleared together, so one index means the same entry in both.
static std::vector<T_PLAT_FILE_ENTRY> g_found;
static std::vector<int32_t> g_found_numbers;
static int32_t g_largest = -1;  // none yet
static int32_t g_next_free = 0;

// The buffer is written last, from local strings, so an argument may itself point into it.
const char* file_build_path(const char* base, const char* folder, const char* name, const char* extension) {
  std::string path = base ? base : "";
  auto add_component = [&path](const char* part) {
    if (!path.empty() && path.back() != '/') path += '/';
    path += part;
  };
  if (folder && *folder) add_component(folder);
  std::string file = name ? name : "";
  if (extension && *extension) {
    // A leading dot starts a hidden name, not an extension: ".cfg" with ".sav" becomes ".cfg.sav".
    size_t dot = file.rfind('.');
    if (dot != std::string::npos && dot > 0) file.erase(dot);
    file += extension;
  }
  add_component(file.c_str());
  if (path.size() >= (size_t)FILE_PATH_MAX) {
    // Never a shortened path: it could name another file.
    g_path_buffer[0] = '\0';
    return g_path_buffer;
  }
  std::memcpy(g_path_buffer, path.c_str(), path.size() + 1);
  return g_path_buffer;
}

void file_find_clear() {
  g_found.clear();
  g_found_numbers.clear();
  g_largest = -1;
  g_next_free = 0;
}

struct T_FIND_CONTEXT {
  bool folders;
  int32_t matched;
};

static void file_find_visit(const T_PLAT_FILE_ENTRY* entry, void* ctx) {
  T_FIND_CONTEXT* c = (T_FIND_CONTEXT*)ctx;
  // A name without digits gets 0 and so uses up that number; "kx-12" gets -12, which the gap
  // search skips.
  int32_t number = format_nth_int(entry->name, 1, true);
  g_found.push_back(*entry);
  g_found_numbers.push_back(number);
  if (!c->folders && number > g_largest) g_largest = number;
  c->matched++;
}

int32_t file_find(const char* pattern, bool folders, bool append) {
  if (!append) file_find_clear();
  if (!pattern || !*pattern) return (int32_t)g_found.size();
  const char* slash = std::strrchr(pattern, '/');
  // "saves/kx_*.sav" splits into "saves" and "kx_*.sav"; without a slash the current folder is
  // searched.
  const std::string dir = !slash ? "." : slash == pattern ? "/" : std::string(pattern, slash);
  const char* wildcard = slash ? slash + 1 : pattern;
  T_FIND_CONTEXT ctx{folders, 0};
  plat_files()->list(dir.c_str(), wildcard, folders, file_find_visit, &ctx);
  if (ctx.matched > 0 && !folders) {
    // The smallest unused number from 0 up, when one lies below the largest.
    std::vector<int32_t> used;
    for (size_t i = 0; i < g_found.size(); i++)
      if (!g_found[i].folder && g_found_numbers[i] >= 0) used.push_back(g_found_numbers[i]);
    std::sort(used.begin(), used.end());
    // Numbers 0, 1, 1, 3 move gap to 2, the duplicate changing nothing, and 3 stops it: 2 is free.
    // With 0, 1, 2 gap ends at 3, so the largest plus one is taken.
    int64_t gap = 0;
    for (int32_t v : used) {
      if (v > gap) break;
      if (v == gap) gap++;
    }
    // gap counts entries, so it stays below the largest int and so does this.
    g_next_free = (int32_t)(gap < g_largest ? gap : (int64_t)g_largest + 1);
  }
  return (int32_t)g_found.size();
}

int32_t file_found_count() { return (int32_t)g_found.size(); }

// The pointer lasts only until the list changes, since a growing vector may move its entries.
const T_PLAT_FILE_ENTRY* file_found_entry(int32_t entry) {
  if (entry < 0 || entry >= (int32_t)g_found.size()) return nullptr;
  return &g_found[entry];
}

const char* file_found_name(int32_t entry, const char* prefix) {
  const T_PLAT_FILE_ENTRY* e = file_found_entry(entry);
  if (!prefix) return e ? e->name : "";
  g_found_name_buffer[0] = '\0';
  if (e) {
    int n = std::snprintf(g_found_name_buffer, FILE_PATH_MAX, "%s%s", prefix, e->name);
    if (n < 0 || n >= FILE_PATH_MAX) g_found_name_buffer[0] = '\0';
  }
  return g_found_name_buffer;
}

int32_t file_found_number(int32_t entry) {
  if (entry < 0 || entry >= (int32_t)g_found.size()) return 0;
  return g_found_numbers[entry];
}

int32_t file_next_free_number() { return g_next_free; }

bool file_name_taken(const char* path) {
  struct stat st;
  // lstat looks at a link itself, not its target. A missing folder also gives ENOENT, so names in
  // it count as free.
  return path && (::lstat(path, &st) == 0 || errno != ENOENT);
}

// <prefix><number><extension> into name; false when out of range or too long.
static bool numbered_name(char (&name)[FILE_PATH_MAX], const char* prefix, int32_t number, const char* extension) {
  const int n = number < 0 || number > FILE_NUMBER_MAX
                    ? -1
                    : std::snprintf(name, sizeof name, "%s%04d%s", prefix ? prefix : "", static_cast<int>(number),
                                    extension ? extension : "");
  return n >= 0 && n < (int)sizeof name;
}

const char* file_numbered_path(const char* folder, const char* prefix, int32_t number, const char* extension) {
  char name[FILE_PATH_MAX];
  if (!numbered_name(name, prefix, number, extension)) {
    g_path_buffer[0] = '\0';
    return g_path_buffer;
  }
  // The extension is already in the name. Passed separately it would replace everything after the
  // last dot, turning "v1.2_0007" into "v1.sav".
  return file_build_path(folder, nullptr, name, nullptr);
}

// With 0, 1 and 3 listed the search starts at 2; a folder of that name costs one try, 3 costs
// none, and 4 comes next. The number is not reserved, so file_copy_new can still find it taken.
int32_t file_free_number(const char* folder, const char* prefix, const char* extension) {
  if (!folder || !*folder) return -1;
  const std::string wildcard = std::string(prefix ? prefix : "") + "*" + (extension ? extension : "");
  const std::string pattern = file_build_path(folder, nullptr, wildcard.c_str(), nullptr);
  if (pattern.empty()) return -1;
  const int32_t found = file_find(pattern.c_str(), false, false);
  int64_t n = std::max(file_next_free_number(), 0);
  // The numbers whose names the search listed: they are known to be taken.
  std::vector<int32_t> listed;
  char name[FILE_PATH_MAX];
  // Only an exact name counts: "kx_7.sav" has number 7 but leaves "kx_0007.sav" free.
  for (int32_t i = 0; i < found; ++i)
    if (numbered_name(name, prefix, g_found_numbers[i], extension) && std::strcmp(name, g_found[i].name) == 0)
      listed.push_back(g_found_numbers[i]);
  std::sort(listed.begin(), listed.end());
  file_find_clear();
  // Names the search does not list (folders, FIFOs, links, a race) are
  // passed by, and only they use up the tries; a folder that cannot be
  // searched holds them all.
  for (int32_t tries = 0; tries < FILE_NUMBER_TRIES && n <= FILE_NUMBER_MAX; ++n) {
    const char* path = file_numbered_path(folder, prefix, static_cast<int32_t>(n), extension);
    if (!*path) return -1;
    if (!file_name_taken(path)) return static_cast<int32_t>(n);
    if (!std::binary_search(listed.begin(), listed.end(), static_cast<int32_t>(n))) ++tries;
  }
  return -1;
}

// The source is read whole and closed before the temporary file is opened, so copying a file onto
// itself keeps its content.
static int32_t file_copy_to(const char* source, const char* target, bool claim) {
  int64_t size = -1;
  FILE* in = source ? plat_fopen_read(source, &size) : nullptr;
  // Anything but a regular file has no length to read: a failed read.
  if (!in) return errno == EINVAL ? 3 : 1;
  // As unsigned, a negative size is huge, so one test rejects both it and an oversized file.
  if ((uint64_t)size > SIZE_MAX / 2) {
    std::fclose(in);
    return 3;
  }
  size_t length = (size_t)size;
  // malloc(0) may return null, which would make an empty file look like exhausted memory.
  void* buffer = std::malloc(length > 0 ? length : 1);
  if (!buffer) {
    std::fclose(in);
    return 2;
  }
  bool read_ok = std::fread(buffer, 1, length, in) == length;
  std::fclose(in);
  if (!read_ok) {
    std::free(buffer);
    return 3;
  }
  char temp[FILE_PATH_MAX];
  FILE* out = target ? file_temp_open(target, temp) : nullptr;
  if (!out) {
    std::free(buffer);
    return 4;
  }
  bool write_ok = std::fwrite(buffer, 1, length, out) == length;
  std::free(buffer);
  if (!write_ok) {
    file_temp_discard(out, temp);
    return 5;
  }
  // Both commits close out and remove temp when they fail, so no discard follows them.
  if (!claim) return file_temp_commit(out, temp, target) ? 0 : 5;
  const int32_t commit = file_temp_commit_new(out, temp, target);
  return commit == FILE_COMMIT_DONE ? 0 : commit == FILE_COMMIT_TAKEN ? FILE_COPY_TAKEN : 5;
}

int32_t file_copy(const char* source, const char* target) { return file_copy_to(source, target, false); }

int32_t file_copy_new(const char* source, const char* target) { return file_copy_to(source, target, true); }
