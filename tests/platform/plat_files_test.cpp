#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/plat_files.h"

namespace {

TEST(PlatWildcard, Matches) {
  struct Case {
    const char *wildcard, *name;
    bool match;
  } cases[] = {
      {"kx_*.sav", "kx_0001.sav", true},
      {"kx_*.sav", "KX_0001.SAV", true},  // case does not matter
      {"kx_*.sav", "kx_0001.sav.tmp", false},
      {"kx_*.sav", "vorn_0001.sav", false},
      {"*", "anything", true},
      {"*", "", true},
      {"a?c", "abc", true},
      {"a?c", "ac", false},
      {"*a*b*", "xxaxxbxx", true},
      {"*a*b", "xxaxxbxxc", false},
      {"**.sav", "x.sav", true},
      {"", "", true},
      {"", "x", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(plat_wildcard_match(c.wildcard, c.name), c.match) << c.wildcard << " " << c.name;
  EXPECT_FALSE(plat_wildcard_match(nullptr, "x"));
}

void collect(const T_PLAT_FILE_ENTRY* e, void* ctx) { ((std::vector<std::string>*)ctx)->push_back(e->name); }

TEST(PlatFiles, ListsRegularFilesOrFoldersInNameOrder) {
  std::string templ = (std::filesystem::temp_directory_path() / "glyx-plat-XXXXXX").string();
  std::string dir = mkdtemp(templ.data());
  for (const char* n : {"b.sav", "A.sav", ".c.sav", "c.txt"}) std::ofstream(dir + "/" + n) << "x";
  std::filesystem::create_directory(dir + "/d.sav");
  std::filesystem::create_directory(dir + "/.e.sav");
  std::filesystem::create_symlink(dir + "/nowhere", dir + "/dangling.sav");

  const T_PLAT_FILES* files = plat_files();
  std::vector<std::string> names;
  EXPECT_EQ(files->list(dir.c_str(), "*.SAV", false, collect, &names), 2);
  EXPECT_EQ(names, (std::vector<std::string>{"A.sav", "b.sav"}));
  names.clear();
  EXPECT_EQ(files->list(dir.c_str(), "*.sav", true, collect, &names), 1);
  EXPECT_EQ(names, std::vector<std::string>{"d.sav"});
  EXPECT_EQ(files->list((dir + "/missing").c_str(), "*", false, collect, &names), -1);

  EXPECT_EQ(files->remove((dir + "/b.sav").c_str()), 0);
  EXPECT_EQ(files->remove((dir + "/b.sav").c_str()), -1);
  EXPECT_FALSE(std::filesystem::exists(dir + "/b.sav"));
  std::filesystem::remove_all(dir);
}

// A stand-in table reaches every caller of plat_files().
int fake_list(const char*, const char*, bool, plat_file_visit_fn, void*) { return 42; }
int fake_remove(const char*) { return 0; }
int fake_claim(const char*, const char*) { return 0; }

TEST(PlatFiles, TableCanBeReplaced) {
  const T_PLAT_FILES fake = {fake_list, fake_remove, fake_claim};
  plat_files_set(&fake);
  EXPECT_EQ(plat_files()->list(".", "*", false, nullptr, nullptr), 42);
  plat_files_set(nullptr);
  EXPECT_EQ(plat_files(), plat_files_real());
}

}  // namespace
