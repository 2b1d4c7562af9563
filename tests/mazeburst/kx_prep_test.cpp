/*
 * Checks the preparation screen in two ways. The drawing tests set up a run, load a new page grid,
 * let kx_prep_draw write into it and read characters and colours back cell by cell. The control
 * tests queue waits, key taps and callbacks first, then start the screen with harness_run, which
 * plays the queue; what they assert is the state left in game_, plus samples that callbacks took
 * while the screen was up. Each test sets its run up with prepare and has kx_route_join as its
 * last step.
 */
#include <allegro5/keycodes.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_page_errors.h"
#include "games/mazeburst/core/kx_route.h"
#include "games/mazeburst/kx_event.h"
#include "games/mazeburst/kx_prep.h"
#include "kx_fixture.h"
#include "shell/ui_button.h"
#include "shell/ui_event.h"

namespace {

constexpr int32_t SINGLE_MOUNT_GEAR = 0;  // two upgrade slots
constexpr int32_t DOUBLE_MOUNT_GEAR = 3;  // six upgrade slots

// Empty cells hold 0 and come back as spaces, so a stretch of the page can be compared with a
// plain string. There is no bounds check here: the caller keeps x to x + n - 1 inside the grid.
std::string text_of(const T_GLYX_TEXTGRID* g, int x, int y, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) {
    const uint8_t c = grid_get_char(g, x + i, y);
    s += c ? static_cast<char>(c) : ' ';
  }
  return s;
}

// The item is in the inventory before it is returned, so equip gets one that is already listed
// there. A pointer is returned, not an index, because a later sorted insert can shift the
// positions.
T_KX_ITEM* give(T_KX_GAME& g, int32_t cls, int32_t kind, int32_t maker, int32_t variant) {
  auto* item = new T_KX_ITEM;
  item->set(cls, kind, maker, variant);
  g.inventory.insert_sorted(item);
  return item;
}

// A level-1 run with its route table built inline, then an exact loadout.
void prepare(T_KX_GAME& g, int32_t skill, int32_t gear_kind) {
  kx_prepare_first_level(g, skill, "Tester");
  // The gear from the level start comes off before the one under test goes on. The weapon goes to
  // slot 0 in every case, so a double mount keeps its second slot empty.
  g.profile.unequip_gear();
  g.profile.equip(give(g, KX_CLASS_GEAR, gear_kind, 0, 0), 0);
  g.profile.equip(give(g, KX_CLASS_WEAPON, 0, 0, 0), 0);
  g.prep_cursor_row = 5;  // as the title screen leaves it
}

// lairs must be at least 1, because super_lair is written to lair 0, and at most 9, because the
// count is checked as one digit.
struct T_PREP_CASE {
  const char* what;
  int32_t skill, gear, lairs, revives;
  bool super_lair, recycler;
};

