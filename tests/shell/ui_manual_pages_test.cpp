// The manual viewer's choice of manual, its remembered page and the place of
// its "when done" prompt.
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/grid_draw.h"
#include "program/main_programs.h"
#include "shell/system_games.h"
#include "shell/ui_manual.h"

namespace {

// Exact comparison works because both sides start from colour_from_rgb_bytes; alpha is ignored.
bool same(ALLEGRO_COLOR a, ALLEGRO_COLOR b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

class ManualPages : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(al_init()); }
  T_GLYX_TEXTGRID manual;
  void SetUp() override {
    ASSERT_EQ(manual.create(30, 10, 2), 0);
    // grid_clear works on the page selected by set_page, so each page is selected and filled in
    // turn.
    for (int32_t p = 0; p < 2; ++p) {
      manual.set_page(p);
      grid_clear(&manual, ' ', colour_from_rgb_bytes(171, 171, 171), colour_from_rgb_bytes(0, 0, 171));
    }
    manual.set_page(0);
  }
  // Goes back to page 0 afterwards, so a test that wants another page showing must select it after
  // placing its marks.
  void mark(int32_t page, int32_t x, int32_t y, ALLEGRO_COLOR fg, ALLEGRO_COLOR bg) {
    manual.set_page(page);
    grid_set_cell(&manual, x, y, MANUAL_PROMPT_MARK, fg, bg);
    manual.set_page(0);
  }
};

TEST_F(ManualPages, PromptAtTheRightmostMarkOfPageZero) {
  const ALLEGRO_COLOR yellow = colour_from_rgb_bytes(255, 255, 87), red = colour_from_rgb_bytes(171, 0, 0);
  mark(0, 10, 8, yellow, red);
  mark(0, 25, 6, yellow, red);
  mark(0, 25, 3, colour_from_rgb_bytes(87, 255, 87), red);  // first row of that column wins
  mark(1, 28, 1, yellow, red);                              // other pages do not count
  // With page 1 showing, a search of the current page would find the mark at column 28 instead of
  // 25.
  manual.set_page(1);
  const T_GLYX_MANUAL_PROMPT p = ui_manual_find_prompt(&manual);
  EXPECT_EQ(p.x, 25);
  EXPECT_EQ(p.y, 3);
  EXPECT_TRUE(same(p.fg, colour_from_rgb_bytes(87, 255, 87)));
  EXPECT_TRUE(same(p.bg, red));
  EXPECT_EQ(manual.page, 1);  // the page shown is left alone
}

TEST_F(ManualPages, PageWithoutAMarkPutsThePromptInTheCorner) {
  mark(1, 20, 5, colour_from_rgb_bytes(255, 255, 87), colour_from_rgb_bytes(0, 0, 0));
  const T_GLYX_MANUAL_PROMPT p = ui_manual_find_prompt(&manual);
  // The fallback lies two cells in from the right and bottom edges of the 30 by 10 page: 30 - 2 =
  // 28 and 10 - 2 = 8.
  EXPECT_EQ(p.x, 28);
  EXPECT_EQ(p.y, 8);
  EXPECT_TRUE(same(p.fg, colour_from_rgb_bytes(255, 255, 255)));
  EXPECT_TRUE(same(p.bg, colour_from_rgb_bytes(0, 0, 0)));
}

TEST(ManualState, RemembersThePageOfTheSameGameOnly) {
  T_GLYX_MANUAL_STATE s;
  EXPECT_EQ(ui_manual_open_page(s, 0, 5), 0);
  s.page = 3;
  EXPECT_EQ(ui_manual_open_page(s, 0, 5), 3);
  // Opening game 1 drops game 0's page 3, and the state now belongs to game 1. The 2 stored next
  // is therefore game 1's page, and game 0 starts at 0 again.
  EXPECT_EQ(ui_manual_open_page(s, 1, 4), 0);
  s.page = 2;
  EXPECT_EQ(ui_manual_open_page(s, 0, 5), 0);
  // A remembered page past the manual's end shows its last page.
  s.page = 9;
  EXPECT_EQ(ui_manual_open_page(s, 0, 5), 4);
}

TEST(ManualState, EveryRowWithAManualHasItsOwnAndNothingElseOpens) {
  std::set<int32_t> bases;
  size_t manuals = 0;
  int32_t rows = 0;
  // The table ends at the first null, which leaves rows as the number of games and the first
  // invalid index, used as such below.
  for (; system_game(rows); ++rows) {
    const T_GLYX_GAME* game = system_game(rows);
    // Compares pointers, so a row without a manual must give null here too.
    EXPECT_EQ(ui_manual_name(rows), game->manual) << rows;
    if (!game->manual) continue;
    ++manuals;
    EXPECT_EQ(ui_manual_error_base(rows).error, ERROR_SHELL_PAGES);
    bases.insert(ui_manual_error_base(rows).base);
  }
  // The set drops duplicates, so two manuals sharing a base would make it smaller than the count.
  EXPECT_EQ(bases.size(), manuals);  // each manual its own base
  // Spot checks by name: the bases follow the game id.
  EXPECT_STREQ(ui_manual_name(GAME_VORN), "manual_vorn");
  EXPECT_STREQ(ui_manual_name(GAME_KX), "manual_kx");
  EXPECT_STREQ(ui_manual_name(GAME_TIDE), "manual_tide");
  EXPECT_EQ(ui_manual_error_base(GAME_VORN).base, 100100);
  EXPECT_EQ(ui_manual_error_base(GAME_KX).base, 100200);
  // Bases rise by 100 for each game id, starting from 100100.
  EXPECT_EQ(ui_manual_error_base(GAME_TIDE).base, 100100 + 100 * GAME_TIDE);
  // An id below, just past or far past the table gives a null name and base 0.
  for (int32_t game : {-1, rows, 64}) {
    EXPECT_EQ(ui_manual_name(game), nullptr);
    EXPECT_EQ(ui_manual_error_base(game).base, 0);
  }
}

}  // namespace
