#include <allegro5/keycodes.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_page_errors.h"
#include "games/mazeburst/core/kx_save.h"
#include "games/mazeburst/kx_save_preview.h"
#include "kx_fixture.h"
#include "shell/savemgr_list.h"
#include "shell/ui_wait.h"
#include "test_user_files.h"

namespace {

std::string text_of(T_GLYX_TEXTGRID* g, int x, int y, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) {
    const uint8_t c = grid_get_char(g, x + i, y);
    s += c ? static_cast<char>(c) : ' ';
  }
  return s;
}
unsigned rgb(ALLEGRO_COLOR c) {
  unsigned char r, g, b;
  al_unmap_rgb(c, &r, &g, &b);
  return (unsigned(r) << 16) | (unsigned(g) << 8) | b;
}

bool g_ok = false;
int32_t g_slot = 0;
void run_save() { g_ok = kx_game()->save_game(g_slot); }
void run_load() { g_ok = kx_game()->load_game(g_slot); }

TEST_F(KxScreens, SavesTakeTheNextFreeNumberAndListWithTheirPreview) {
  std::filesystem::create_directories(kx_documents());
  game_->new_run(1, 0, 1, nullptr);
  std::snprintf(game_->profile.name, sizeof game_->profile.name, "%s", "Tester");
  g_slot = -1;
  ASSERT_FALSE(harness_run(run_save).exited);
  EXPECT_TRUE(g_ok);
  EXPECT_EQ(game_->save_slot, 0);
  EXPECT_TRUE(std::filesystem::exists(kx_documents() + "kx_0000.sav"));
  // A file of another name that the manager does not list keeps its number free
  // for the manager but is never overwritten.
  std::ofstream(kx_documents() + "kx_0001.sav") << "not a save";
  game_->new_run(1, 0, 1, nullptr);
  ASSERT_FALSE(harness_run(run_save).exited);
  EXPECT_TRUE(g_ok);
  EXPECT_EQ(game_->save_slot, 2);

  T_SAVEMGR_LIST list;
  savemgr_list_build(&list, kx_documents().c_str(), "kx_*.sav", "-KX-");
  ASSERT_EQ(list.entries.size(), 2u);
  for (const T_SAVEMGR_ENTRY& e : list.entries) {
    if (e.number != 0) continue;
    EXPECT_STREQ(e.label, "Tester");
    ASSERT_TRUE(e.preview);
    EXPECT_EQ(text_of(e.preview.get(), 0, 2, 5), "Level");
    EXPECT_EQ(text_of(e.preview.get(), 0, 6, 5), "Skill");
    EXPECT_EQ(text_of(e.preview.get(), 12, 6, 6), "Normal");
  }
}

TEST_F(KxScreens, ANewRunPassesByNumbersHeldOrTakenWhileItSaves) {
  std::filesystem::create_directories(kx_documents());
  // The manager never lists a FIFO, and another copy of the game saves as
  // number 1 while this one writes.
  const std::string fifo = kx_documents() + "kx_0000.sav";
  ASSERT_TRUE(make_not_a_file(NOT_A_FILE_FIFO, fifo));
  game_->new_run(1, 0, 1, nullptr);
  g_slot = -1;
  {
    T_RIVAL_WRITER rival({kx_documents() + "kx_0001.sav"});
    T_WATCHDOG guard("a first save beside a FIFO");
    ASSERT_FALSE(harness_run(run_save).exited);
  }
  EXPECT_TRUE(g_ok);
  EXPECT_EQ(game_->save_slot, 2);
  EXPECT_TRUE(still_not_a_file(NOT_A_FILE_FIFO, fifo));
  std::ifstream in(kx_documents() + "kx_0001.sav");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), T_RIVAL_WRITER::CONTENT);
  T_SAVEMGR_LIST list;
  savemgr_list_build(&list, kx_documents().c_str(), "kx_*.sav", "-KX-");
  ASSERT_EQ(list.entries.size(), 1u);
  EXPECT_EQ(list.entries[0].number, 2);
  remove_not_a_file(fifo);
}

std::string save_name(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "kx_%04d.sav", number);
  return name;
}

// A new run of the current game under the name.
void new_named_run(const char* name) {
  kx_game()->new_run(1, 0, 1, nullptr);
  std::snprintf(kx_game()->profile.name, sizeof kx_game()->profile.name, "%s", name);
}

// The name of the run that file number slot holds, read into a new run by
// the loader ("" when it fails).
std::string loaded_name(int32_t slot) {
  new_named_run("Other");
  g_slot = slot;
  if (harness_run(run_load).exited || !g_ok) return "";
  return kx_game()->profile.name;
}

