// A fresh directory per test, removed afterwards.
#pragma once

#include <filesystem>
#include <string>
#include <unistd.h>

// Gives each instance its own directory under the system temp path, named from the process id and
// a counter shared by the whole process.
struct TempDir {
  std::filesystem::path path;
  TempDir() {
    static int serial = 0;
    path = std::filesystem::temp_directory_path() /
           ("glyx_engine_" + std::to_string(getpid()) + "_" + std::to_string(++serial));
    // A reused process id could find an old directory here, so its contents go first.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
  std::string file(const std::string& name) const { return (path / name).string(); }
  int entries() const {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(path)) n += !e.path().empty();
    return n;
  }
};
