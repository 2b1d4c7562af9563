#include <allegro5/keycodes.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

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

TEST_F(KxScreens, PreviewShowsLevelSkillRevivesAndTime) {
  T_GLYX_TEXTGRID preview;
  ASSERT_EQ(preview.create(18, 11, 1), 0);
  std::unique_ptr<T_GLYX_TEXTGRID> digits(ui_load_page("kx_savenumbers", true, ERROR_KX_PAGES, KX_PAGES_SAVE_NUMBERS));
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
