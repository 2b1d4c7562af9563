// The saved-games manager run in the shell harness on fixture saves in the
// documents folder.
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/plat_files.h"
#include "runtime/save.h"
#include "runtime/tick.h"
#include "shell/savemgr.h"
#include "shell/savemgr_list.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "save_fixture.h"
#include "shell_harness.h"

namespace {

// Both outlive the run, so a test can read them once harness_run returns. SetUp puts them back to
// false and -1, so a -1 afterwards means the manager gave no number.
bool g_result = false;
int32_t g_number = -1;

// The pattern and the magic agree with what save() writes by default, so a fixture is listed
// unless a test gives it another magic.
void run_manager() {
  g_result = savemgr_run("Arenarch", "vorn_*.sav", &g_number, "VORN", BUTTON_LEFT, BUTTON_RIGHT, BUTTON_CONFIRM,
                         BUTTON_CANCEL);
}

std::string documents() { return al_path_cstr(shell().documents_path, '/'); }

bool row_has(int y, const char* text) { return harness_row(y).find(text) != std::string::npos; }

int fail_remove(const char*) { return -1; }

// choose, answer_yes and any_key only queue input, and harness_run plays the queue while the
// manager runs, so a test writes its script before it starts the manager. save and exists work on
// the disk at once.
class ManagerRun : public ::testing::Test {
 protected:
  // This is 14, which puts the title on row 15 and the prompt on row 35, the same row as the 50 /
  // 2 + 10 where the questions are looked for.
  const int top = 50 / 2 - 11;
  void SetUp() override {
    harness_start();
    screen_set_text_mode(0, 0);
    g_result = false;
    g_number = -1;
  }
  void TearDown() override {
    plat_files_set(nullptr);
    save_abort();
    harness_stop();
  }
  // save(7) writes vorn_0007.sav with the label "Fighter 7". A failed ASSERT leaves only this
  // helper, and the calling test goes on.
  void save(int number, const char* magic = "VORN") {
    char name[32];
    std::snprintf(name, sizeof name, "vorn_%04d.sav", number);
    std::string label = "Fighter " + std::to_string(number);
    ASSERT_EQ(write_fixture_save(documents() + name, fixture_head(magic, label.c_str())), 0);
  }
  bool exists(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "vorn_%04d.sav", number);
    return std::filesystem::exists(documents() + name);
  }
  // Confirm opens the menu on load; next moves to the item.
  void choose(int item) {
    // Item 0 loads, 1 copies and 2 deletes: choose(2) is Enter, Right, Right, Enter.
    harness_tap(ALLEGRO_KEY_ENTER);
    for (int i = 0; i < item; ++i) harness_tap(ALLEGRO_KEY_RIGHT);
    harness_tap(ALLEGRO_KEY_ENTER);
    harness_wait(3);
  }
  void answer_yes() {
    harness_tap(ALLEGRO_KEY_LEFT);
    harness_tap(ALLEGRO_KEY_ENTER);
    harness_wait(3);
  }
  void any_key() {
    harness_tap(ALLEGRO_KEY_SPACE);
    harness_wait(3);
  }
};

TEST_F(ManagerRun, EmptyFolderOffersNothing) {
  harness_wait(3);
  harness_then([this] {
    EXPECT_TRUE(row_has(top + 1, "Saved Games - Arenarch"));
    EXPECT_TRUE(row_has(top + 21, "No saved games found!"));
  });
  harness_tap(ALLEGRO_KEY_ENTER);
  harness_run(run_manager);
  EXPECT_FALSE(g_result);
  EXPECT_EQ(g_number, -1);
  harness_wait(3);
  harness_tap(ALLEGRO_KEY_ESCAPE);
  harness_run(run_manager);
  EXPECT_FALSE(g_result);
  // A depth of 0 shows that the manager popped the modes it pushed.
  EXPECT_EQ(screen_mode_depth(), 0);
}