// The cells the code writes into the page, for a spread of runs.
TEST_F(KxScreens, PreparationPageShowsTheRunItsLevelAndItsLairs) {
  const T_PREP_CASE cases[] = {
      {"normal, single mount, five lairs", KX_SKILL_NORMAL, SINGLE_MOUNT_GEAR, 5, 2, false, false},
      {"easy, double mount, super lair, recycler", KX_SKILL_EASY, DOUBLE_MOUNT_GEAR, 1, 0, true, true},
      {"hardcore, no revives", KX_SKILL_HARDCORE, SINGLE_MOUNT_GEAR, 2, 0, false, false},
  };
  for (const T_PREP_CASE& c : cases) {
    SCOPED_TRACE(c.what);
    prepare(*game_, c.skill, c.gear);
    T_KX_LEVEL& lv = game_->level;
    lv.lair_count = c.lairs;
    // The comma joins two assignments, so both run for every lair. Lair i gets beast kind i, which
    // lets the glyph check below index beast_glyphs with the same i; the super flag is cleared on
    // all lairs before lair 0 gets its own.
    for (int32_t i = 0; i < c.lairs; ++i) lv.lairs[size_t(i)].beast_kind = i, lv.lairs[size_t(i)].super_lair = 0;
    lv.lairs[0].super_lair = c.super_lair;
    game_->profile.revives = c.revives;
    game_->profile.recycler_unlocked = c.recycler;
    // Loaded anew for each case, so no cell drawn for the case before can satisfy a check.
    std::unique_ptr<T_GLYX_TEXTGRID> page(ui_load_page("kx_prepscreen", false, KX_PAGES_PREP));
    kx_prep_draw(*game_, page.get());
    const T_GLYX_TEXTGRID* g = page.get();

    EXPECT_NE(text_of(g, 30, 2, 20).find("Level 1"), std::string::npos);
    EXPECT_EQ(text_of(g, 0, 3, 80), text_of(lv.layout_page.get(), 0, 0, 80));
    EXPECT_EQ(text_of(g, 54, 7, 8), " Tester ");
    const std::string gear = game_->profile.gear->name;
    // The name is right-aligned to end at column 47: one of 10 characters starts at 48 - 10 = 38.
    // The colour check that follows therefore reads its last character.
    EXPECT_EQ(text_of(g, 48 - int(gear.size()), 9, int(gear.size())), gear);
    EXPECT_EQ(harness_rgb(grid_get_fg(g, 47, 9)), 0x57ff57u);
    EXPECT_EQ(text_of(g, 2, 27, 7), "Damage:");
    EXPECT_EQ(text_of(g, 17, 27, 5), " 100%");  // ends at column 21
    EXPECT_EQ(harness_rgb(grid_get_fg(g, 21, 27)), 0xffff57u);
    const bool double_mount = c.gear == DOUBLE_MOUNT_GEAR;
    // Comparing two truth values tests both directions: white with a double mount, and some other
    // colour without one.
    EXPECT_EQ(harness_rgb(grid_get_fg(g, 2, 13)) == 0xffffffu, double_mount);
    EXPECT_EQ(text_of(g, 31, 28, 14), "Not  Installed");  // slot 1 stays empty either way
    const int32_t slots = game_->profile.upgrade_slots;
    // Slot i is at column 1 + 3 * i. With two slots the last usable one is at column 4 and the
    // first locked one at column 7.
    EXPECT_EQ(harness_rgb(grid_get_fg(g, 1 + 3 * (slots - 1), 21)), 0xabababu);  // usable and empty
    EXPECT_NE(harness_rgb(grid_get_fg(g, 1 + 3 * slots, 21)), 0xabababu);        // locked

    if (c.skill == KX_SKILL_EASY) {
      // This case has 0 revives, yet easy shows a fixed character in its own colour instead of a
      // red digit.
      EXPECT_EQ(grid_get_char(g, 77, 21), 236);
      EXPECT_EQ(harness_rgb(grid_get_fg(g, 77, 21)), 0x57ffffu);
    } else {
      EXPECT_EQ(grid_get_char(g, 77, 21), '0' + c.revives);
      EXPECT_EQ(harness_rgb(grid_get_fg(g, 77, 21)), c.revives ? 0xffff57u : 0xff5757u);
    }
    EXPECT_EQ(grid_get_char(g, 77, 36), '0' + c.lairs);
    if (c.super_lair) {
      // A super lair hides its beasts: both rows are question marks from column 63 to 77, centred
      // on column 70 like the glyphs in the other branch.
      EXPECT_EQ(text_of(g, 63, 38, 15), std::string(15, '?'));
      EXPECT_EQ(text_of(g, 63, 39, 15), std::string(15, '?'));
    } else {
      for (int32_t i = 0; i < c.lairs; ++i) {
        // The glyphs are two columns apart around column 70 and alternate between rows 38 and 39.
        // Five lairs give columns 66, 68, 70, 72 and 74; two give 69 and 71.
        const int32_t x = 71 - c.lairs + 2 * i, y = 38 + i % 2;
        EXPECT_EQ(grid_get_char(g, x, y), game_->beast_glyphs[i]) << "lair " << i;
        EXPECT_EQ(harness_rgb(grid_get_bg(g, x, y)), 0u);
      }
    }
    if (c.lairs == 5) {
      // The outermost of the five glyphs. The loop above would also pass if beast_glyphs held
      // blanks, so these two lines ask for something visible.
      EXPECT_NE(grid_get_char(g, 66, 38), ' ');
      EXPECT_NE(grid_get_char(g, 74, 38), ' ');
    }
    // One mark per cyborg, from column 77 leftwards in steps of two: 77, 75, 73. With no cyborgs
    // nothing is checked here.
    for (int32_t i = 0; i < lv.cyborg_count; ++i) EXPECT_EQ(grid_get_char(g, 77 - 2 * i, 41), 16);
    EXPECT_EQ(text_of(g, 0, 47, 80).find("Recycler") != std::string::npos, c.recycler);
    EXPECT_NE(text_of(g, 0, 39, 57).find("- - - Simple Rewards - - -"), std::string::npos);
    EXPECT_NE(text_of(g, 0, 36, 57).find("* Challenging Reward - "), std::string::npos);
  }
  kx_route_join();
}

