// Hostile things where a user's file should be, a bound on a call that might
// wait on one of them, the count of open descriptors, a rival program that
// takes a file name just before this one claims it, and a saves folder out
// of reach for a moment.
#pragma once
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/plat_files.h"

// Ends the test program when the guarded scope still runs after the bound,
// so that a reader waiting on a FIFO fails the run instead of hanging it.
class T_WATCHDOG {
 public:
  explicit T_WATCHDOG(std::string what, int seconds = 60)
      : what_(std::move(what)), thread_([this, seconds] {
          std::unique_lock<std::mutex> lock(mutex_);
          if (!wake_.wait_for(lock, std::chrono::seconds(seconds), [this] { return done_; })) {
            std::fprintf(stderr, "FAILED: %s still waits after %d s\n", what_.c_str(), seconds);
            std::fflush(stderr);
            std::_Exit(1);
          }
        }) {}
  ~T_WATCHDOG() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

 private:
  std::string what_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::thread thread_;  // last: it uses the members above
};

// What can stand where a regular file is expected.
enum NOT_A_FILE {
  NOT_A_FILE_FIFO,
  NOT_A_FILE_FOLDER,
  NOT_A_FILE_FIFO_LINK,
  NOT_A_FILE_DEVICE_LINK,
  NOT_A_FILE_DANGLING_LINK,  // not in NOT_A_FILE_ALL: nothing behind it to wait on
};
constexpr NOT_A_FILE NOT_A_FILE_ALL[] = {NOT_A_FILE_FIFO, NOT_A_FILE_FOLDER, NOT_A_FILE_FIFO_LINK,
                                         NOT_A_FILE_DEVICE_LINK};

inline const char* not_a_file_name(NOT_A_FILE kind) {
  switch (kind) {
    case NOT_A_FILE_FIFO: return "a FIFO with no writer";
    case NOT_A_FILE_FOLDER: return "a folder";
    case NOT_A_FILE_FIFO_LINK: return "a link to a FIFO";
    case NOT_A_FILE_DANGLING_LINK: return "a dangling link";
    default: return "a link to a device";
  }
}

// Puts kind at path (a link's FIFO lies beside it, at path + ".fifo").
inline bool make_not_a_file(NOT_A_FILE kind, const std::string& path) {
  std::error_code ec;
  switch (kind) {
    case NOT_A_FILE_FIFO: return ::mkfifo(path.c_str(), 0644) == 0;
    case NOT_A_FILE_FOLDER: return std::filesystem::create_directory(path, ec);
    case NOT_A_FILE_FIFO_LINK:
      if (::mkfifo((path + ".fifo").c_str(), 0644) != 0) return false;
      return ::symlink((path + ".fifo").c_str(), path.c_str()) == 0;
    case NOT_A_FILE_DANGLING_LINK: return ::symlink((path + ".nowhere").c_str(), path.c_str()) == 0;
    default: return ::symlink("/dev/null", path.c_str()) == 0;
  }
}

inline bool still_not_a_file(NOT_A_FILE kind, const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return false;
  switch (kind) {
    case NOT_A_FILE_FIFO: return S_ISFIFO(st.st_mode);
    case NOT_A_FILE_FOLDER: return S_ISDIR(st.st_mode);
    default: return S_ISLNK(st.st_mode);
  }
}

inline void remove_not_a_file(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
  std::filesystem::remove(path + ".fifo", ec);
}

// Descriptors this process holds open.
inline int open_descriptors() {
  int n = 0;
  if (DIR* d = ::opendir("/proc/self/fd")) {
    while (dirent* e = ::readdir(d)) n += e->d_name[0] != '.';
    ::closedir(d);
  }
  return n - 1;  // the listing's own
}

// Puts each kind of non-file at path in turn and runs check(kind) on it under
// a watchdog; check must leave no descriptor open and the non-file in place.
template <class F>
void each_not_a_file(const std::string& path, F check) {
  for (NOT_A_FILE kind : NOT_A_FILE_ALL) {
    SCOPED_TRACE(not_a_file_name(kind));
    ASSERT_TRUE(make_not_a_file(kind, path)) << path;
    const int open = open_descriptors();
    {
      T_WATCHDOG guard(path + " as " + not_a_file_name(kind));
      check(kind);
    }
    EXPECT_EQ(open_descriptors(), open) << "a descriptor is left open";
    EXPECT_TRUE(still_not_a_file(kind, path));
    remove_not_a_file(path);
  }
}

