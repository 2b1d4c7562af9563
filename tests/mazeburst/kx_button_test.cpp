/*
 * Checks the list, grid, cycler and plain button types by calling their methods directly instead
 * of sending key presses. Each test adds a button to the fixture's layer, gives it a range or a
 * direction, then reads back its fields, the cells it drew or the number of clicks. The fixture
 * makes its game current first, because the drawn names and the cycler's slot count come from that
 * game. Expected positions follow from the geometry: a list shows one entry a row, a grid one icon
 * per 3 x 3 cells.
 */
#include <gtest/gtest.h>

#include <memory>
#include <cstdio>
#include <random>
#include <string>

#include "engine/grid_textgrid.h"
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/kx_button.h"
#include "runtime/sound_backend_fake.h"
#include "shell/ui_button.h"
#include "shell/shell_harness.h"
#include "shell/ui_sounds.h"

namespace {

// The started shell (for the click's sound), a current game and one layer.
class KxButtonTest : public ::testing::Test {
 protected:
  T_SOUND_WAV_DIR sounds_;
  std::unique_ptr<T_KX_GAME> game_;
  T_GLYX_TEXTGRID grid_;

  void SetUp() override {
    harness_start();
    ASSERT_TRUE(sound_ready());
    ui_sounds_load(sounds_);
    game_ = std::make_unique<T_KX_GAME>();
    kx_set_current_game(game_.get());
    ASSERT_EQ(grid_.create(80, 50, 1), 0);
    grid_clear(&grid_, 0, al_map_rgb(255, 255, 255), al_map_rgb(0, 0, 0));  // create leaves the cells undefined
    button_push_layer(false);
  }
  // Undoes SetUp in reverse. The current-game pointer is cleared before the game is freed, so it
  // never points at a dead object.
  void TearDown() override {
    while (button_top_layer() >= 0) button_pop_layer();
    grid_.destroy();
    kx_set_current_game(nullptr);
    game_.reset();
    harness_stop();
  }

