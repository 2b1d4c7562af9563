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
  fchmod(fd, 0644);
  FILE* f = fdopen(fd, "wb");
  if (!f) {
    close(fd);
    unlink(temp);
    temp[0] = '\0';
  }
  return f;
}

bool file_temp_commit(FILE* f, const char* temp, const char* target) {
  if (!f) return false;
  bool ok = std::fflush(f) == 0 && !std::ferror(f) && fsync(fileno(f)) == 0;
  ok = (std::fclose(f) == 0) && ok;
  ok = ok && std::rename(temp, target) == 0;
  if (!ok) plat_files()->remove(temp);
  return ok;
}

void file_temp_discard(FILE* f, const char* temp) {
  if (f) std::fclose(f);
  if (temp && *temp) plat_files()->remove(temp);
}
