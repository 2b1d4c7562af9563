// Real file search and removal over one POSIX folder.
#include "platform/plat_files.h"

#include <dirent.h>
#include <sys/stat.h>

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

static int posix_list(const char* dir, const char* wildcard, bool folders, plat_file_visit_fn visit, void* ctx) {
  if (!dir || !wildcard) return -1;
  DIR* d = opendir(*dir ? dir : ".");
  if (!d) return -1;
  std::vector<T_PLAT_FILE_ENTRY> found;
  while (dirent* e = readdir(d)) {
    const char* name = e->d_name;
    if (name[0] == '.') continue;
    size_t len = strnlen(name, PLAT_FILE_NAME_MAX);
    if (len >= (size_t)PLAT_FILE_NAME_MAX) continue;
    if (!plat_wildcard_match(wildcard, name)) continue;
    std::string full = std::string(*dir ? dir : ".") + "/" + name;
    struct stat st;
    if (stat(full.c_str(), &st) != 0) continue;
    bool is_dir = S_ISDIR(st.st_mode);
    if (folders ? !is_dir : !S_ISREG(st.st_mode)) continue;
    T_PLAT_FILE_ENTRY entry{};
    entry.folder = is_dir;
    entry.size = (int64_t)st.st_size;
    entry.time_create = (int64_t)st.st_ctime;
    entry.time_access = (int64_t)st.st_atime;
    entry.time_write = (int64_t)st.st_mtime;
    memcpy(entry.name, name, len + 1);
    found.push_back(entry);
  }
  closedir(d);
  // Listed in name order, ignoring case, whatever order the folder keeps.
  std::sort(found.begin(), found.end(),
            [](const T_PLAT_FILE_ENTRY& a, const T_PLAT_FILE_ENTRY& b) { return strcasecmp(a.name, b.name) < 0; });
  if (visit)
    for (const T_PLAT_FILE_ENTRY& e : found) visit(&e, ctx);
  return (int)found.size();
}

static int posix_remove(const char* path) { return (path && std::remove(path) == 0) ? 0 : -1; }

static const T_PLAT_FILES g_posix_files = {posix_list, posix_remove};

const T_PLAT_FILES* plat_files_real() { return &g_posix_files; }