  // Both corners are inclusive, so a list from row 10 to row 19 shows ten entries.
  static T_KX_BUTTON* add(int32_t type, int32_t l, int32_t t, int32_t r, int32_t b, int32_t nx = 0, int32_t ny = 0) {
    auto* k = static_cast<T_KX_BUTTON*>(button_add(new T_KX_BUTTON()));
    k->type = type;
    k->set_geometry(l, t, r, b, nx, ny);
    return k;
  }
  // Appends straight to the inventory, so in an empty one item i sits at index i, which the
  // drawing tests rely on. Kinds repeat after four.
  void add_items(int32_t n, int32_t cls = KX_CLASS_WEAPON) {
    for (int32_t i = 0; i < n; ++i) {
      auto* item = new T_KX_ITEM();
      item->set(cls, i % 4, 0, 0);
      game_->inventory.items.push_back(item);
    }
  }
  // A running total, so tests compare the values before and after a step.
  static int clicks() { return ui_sound_plays(0); }
  std::string text(int32_t x, int32_t y, int32_t n) const {
    std::string s;
    for (int32_t i = 0; i < n; ++i) s += static_cast<char>(grid_get_char(&grid_, x + i, y));
    return s;
  }
};

// Compares 8-bit channels, because ALLEGRO_COLOR holds floats.
bool same(ALLEGRO_COLOR a, int r, int g, int b) {
  unsigned char cr, cg, cb;
  al_unmap_rgb(a, &cr, &cg, &cb);
  return cr == r && cg == g && cb == b;
}

// The corners, range, selection, mode and none flag go in; the fields from count onwards are
// expected back. A selected value of -1 means no choice and must land on the first entry.
struct RangeCase {
  const char* what;
  int32_t l, t, r, b;
  int32_t first, last, selected, mode;
  bool none;
  int32_t count, first_entry, visible, step, scroll_min, scroll_max, top;
};

TEST_F(KxButtonTest, ListAndGridRanges) {
  // A none entry takes the index before first: 5 to 7 with none starts at 4 and counts 4. A list
  // of 20 with 5 rows can scroll to 20 - 5 = 15, and selection 10 is centred by top 10 - 2 = 8. A
  // grid scrolls by whole rows: 19 entries fill 7 rows of three, 3 rows show, so the top stops at
  // 4 * 3 = 12.
  const RangeCase cases[] = {
      {"three items and none", 13, 10, 57, 19, 5, 7, -1, 0, true, 4, 4, 10, 1, 4, 4, 4},
      {"fits: no scrolling", 13, 10, 57, 19, 0, 9, 5, 0, false, 10, 0, 10, 1, 0, 0, 0},
      {"long list centres the selection", 13, 10, 57, 14, 0, 19, 10, 0, false, 20, 0, 5, 1, 0, 15, 8},
      {"long list held at the end", 13, 10, 57, 14, 0, 19, 19, 0, false, 20, 0, 5, 1, 0, 15, 15},
      // 9 x 9 cells: three icons a row, nine shown.
      {"grid: one last icon on its own row", 10, 10, 18, 18, 0, 18, -1, 3, false, 19, 0, 9, 3, 0, 12, 0},
      {"grid: 20 entries with none", 10, 10, 18, 18, 1, 19, 11, 3, true, 20, 0, 9, 3, 0, 12, 6},
      {"grid: selection near the start", 10, 10, 18, 18, 0, 18, 2, 3, false, 19, 0, 9, 3, 0, 12, 0},
      {"grid: selection at the end", 10, 10, 18, 18, 0, 18, 18, 3, false, 19, 0, 9, 3, 0, 12, 12},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    T_KX_BUTTON* k = add(c.mode == 3 ? KX_BUTTON_GRID : KX_BUTTON_LIST, c.l, c.t, c.r, c.b);
    k->set_list_range(c.first, c.last, c.selected, c.mode, c.none);
    EXPECT_EQ(k->count, c.count);
    EXPECT_EQ(k->first_entry, c.first_entry);
    EXPECT_EQ(k->visible, c.visible);
    EXPECT_EQ(k->step, c.step);
    EXPECT_EQ(k->scroll_min, c.scroll_min);
    EXPECT_EQ(k->scroll_max, c.scroll_max);
    EXPECT_EQ(k->top_entry, c.top);
    EXPECT_EQ(k->selection, c.selected < 0 ? c.first_entry : c.selected);
  }
}

// Random shapes and random presses: the selection stays in range and in
// view, the top stays in its bounds (row-aligned in grids) and a press
// clicks exactly when it moves the selection.
TEST_F(KxButtonTest, StaysInRangeAndVisibleUnderRandomPresses) {
  // The fixed seed repeats the same sequence on each run, so a trial and press number from a
  // failure can be reproduced.
  std::mt19937 rng(7);
  for (int trial = 0; trial < 300; ++trial) {
    const bool grid = trial % 2;
    const int32_t rows = 1 + rng() % 8;
    // Grid sizes are multiples of 3 in both directions, so only whole icons fit.
    const int32_t cols = grid ? 3 * (1 + rng() % 5) : 20;
    const int32_t first = rng() % 5;
    const int32_t last = first + rng() % 40;
    const bool none = rng() % 2;
    const int32_t h = grid ? 3 * rows : rows;
    T_KX_BUTTON* k = add(grid ? KX_BUTTON_GRID : KX_BUTTON_LIST, 10, 5, 10 + cols - 1, 5 + h - 1);
    const int32_t fe = none ? first - 1 : first;
    // One time in three nothing is selected; otherwise the index lies in fe to last inclusive.
    // With first 0 and a none entry, fe is itself -1.
    const int32_t selected = rng() % 3 == 0 ? -1 : fe + static_cast<int32_t>(rng() % (last - fe + 1));
    k->set_list_range(first, last, selected, grid ? KX_LIST_GRID : 0, none);
    for (int press = 0; press < 60; ++press) {
      const int32_t dir = BUTTON_DIR_UP + rng() % 4;
      const int32_t before = k->selection;
      const int before_clicks = clicks();
      k->on_direction(dir);
      SCOPED_TRACE("trial " + std::to_string(trial) + " press " + std::to_string(press));
      ASSERT_GE(k->selection, k->first_entry);
      ASSERT_LE(k->selection, k->last);
      ASSERT_GE(k->top_entry, k->scroll_min);
      ASSERT_LE(k->top_entry, k->scroll_max);
      ASSERT_GE(k->selection, k->top_entry);
      ASSERT_LT(k->selection, k->top_entry + k->visible);
      if (grid) {
        ASSERT_EQ((k->top_entry - k->first_entry) % k->step, 0);
      }
      ASSERT_EQ(clicks() - before_clicks, k->selection != before ? 1 : 0);
    }
    // A new layer for each trial keeps the 300 buttons from piling up on one.
    button_pop_layer();
    button_push_layer(false);
  }
}

TEST_F(KxButtonTest, CyclerWrapsWithinUsableSlots) {
  // With 4 slots, left from 0 wraps to 3 and right from 3 wraps to 0. With 0 slots the selection
  // must stay at 0.
  struct Case {
    int32_t slots, start, dir, want;
  } cases[] = {
      {4, 0, BUTTON_DIR_LEFT, 3}, {4, 3, BUTTON_DIR_RIGHT, 0}, {4, 1, BUTTON_DIR_RIGHT, 2}, {4, 2, BUTTON_DIR_LEFT, 1},
      {0, 0, BUTTON_DIR_LEFT, 0}, {0, 0, BUTTON_DIR_RIGHT, 0}, {1, 0, BUTTON_DIR_LEFT, 0},  {4, 1, BUTTON_DIR_UP, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.slots) + " slots from " + std::to_string(c.start));
    game_->profile.upgrade_slots = c.slots;
    T_KX_BUTTON* k = add(KX_BUTTON_CYCLER, 1, 20, 48, 22);
    k->selection = c.start;
    const int before = clicks();
    k->on_direction(c.dir);
    EXPECT_EQ(k->selection, c.want);
    // Unlike a list, the cycler clicks on left and right even when the selection can't change, as
    // with 0 or 1 slots. Up is not its direction and stays silent.
    EXPECT_EQ(clicks() - before, c.dir == BUTTON_DIR_UP ? 0 : 1);
  }
}