// Another program that writes a file under each given name just before this
// one claims that name: the name is taken between the search and the commit.
class T_RIVAL_WRITER {
 public:
  explicit T_RIVAL_WRITER(std::vector<std::string> names) {
    names_() = std::move(names);
    static const T_PLAT_FILES table = {plat_files_real()->list, plat_files_real()->remove, claim};
    plat_files_set(&table);
  }
  ~T_RIVAL_WRITER() {
    plat_files_set(nullptr);
    names_().clear();
  }
  static constexpr const char* CONTENT = "the rival's file";

 private:
  static std::vector<std::string>& names_() {
    static std::vector<std::string> names;
    return names;
  }
  static int claim(const char* temp, const char* target) {
    std::vector<std::string>& names = names_();
    auto it = std::find(names.begin(), names.end(), std::string(target));
    if (it != names.end()) {
      names.erase(it);
      std::ofstream(target, std::ios::binary) << CONTENT;
    }
    return plat_files_real()->claim(temp, target);
  }
};

// The saves folder out of reach for a moment (as root too): begin takes it
// away, end puts it back as it was. folder may end with a slash.
struct T_FOLDER_OUTAGE {
  const char* what;
  void (*begin)(const std::string& folder);
  void (*end)(const std::string& folder);
};

inline std::string folder_without_slash(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

// A regular file where the folder was: it can neither be listed nor looked
// into, and nothing can be created in it.
inline void outage_file_begin(const std::string& folder) {
  const std::string f = folder_without_slash(folder);
  std::filesystem::rename(f, f + ".away");
  std::ofstream(f, std::ios::binary) << "not a folder";
}
inline void outage_file_end(const std::string& folder) {
  const std::string f = folder_without_slash(folder);
  std::filesystem::remove(f);
  std::filesystem::rename(f + ".away", f);
}

// The folder lists and reads, but refuses every new name.
inline int outage_refuse_claim(const char*, const char*) { return -1; }
inline void outage_refuse_begin(const std::string&) {
  static T_PLAT_FILES table;
  table = *plat_files_real();
  table.claim = outage_refuse_claim;
  plat_files_set(&table);
}
inline void outage_refuse_end(const std::string&) { plat_files_set(nullptr); }

constexpr T_FOLDER_OUTAGE FOLDER_OUTAGES[] = {
    {"a regular file in the folder's place", outage_file_begin, outage_file_end},
    {"a folder that refuses new names", outage_refuse_begin, outage_refuse_end},
};

// Every regular file of the folder by name, with its bytes.
inline std::map<std::string, std::string> folder_files(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    files[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// Names of before whose bytes differ in after or that are gone from it.
inline std::vector<std::string> files_changed(const std::map<std::string, std::string>& before,
                                              const std::map<std::string, std::string>& after) {
  std::vector<std::string> changed;
  for (const auto& [name, bytes] : before) {
    auto it = after.find(name);
    if (it == after.end() || it->second != bytes) changed.push_back(name);
  }
  return changed;
}

// A folder of many saves with one name among them that a listing cannot
// see: names <prefix>%04d.sav from 0 to names - 1, each an empty file but
// number at, which is kind, and number gap, which is left free (-1: none).
// A new save must land on free.
struct T_SAVES_AROUND_UNSEEN {
  NOT_A_FILE kind;
  int32_t names, at, gap, free;
};
constexpr T_SAVES_AROUND_UNSEEN SAVES_AROUND_UNSEEN[] = {
    {NOT_A_FILE_FOLDER, 1001, 0, -1, 1001},
    {NOT_A_FILE_FIFO, 1500, 500, -1, 1500},
    {NOT_A_FILE_DANGLING_LINK, 4000, 1000, 2500, 2500},
};

// Empties folder (which must exist) and lays the case out in it.
inline void lay_saves_around_unseen(const std::string& folder, const char* prefix, const T_SAVES_AROUND_UNSEEN& c) {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(e.path(), ec);
  char name[64];
  for (int32_t n = 0; n < c.names; ++n) {
    std::snprintf(name, sizeof name, "%s%04d.sav", prefix, static_cast<int>(n));
    const std::string path = folder_without_slash(folder) + "/" + name;
    if (n == c.at) ASSERT_TRUE(make_not_a_file(c.kind, path)) << path;
    else if (n != c.gap) std::ofstream(path, std::ios::binary).flush();
  }
}
