// Writes that replace a file only once the new content is complete.
#include "runtime/file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

FILE* file_temp_open(const char* target, char* temp) {
  if (!target || !temp || !*target) return nullptr;
  temp[0] = '\0';
  const char* slash = std::strrchr(target, '/');
  int dir_len = slash ? (int)(slash - target) + 1 : 0;
  const char* base = target + dir_len;
  if (!*base) return nullptr;
  // A hidden name beside the target, so no pattern search picks it up.
  int n = std::snprintf(temp, FILE_PATH_MAX, "%.*s.%s.XXXXXX", dir_len, target, base);
  if (n < 0 || n >= FILE_PATH_MAX) {
    temp[0] = '\0';
    return nullptr;
  }
  int fd = mkstemp(temp);
  if (fd < 0) {
    temp[0] = '\0';
    return nullptr;
  }
  // The mode of the file it replaces: a private save stays private.
  fchmod(fd, (mode_t)plat_replace_mode(target, 0644));
  FILE* f = fdopen(fd, "wb");
  if (!f) {
    close(fd);
    unlink(temp);
    temp[0] = '\0';
  }
  return f;
}

// Flushes f to the disk and closes it.
static bool file_temp_finish(FILE* f) {
  bool ok = std::fflush(f) == 0 && !std::ferror(f) && fsync(fileno(f)) == 0;
  return (std::fclose(f) == 0) && ok;
}

bool file_temp_commit(FILE* f, const char* temp, const char* target) {
  if (!f) return false;
  bool ok = file_temp_finish(f) && std::rename(temp, target) == 0;
  if (!ok) {
    plat_files()->remove(temp);
    return false;
  }
  (void)plat_sync_folder(target);  // the rename stands whether or not its folder flushes
  return true;
}

int32_t file_temp_commit_new(FILE* f, const char* temp, const char* target) {
  if (!f) return FILE_COMMIT_FAILED;
  const int claim = file_temp_finish(f) ? plat_files()->claim(temp, target) : -1;
  if (claim != 0) {
    plat_files()->remove(temp);
    return claim == 1 ? FILE_COMMIT_TAKEN : FILE_COMMIT_FAILED;
  }
  (void)plat_sync_folder(target);  // the rename stands whether or not its folder flushes
  return FILE_COMMIT_DONE;
}

void file_temp_discard(FILE* f, const char* temp) {
  if (f) std::fclose(f);
  if (temp && *temp) plat_files()->remove(temp);
}