TEST_F(ManagerRun, LoadGivesTheChosenNumber) {
  save(7);
  harness_wait(3);
  harness_then([this] {
    EXPECT_TRUE(row_has(top + 5, "Fighter 7"));
    EXPECT_TRUE(row_has(top + 5, "0007"));
    EXPECT_TRUE(row_has(top + 21, "Select a File"));
  });
  choose(0);
  harness_run(run_manager);
  EXPECT_TRUE(g_result);
  EXPECT_EQ(g_number, 7);
}

// With 0, 1 and 3 taken, the copy has to land in the gap at 2 and not after the highest, at 4.
TEST_F(ManagerRun, CopyTakesTheFirstFreeNumber) {
  save(0);
  save(1);
  save(3);
  harness_wait(3);
  choose(1);
  harness_then([this] { EXPECT_TRUE(row_has(50 / 2 + 10, "Copy this file?")); });
  answer_yes();
  harness_then([] { EXPECT_TRUE(row_has(25, "Save File Copied!")); });
  any_key();
  harness_then([this] { EXPECT_TRUE(row_has(top + 21, "Select a File")); });  // listed again, menu closed
  harness_tap(ALLEGRO_KEY_ESCAPE);
  harness_run(run_manager);
  // The checks inside harness_then count only if they ran; a finished script shows that the
  // manager did not return before them.
  EXPECT_TRUE(harness_script_done());
  EXPECT_FALSE(g_result);
  EXPECT_TRUE(exists(2));
  EXPECT_FALSE(exists(4));
}

TEST_F(ManagerRun, NoToTheCopyChangesNothing) {
  save(0);
  harness_wait(3);
  choose(1);
  harness_tap(ALLEGRO_KEY_ENTER);  // the question starts on No
  harness_wait(3);
  // choose(0) sends no Right, so this loads only if the menu opens on load again and not on the
  // copy item used before.
  choose(0);
  harness_run(run_manager);
  EXPECT_TRUE(g_result);
  EXPECT_EQ(g_number, 0);
  EXPECT_FALSE(exists(1));
}

// Index 1 is selected when its save is deleted, and the new listing has index 0 alone. A selection
// left at 1 would have no entry for the load that follows.
TEST_F(ManagerRun, DeletingTheLastEntryKeepsTheSelectionOnTheNewLast) {
  save(0);
  save(1);
  harness_wait(3);
  harness_tap(ALLEGRO_KEY_LEFT);  // wraps to the last entry
  harness_wait(60);               // the cards slide over
  choose(2);
  harness_then([this] { EXPECT_TRUE(row_has(50 / 2 + 10, "Permanently remove this file?")); });
  answer_yes();
  harness_then([] { EXPECT_TRUE(row_has(25, "Save File Deleted!")); });
  any_key();
  choose(0);
  harness_run(run_manager);
  EXPECT_TRUE(g_result);
  // The test does not assume which number is listed last: whichever was deleted, the number loaded
  // must still exist.
  EXPECT_TRUE(exists(g_number));
  EXPECT_EQ(exists(0) + exists(1), 1);
}

TEST_F(ManagerRun, FailedCopyAndDeleteAreReportedAndLeaveTheFiles) {
  save(0);
  harness_wait(3);
  // Moves the file away once it has been listed, so its card can still be chosen but the copy
  // finds no source.
  harness_then([this] { std::filesystem::rename(documents() + "vorn_0000.sav", documents() + "elsewhere"); });
  choose(1);
  answer_yes();
  harness_then([] {
    EXPECT_TRUE(row_has(24, "ERROR - Unable to Copy Save File!"));
    EXPECT_TRUE(row_has(26, "Debug Code = 1"));
  });
  any_key();
  // The file is gone from the new listing.
  harness_then([this] {
    EXPECT_TRUE(row_has(top + 21, "No saved games found!"));
    std::filesystem::rename(documents() + "elsewhere", documents() + "vorn_0000.sav");
  });
  harness_tap(ALLEGRO_KEY_ESCAPE);
  harness_run(run_manager);
  EXPECT_FALSE(exists(1));

  // Only the remove entry is replaced, so listing and claiming still work on the disk. The table
  // is static because the pointer stays set until TearDown, after this body has ended.
  static const T_PLAT_FILES no_remove = {plat_files_real()->list, fail_remove, plat_files_real()->claim};
  plat_files_set(&no_remove);
  harness_wait(3);
  choose(2);
  answer_yes();
  harness_then([] { EXPECT_TRUE(row_has(24, "ERROR - Problem Deleting Save File!")); });
  any_key();
  harness_tap(ALLEGRO_KEY_ESCAPE);
  harness_run(run_manager);
  EXPECT_TRUE(harness_script_done());
  EXPECT_TRUE(exists(0));
}