// Runs a save that must fail: its error box is read and answered. The
// screen's text while the box showed.
std::string failed_save_box(int32_t slot) {
  g_slot = slot;
  std::string box;
  harness_wait(1);
  harness_then([&] {
    for (int y = 0; y < 50; ++y) box += harness_row(y) + "\n";
  });
  harness_tap(ALLEGRO_KEY_ENTER);
  harness_run(run_save);
  EXPECT_TRUE(harness_script_done()) << "the save showed no box";
  EXPECT_FALSE(g_ok);
  return box;
}

TEST_F(KxScreens, NumbersGoOnPastFourDigits) {
  std::filesystem::create_directories(kx_documents());
  for (int n = 0; n <= 9999; ++n) std::ofstream(kx_documents() + save_name(n)) << "run " << n;
  const auto before = folder_files(kx_documents());
  new_named_run("Tenk");
  g_slot = -1;
  ASSERT_FALSE(harness_run(run_save).exited);
  EXPECT_TRUE(g_ok);
  EXPECT_EQ(game_->save_slot, 10000);
  std::snprintf(game_->profile.name, sizeof game_->profile.name, "%s", "Tenk later");
  g_slot = game_->save_slot;
  ASSERT_FALSE(harness_run(run_save).exited);  // the next level's autosave
  EXPECT_TRUE(g_ok);
  EXPECT_EQ(files_changed(before, folder_files(kx_documents())), std::vector<std::string>{});
  EXPECT_EQ(folder_files(kx_documents()).size(), before.size() + 1);

  // The manager lists the five-digit name and the loader reads it.
  T_SAVEMGR_LIST list;
  savemgr_list_build(&list, kx_documents().c_str(), "kx_*.sav", "-KX-");
  ASSERT_EQ(list.entries.size(), 1u);
  EXPECT_EQ(list.entries[0].number, 10000);
  EXPECT_STREQ(list.entries[0].label, "Tenk later");
  EXPECT_EQ(loaded_name(10000), "Tenk later");
}

// A name the listing cannot see among many saves: a new run's first save
// takes the lowest free number, and loads from it.
TEST_F(KxScreens, ANewRunPassesByAnUnseenNameAmongManySaves) {
  std::filesystem::create_directories(kx_documents());
  for (const T_SAVES_AROUND_UNSEEN& c : SAVES_AROUND_UNSEEN) {
    SCOPED_TRACE(std::string(not_a_file_name(c.kind)) + " at " + std::to_string(c.at));
    lay_saves_around_unseen(kx_documents(), "kx_", c);
    new_named_run("Crowd");
    g_slot = -1;
    ASSERT_FALSE(harness_run(run_save).exited);
    EXPECT_TRUE(g_ok);
    EXPECT_EQ(game_->save_slot, c.free);
    EXPECT_EQ(loaded_name(c.free), "Crowd");
  }
}

// A new run whose first save finds no number holds none: it never writes
// over the number it only tried, nor over the run loaded before it.
TEST_F(KxScreens, ARunWithoutANumberNeverWritesOverAnother) {
  for (const T_FOLDER_OUTAGE& outage : FOLDER_OUTAGES) {
    SCOPED_TRACE(outage.what);
    std::filesystem::remove_all(kx_documents());
    std::filesystem::create_directories(kx_documents());
    new_named_run("Elder");
    g_slot = -1;
    ASSERT_FALSE(harness_run(run_save).exited);  // the run played before, number 0
    ASSERT_EQ(game_->save_slot, 0);

    new_named_run("Newt");
    outage.begin(kx_documents());
    EXPECT_NE(failed_save_box(-1).find("ERROR - Unable to save game!"), std::string::npos);
    // Every save while the folder is out tells the player again.
    EXPECT_NE(failed_save_box(game_->save_slot).find("ERROR - Unable to save game!"), std::string::npos);
    outage.end(kx_documents());

    // Meanwhile another copy of the game saved to the number tried first.
    std::ofstream(kx_documents() + save_name(1)) << "another run";
    const auto before = folder_files(kx_documents());
    g_slot = game_->save_slot;
    ASSERT_FALSE(harness_run(run_save).exited);  // the next level's autosave
    EXPECT_TRUE(g_ok);
    EXPECT_EQ(game_->save_slot, 2);
    const auto after = folder_files(kx_documents());
    EXPECT_EQ(files_changed(before, after), std::vector<std::string>{});
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(loaded_name(2), "Newt");
  }
}