TEST_F(KxButtonTest, ClicksWhenTheCursorArrives) {
  T_KX_BUTTON* k = add(KX_BUTTON_PLAIN, 0, 0, 5, 0);
  k->state = BUTTON_DIR_DOWN;  // the cursor stayed on it
  int before = clicks();
  k->after_direction();
  EXPECT_EQ(clicks(), before);
  k->state = BUTTON_STATE_IDLE;  // it has just arrived
  k->after_direction();
  EXPECT_EQ(clicks(), before + 1);
}

TEST_F(KxButtonTest, ListDrawsNamesNoneMarksAndScrollMarks) {
  add_items(8);
  std::snprintf(game_->inventory.items[1]->name, KX_ITEM_NAME_BYTES, "%s", "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  game_->inventory.items[2]->slot = 0;  // equipped
  // Six rows for eight entries, 0 to 7. Selection 3 is centred by top 3 - 3 = 0, so entry i is
  // drawn on row 10 + i and entries 6 and 7 remain below. Names start at column 15, which leaves
  // 16 characters up to column 30.
  T_KX_BUTTON* k = add(KX_BUTTON_LIST, 13, 10, 30, 15);
  k->set_list_range(1, 7, 3, 0, true);  // the none entry is index 0: an item, never read as one
  k->marked_on = 1;
  // Item 2 is both marked and equipped: the mark sets its background, the equipped state its text
  // colour.
  k->marked[0] = 2;
  k->draw(&grid_);
  ASSERT_EQ(k->top_entry, 0);
  EXPECT_EQ(text(15, 10, 12), "Not Equipped");
  EXPECT_EQ(text(15, 11, 16), "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(grid_get_char(&grid_, 31, 11), 0);  // cut at the right column
  EXPECT_TRUE(same(grid_get_fg(&grid_, 15, 11), 255, 255, 255));
  EXPECT_TRUE(same(grid_get_bg(&grid_, 20, 12), 0, 171, 0));    // marked
  EXPECT_TRUE(same(grid_get_fg(&grid_, 15, 12), 87, 255, 87));  // equipped
  EXPECT_TRUE(same(grid_get_bg(&grid_, 15, 13), 171, 0, 0));    // selected, from left + 2
  EXPECT_TRUE(same(grid_get_bg(&grid_, 30, 13), 171, 0, 0));
  EXPECT_TRUE(same(grid_get_bg(&grid_, 20, 14), 0, 0, 171));
  EXPECT_EQ(grid_get_char(&grid_, 13, 10), 30);
  EXPECT_EQ(grid_get_char(&grid_, 13, 15), 31);
  EXPECT_TRUE(same(grid_get_fg(&grid_, 13, 10), 0, 0, 0));       // nothing above
  EXPECT_TRUE(same(grid_get_fg(&grid_, 13, 15), 255, 255, 87));  // more below
}

TEST_F(KxButtonTest, GridDrawsBoxesIconsAndSelection) {
  add_items(4, KX_CLASS_UPGRADE);
  T_KX_BUTTON* k = add(KX_BUTTON_GRID, 10, 10, 18, 15);  // 3 x 2 icons
  k->set_list_range(1, 3, 2, KX_LIST_GRID, true);
  k->draw(&grid_);
  EXPECT_EQ(grid_get_char(&grid_, 10, 10), 218);  // the none entry
  EXPECT_TRUE(same(grid_get_fg(&grid_, 10, 10), 171, 171, 171));
  EXPECT_TRUE(same(grid_get_bg(&grid_, 17, 11), 171, 0, 0));  // entry 2, the third icon
  // This is the corner of the sixth icon, index 5, while the last entry is 3. The box character is
  // still written, but in black.
  EXPECT_EQ(grid_get_char(&grid_, 16, 13), 218);              // past the last entry: empty box
  EXPECT_TRUE(same(grid_get_fg(&grid_, 16, 13), 0, 0, 0));
  // A grid puts its scroll marks just outside the box, one row above the top and one below the
  // bottom.
  EXPECT_EQ(grid_get_char(&grid_, 14, 9), 30);
  EXPECT_EQ(grid_get_char(&grid_, 15, 16), 31);
}

}  // namespace
