/*
 * Checks path building, the search for numbered saves and file copying, using real files in
 * temporary folders. The search tests lay out files, call file_find, and then read the shared list
 * it fills through the found-file calls and file_next_free_number, so the search has to come
 * first. file_free_number takes the folder itself, returns its answer directly and leaves that
 * list empty. The copy tests compare return codes, contents and the number of entries left in the
 * folder, and several tests that touch fifos run under a watchdog because opening one can block.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/file.h"
#include "temp_dir.h"
#include "test_user_files.h"

namespace {

TEST(FileBuildPath, Joins) {
  struct Case {
    const char *base, *folder, *name, *ext, *path;
  } cases[] = {
      {"/home/u/Documents", "My Games", "kx_0001", ".sav", "/home/u/Documents/My Games/kx_0001.sav"},
      {"/home/u/Documents/", nullptr, "glyx", ".cfg", "/home/u/Documents/glyx.cfg"},
      {"/data", "", "page.old", ".gxp", "/data/page.gxp"},  // the extension replaces the old one
      {"/data", "gxp", "glyx_title", "", "/data/gxp/glyx_title"},
  };
  // A separator is added only where the base lacks one, and a null or empty folder is skipped
  // without leaving a double slash. An empty extension leaves the name as it is.
  for (const Case& c : cases) EXPECT_STREQ(file_build_path(c.base, c.folder, c.name, c.ext), c.path) << c.path;
}

// The base has 5 + 240 = 245 characters and the name 259 - 245 - 1 - 4 = 9, so slash and extension
// bring the path to exactly 259. One more letter makes 260 and yields an empty string, since a
// shortened path could name a different existing file.
TEST(FileBuildPath, TooLongFailsInsteadOfNamingAnotherFile) {
  std::string fits = "/tmp/" + std::string(240, 'd');
  std::string name(259 - fits.size() - 1 - 4, 'n');
  EXPECT_EQ(std::string(file_build_path(fits.c_str(), nullptr, name.c_str(), ".sav")).size(), 259u);
  name += "n";
  EXPECT_STREQ(file_build_path(fits.c_str(), nullptr, name.c_str(), ".sav"), "");
}

class FileFindTest : public ::testing::Test {
 protected:
  TempDir dir;
  // Each file holds the single byte "x", which is why a found entry reports size 1.
  void make(const std::vector<std::string>& names) {
    for (const std::string& n : names) write_all(dir.file(n), "x");
  }
  std::string pattern(const char* wildcard) { return dir.file(wildcard); }
};

// The next number is the lowest one not in use, not the highest plus one: 0, 1 and 3 give 2, and a
// lone 5 gives 0. In the last case only KX_0001.SAV counts, because matching ignores case but not
// a leading dot or an extra suffix.
TEST_F(FileFindTest, NextFreeNumber) {
  struct Case {
    std::vector<std::string> files;
    int32_t count, next;
  } cases[] = {
      {{"kx_0000.sav", "kx_0001.sav", "kx_0003.sav"}, 3, 2},
      {{"kx_0000.sav", "kx_0001.sav", "kx_0002.sav"}, 3, 3},
      {{"kx_0005.sav"}, 1, 0},
      {{"kx_0000.sav"}, 1, 1},
      {{}, 0, 0},
      {{"kx_0000.sav", "kx_2147483647.sav"}, 2, 1},  // a huge number from a name is no problem
      {{"vorn_0000.sav", "kx_0001.sav.tmp", ".kx_0002.sav", "KX_0001.SAV"}, 1, 0},
  };
  for (const Case& c : cases) {
    // The cases share one folder, so files of the previous case would otherwise add to the count.
    for (auto& e : std::filesystem::directory_iterator(dir.path)) std::filesystem::remove(e.path());
    make(c.files);
    EXPECT_EQ(file_find(pattern("kx_*.sav").c_str(), false, false), c.count) << c.files.size();
    // Takes no folder: it works on the list left by the search just above, so the two calls must
    // keep this order.
    EXPECT_EQ(file_next_free_number(), c.next) << c.files.size();
  }
}

TEST_F(FileFindTest, ListsNamesAndNumbers) {
  make({"kx_0012.sav", "kx_0003.sav", "notes.txt"});
  std::filesystem::create_directory(dir.file("kx_0099.sav"));  // a folder is not a save
  ASSERT_EQ(file_find(pattern("kx_*.sav").c_str(), false, false), 2);
  // Results come in name order, although 12 was created before 3.
  EXPECT_STREQ(file_found_name(0, nullptr), "kx_0003.sav");
  EXPECT_EQ(file_found_number(0), 3);
  EXPECT_EQ(file_found_number(1), 12);
  std::string prefixed = dir.path + "/";
  EXPECT_EQ(std::string(file_found_name(1, prefixed.c_str())), dir.file("kx_0012.sav"));
  EXPECT_EQ(file_found_entry(1)->size, 1);
  // An index outside the list gives an empty name or number 0. That 0 looks the same as the number
  // of a real kx_0000.sav, so callers need to check the index against the count.
  EXPECT_STREQ(file_found_name(2, nullptr), "");
  EXPECT_STREQ(file_found_name(-1, "p"), "");
  EXPECT_EQ(file_found_number(7), 0);
  // A prefix this long leaves no room for the name, and the result is empty instead of cut short.
  std::string long_prefix(FILE_PATH_MAX, 'p');
  EXPECT_STREQ(file_found_name(0, long_prefix.c_str()), "");

  // Append adds to the list; a new search without it starts over.
  EXPECT_EQ(file_find(pattern("*.txt").c_str(), false, true), 3);
  EXPECT_EQ(file_find(pattern("*.txt").c_str(), false, false), 1);
  file_find_clear();
  EXPECT_EQ(file_found_count(), 0);
  EXPECT_EQ(file_next_free_number(), 0);
}

TEST_F(FileFindTest, FoldersAndMissingPlaces) {
  make({"a.sav"});
  std::filesystem::create_directory(dir.file("Saves1"));
  std::filesystem::create_directory(dir.file(".hidden"));
  // With the folder flag set only folders are listed, so a.sav is left out, and so is the hidden
  // folder. One entry remains.
  ASSERT_EQ(file_find(pattern("*").c_str(), true, false), 1);
  EXPECT_STREQ(file_found_name(0, nullptr), "Saves1");
  EXPECT_TRUE(file_found_entry(0)->folder);
  EXPECT_EQ(file_find(dir.file("nowhere/*.sav").c_str(), false, false), 0);
  EXPECT_EQ(file_find("", false, false), 0);
}

TEST_F(FileFindTest, FreeNumberFromTheNamesAlone) {
  struct Case {
    const char* what;
    std::vector<std::string> files;
    int32_t free;
  } cases[] = {
      {"an empty folder", {}, 0},
      {"a gap", {"kx_0000.sav", "kx_0001.sav", "kx_0003.sav"}, 2},
      {"no gap", {"kx_0000.sav", "kx_0001.sav"}, 2},
      {"a file that is no save still holds its number", {"kx_0000.sav"}, 1},
      {"past four digits", {"kx_9998.sav", "kx_9999.sav", "kx_10001.sav"}, 0},
      {"other games' names", {"vorn_0000.sav", "kx_0000.sav.tmp"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (auto& e : std::filesystem::directory_iterator(dir.path)) std::filesystem::remove_all(e.path());
    make(c.files);
    // Counting starts at 0 even when the names have passed four digits: 9998, 9999 and 10001 still
    // give 0.
    EXPECT_EQ(file_free_number(dir.path.c_str(), "kx_", ".sav"), c.free);
  }
  // Names held by what the search does not list are passed by.
  for (auto& e : std::filesystem::directory_iterator(dir.path)) std::filesystem::remove_all(e.path());
  make({"kx_0000.sav"});
  std::filesystem::create_directory(dir.file("kx_0001.sav"));
  std::filesystem::create_symlink(dir.file("nowhere"), dir.file("kx_0002.sav"));
  // The search lists only kx_0000.sav, but the folder holds number 1 and the dangling link number
  // 2. Each candidate therefore has to be looked up on disk before it is returned, which leads to
  // 3.
  EXPECT_EQ(file_free_number(dir.path.c_str(), "kx_", ".sav"), 3);
  EXPECT_EQ(file_found_count(), 0) << "the search's list is left empty";
}

// The saves the search listed are passed by without a try; only names it
// could not see use up the tries.
TEST_F(FileFindTest, OnlyNamesTheSearchDidNotListUseUpTheTries) {
  for (const T_SAVES_AROUND_UNSEEN& c : SAVES_AROUND_UNSEEN) {
    SCOPED_TRACE(std::string(not_a_file_name(c.kind)) + " at " + std::to_string(c.at));
    lay_saves_around_unseen(dir.path, "kx_", c);
    EXPECT_EQ(file_free_number(dir.path.c_str(), "kx_", ".sav"), c.free);
  }
  // As many unseen names in a row as there are tries: no number.
  for (auto& e : std::filesystem::directory_iterator(dir.path)) std::filesystem::remove_all(e.path());
  char name[32];
  // Dangling links hold every number from 0 to FILE_NUMBER_TRIES - 1 without being listed, so each
  // one costs a try and the search gives up with -1.
  for (int32_t n = 0; n < FILE_NUMBER_TRIES; ++n) {
    std::snprintf(name, sizeof name, "kx_%04d.sav", static_cast<int>(n));
    ASSERT_TRUE(make_not_a_file(NOT_A_FILE_DANGLING_LINK, dir.file(name)));
  }
  EXPECT_EQ(file_free_number(dir.path.c_str(), "kx_", ".sav"), -1);
  // After the loop, name still holds the last link made. Removing it frees the number that the
  // very last try reaches.
  std::filesystem::remove(dir.file(name));
  EXPECT_EQ(file_free_number(dir.path.c_str(), "kx_", ".sav"), FILE_NUMBER_TRIES - 1);
}

TEST_F(FileFindTest, NoFreeNumberWhereNamesCannotBeLookedAt) {
  make({"kx_0000.sav", "kx_0001.sav"});
  // A folder that cannot be listed but whose names can be looked at still
  // gives a number nothing holds.
  static const T_PLAT_FILES unlisted = {[](const char*, const char*, bool, plat_file_visit_fn, void*) { return -1; },
                                        plat_files_real()->remove, plat_files_real()->claim};
  // Listing now fails with -1 while the real files stay in place, so 0 and 1 are found taken by
  // looking at the names themselves. The table is static because the platform layer is handed its
  // address.
  plat_files_set(&unlisted);
  EXPECT_EQ(file_free_number(dir.path.c_str(), "kx_", ".sav"), 2);
  plat_files_set(nullptr);
  // A regular file where the folder should be holds every name.
  write_all(dir.file("docs"), "not a folder");
  {
    // No name below a regular file can be shown to be free, so a search without a limit would not
    // end; the watchdog turns that into a failure.
    T_WATCHDOG guard("a number search in a file");
    EXPECT_EQ(file_free_number(dir.file("docs").c_str(), "kx_", ".sav"), -1);
  }
  EXPECT_EQ(file_free_number("", "kx_", ".sav"), -1) << "never the working folder";
  EXPECT_EQ(file_free_number(nullptr, "kx_", ".sav"), -1);
}

TEST(FileNumberedPath, AtLeastFourDigitsUpToNine) {
  struct Case {
    int32_t number;
    const char* path;
  } cases[] = {{0, "/d/kx_0000.sav"},
               {42, "/d/kx_0042.sav"},
               {9999, "/d/kx_9999.sav"},
               {10000, "/d/kx_10000.sav"},
               {999999999, "/d/kx_999999999.sav"},
               {1000000000, ""},
               {-1, ""},
               {INT32_MIN, ""}};
  // Four digits is a minimum width, not a limit: 42 is padded to 0042 and 10000 keeps all five.
  // Negative numbers and those with ten digits give an empty path.
  for (const Case& c : cases) EXPECT_STREQ(file_numbered_path("/d", "kx_", c.number, ".sav"), c.path) << c.number;
  // The dot in the prefix is kept here, whereas file_build_path would take what follows a dot in
  // the name for an old extension.
  EXPECT_STREQ(file_numbered_path("/d/", "my.save_", 7, ".sav"), "/d/my.save_0007.sav");
  EXPECT_STREQ(file_numbered_path(("/" + std::string(FILE_PATH_MAX, 'd')).c_str(), "kx_", 1, ".sav"), "");
}

TEST(FileCopy, CopiesAndReportsEachFailure) {
  TempDir dir;
  std::string src = dir.file("kx_0001.sav"), dst = dir.file("kx_0002.sav");
  // More than 65,536 bytes and with zero bytes throughout, so a copy that stops after one 64 KiB
  // block or at a terminator shows up.
  std::string data(70000, '\0');
  for (size_t i = 0; i < data.size(); i++) data[i] = (char)(i * 7);
  write_all(src, data);
  EXPECT_EQ(file_copy(src.c_str(), dst.c_str()), 0);
  EXPECT_EQ(read_all(dst), data);

  // The target still holds 70000 bytes from the first copy, and copying an empty file must leave
  // none of them.
  write_all(src, "");
  EXPECT_EQ(file_copy(src.c_str(), dst.c_str()), 0);
  EXPECT_EQ(read_all(dst), "");

  // The codes tell the failing step: 1 for a source that cannot be opened, 4 for a target that
  // cannot be created, 3 for a failed read.
  EXPECT_EQ(file_copy(dir.file("missing").c_str(), dst.c_str()), 1);
  EXPECT_EQ(file_copy(src.c_str(), dir.file("no/folder/x").c_str()), 4);
  EXPECT_EQ(file_copy(dir.path.c_str(), dst.c_str()), 3);  // a folder opens but cannot be read

  // A target that cannot be replaced keeps what it had and leaves no temporary.
  write_all(src, "new");
  std::string blocked = dir.file("blocked");
  // A folder with something in it cannot be replaced by a rename, so the copy fails at its last
  // step with 5. The three entries counted below are the source, the earlier target and this
  // folder.
  std::filesystem::create_directories(blocked + "/inside");
  EXPECT_EQ(file_copy(src.c_str(), blocked.c_str()), 5);
  EXPECT_TRUE(std::filesystem::is_directory(blocked + "/inside"));
  EXPECT_EQ(count_entries(dir.path), 3);
}

TEST(FileCopy, ASourceThatIsNoFileIsRefusedWithoutWaiting) {
  TempDir dir;
  const std::string src = dir.file("vorn_0000.sav"), dst = dir.file("vorn_0001.sav");
  // Both copy functions must give the read error for each kind of non-file and must not create the
  // target.
  each_not_a_file(src, [&](NOT_A_FILE) {
    EXPECT_EQ(file_copy(src.c_str(), dst.c_str()), 3);
    EXPECT_EQ(file_copy_new(src.c_str(), dst.c_str()), 3);
    EXPECT_FALSE(std::filesystem::exists(dst));
  });
}

TEST(FileCopy, NewCopyNeverReplacesWhatHoldsTheName) {
  TempDir dir;
  const std::string src = dir.file("a.sav");
  write_all(src, "source");
  write_all(dir.file("file.sav"), "keep");
  ASSERT_EQ(mkfifo(dir.file("fifo.sav").c_str(), 0644), 0);
  for (const char* name : {"file.sav", "fifo.sav"}) {
    // Opening a fifo for writing waits until a reader appears, so a copy that opened the target
    // directly would hang here.
    T_WATCHDOG guard(std::string("file_copy_new over ") + name);
    EXPECT_EQ(file_copy_new(src.c_str(), dir.file(name).c_str()), FILE_COPY_TAKEN) << name;
  }
  EXPECT_EQ(read_all(dir.file("file.sav")), "keep");
  EXPECT_TRUE(std::filesystem::is_fifo(dir.file("fifo.sav")));
  EXPECT_EQ(count_entries(dir.path), 3);  // no temporary left behind
  EXPECT_EQ(file_copy_new(src.c_str(), dir.file("free.sav").c_str()), 0);
  EXPECT_EQ(read_all(dir.file("free.sav")), "source");
}

TEST(FileNameTaken, AnythingUnderTheNameHoldsIt) {
  TempDir dir;
  write_all(dir.file("file"), "x");
  ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0644), 0);
  std::filesystem::create_directory(dir.file("folder"));
  std::filesystem::create_symlink(dir.file("nowhere"), dir.file("dangling"));
  // The dangling link is the subtle case: a check that follows links finds nothing behind it and
  // would call the name free.
  T_WATCHDOG guard("file_name_taken");
  for (const char* name : {"file", "fifo", "folder", "dangling"}) EXPECT_TRUE(file_name_taken(dir.file(name).c_str()));
  EXPECT_FALSE(file_name_taken(dir.file("free").c_str()));
  EXPECT_FALSE(file_name_taken(nullptr));
}

}  // namespace
