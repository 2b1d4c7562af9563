// A fresh folder under the system temp folder, removed with its contents.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

struct TempDir {
  std::string path;
  TempDir() {
    // mkdtemp rewrites the six X characters in place, so the template must sit in a writable
    // string and not in a literal.
    std::string templ = (std::filesystem::temp_directory_path() / "glyx-test-XXXXXX").string();
    path = mkdtemp(templ.data());
  }
  ~TempDir() { std::filesystem::remove_all(path); }
  std::string file(const std::string& name) const { return path + "/" + name; }
};

inline std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void write_all(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline int count_entries(const std::string& dir) {
  int n = 0;
  // Only direct entries count: a subfolder adds one however much it holds, and a default-built
  // iterator marks the end.
  for (auto it = std::filesystem::directory_iterator(dir); it != std::filesystem::directory_iterator(); ++it) n++;
  return n;
}