// Stats far beyond any gear print inside their value cells, narrowed to
// fit, and leave every label as the page has it.
TEST_F(KxScreens, PreparationFitsHugeStatsBesideTheirLabels) {
  struct Row {
    int32_t x, y, end;  // the label's first column, the row, the value's last column
    const char* label;  // as the page or the code writes it
    const char* high;   // the value for INT32_MAX
    const char* low;    // and for INT32_MIN
  };
  // Whether a value is narrowed depends on the room beside its label. "Cooldown:" ends at column
  // 62, so the 14 characters of "2147483647 sec" start at 64 and leave one blank, while
  // "-2147483648 sec" would start at 63 and touch the label, so it becomes "-2,147M sec".
  const Row rows[] = {
      {54, 9, 77, "Life", "2147483647", "-2147483648"},
      {54, 10, 77, "Power", "2147483647", "-2147483648"},
      {54, 11, 77, "Energy Rate", "2147483647", "-2147483648"},
      {54, 12, 77, "Armour", "2147483647", "-2147483648"},
      {54, 13, 77, "Weight", "2147483647", "-2147483648"},
      {54, 14, 77, "Speed", "2147483647%", "-2,147M%"},
      {54, 21, 77, "Revives", "2147483647", "-2147483648"},
      {2, 27, 21, "Damage:", "2,147M%", "-2,147M%"},
      {2, 28, 21, "Efficiency:", "2,147M%", "-2,147M%"},
      {2, 29, 21, "Rapidity:", "2,147M", "-2,147M"},
      {2, 30, 21, "Velocity:", "2,147M", "-2,147M"},
      {54, 29, 77, "Effectiveness:", "2,147M%", "-2,147M%"},
      {54, 30, 77, "Cooldown:", "2147483647 sec", "-2,147M sec"},
  };
  for (const bool high : {true, false}) {
    SCOPED_TRACE(high ? "INT32_MAX" : "INT32_MIN");
    prepare(*game_, KX_SKILL_NORMAL, SINGLE_MOUNT_GEAR);
    T_KX_PROFILE& p = game_->profile;
    p.equip(give(*game_, KX_CLASS_SPECIAL, 0, 0, 0), 0);
    const int32_t v = high ? INT32_MAX : INT32_MIN;
    // Written after the last equip, so nothing that equip does to the profile can replace these
    // extremes.
    p.life = p.power = p.energy_rate = p.armour = p.weight = p.speed = p.revives = v;
    p.damage[0] = p.weapon_efficiency[0] = p.rapidity[0] = p.velocity[0] = v;
    p.special_effectiveness = p.special_cooldown = v;
    std::unique_ptr<T_GLYX_TEXTGRID> page(ui_load_page("kx_prepscreen", false, KX_PAGES_PREP));
    kx_prep_draw(*game_, page.get());
    for (const Row& r : rows) {
      SCOPED_TRACE(r.label);
      const std::string want = high ? r.high : r.low;
      const int32_t label_end = r.x + int32_t(std::strlen(r.label));
      // One column more than the label is read, so the blank after it is checked too.
      EXPECT_EQ(text_of(page.get(), r.x, r.y, label_end - r.x + 1), std::string(r.label) + " ");
      // end is inclusive, hence the + 1: "-2,147M%" has 8 characters and ends at 21, so it starts
      // at 14, just clear of "Efficiency:", which ends at 12.
      const int32_t from = r.end - int32_t(want.size()) + 1;
      EXPECT_EQ(text_of(page.get(), from, r.y, int32_t(want.size())), want);
      EXPECT_GT(from, label_end);
      // The column before the value must be blank; otherwise a stray minus in front of "2,147M%"
      // would go unnoticed.
      EXPECT_EQ(text_of(page.get(), from - 1, r.y, 1), " ");
    }
  }
  kx_route_join();
}