// A clock that goes on by a hundredth of a second at every reading: a
// listing that takes its time.
double g_slow_now = 0.0;
double slow_clock() { return g_slow_now += 0.01; }

// Frames come from within the listing only once it has read for a while: a
// listing of the same saves in no time shows none.
TEST_F(ManagerRun, OnlyASlowListingShowsItIsReading) {
  const int count = 107;
  for (int n = 0; n < count; ++n) save(n);
  // The run that takes no time comes first, because the slow clock is not taken out again within
  // the loop.
  for (bool slow : {false, true}) {
    SCOPED_TRACE(slow ? "a slow listing" : "a listing that takes no time");
    // The harness's clock stands still between frames.
    if (slow) tick_set_time_source(slow_clock);
    std::vector<std::string> rows;
    for (int k = 0; k < 16; ++k) {
      // Samples the prompt row once a frame, 16 times. rows has to live until harness_run returns,
      // as the queued calls hold a reference to it.
      harness_then([&rows, this] { rows.push_back(harness_row(top + 21)); });
      harness_wait(1);
    }
    harness_tap(ALLEGRO_KEY_ESCAPE);
    harness_run(run_manager);
    EXPECT_TRUE(harness_script_done());
    EXPECT_FALSE(g_result);
    ASSERT_FALSE(rows.empty());
    size_t reading = 0;
    // Starting at 1 means that a reading frame may not show 0 saves done; from there the number
    // may repeat but not fall.
    int last_done = 1;
    for (const std::string& row : rows) {
      int done = 0, total = 0;
      const size_t at = row.find("Reading saved games... ");
      if (at == std::string::npos) continue;
      ASSERT_EQ(std::sscanf(row.c_str() + at, "Reading saved games... %d of %d", &done, &total), 2) << row;
      EXPECT_EQ(total, count);
      EXPECT_GE(done, last_done) << row;
      EXPECT_LT(done, count) << row;
      last_done = done;
      ++reading;
    }
    if (slow) {
      EXPECT_GE(reading, 2u) << "a slow listing shows it is reading";
    } else {
      EXPECT_EQ(reading, 0u) << rows.front();
    }
    EXPECT_NE(rows.back().find("Select a File"), std::string::npos) << rows.back();
  }
}

// The second file fits the name pattern but not the magic, so it is counted instead of listed. The
// note comes up on leaving, which is why Escape goes before the check and one more key has to
// close it.
TEST_F(ManagerRun, UnreadableFilesAreCountedInANote) {
  save(0);
  save(1, "-KX-");  // the other game's magic
  harness_wait(3);
  harness_tap(ALLEGRO_KEY_ESCAPE);
  harness_wait(3);
  harness_then([] {
    EXPECT_TRUE(row_has(24, "NOTE: 1 save files were detected which could not be"));
    EXPECT_TRUE(row_has(26, "were missing from this list are the ones causing issues."));
  });
  harness_tap(ALLEGRO_KEY_SPACE);
  harness_run(run_manager);
  EXPECT_TRUE(harness_script_done());
  EXPECT_FALSE(g_result);
  EXPECT_TRUE(exists(1));  // never touched
}

}  // namespace
