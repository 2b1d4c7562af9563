/*
 * Runs the save list against real files in a temporary folder that each test gets afresh. A
 * listing reads the files whose names match, keeps the valid saves with label and preview, counts
 * the other matches as unreadable and notes a free number. Copy and delete then take an index into
 * that list, not a save number, so they work on a picture that may be out of date. Many tests
 * therefore change the folder after listing, and list again when they need the new state.
 */
#include "shell/savemgr_list.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <cstring>
#include <fstream>
#include <map>
#include <vector>

#include "runtime/file.h"
#include "runtime/save.h"
#include "runtime/temp_dir.h"
#include "runtime/tick.h"
#include "save_fixture.h"
#include "test_user_files.h"

namespace {

// At least four digits, padded with zeros only up to four: 42 is written 0042, so both 042 and
// 00042 are refused. Ten nines have the right form but do not fit an int32_t.
TEST(SaveManagerNames, OnlyTheExactFormTheGamesWrite) {
  struct {
    const char* name;
    bool ok;
    int32_t number;
  } cases[] = {
      {"vorn_0000.sav", true, 0},      {"vorn_0042.sav", true, 42},
      {"vorn_12345.sav", true, 12345}, {"vorn_042.sav", false, 0},
      {"vorn_00042.sav", false, 0},    {"vorn_-001.sav", false, 0},
      {"vorn_+001.sav", false, 0},     {"VORN_0001.sav", false, 0},
      {"vorn_0001.SAV", false, 0},     {"vorn_0001.sav.bak", false, 0},
      {"vorn_0001 (2).sav", false, 0}, {"vorn_a0001.sav", false, 0},
      {"vorn_.sav", false, 0},         {"vorn_9999999999.sav", false, 0},
      {"kx_0001.sav", false, 0},       {"vorn_999999999.sav", true, 999999999},
  };
  for (const auto& c : cases) {
    // Starts at a value no case expects, so an accepted name must really have stored its number.
    int32_t n = -7;
    EXPECT_EQ(savemgr_name_number(c.name, "vorn_", &n), c.ok) << c.name;
    if (c.ok) {
      EXPECT_EQ(n, c.number) << c.name;
    }
  }
}

class SaveManagerList : public ::testing::Test {
 protected:
  TempDir dir;
  T_SAVEMGR_LIST list;