// A free function has no access to the fixture's game_, so it fetches the game through kx_game().
void run_prep() { kx_game()->prep_screen(); }

// weapon_slot is compared only when the case leads to the weapon screen; elsewhere its 0 means
// nothing.
struct T_SELECT_CASE {
  int32_t cursor_row;
  bool double_mount;
  int32_t sub_state, weapon_slot;
};

// Enter at once confirms the pre-selected button: the one on the cursor
// row, or Play when that row holds none.
TEST_F(KxScreens, PreparationPreselectsTheCursorRowOrPlay) {
  // Row 2 appears twice because it has a button only with a double mount: there it opens weapon
  // slot 1, otherwise the selection falls back to Play.
  const T_SELECT_CASE cases[] = {
      {0, false, KX_SUBSTATE_GEAR, 0},  {1, false, KX_SUBSTATE_WEAPON, 0},  {2, false, KX_SUBSTATE_PLAY, 0},
      {2, true, KX_SUBSTATE_WEAPON, 1}, {3, false, KX_SUBSTATE_SPECIAL, 0}, {4, false, KX_SUBSTATE_UPGRADE, 0},
      {5, false, KX_SUBSTATE_PLAY, 0},  {5, true, KX_SUBSTATE_PLAY, 0},
  };
  for (const T_SELECT_CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << "cursor row " << c.cursor_row << (c.double_mount ? " double" : ""));
    prepare(*game_, KX_SKILL_NORMAL, c.double_mount ? DOUBLE_MOUNT_GEAR : SINGLE_MOUNT_GEAR);
    game_->prep_cursor_row = c.cursor_row;
    // No case expects -1 here or KX_SUBSTATE_PREP below, so a value left by the case before cannot
    // pass for a result of this one.
    game_->edit_weapon_slot = -1;
    game_->sub_state = KX_SUBSTATE_PREP;
    harness_wait(2);
    harness_tap(ALLEGRO_KEY_ENTER);
    ASSERT_FALSE(harness_run(run_prep).exited);
    EXPECT_EQ(game_->sub_state, c.sub_state);
    if (c.sub_state == KX_SUBSTATE_WEAPON) {
      EXPECT_EQ(game_->edit_weapon_slot, c.weapon_slot);
    }
    // The screen must take down its button layers and events on the way out, as the next case runs
    // in the same game.
    EXPECT_EQ(button_top_layer(), -1);
    EXPECT_EQ(event_count(), 0);
  }
  EXPECT_TRUE(std::filesystem::exists(std::string(al_path_cstr(shell().documents_path, '/')) + "kx_0000.sav"));
  kx_route_join();
}

// The cycler on slot 3 opens the upgrade screen for slot 3 and starts there
// on the next visit.
TEST_F(KxScreens, UpgradeCyclerRemembersItsSlot) {
  prepare(*game_, KX_SKILL_NORMAL, DOUBLE_MOUNT_GEAR);
  // Three presses of Right from slot 0 reach slot 3 only if there are at least four slots.
  ASSERT_GE(game_->profile.upgrade_slots, 4);
  game_->prep_cursor_row = 4;
  harness_wait(2);
  for (int i = 0; i < 3; ++i) harness_tap(ALLEGRO_KEY_RIGHT);
  harness_tap(ALLEGRO_KEY_ENTER);
  ASSERT_FALSE(harness_run(run_prep).exited);
  EXPECT_EQ(game_->sub_state, KX_SUBSTATE_UPGRADE);
  EXPECT_EQ(game_->edit_upgrade_slot, 3);
  EXPECT_EQ(game_->prep_upgrade_slot, 3);
  EXPECT_EQ(game_->prep_cursor_row, 4);

  // No Right this time: Enter alone must open slot 3, so the number can only come from what the
  // first visit stored.
  harness_wait(2);
  harness_tap(ALLEGRO_KEY_ENTER);
  ASSERT_FALSE(harness_run(run_prep).exited);
  EXPECT_EQ(game_->edit_upgrade_slot, 3);

  // Another choice forgets it.
  game_->prep_cursor_row = 0;
  harness_wait(2);
  harness_tap(ALLEGRO_KEY_ENTER);
  ASSERT_FALSE(harness_run(run_prep).exited);
  EXPECT_EQ(game_->sub_state, KX_SUBSTATE_GEAR);
  EXPECT_EQ(game_->prep_upgrade_slot, 0);
  kx_route_join();
}

