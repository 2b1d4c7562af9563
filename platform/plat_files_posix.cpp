// Real file search, removal and name claim over one POSIX folder, and the
// safe open of a user's file.
#include "platform/plat_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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

static int posix_claim(const char* temp, const char* target) {
  if (!temp || !target) return -1;
  if (::link(temp, target) == 0) {
    ::unlink(temp);
    return 0;
  }
  if (errno == EEXIST) return 1;
  // A folder that holds no hard links: a rename that never replaces.
  if (errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS || errno == EMLINK) {
    if (::renameat2(AT_FDCWD, temp, AT_FDCWD, target, RENAME_NOREPLACE) == 0) return 0;
    if (errno == EEXIST) return 1;
    // Nor such a rename: the name is taken by an exclusive create, then
    // the written file replaces that empty one.
    if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) {
      const int fd = ::open(target, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (fd < 0) return errno == EEXIST ? 1 : -1;
      ::close(fd);
      if (::rename(temp, target) == 0) return 0;
      ::unlink(target);
    }
  }
  return -1;
}

static const T_PLAT_FILES g_posix_files = {posix_list, posix_remove, posix_claim};

const T_PLAT_FILES* plat_files_real() { return &g_posix_files; }

int plat_open_read(const char* path, int64_t* size) {
  if (size) *size = -1;
  if (!path || !*path) {
    errno = ENOENT;
    return -1;
  }
  // A device is never opened; what the name holds is checked again once open.
  struct stat st;
  if (::stat(path, &st) == 0 && !S_ISREG(st.st_mode)) {
    errno = EINVAL;
    return -1;
  }
  // O_NONBLOCK: a FIFO put there since opens at once instead of waiting for a writer.
  const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  const int flags = ::fcntl(fd, F_GETFL);
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  if (size) *size = (int64_t)st.st_size;
  return fd;
}

FILE* plat_fopen_read(const char* path, int64_t* size) {
  const int fd = plat_open_read(path, size);
  if (fd < 0) return nullptr;
  FILE* f = ::fdopen(fd, "rb");
  if (!f) ::close(fd);
  return f;
}

unsigned plat_replace_mode(const char* target, unsigned new_mode) {
  struct stat st;
  // A mode that locks the owner out would keep the file from ever being read.
  if (target && ::stat(target, &st) == 0 && S_ISREG(st.st_mode)) return (unsigned)(st.st_mode & 0777) | 0600;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return new_mode & ~(unsigned)mask & 0777;
}

bool plat_sync_folder(const char* path) {
  if (!path) return false;
  const char* slash = std::strrchr(path, '/');
  const std::string dir = !slash ? "." : slash == path ? "/" : std::string(path, slash);
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}