  void save(const char* name, const char* magic, const char* label) {
    ASSERT_EQ(write_fixture_save(dir.file(name), fixture_head(magic, label)), 0) << name;
  }
  void build() { savemgr_list_build(&list, dir.path.c_str(), "vorn_*.sav", "VORN"); }
  // A failed assertion can leave a test while a save is still open. Aborting here keeps it from
  // affecting the next test.
  void TearDown() override { save_abort(); }
};

TEST_F(SaveManagerList, EmptyFolder) {
  build();
  EXPECT_TRUE(list.entries.empty());
  EXPECT_EQ(list.unreadable, 0);
  EXPECT_EQ(list.next_free, 0);
}

TEST_F(SaveManagerList, ListsGoodFilesAndCountsEveryOtherMatch) {
  save("vorn_0001.sav", "VORN", "First");
  save("vorn_0003.sav", "VORN", "Third");
  save("vorn_0004.sav", "-KX-", "Wrong game");  // other magic
  save("vorn_0005.sav", "VORN", "Tampered");
  {  // one byte of the payload changed: the check values fail
    std::string b = read_all(dir.file("vorn_0005.sav"));
    // Flipping one bit is certain to change the byte, whatever it was.
    b[20] = static_cast<char>(b[20] ^ 1);
    write_all(dir.file("vorn_0005.sav"), b);
  }
  ASSERT_EQ(write_short_save(dir.file("vorn_0006.sav"), "VORN"), 0);  // payload shorter than the head
  write_all(dir.file("vorn_0007.sav"), "not a save");                 // too short for a container
  save("vorn_notes.sav", "VORN", "Foreign name");                     // matches the pattern only
  save("kx_0002.sav", "-KX-", "Other game's file");                   // does not match
  build();
  ASSERT_EQ(list.entries.size(), 2u);
  // Keyed by number, because the test does not rely on the order of the entries.
  std::map<int32_t, std::string> got;
  for (const T_SAVEMGR_ENTRY& e : list.entries) {
    got[e.number] = e.label;
    ASSERT_TRUE(e.preview);
    EXPECT_EQ(e.preview->width, SAVE_PREVIEW_W);
    EXPECT_EQ(e.preview->height, SAVE_PREVIEW_H);
    EXPECT_EQ(grid_get_char(e.preview.get(), 1, 0), 'b');
    // The fixture fills cells row by row, so (0, 1) is cell number SAVE_PREVIEW_W, which leaves 18
    // modulo 26. Swapped axes would show 'b' here.
    EXPECT_EQ(grid_get_char(e.preview.get(), 0, 1), 'a' + 18 % 26);
  }
  EXPECT_EQ(got[1], "First");
  EXPECT_EQ(got[3], "Third");
  // Files 4, 5, 6, 7 and the one with the foreign name. The file starting with kx_ does not match
  // and is not counted.
  EXPECT_EQ(list.unreadable, 5);
  // Numbers start at 0, which is still free although 1 and 3 are in use.
  EXPECT_EQ(list.next_free, 0);
}

TEST_F(SaveManagerList, LabelWithoutTerminatorStopsAtItsField) {
  T_GLYX_SAVE_HEAD head = fixture_head("VORN", "");
  // No zero byte is left in the field, so reading the label as an ordinary C string would run on
  // into whatever follows it.
  std::memset(head.label, 'L', sizeof head.label);
  ASSERT_EQ(write_fixture_save(dir.file("vorn_0000.sav"), head), 0);
  build();
  ASSERT_EQ(list.entries.size(), 1u);
  EXPECT_EQ(std::string(list.entries[0].label), std::string(32, 'L'));
}

TEST_F(SaveManagerList, CopyTakesTheSmallestFreeNumber) {
  save("vorn_0000.sav", "VORN", "Zero");
  save("vorn_0001.sav", "VORN", "One");
  save("vorn_0003.sav", "VORN", "Three");
  build();
  ASSERT_EQ(list.next_free, 2);
  int src = -1;
  // savemgr_copy wants the position in the list, so the entry is looked up by its number first.
  for (size_t i = 0; i < list.entries.size(); ++i)
    if (list.entries[i].number == 3) src = static_cast<int>(i);
  int32_t made = -1;
  EXPECT_EQ(savemgr_copy(list, src, &made), 0);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(read_all(dir.file("vorn_0002.sav")), read_all(dir.file("vorn_0003.sav")));
  build();
  EXPECT_EQ(list.entries.size(), 4u);
  // With the gap at 2 filled, 0 to 3 are taken and the next free number is 4.
  EXPECT_EQ(list.next_free, 4);
}

TEST_F(SaveManagerList, UnreadableFilesKeepTheirNumbers) {
  save("vorn_0000.sav", "VORN", "Zero");
  write_all(dir.file("vorn_0001.sav"), "damaged");
  build();
  ASSERT_EQ(list.entries.size(), 1u);
  int32_t made = -1;
  EXPECT_EQ(savemgr_copy(list, 0, &made), 0);
  // The damaged file is not an entry, but its name still occupies number 1. Free numbers must come
  // from the names present, not from the readable saves.
  EXPECT_EQ(made, 2);
  EXPECT_EQ(read_all(dir.file("vorn_0001.sav")), "damaged");
}

TEST_F(SaveManagerList, CopyNeverOverwritesAFileTheListingMissed) {
  save("vorn_0000.sav", "VORN", "Zero");
  build();
  // The listing still says 1 when the copy starts, so next_free is only a first guess: the copy
  // has to find the name taken and go on to 2.
  ASSERT_EQ(list.next_free, 1);
  // Appears after the listing (another program, or a name the search skips).
  write_all(dir.file("vorn_0001.sav"), "keep me");
  int32_t made = -1;
  EXPECT_EQ(savemgr_copy(list, 0, &made), 0);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(read_all(dir.file("vorn_0001.sav")), "keep me");
}

// A name the listing cannot see among many saves: the copy still lands on
// the lowest free number.
TEST_F(SaveManagerList, CopyPassesByAnUnseenNameAmongManySaves) {
  for (const T_SAVES_AROUND_UNSEEN& c : SAVES_AROUND_UNSEEN) {
    SCOPED_TRACE(std::string(not_a_file_name(c.kind)) + " at " + std::to_string(c.at));
    lay_saves_around_unseen(dir.path, "vorn_", c);
    auto path = [this](int32_t n) { return std::string(file_numbered_path(dir.path.c_str(), "vorn_", n, ".sav")); };
    // The source must not be the number of the unseen name, so it moves to 1 when that name sits
    // at 0.
    const int32_t source = c.at == 0 ? 1 : 0;
    ASSERT_EQ(write_fixture_save(path(source), fixture_head("VORN", "Copied")), 0);
    build();
    // Only the source is written as a valid save, so it is the single entry and index 0 below is
    // certain to be it.
    ASSERT_EQ(list.entries.size(), 1u);
    int32_t made = -1;
    EXPECT_EQ(savemgr_copy(list, 0, &made), 0);
    EXPECT_EQ(made, c.free);
    EXPECT_EQ(read_all(path(c.free)), read_all(path(source)));
  }
}

// The listing's clock: every reading moves it on by step; a frame of the
// progress takes frame_seconds of it.
struct T_PROGRESS_CLOCK {
  // The members are static because the clock and the progress call are passed as plain functions,
  // which cannot carry an object.
  static inline double now = 0.0, step = 0.0, frame_seconds = 0.0;
  static double read() { return now += step; }
  struct T_SHOWN {
    int32_t done, total;
    double at, left;  // the clock when the frame began and when it ended
  };
  static inline std::vector<T_SHOWN> shown;
  static void show(int32_t done, int32_t total, void*) {
    // The clock is taken before the frame's cost is added, so the test can tell reading time from
    // drawing time.
    const double at = now;
    now += frame_seconds;
    shown.push_back({done, total, at, now});
  }
};

// Progress frames come by the time the listing has read, never by the
// count of files: none for a listing that takes no time, and at least the
// period of reading before each frame, whatever a frame costs.
TEST_F(SaveManagerList, ProgressComesByReadingTime) {
  const int32_t count = 300;
  // The files are empty, so every one ends up as unreadable, and that count shows that the
  // progress calls made the listing skip none.
  for (int32_t n = 0; n < count; ++n) write_all(file_numbered_path(dir.path.c_str(), "vorn_", n, ".sav"), "");
  struct {
    const char* what;
    double step, frame_seconds;
    size_t least_frames;
  } const cases[] = {
      {"a listing that takes no time", 0.0, 0.0, 0},
      {"a hundredth of a second a file", 0.01, 0.0, 8},
      {"frames slower than the reading", 0.01, 1.0, 8},
  };
  const T_SAVEMGR_PROGRESS progress{T_PROGRESS_CLOCK::show, nullptr};
  tick_set_time_source(T_PROGRESS_CLOCK::read);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share these statics, so each one starts the clock and the record anew.
    T_PROGRESS_CLOCK::now = 100.0;
    T_PROGRESS_CLOCK::step = c.step;
    T_PROGRESS_CLOCK::frame_seconds = c.frame_seconds;
    T_PROGRESS_CLOCK::shown.clear();
    savemgr_list_build(&list, dir.path.c_str(), "vorn_*.sav", "VORN", &progress);
    EXPECT_EQ(list.unreadable, count);
    const auto& shown = T_PROGRESS_CLOCK::shown;
    if (c.least_frames == 0) {
      EXPECT_EQ(shown.size(), 0u);
    } else {
      EXPECT_GE(shown.size(), c.least_frames);
    }
    // Matches the clock's starting value, so the first frame also has to wait a full period.
    double reading_since = 100.0;
    int32_t done = 0;
    for (const auto& s : shown) {
      EXPECT_EQ(s.total, count);
      EXPECT_GT(s.done, done);
      // A frame with done equal to total would show a listing that is already finished.
      EXPECT_LT(s.done, count);
      EXPECT_GE(s.at - reading_since, SAVEMGR_PROGRESS_SECONDS);
      // Up to three clock readings may pass between the period running out and the frame, 0.03
      // seconds at a step of 0.01.
      EXPECT_LE(s.at - reading_since, SAVEMGR_PROGRESS_SECONDS + 3 * c.step) << "a frame is late";
      // The next period counts from the end of the frame. With frames of one second, counting from
      // their start would make the next one due at once.
      reading_since = s.left;
      done = s.done;
    }
  }
  // The time source is global, so later tests need the normal one back.
  tick_set_time_source(nullptr);
}