// Quit asks first; No keeps the screen (it is shown and saved again), Yes
// goes to the title. A quit request from the system menu asks the same.
TEST_F(KxScreens, PreparationQuitAsksFirst) {
  prepare(*game_, KX_SKILL_NORMAL, SINGLE_MOUNT_GEAR);
  const std::string file = std::string(al_path_cstr(shell().documents_path, '/')) + "kx_0000.sav";
  game_->sub_state = KX_SUBSTATE_PREP;
  std::string question;
  harness_wait(2);
  harness_tap(ALLEGRO_KEY_RIGHT);
  harness_tap(ALLEGRO_KEY_ENTER);
  harness_wait(3);
  // Sampled from inside the run, while the question is up; after harness_run the window is gone.
  harness_then([&] { question = harness_row(22); });
  harness_tap(ALLEGRO_KEY_ENTER);  // No is selected first
  ASSERT_FALSE(harness_run(run_prep).exited);
  EXPECT_NE(question.find("Quit the game?"), std::string::npos) << question;
  // After No, prep_screen still returns, but with sub_state unchanged.
  EXPECT_EQ(game_->sub_state, KX_SUBSTATE_PREP);
  EXPECT_EQ(game_->prep_cursor_row, 5);

  // Removed between the visits, so finding the file afterwards proves that the second visit wrote
  // it.
  std::filesystem::remove(file);
  harness_wait(2);
  harness_then([] { shell().quit_request = 1; });
  harness_wait(3);
  // No is selected at first, so Left is needed to reach Yes.
  harness_tap(ALLEGRO_KEY_LEFT);
  harness_tap(ALLEGRO_KEY_ENTER);
  ASSERT_FALSE(harness_run(run_prep).exited);
  EXPECT_TRUE(std::filesystem::exists(file));  // saved again on the way in
  EXPECT_EQ(game_->sub_state, KX_SUBSTATE_TITLE);
  EXPECT_GE(kx_sound_plays(UI_SOUND_WINDOW), 2);
  kx_route_join();
}

// Play fades to white with its sound; a wipe left by the banner is played
// out over the page first.
TEST_F(KxScreens, PlayFadesToWhiteAfterTheWipe) {
  prepare(*game_, KX_SKILL_NORMAL, SINGLE_MOUNT_GEAR);
  // The event is added before the screen starts, which stands in for a wipe that is still running
  // when the banner hands over.
  static_cast<T_KX_EVENT*>(event_add(new T_KX_EVENT()))->set_kind(KX_EVENT_SLICES);
  unsigned mid_wipe = 0;
  harness_wait(3);
  // Counted three frames in, to show that the screen lets the wipe go on instead of dropping it on
  // entry. The 120 frames after it let the wipe finish before Enter is pressed.
  harness_then([&] { mid_wipe = event_count(); });
  harness_wait(120);
  harness_tap(ALLEGRO_KEY_ENTER);
  ASSERT_FALSE(harness_run(run_prep).exited);
  EXPECT_EQ(mid_wipe, 1u);
  EXPECT_EQ(game_->sub_state, KX_SUBSTATE_PLAY);
  EXPECT_GE(kx_sound_plays(KX_SOUND_TO_PLAY), 1);
  EXPECT_EQ(event_count(), 0);
  EXPECT_EQ(harness_bg(40, 25), 0xffffffu);  // faded out to white
  kx_route_join();
}

}  // namespace