// The number of a new run comes from the names alone: no save is opened.
TEST_F(KxScreens, ANewRunsNumberOpensNoSave) {
  std::filesystem::create_directories(kx_documents());
  for (int n = 0; n < 3; ++n) {
    game_->new_run(1, 0, 1, nullptr);
    g_slot = -1;
    ASSERT_FALSE(harness_run(run_save).exited);
  }
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (watch < 0) GTEST_SKIP() << "no inotify here";
  ASSERT_GE(inotify_add_watch(watch, kx_documents().c_str(), IN_OPEN | IN_ACCESS), 0);
  game_->new_run(1, 0, 1, nullptr);
  g_slot = -1;
  ASSERT_FALSE(harness_run(run_save).exited);
  EXPECT_EQ(game_->save_slot, 3);
  std::vector<std::string> opened;
  alignas(inotify_event) char buffer[4096];
  for (ssize_t n; (n = read(watch, buffer, sizeof buffer)) > 0;)
    for (char* p = buffer; p < buffer + n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(p);
      if (e->len > 0) opened.emplace_back(e->name);
      p += sizeof(inotify_event) + e->len;
    }
  close(watch);
  for (int n = 0; n < 3; ++n)
    EXPECT_EQ(std::count(opened.begin(), opened.end(), save_name(n)), 0) << save_name(n) << " was opened";
}

TEST_F(KxScreens, PreviewShowsLevelSkillRevivesAndTime) {
  T_GLYX_TEXTGRID preview;
  ASSERT_EQ(preview.create(18, 11, 1), 0);
  std::unique_ptr<T_GLYX_TEXTGRID> digits(ui_load_page("kx_savenumbers", true, KX_PAGES_SAVE_NUMBERS));
  ASSERT_TRUE(digits);
  T_GLYX_TEXTGRID blank;
  ASSERT_EQ(blank.create(18, 11, 1), 0);
  struct Case {
    int level, skill, revives;
    const char* label;
    bool hundreds, tens;
    const char* revive_text;
    unsigned revive_colour;
  } cases[] = {
      {7, 1, 2, "Level", false, false, "2", 0xFFFF57},
      {57, 1, 5, "Level", false, true, "5", 0x57FF57},
      {123, 2, 0, "Lvl", true, true, "0", 0xFF5757},
      {1500, 0, 1000000000, "Lvl", true, true, "\xEC", 0x57FFFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    game_->profile.level = c.level;
    game_->profile.skill = c.skill;
    game_->profile.revives = c.revives;
    game_->profile.game_over = 0;
    game_->profile.play_ticks = int64_t(3725) * KX_TICKS_PER_SECOND;
    kx_draw_save_preview(*game_, &preview, digits.get());
    EXPECT_EQ(text_of(&preview, 0, 2, static_cast<int>(std::strlen(c.label))), c.label);
    // The digit frames fill cells of columns 4-7, 9-12 and 14-17 ("Level"
    // reaches column 4, so the hundreds are looked for from 5).
    auto inked = [&](int x0) {
      for (int y = 0; y < 5; ++y)
        for (int x = x0 == 4 ? 5 : x0; x < x0 + 4; ++x)
          if (grid_get_char(&preview, x, y) > ' ') return true;
      return false;
    };
    EXPECT_EQ(inked(4), c.hundreds);
    EXPECT_EQ(inked(9), c.tens);
    EXPECT_TRUE(inked(14));
    EXPECT_EQ(grid_get_char(&preview, 17, 5), 196);
    EXPECT_EQ(text_of(&preview, 17, 7, 1), c.revive_text);
    EXPECT_EQ(rgb(grid_get_fg(&preview, 17, 7)), c.revive_colour);
    EXPECT_EQ(text_of(&preview, 0, 10, 4), "Time");
    EXPECT_EQ(text_of(&preview, 11, 10, 7), "1:02:05");
  }
}

TEST_F(KxScreens, RefusedFileShowsItsBoxAndChangesNothing) {
  std::filesystem::create_directories(kx_documents());
  std::ofstream(kx_documents() + "kx_0004.sav") << "garbage that is no container";
  game_->new_run(1, 0, 1, nullptr);
  game_->profile.level = 3;
  const int32_t items = game_->inventory.size();
  g_slot = 4;
  std::string box;
  harness_wait(3);
  harness_then([&] { box = harness_row(shell().rows / 2 - 1); });
  harness_tap(ALLEGRO_KEY_ENTER);
  ASSERT_FALSE(harness_run(run_load).exited);
  EXPECT_FALSE(g_ok);
  EXPECT_NE(box.find("Unable to load game!"), std::string::npos) << box;
  EXPECT_EQ(game_->profile.level, 3);
  EXPECT_EQ(game_->inventory.size(), items);
  EXPECT_EQ(game_->save_slot, 4);
}

}  // namespace
