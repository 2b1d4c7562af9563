// The item list on the shell harness: its buttons, wrap-around, leaving,
// confirm, the carousel's easing and the roster kind that reads no input.
#include <allegro5/keycodes.h>

#include "games/arenarch/vorn_itemlist.h"
#include "shell/screen.h"
#include "vorn_screens_fixture.h"

namespace {

// Browses an item list with scripted keys through a minimal screen loop and checks selection,
// sounds, leaving and movement. harness_run takes a plain function, so the loop reaches the list
// and hands back its results through these globals, which SetUp resets before each test. They are
// not cleared between two runs inside one test: leaves add up and the selection carries on from
// where it stood.
T_VORN_ITEMLIST* g_list = nullptr;
bool g_confirmed = false;
int g_leaves = 0;
// Neither a valid index nor the -1 of an empty list, so a value left unwritten by update is
// noticed.
int32_t g_index = -9;

// A plain screen that browses g_list until the script is used up.
void browse() {
  // Input is handled before the ticks and drawing comes last, so a frame shows the effect of its
  // own key. The pushed mode is popped once the script ends.
  screen_push_mode(0);
  while (!harness_script_done()) {
    screen_begin_frame();
    bool leave = true;  // update clears it
    T_VORN_WEAPON* weapon = nullptr;
    if (g_list->update(&weapon, nullptr, &g_index, &leave)) g_confirmed = true;
    g_leaves += leave;
    screen_run_ticks(nullptr);
    g_list->draw(true);
    screen_end_frame();
  }
  screen_pop_mode();
}

class VornItemListInput : public VornScreens {
 protected:
  T_VORN_ITEMLIST list;
  void SetUp() override {
    VornScreens::SetUp();
    vorn_load_data();
    g_list = &list;
    g_confirmed = false;
    g_leaves = 0;
    g_index = -9;
    sound_fake.played.clear();
  }
  void TearDown() override {
    // The list is released while the shell fixture beneath it is still up.
    list.release();
    VornScreens::TearDown();
  }
  void weapons(int n) {
    // The holdings have to be filled before setup, which also puts the selection back on the first
    // entry.
    vorn().holdings.weapons.assign(size_t(n), T_VORN_WEAPON());
    list.setup(ITEMLIST_OWNED_WEAPONS);
  }
  void browse_keys(std::initializer_list<int> keys) {
    for (int key : keys) vorn_tap(key);
    harness_run(browse);
  }
};

}  // namespace

TEST_F(VornItemListInput, LeftAndRightWrapWithTheMoveSound) {
  // Four moves right over 3 entries go 1, 2, 0, 1. An empty list keeps selection 0 and reports
  // index -1, yet each key still plays the move sound.
  struct Case {
    int n;
    std::initializer_list<int> keys;
    int selection;
  } cases[] = {{1, {ALLEGRO_KEY_LEFT, ALLEGRO_KEY_RIGHT}, 0},
               {3, {ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_RIGHT}, 1},
               {3, {ALLEGRO_KEY_LEFT}, 2},
               {0, {ALLEGRO_KEY_LEFT, ALLEGRO_KEY_RIGHT}, 0}};
  for (const Case& c : cases) {
    weapons(c.n);
    sound_fake.played.clear();
    browse_keys(c.keys);
    EXPECT_EQ(list.selection, c.selection) << c.n;
    EXPECT_EQ(vorn_sound_plays(0), int(c.keys.size())) << c.n;
    EXPECT_EQ(g_index, c.n ? c.selection : -1);
    EXPECT_EQ(g_leaves, 0);
  }
  // One entry never moves from column 29.
  weapons(1);
  browse_keys({ALLEGRO_KEY_RIGHT});
  EXPECT_EQ(vorn_itemlist_column(list, 0), 29);
}

TEST_F(VornItemListInput, UpOrDownLeavesACarouselAndConfirmReturnsTrue) {
  weapons(2);
  browse_keys({ALLEGRO_KEY_UP});
  EXPECT_EQ(g_leaves, 1);
  EXPECT_EQ(vorn_sound_plays(0), 1);
  EXPECT_FALSE(g_confirmed);
  browse_keys({ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_ENTER});
  EXPECT_TRUE(g_confirmed);
  EXPECT_EQ(g_index, 1);
}

TEST_F(VornItemListInput, IngotRowsMoveByUpAndDownAndLeaveAtTheEdges) {
  vorn().block.ingots[1] = 1;
  vorn().block.ingots[3] = 2;
  vorn().block.ingots[8] = 5;
  list.setup(ITEMLIST_OWNED_INGOTS);
  // Ingots stand two to a row, so Down goes from entry 0 to entry 2. The index reported is the
  // material number, 8, not the place in the list.
  browse_keys({ALLEGRO_KEY_DOWN});
  EXPECT_EQ(list.selection, 2);
  EXPECT_EQ(g_index, 8);
  EXPECT_EQ(g_leaves, 0);
  browse_keys({ALLEGRO_KEY_DOWN});
  EXPECT_EQ(list.selection, 2);
  EXPECT_EQ(g_leaves, 1);
  // The first Up returns to entry 0 and the second, already on the top row, leaves.
  browse_keys({ALLEGRO_KEY_UP, ALLEGRO_KEY_UP});
  EXPECT_EQ(list.selection, 0);
  EXPECT_EQ(g_leaves, 2);
  EXPECT_EQ(vorn_sound_plays(0), 4);
}

TEST_F(VornItemListInput, TheCarouselEasesToItsTargetAndSettlesOnIt) {
  weapons(5);
  EXPECT_FLOAT_EQ(list.current_position, 4.5f);
  vorn_tap(ALLEGRO_KEY_LEFT);  // to the last entry
  harness_wait(1);
  float after_one = 0.0f;
  harness_then([&] { after_one = list.current_position; });
  harness_wait(90);
  harness_run(browse);
  const float target = -24.0f - 17.5f;
  // One frame in, the position must lie strictly between start and target, which rules out a jump;
  // after the long wait it must rest on the target.
  EXPECT_LT(after_one, 4.5f);
  EXPECT_GT(after_one, target);
  EXPECT_FLOAT_EQ(list.current_position, target);
  EXPECT_EQ(vorn_itemlist_column(list, 4), 54);
}

TEST_F(VornItemListInput, TheRosterKindReadsNoInput) {
  vorn().battle.roster_size = 3;
  list.setup(ITEMLIST_BATTLE_ROSTER);
  // Set after setup, which would put it back to the start. The index is still reported although no
  // key is read.
  list.selection = 2;  // the arena sets it
  browse_keys({ALLEGRO_KEY_LEFT, ALLEGRO_KEY_UP, ALLEGRO_KEY_ENTER});
  EXPECT_EQ(list.selection, 2);
  EXPECT_EQ(g_index, 2);
  EXPECT_FALSE(g_confirmed);
  EXPECT_EQ(g_leaves, 0);
  EXPECT_EQ(vorn_sound_plays(0), 0);
}
