/*
 * Exercises the save container on real files in a temporary folder: open, write records, close,
 * then open again and read them back. The open save is held inside the save module, so the calls
 * take no handle and each test ends with save_abort() to drop what is still open. Opens and closes
 * give 0 for success, while a read or write gives 1 when done and 0 when not. The target changes
 * only at a successful close, and a file is checked as a whole when it is opened for reading.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "runtime/rng.h"
#include "runtime/save.h"
#include "temp_dir.h"
#include "test_user_files.h"

namespace {

const char kA[] = "0123456789";
const char kB[] = "abcde";

// Writes the two records a reader expects, via an empty record in between.
int32_t write_container(const std::string& path) {
  // Each step has its own negative code, so a failed assertion in a test tells which step went
  // wrong; the close result is passed on as it is.
  if (save_open_write(path.c_str()) != 0) return -1;
  if (save_write(kA, 10) != 1) return -2;
  if (save_write(kA, 0) != 0) return -3;  // an empty record writes nothing
  if (save_write(kB, 5) != 1) return -4;
  return save_close();
}

// Gives the two records joined, or an empty string if the file is refused or a record cannot be
// read. The result of the open goes to *code, so a test can tell these apart.
std::string read_payload(const std::string& path, int32_t* code) {
  *code = save_open_read(path.c_str());
  char a[10], b[5];
  std::string out;
  // The records are read in the order and sizes they were written; the empty one in between needs
  // no read.
  if (*code == 0 && save_read(a, 10) == 1 && save_read(b, 5) == 1) out = std::string(a, 10) + std::string(b, 5);
  save_close();
  return out;
}

class SaveTest : public ::testing::Test {
 protected:
  TempDir dir;
  // Members are built in the order they are declared, so dir has to stand above the path that uses
  // it.
  std::string path = dir.file("kx_0001.sav");
  void TearDown() override { save_abort(); }
};

TEST_F(SaveTest, RoundTripAndLayout) {
  ASSERT_EQ(write_container(path), 0);
  // 15 payload bytes and 12 of overhead; the empty record adds nothing.
  EXPECT_EQ(std::filesystem::file_size(path), 27u);
  EXPECT_EQ(count_entries(dir.path), 1);  // no temporary file left behind
  int32_t code;
  EXPECT_EQ(read_payload(path, &code), "0123456789abcde");
  EXPECT_EQ(code, 0);
}

TEST_F(SaveTest, ReadStopsAtTheTrailer) {
  ASSERT_EQ(write_container(path), 0);
  ASSERT_EQ(save_open_read(path.c_str()), 0);
  char buf[16];
  // A read that asks for too much is refused whole and does not move the position, so the 15-byte
  // read after it still gets the full payload.
  EXPECT_EQ(save_read(buf, 16), 0);  // 15 payload bytes: the 16th is the trailer
  EXPECT_EQ(save_read(buf, 15), 1);
  EXPECT_EQ(std::string(buf, 15), "0123456789abcde");
  EXPECT_EQ(save_read(buf, 1), 0);
  EXPECT_EQ(save_read(buf, 0), 0);
  EXPECT_EQ(save_close(), 0);
}

TEST_F(SaveTest, EverySingleByteChangeIsRejected) {
  ASSERT_EQ(write_container(path), 0);
  const std::string good = read_all(path);
  for (size_t i = 0; i < good.size(); i++) {
    // Adding 1 changes at least the lowest bit of the byte, and adding 0x80 changes just the
    // highest.
    for (int delta : {1, 0x80}) {
      std::string bad = good;
      bad[i] = (char)(bad[i] + delta);
      write_all(path, bad);
      int32_t code;
      EXPECT_EQ(read_payload(path, &code), "") << i;
      // The length is still right, so the refusal has to be 3, for content, and not 2, for a file
      // too short.
      EXPECT_EQ(code, 3) << "byte " << i << " delta " << delta;
    }
  }
}

TEST_F(SaveTest, ShortFiles) {
  ASSERT_EQ(write_container(path), 0);
  const std::string good = read_all(path);
  for (size_t len = 0; len < good.size(); len++) {
    write_all(path, good.substr(0, len));
    int32_t code = save_open_read(path.c_str());
    // Below the 12 bytes of overhead the file cannot hold its fixed parts, which gives 2. From 12
    // to 26 bytes it is long enough to be checked but fails the check, which gives 3.
    EXPECT_EQ(code, len < SAVE_OVERHEAD ? 2 : 3) << len;
    char c;
    EXPECT_EQ(save_read(&c, 1), 0) << "an unverified file must not be read";
    save_abort();
  }
}

TEST_F(SaveTest, EmptyPayloadIsValid) {
  ASSERT_EQ(save_open_write(path.c_str()), 0);
  ASSERT_EQ(save_close(), 0);
  EXPECT_EQ(std::filesystem::file_size(path), SAVE_OVERHEAD);
  ASSERT_EQ(save_open_read(path.c_str()), 0);
  char c;
  EXPECT_EQ(save_read(&c, 1), 0);
  save_close();
}

TEST_F(SaveTest, TwoSavesDifferButReadTheSame) {
  std::string other = dir.file("kx_0002.sav");
  ASSERT_EQ(write_container(path), 0);
  ASSERT_EQ(write_container(other), 0);  // same second: still a fresh seed
  EXPECT_NE(read_all(path), read_all(other));
  // The seed is stored in the first four bytes, so they must differ on their own and not just the
  // data that depends on it.
  EXPECT_NE(read_all(path).substr(0, 4), read_all(other).substr(0, 4));
  int32_t c1, c2;
  EXPECT_EQ(read_payload(path, &c1), read_payload(other, &c2));
  EXPECT_EQ(c1, 0);
  EXPECT_EQ(c2, 0);
}

TEST_F(SaveTest, AbortedOrFailedSaveKeepsThePreviousOne) {
  ASSERT_EQ(write_container(path), 0);
  const std::string before = read_all(path);
  ASSERT_EQ(save_open_write(path.c_str()), 0);
  ASSERT_EQ(save_write(kB, 5), 1);
  save_abort();
  EXPECT_EQ(read_all(path), before);
  EXPECT_EQ(count_entries(dir.path), 1);

  // A target that cannot be replaced: the close reports it, nothing is left over.
  std::string blocked = dir.file("blocked.sav");
  std::filesystem::create_directory(blocked);
  // With an entry inside, the folder can neither be replaced by a file nor removed as an empty
  // one.
  std::filesystem::create_directory(blocked + "/keep");
  ASSERT_EQ(save_open_write(blocked.c_str()), 0);
  ASSERT_EQ(save_write(kA, 10), 1);
  EXPECT_EQ(save_close(), 1);
  EXPECT_TRUE(std::filesystem::is_directory(blocked + "/keep"));
  // The earlier save and the blocked folder, and no temporary file beside them.
  EXPECT_EQ(count_entries(dir.path), 2);
}

TEST_F(SaveTest, OpenFailuresAndIdleCalls) {
  EXPECT_EQ(save_open_read(dir.file("missing.sav").c_str()), 1);
  EXPECT_EQ(save_open_write(dir.file("no/such/folder.sav").c_str()), 1);
  // 300 characters are more than the 255 bytes that common file systems allow for one name.
  EXPECT_EQ(save_open_write(std::string(300, 'x').c_str()), 1);
  char c = 'q';
  // With nothing open, a write or read does nothing and gives 0, and a close gives 0 as well,
  // which here means no error.
  EXPECT_EQ(save_write(&c, 1), 0);
  EXPECT_EQ(save_read(&c, 1), 0);
  EXPECT_EQ(save_close(), 0);
}

TEST_F(SaveTest, LeavesTheStreamSelectionAlone) {
  // Selecting 3 and then 7 fixes both the current and the previous stream, so the restore at the
  // end can show whether the save code disturbed either.
  rng_select(3);
  rng_select(7);
  rng_seed(555);
  ASSERT_EQ(write_container(path), 0);
  int32_t code;
  read_payload(path, &code);
  EXPECT_EQ(rng_stream(), 7);
  EXPECT_EQ(rng_get_seed(), 555u);
  // Writing and reading a container took no draw from stream 7, so a game's own sequence does not
  // shift when it saves.
  EXPECT_EQ(rng_get_counter(), 0u);
  rng_restore();
  EXPECT_EQ(rng_stream(), 3);  // not the keystream's stream
}

TEST_F(SaveTest, PrintsCheckValues) {
  // One capture spans both the write and the read, so the test does not say which of them prints
  // which line.
  testing::internal::CaptureStdout();
  ASSERT_EQ(write_container(path), 0);
  int32_t code;
  read_payload(path, &code);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Checksum1 = "), std::string::npos);
  EXPECT_NE(out.find("Checksum2 = "), std::string::npos);
  EXPECT_NE(out.find("   Expected = "), std::string::npos);
}

TEST_F(SaveTest, NotAFileNeverOpensNorWaits) {
  each_not_a_file(path, [&](NOT_A_FILE) {
    EXPECT_EQ(save_open_read(path.c_str()), 1);
    char c;
    EXPECT_EQ(save_read(&c, 1), 0);
  });
}

TEST_F(SaveTest, RefusedFilesAreClosedAtOnce) {
  ASSERT_EQ(write_container(path), 0);
  std::string bad = read_all(path);
  // One flipped bit keeps the length right, so this file fails with 3, while the five bytes of
  // "short" are below the overhead and fail with 2.
  bad[6] = (char)(bad[6] ^ 1);
  const int before = open_descriptors();
  struct Case {
    std::string bytes;
    int32_t code;
  } const cases[] = {{"short", 2}, {bad, 3}};
  for (const Case& c : cases) {
    write_all(path, c.bytes);
    EXPECT_EQ(save_open_read(path.c_str()), c.code);
    // Counted before any close or abort, so the refused open must have closed the file itself.
    EXPECT_EQ(open_descriptors(), before) << c.code;
    char b;
    EXPECT_EQ(save_read(&b, 1), 0) << c.code;
    EXPECT_EQ(save_read_left(), 0u);
    // Nothing is open for a close to finish.
    EXPECT_EQ(save_close(), 0) << c.code;
  }
}

TEST_F(SaveTest, AFailedSeedWriteLeavesNoTemporaryFile) {
  // No byte fits in a file: the seed is the first write that fails.
  struct rlimit old;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  struct rlimit none = old;
  // Only the soft limit is lowered; the hard limit stays, so an ordinary process can raise it
  // again.
  none.rlim_cur = 0;
  // Writing past the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
  // the write fails with an error instead.
  auto old_signal = signal(SIGXFSZ, SIG_IGN);
  const int before = open_descriptors();
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
  const int32_t code = save_open_write(path.c_str());
  // The limit and the signal are put back before anything is checked, since test output going to a
  // file would meet the same limit.
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, old_signal);
  EXPECT_EQ(code, 2);
  EXPECT_EQ(count_entries(dir.path), 0);
  EXPECT_EQ(open_descriptors(), before);
  EXPECT_EQ(save_write(kA, 10), 0) << "nothing is open for writing";
}

TEST_F(SaveTest, NewFileNeverTakesANameHeldMeanwhile) {
  ASSERT_EQ(save_open_write_new(path.c_str()), 0);
  ASSERT_EQ(save_write(kA, 10), 1);
  write_all(path, "another copy's save");  // written between the search and the close
  const int before = open_descriptors();
  // The name was free at the open but not at the close. The close reports this with a code of its
  // own and leaves the other file untouched.
  EXPECT_EQ(save_close(), SAVE_CLOSE_TAKEN);
  EXPECT_EQ(read_all(path), "another copy's save");
  EXPECT_EQ(count_entries(dir.path), 1);
  EXPECT_LT(open_descriptors(), before);  // the temporary file is closed
  EXPECT_EQ(save_write(kA, 10), 0);

  // A free name is taken as by save_open_write.
  const std::string other = dir.file("kx_0002.sav");
  ASSERT_EQ(save_open_write_new(other.c_str()), 0);
  ASSERT_EQ(save_write(kA, 10), 1);
  ASSERT_EQ(save_close(), 0);
  char a[10];
  ASSERT_EQ(save_open_read(other.c_str()), 0);
  EXPECT_EQ(save_read(a, 10), 1);
  EXPECT_EQ(std::string(a, 10), kA);
  save_close();
  EXPECT_EQ(count_entries(dir.path), 2);
}

TEST_F(SaveTest, RewriteKeepsTheModeAndANewFileFollowsTheUmask) {
  ASSERT_EQ(write_container(path), 0);
  // 0600 is stricter than the mode a new file gets under a usual umask, so finding it after the
  // rewrite shows that it was carried over.
  ASSERT_EQ(chmod(path.c_str(), 0600), 0);
  ASSERT_EQ(write_container(path), 0);
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u) << "a private save stays private";
  // This mask clears all group and other bits, so a file asked for with 0666 ends up as 0600.
  const mode_t old = umask(077);
  const std::string fresh = dir.file("kx_0002.sav");
  ASSERT_EQ(write_container(fresh), 0);
  // The mask belongs to the whole process, so it is put back for the tests that follow.
  umask(old);
  ASSERT_EQ(stat(fresh.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

}  // namespace
