/*
 * Writes the live career to numbered files in a temporary folder, loads it back, and checks that a
 * refused load or save changes nothing. Saving takes the live state, while loading checks the
 * container first, then magic, versions and contents, before the career is replaced. Results carry
 * a kind and a code that tell how far the call got. Damaged containers are written as raw bytes,
 * whereas bad payloads are wrapped in a valid container so that they get past the opening checks.
 * Comparing the encoded career before and after is the main proof that it was left alone.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <functional>

#include "games/arenarch/core/vorn_save.h"
#include "runtime/save_head.h"
#include "runtime/temp_dir.h"
#include "test_user_files.h"
#include "vorn_fixture.h"

namespace {

// Each test gets its own folder and a freshly committed career. The commit matters because the
// save functions take no career argument; they write whatever is live.
struct VornSaveFile : ::testing::Test {
  TempDir dir;
  T_VORN_CAREER career;
  void SetUp() override {
    vorn_reset_state();
    fixture_new_career(career);
    fixture_commit(career);
  }
  std::string path(int n = 0) const { return vorn_save_path(dir.path.c_str(), n); }
};

// The live career, byte for byte as the codec sees it.
std::vector<uint8_t> live_bytes() {
  // Starts at the payload's version field, so the magic, label and preview before it take no part
  // in the comparisons.
  std::vector<uint8_t> b = encode_state();
  return std::vector<uint8_t>(b.begin() + VORN_PAYLOAD_VERSION_AT, b.end());
}

}  // namespace

TEST_F(VornSaveFile, WriteThenReadRestoresTheCareer) {
  vorn().block.play_seconds = 3725.0;
  const std::vector<uint8_t> before = live_bytes();
  ASSERT_TRUE(vorn_save_write(path().c_str()).ok);
  // The file is the payload plus the container's twelve bytes.
  EXPECT_EQ(read_all(path()).size(), encode_state().size() + SAVE_OVERHEAD);
  // Clearing the live career first means that whatever matches afterwards must have come from the
  // file.
  vorn_reset_state();
  const T_VORN_SAVE_RESULT r = vorn_load_read(path().c_str());
  ASSERT_TRUE(r.ok) << r.kind << " " << r.code;
  EXPECT_EQ(live_bytes(), before);
  EXPECT_STREQ(vorn().player.name, "Brannoc");
  ASSERT_EQ(vorn().holdings.rare.size(), 1u);
}

TEST_F(VornSaveFile, TheHeadCarriesMagicLabelAndPreview) {
  ASSERT_TRUE(vorn_save_write(path().c_str()).ok);
  ASSERT_EQ(save_open_read(path().c_str()), 0);
  T_GLYX_SAVE_HEAD head;
  ASSERT_EQ(save_head_read(&head), 1);
  // The file stays open after the head is read; this closes it without reading the rest.
  save_abort();
  EXPECT_EQ(std::memcmp(head.magic, "VORN", 4), 0);
  char label[SAVE_LABEL_BYTES + 1];
  head.label_text(label);
  EXPECT_STREQ(label, "Brannoc");
  EXPECT_EQ(head.preview[0].ch, 'D');  // "Day"
  // The preview is stored row by row, 18 cells to a row, so index 10 is column 10 of the top row.
  // The face has an empty corner there and its first solid cell at 11.
  EXPECT_EQ(head.preview[10].ch, 0);   // the face's top-left corner
  EXPECT_EQ(head.preview[11].ch, 219);
}

TEST_F(VornSaveFile, RefusedFilesLeaveTheCareerAsItWas) {
  const std::vector<uint8_t> good = encode_state();
  // Works on a copy of the good payload, so each case differs from a loadable file by a single
  // change.
  auto edit = [&](std::function<void(std::vector<uint8_t>&)> f) {
    std::vector<uint8_t> b = good;
    f(b);
    return b;
  };
  auto cut = [&](size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + long(n)); };
  // Offsets of the cheap shelf: owned weapons (1), owned enhancers (1).
  const size_t cheap_at = 32486 + 4 + 52 + 4 + 12;
  // What the code means depends on the kind: for magic it is the index of the first wrong byte,
  // for a version the number found, and for a read error the step that failed. A count of 1000
  // with too little data behind it is refused at the count's step, before a record is read.
  struct Case {
    const char* name;
    std::vector<uint8_t> payload;
    int32_t kind;
    int32_t code;
  } const cases[] = {
      {"other game", edit([](auto& b) { std::memcpy(b.data(), "-KX-", 4); }), VORN_LOAD_ERR_MAGIC, 0},
      {"last magic byte", edit([](auto& b) { b[3] = 'X'; }), VORN_LOAD_ERR_MAGIC, 3},
      {"head version", edit([](auto& b) { set_i32_at(b, 6570, 2); }), VORN_LOAD_ERR_VERSION, 2},
      {"block version", edit([](auto& b) { set_i32_at(b, 6878, 2); }), VORN_LOAD_ERR_VERSION, 2},
      {"inside the head", cut(100), VORN_LOAD_ERR_READ, VORN_LOAD_STEP_HEAD},
      {"inside the block", cut(7000), VORN_LOAD_ERR_READ, VORN_LOAD_STEP_BLOCK},
      {"inside the cheap count", cut(cheap_at + 2), VORN_LOAD_ERR_READ, VORN_LOAD_STEP_CHEAP},
      {"inside a cheap record", cut(cheap_at + 4 + 20), VORN_LOAD_ERR_READ, VORN_LOAD_STEP_CHEAP + 1},
      {"a count past the end", edit([&](auto& b) { set_i32_at(b, cheap_at, 1000); }), VORN_LOAD_ERR_READ,
       VORN_LOAD_STEP_CHEAP},
      {"a negative count", edit([&](auto& b) { set_i32_at(b, 32486, -1); }), VORN_LOAD_ERR_READ,
       VORN_LOAD_STEP_WEAPONS},
      {"a bad player", edit([](auto& b) { set_i32_at(b, 6574 + 20, 3); }), VORN_LOAD_ERR_READ, VORN_STEP_BAD_PLAYER},
      {"a bad block", edit([](auto& b) { set_i32_at(b, 6878 + 220, 0); }), VORN_LOAD_ERR_READ, VORN_STEP_BAD_BLOCK},
      {"a bad list record", edit([&](auto& b) { set_i32_at(b, cheap_at + 4 + 8, 26); }), VORN_LOAD_ERR_READ,
       VORN_STEP_BAD_LIST},
  };
  // The payloads were encoded before this change and hold the old amount, so even a partly applied
  // load would show up as a difference.
  vorn().block.money = 987654;
  const std::vector<uint8_t> before = live_bytes();
  for (const Case& c : cases) {
    ASSERT_EQ(write_payload_file(path(), c.payload), 0) << c.name;
    const T_VORN_SAVE_RESULT r = vorn_load_read(path().c_str());
    EXPECT_FALSE(r.ok) << c.name;
    EXPECT_EQ(r.kind, c.kind) << c.name;
    EXPECT_EQ(r.code, c.code) << c.name;
    EXPECT_EQ(live_bytes(), before) << c.name;
  }
}

TEST_F(VornSaveFile, DamagedOrMissingFilesFailAtTheOpen) {
  ASSERT_TRUE(vorn_save_write(path().c_str()).ok);
  const std::string whole = read_all(path());
  // Cutting 100 bytes off the end spoils the container, so the load fails at the open and never
  // gets to the contents. A missing file gives code 1 instead.
  write_all(path(), whole.substr(0, whole.size() - 100));
  T_VORN_SAVE_RESULT r = vorn_load_read(path().c_str());
  EXPECT_EQ(r.kind, VORN_LOAD_ERR_OPEN);
  EXPECT_TRUE(r.code == 2 || r.code == 3) << r.code;
  r = vorn_load_read(dir.file("vorn_0042.sav").c_str());
  EXPECT_EQ(r.kind, VORN_LOAD_ERR_OPEN);
  EXPECT_EQ(r.code, 1);
}

// A path below a plain file can't be created. The save must report that and leave the file in the
// way untouched.
TEST_F(VornSaveFile, AFolderThatIsAFileCannotTakeASave) {
  write_all(dir.file("docs"), "not a folder");
  const T_VORN_SAVE_RESULT r = vorn_save_write(vorn_save_path(dir.file("docs").c_str(), 0));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.kind, VORN_SAVE_ERR_CREATE);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(read_all(dir.file("docs")), "not a folder");
}

TEST_F(VornSaveFile, AFailedWriteKeepsTheOldFile) {
  ASSERT_TRUE(vorn_save_write(path().c_str()).ok);
  const std::string old = read_all(path());
  // Without write permission on the folder no new file can be made in it, though the old save may
  // still be readable. The save has to fail before it touches that old file.
  ASSERT_EQ(chmod(dir.path.c_str(), 0500), 0);
  // Root isn't bound by the permission bits, so the failure can't be provoked then. The permission
  // is put back before skipping so that the folder can be removed.
  if (access(dir.path.c_str(), W_OK) == 0) {
    chmod(dir.path.c_str(), 0700);
    GTEST_SKIP() << "the folder stays writable (running as root)";
  }
  vorn().block.money = 5;
  const T_VORN_SAVE_RESULT r = vorn_save_write(path().c_str());
  // Restored straight after the call, before the results are checked.
  chmod(dir.path.c_str(), 0700);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.kind, VORN_SAVE_ERR_CREATE);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(read_all(path()), old);
  EXPECT_EQ(vorn().block.money, 5);
}

// The lowest free number is handed out, not one more than the highest: with 0, 1 and 3 taken the
// answer is 2. Names without a number don't count.
TEST_F(VornSaveFile, SaveNumbersNeverTakeAUsedFile) {
  const char* folder = dir.path.c_str();
  EXPECT_EQ(vorn_next_free_save_number(folder), 0);
  ASSERT_TRUE(vorn_save_write(path(0).c_str()).ok);
  EXPECT_EQ(vorn_next_free_save_number(folder), 1);
  // Odd names in the folder do not hand out a taken number.
  write_all(dir.file("vorn_backup.sav"), "x");
  EXPECT_EQ(vorn_next_free_save_number(folder), 1);
  ASSERT_TRUE(vorn_save_write(path(1).c_str()).ok);
  write_all(dir.file("vorn_0003.sav"), "x");
  EXPECT_EQ(vorn_next_free_save_number(folder), 2);
  EXPECT_STREQ(vorn_save_path("/docs", 7), "/docs/vorn_0007.sav");
  EXPECT_STREQ(vorn_save_path("/docs", -1), "");
}

TEST_F(VornSaveFile, NumbersGoOnPastFourDigitsAndNoneMeansNoSave) {
  // Every number taken but one low one: that one is found.
  for (int n = 0; n <= 9999; ++n)
    if (n != 17) write_all(path(n), "x");
  EXPECT_EQ(vorn_next_free_save_number(dir.path.c_str()), 17);
  write_all(path(17), "x");
  // Four digits are a minimum width, so after 9999 the name simply gets longer.
  EXPECT_EQ(vorn_next_free_save_number(dir.path.c_str()), 10000);
  EXPECT_EQ(path(10000), dir.file("vorn_10000.sav"));
  int32_t number = -1;
  ASSERT_TRUE(vorn_save_new(dir.path.c_str(), &number).ok);
  EXPECT_EQ(number, 10000);
  vorn_reset_state();
  EXPECT_TRUE(vorn_load_read(path(10000).c_str()).ok);
  EXPECT_STREQ(vorn().player.name, "Brannoc");

  // A folder that cannot be looked into has no free number: nothing is
  // written and the number is left as it was.
  write_all(dir.file("docs"), "not a folder");
  // -1 tells a folder that can't be searched from one where number 0 is free.
  EXPECT_EQ(vorn_next_free_save_number(dir.file("docs").c_str()), -1);
  number = 5;
  const T_VORN_SAVE_RESULT none = vorn_save_new(dir.file("docs").c_str(), &number);
  EXPECT_FALSE(none.ok);
  EXPECT_EQ(none.kind, VORN_SAVE_ERR_CREATE);
  EXPECT_EQ(number, 5);
  EXPECT_EQ(read_all(dir.file("docs")), "not a folder");
  // No path names number -1: a save to it fails at the open.
  const T_VORN_SAVE_RESULT r = vorn_save_write(vorn_save_path(dir.path.c_str(), -1));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.kind, VORN_SAVE_ERR_CREATE);
  EXPECT_EQ(r.code, 1);
}

// A name the listing cannot see among many saves: a new career still takes
// the lowest free number, and loads from it.
TEST_F(VornSaveFile, ANewCareerPassesByAnUnseenNameAmongManySaves) {
  for (const T_SAVES_AROUND_UNSEEN& c : SAVES_AROUND_UNSEEN) {
    SCOPED_TRACE(std::string(not_a_file_name(c.kind)) + " at " + std::to_string(c.at));
    lay_saves_around_unseen(dir.path, "vorn_", c);
    int32_t number = -1;
    const T_VORN_SAVE_RESULT r = vorn_save_new(dir.path.c_str(), &number);
    EXPECT_TRUE(r.ok) << r.kind << " " << r.code;
    EXPECT_EQ(number, c.free);
    vorn_reset_state();
    EXPECT_TRUE(vorn_load_read(path(c.free).c_str()).ok);
    EXPECT_STREQ(vorn().player.name, "Brannoc");
    // The load above replaced the live career, so the original is committed again for the next
    // case to save.
    fixture_commit(career);
  }
}

// Puts different things that aren't regular files under the name of save 0. Loading must fail as
// if there were no file, yet the name counts as taken and the next free number is 1.
TEST_F(VornSaveFile, ANameThatIsNoFileNeitherLoadsNorIsGivenOut) {
  const std::vector<uint8_t> before = live_bytes();
  each_not_a_file(path(0), [&](NOT_A_FILE) {
    const T_VORN_SAVE_RESULT r = vorn_load_read(path(0).c_str());
    EXPECT_EQ(r.kind, VORN_LOAD_ERR_OPEN);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(vorn_next_free_save_number(dir.path.c_str()), 1) << "the name is held, whatever holds it";
    EXPECT_EQ(live_bytes(), before);
  });
}

TEST_F(VornSaveFile, FailedLoadsLeaveNothingOpen) {
  ASSERT_TRUE(vorn_save_write(path(0).c_str()).ok);
  std::string bad = read_all(path(0));
  // Flipping one bit keeps the size the same, so the check values have to catch it.
  bad[40] = static_cast<char>(bad[40] ^ 1);
  write_all(path(1), bad);  // fails the check values
  std::vector<uint8_t> other = encode_state();
  std::memcpy(other.data(), "-KX-", 4);
  ASSERT_EQ(write_payload_file(path(2), other), 0);  // opens, then fails at the magic
  // Counted after the test files are written and closed. The three cases fail at different depths
  // (check values, magic, no file), and after each the count must be back at this figure.
  const int open = open_descriptors();
  struct Case {
    int number;
    int32_t kind, code;
  } const cases[] = {{1, VORN_LOAD_ERR_OPEN, 3}, {2, VORN_LOAD_ERR_MAGIC, 0}, {9, VORN_LOAD_ERR_OPEN, 1}};
  for (const Case& c : cases) {
    const T_VORN_SAVE_RESULT r = vorn_load_read(path(c.number).c_str());
    EXPECT_EQ(r.kind, c.kind) << c.number;
    EXPECT_EQ(r.code, c.code) << c.number;
    EXPECT_EQ(open_descriptors(), open) << c.number;
  }
}

TEST_F(VornSaveFile, ANewCareerPassesByANumberTakenWhileItIsSaved) {
  write_all(path(0), "x");
  const std::vector<uint8_t> live = live_bytes();
  int32_t number = -1;
  {
    // The rival takes 1 and 2 while the save is under way, so a number found free can be gone by
    // the time it is used. The save has to move on to 3 and must not overwrite the rival's files.
    // The block ends the rival before the folder is examined.
    T_RIVAL_WRITER rival({path(1), path(2)});
    const T_VORN_SAVE_RESULT r = vorn_save_new(dir.path.c_str(), &number);
    EXPECT_TRUE(r.ok) << r.kind << " " << r.code;
  }
  EXPECT_EQ(number, 3);
  EXPECT_EQ(read_all(path(0)), "x");
  EXPECT_EQ(read_all(path(1)), T_RIVAL_WRITER::CONTENT);
  EXPECT_EQ(read_all(path(2)), T_RIVAL_WRITER::CONTENT);
  // Files 0 to 3 and nothing else.
  EXPECT_EQ(count_entries(dir.path), 4) << "no temporary file is left behind";
  vorn_reset_state();
  ASSERT_TRUE(vorn_load_read(path(3).c_str()).ok);
  EXPECT_EQ(live_bytes(), live);
}

// Save errors share one title and load errors another, so the detail line is what tells the kinds
// within a group apart. The wording is compared letter by letter.
TEST(VornSaveText, TitlesAndDetails) {
  struct {
    int32_t kind;
    const char* title;
    const char* detail;
  } const cases[] = {
      {VORN_SAVE_ERR_CREATE, "ERROR - Unable to save game!", "Error creating/opening save file."},
      {VORN_SAVE_ERR_WRITE, "ERROR - Unable to save game!", "Error writing data to file."},
      {VORN_LOAD_ERR_OPEN, "ERROR - Unable to load game!", "Error opening file. It may be corrupt or may not exist."},
      {VORN_LOAD_ERR_MAGIC, "ERROR - Unable to load game!", "File accessed is not a Arenarch save game."},
      {VORN_LOAD_ERR_VERSION, "ERROR - Unable to load game!",
       "Save file version invalid or incompatible with game version."},
      {VORN_LOAD_ERR_READ, "ERROR - Unable to load game!", "Error reading data from file. Contents likely corrupted."},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(vorn_save_error_text(c.kind).title, c.title);
    EXPECT_STREQ(vorn_save_error_text(c.kind).detail, c.detail);
  }
}
