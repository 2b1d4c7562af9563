/*
 * Checks the file layer on real temporary folders: wildcards, listing, removing, opening for read,
 * claiming a name, replacement modes and folder flushes. List, remove and claim are reached
 * through the table that plat_files() returns; the other functions are called directly. The later
 * tests share the fixture PlatFileDir, which gives each test a new folder and deletes it
 * afterwards. Two tests change process-wide state, the table and the umask, and put it back before
 * they end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/plat_files.h"
#include "test_user_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// A star may match nothing, a question mark takes exactly one character, and the whole name must
// be used up: "*a*b" fails on "xxaxxbxxc" because of the final c.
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

// The visitor for list(): ctx carries the caller's vector, and the name is copied, so the entry
// need not outlive the call.
void collect(const T_PLAT_FILE_ENTRY* e, void* ctx) { ((std::vector<std::string>*)ctx)->push_back(e->name); }

TEST(PlatFiles, ListsRegularFilesOrFoldersInNameOrder) {
  std::string templ = (std::filesystem::temp_directory_path() / "glyx-plat-XXXXXX").string();
  // mkdtemp() writes the chosen name over the six X characters, so it needs the mutable buffer of
  // templ.
  std::string dir = mkdtemp(templ.data());
  for (const char* n : {"b.sav", "A.sav", ".c.sav", "c.txt"}) std::ofstream(dir + "/" + n) << "x";
  std::filesystem::create_directory(dir + "/d.sav");
  std::filesystem::create_directory(dir + "/.e.sav");
  std::filesystem::create_symlink(dir + "/nowhere", dir + "/dangling.sav");

  const T_PLAT_FILES* files = plat_files();
  std::vector<std::string> names;
  // Of the six names ending in .sav, the two hidden ones and the dangling link are left out, which
  // leaves two files and one folder.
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
  // A null brings the real table back; without it later tests in this process would still list 42
  // files.
  plat_files_set(nullptr);
  EXPECT_EQ(plat_files(), plat_files_real());
}

struct PlatFileDir : ::testing::Test {
  std::string dir;
  void SetUp() override {
    std::string templ = (std::filesystem::temp_directory_path() / "glyx-plat-XXXXXX").string();
    dir = mkdtemp(templ.data());
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string file(const char* name) const { return dir + "/" + name; }
};

TEST_F(PlatFileDir, OpenReadTakesARegularFileAndNothingElse) {
  std::ofstream(file("glyx.cfg")) << "12345";
  std::filesystem::create_symlink(file("glyx.cfg"), file("link.cfg"));
  for (const char* name : {"glyx.cfg", "link.cfg"}) {
    int64_t size = 0;
    const int fd = plat_open_read(file(name).c_str(), &size);
    ASSERT_GE(fd, 0) << name;
    EXPECT_EQ(size, 5) << name;
    EXPECT_EQ(fcntl(fd, F_GETFL) & O_NONBLOCK, 0) << name << ": reads wait for their bytes";
    EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0) << name;
    close(fd);
  }
  const std::string path = file("other");
  // The size starts at 7 and errno at 0, so the values checked inside must have been written by
  // this call.
  each_not_a_file(path, [&](NOT_A_FILE) {
    int64_t size = 7;
    errno = 0;
    EXPECT_EQ(plat_open_read(path.c_str(), &size), -1);
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(size, -1);
    EXPECT_EQ(plat_fopen_read(path.c_str(), nullptr), nullptr);
  });
  errno = 0;
  EXPECT_EQ(plat_open_read(file("missing").c_str(), nullptr), -1);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(plat_open_read(nullptr, nullptr), -1);
}

TEST_F(PlatFileDir, ClaimTakesOnlyAFreeName) {
  const std::string temp = file(".temp"), target = file("vorn_0000.sav");
  std::ofstream(temp) << "new";
  // The result is 0 when the name was free and the temporary file moved there, 1 when the name is
  // taken and the temporary file stays, and -1 on failure.
  ASSERT_EQ(plat_files()->claim(temp.c_str(), target.c_str()), 0);
  EXPECT_FALSE(std::filesystem::exists(temp));
  std::ifstream in(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new");

  // Whatever holds the name keeps it: a file, a FIFO, a link to nowhere.
  ASSERT_EQ(mkfifo(file("fifo.sav").c_str(), 0644), 0);
  std::filesystem::create_symlink(file("nowhere"), file("dangling.sav"));
  for (const char* name : {"vorn_0000.sav", "fifo.sav", "dangling.sav"}) {
    std::ofstream(temp) << "second";
    EXPECT_EQ(plat_files()->claim(temp.c_str(), file(name).c_str()), 1) << name;
    EXPECT_TRUE(std::filesystem::exists(temp)) << name;
  }
  EXPECT_TRUE(std::filesystem::is_fifo(file("fifo.sav")));
  // Had the claim followed the dangling link, its target would exist now.
  EXPECT_FALSE(std::filesystem::exists(file("nowhere")));
  EXPECT_EQ(plat_files()->claim(file("missing").c_str(), file("x.sav").c_str()), -1);
}

TEST_F(PlatFileDir, ReplacementModeIsTheReplacedFilesOrTheUmasks) {
  std::ofstream(file("private.sav")) << "x";
  chmod(file("private.sav").c_str(), 0600);
  std::ofstream(file("shared.sav")) << "x";
  chmod(file("shared.sav").c_str(), 0664);
  EXPECT_EQ(plat_replace_mode(file("private.sav").c_str(), 0644), 0600u);
  EXPECT_EQ(plat_replace_mode(file("shared.sav").c_str(), 0644), 0664u);
  // The owner can always read and write what replaced its file.
  const unsigned kept[][2] = {{0000, 0600}, {0400, 0600}, {0200, 0600}, {0444, 0644}, {0105, 0705}};
  // The expected mode is the old one with 0600 added: 0105 becomes 0705 and 0444 becomes 0644.
  for (const auto& k : kept) {
    chmod(file("shared.sav").c_str(), k[0]);
    EXPECT_EQ(plat_replace_mode(file("shared.sav").c_str(), 0644), k[1]) << std::oct << k[0];
  }
  // For a new file the default loses the umask bits: 0644 without 027 is 0640, and so is 0666
  // without 027.
  const mode_t old = umask(027);
  EXPECT_EQ(plat_replace_mode(file("new.sav").c_str(), 0644), 0640u);
  EXPECT_EQ(plat_replace_mode(dir.c_str(), 0666), 0640u);  // a folder lends no mode
  umask(old);
  EXPECT_EQ(umask(old), old) << "the umask is left as it was";
}

// The argument is the path of a file, and the folder flushed is the one that holds it.
TEST_F(PlatFileDir, FolderSyncTellsWhetherTheFolderWasFlushed) {
  std::ofstream(file("glyx.cfg")) << "x";
  EXPECT_TRUE(plat_sync_folder(file("glyx.cfg").c_str()));
  EXPECT_TRUE(plat_sync_folder(file("not_yet.cfg").c_str())) << "the folder is there, the file need not be";
  EXPECT_FALSE(plat_sync_folder(file("missing/glyx.cfg").c_str()));
  EXPECT_FALSE(plat_sync_folder(file("glyx.cfg/inside").c_str())) << "a file is no folder";
  EXPECT_FALSE(plat_sync_folder(nullptr));
}

}  // namespace