TEST_F(SaveManagerList, CopyPassesByANameTakenWhileItCopies) {
  save("vorn_0000.sav", "VORN", "Zero");
  build();
  int32_t made = -1;
  {
    // The rival takes number 1 during the copy, after the name was seen to be free. Checking
    // before writing is therefore not enough: the final step itself must refuse an existing name.
    T_RIVAL_WRITER rival({dir.file("vorn_0001.sav")});
    EXPECT_EQ(savemgr_copy(list, 0, &made), 0);
  }
  EXPECT_EQ(made, 2);
  EXPECT_EQ(read_all(dir.file("vorn_0001.sav")), T_RIVAL_WRITER::CONTENT);
  EXPECT_EQ(read_all(dir.file("vorn_0002.sav")), read_all(dir.file("vorn_0000.sav")));
  // The source, the rival's file and the copy.
  EXPECT_EQ(count_entries(dir.path), 3);  // no temporary left behind
}

TEST_F(SaveManagerList, NamesThatAreNoFilesAreNeitherReadNorCopiedOver) {
  save("vorn_0000.sav", "VORN", "Zero");
  each_not_a_file(dir.file("vorn_0001.sav"), [&](NOT_A_FILE) {
    build();
    EXPECT_EQ(list.entries.size(), 1u);
    int32_t made = -1;
    EXPECT_EQ(savemgr_copy(list, 0, &made), 0);
    EXPECT_EQ(made, 2);
    // Removed so that number 2 is free again for the next kind.
    std::filesystem::remove(dir.file("vorn_0002.sav"));
  });
  // The listed file itself replaced by one since the listing: the copy
  // refuses it as a file it cannot read.
  build();
  std::filesystem::remove(dir.file("vorn_0000.sav"));
  ASSERT_TRUE(make_not_a_file(NOT_A_FILE_FIFO, dir.file("vorn_0000.sav")));
  // Opening a FIFO for reading can block until someone writes to it, so the guard is there in case
  // the copy hangs.
  T_WATCHDOG guard("copying a FIFO");
  EXPECT_EQ(savemgr_copy(list, 0, nullptr), 3);
  // Only the FIFO itself is left, so the refused copy created nothing.
  EXPECT_EQ(count_entries(dir.path), 1);
}

TEST_F(SaveManagerList, FailedCopyLeavesBothFiles) {
  save("vorn_0000.sav", "VORN", "Zero");
  build();
  std::string before = read_all(dir.file("vorn_0000.sav"));
  std::filesystem::remove(dir.file("vorn_0000.sav"));  // gone since the listing
  // A source that has vanished and an index outside the list give the same code, 1.
  EXPECT_EQ(savemgr_copy(list, 0, nullptr), 1);
  EXPECT_FALSE(std::filesystem::exists(dir.file("vorn_0001.sav")));
  EXPECT_EQ(savemgr_copy(list, 5, nullptr), 1);  // no such entry
  write_all(dir.file("vorn_0000.sav"), before);
  if (geteuid() != 0) {  // root writes into read-only folders
    // The folder can still be searched and the source read, but no file can be created in it,
    // which singles out the failure on the writing side.
    chmod(dir.path.c_str(), 0500);
    EXPECT_EQ(savemgr_copy(list, 0, nullptr), 4);
    // Write permission is given back before the checks that follow, and the folder needs it to be
    // emptied afterwards.
    chmod(dir.path.c_str(), 0700);
    EXPECT_EQ(count_entries(dir.path), 1);
  }
  EXPECT_EQ(read_all(dir.file("vorn_0000.sav")), before);
}

TEST_F(SaveManagerList, DeleteRemovesOnlyTheEntrysFile) {
  save("vorn_0000.sav", "VORN", "Zero");
  save("vorn_0001.sav", "VORN", "One");
  build();
  // With two entries, the one numbered 1 is either first or second.
  int idx = list.entries[0].number == 1 ? 0 : 1;
  EXPECT_EQ(savemgr_delete(list, idx), 0);
  EXPECT_FALSE(std::filesystem::exists(dir.file("vorn_0001.sav")));
  EXPECT_TRUE(std::filesystem::exists(dir.file("vorn_0000.sav")));
  // The list still holds the entry, so the same index now points to a missing file. That has to be
  // reported, and the neighbour must survive.
  EXPECT_NE(savemgr_delete(list, idx), 0);  // already gone
  EXPECT_NE(savemgr_delete(list, 9), 0);
  EXPECT_TRUE(std::filesystem::exists(dir.file("vorn_0000.sav")));
}

TEST_F(SaveManagerList, PatternNamingAnotherFolderListsNothing) {
  std::filesystem::create_directory(dir.file("sub"));
  // This is a valid save, so an empty list can only be due to the folder in the pattern.
  ASSERT_EQ(write_fixture_save(dir.file("sub/vorn_0000.sav"), fixture_head("VORN", "x")), 0);
  savemgr_list_build(&list, dir.path.c_str(), "sub/vorn_*.sav", "VORN");
  EXPECT_TRUE(list.entries.empty());
  savemgr_list_build(&list, dir.path.c_str(), "vorn_0000.sav", "VORN");  // no wildcard
  EXPECT_TRUE(list.entries.empty());
}

}  // namespace
