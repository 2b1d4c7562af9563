/*
 * Drives the gear, weapon, special and upgrade selection screens from start to finish and checks
 * both the resulting loadout and what was drawn. A test fills the inventory and profile, queues
 * waits, key presses and callbacks that copy parts of the screen, and only then calls run, which
 * plays the queue while the screen is open. The checks come last, since the captured text and
 * colours are empty until run returns. Presses depend on where the cursor opens: on the item in
 * the edited slot, or on the none entry if that slot is empty.
 */
#include <allegro5/keycodes.h>

#include <functional>
#include <string>
#include <vector>

#include "games/mazeburst/core/kx_item_tables.h"
#include "kx_fixture.h"
#include "shell/ui_button.h"

namespace {

// Carries the screen number to run_screen, which takes no arguments. Set by run just before each
// start.
int g_screen = 5;
void run_screen() {
  T_KX_GAME* g = kx_game();
  switch (g_screen) {
    case 5: g->gear_select_screen(); break;
    case 6: g->weapon_select_screen(); break;
    case 7: g->special_select_screen(); break;
    default: g->upgrade_select_screen(); break;
  }
}

// Picks gear models by their properties, not by fixed index, so the cases hold if the model table
// is reordered.
class KxEquip : public KxScreens {
 public:
  // Lets the helper and the table's lambdas reach the game through the fixture reference they are
  // given.
  T_KX_GAME& game() { return *game_; }
  int32_t two_mounts_ = -1, one_mount_ = -1, roomy_ = -1;

  void SetUp() override {
    KxScreens::SetUp();
    for (int32_t m = 0; m < KX_GEAR_MODELS; ++m) {
      const T_KX_GEAR_MODEL& g = game_->gear_models[m];
      if (g.second_mount && two_mounts_ < 0) two_mounts_ = m;
      if (!g.second_mount && one_mount_ < 0) one_mount_ = m;
      // Among models with a second mount, keeps the one with the most upgrade slots; on a tie the
      // earlier model stays.
      if (g.second_mount && (roomy_ < 0 || g.upgrade_slots > game_->gear_models[roomy_].upgrade_slots)) roomy_ = m;
    }
    ASSERT_GE(two_mounts_, 0);
    ASSERT_GE(one_mount_, 0);
    // The upgrade case edits slot 5, so six slots are needed. roomy_ is a valid index here because
    // the same second_mount condition sets it and two_mounts_, which was asserted above.
    ASSERT_GE(game_->gear_models[roomy_].upgrade_slots, 6);
  }

  // Presses that move a list from entry from to entry to.
  static void steer(int32_t from, int32_t to, int down = ALLEGRO_KEY_DOWN, int up = ALLEGRO_KEY_UP) {
    // At most one of the loops runs: from 3 to 5 queues two downs, from 5 to 3 two ups, and equal
    // indices queue nothing.
    for (int32_t i = from; i < to; ++i) harness_tap(down);
    for (int32_t i = to; i < from; ++i) harness_tap(up);
  }
  // Queue the input before calling this. Whatever was chosen, the screen must return to the
  // preparation state and leave no button layer behind. A failed ASSERT leaves only this function,
  // so the caller still goes on to its own checks.
  void run(int screen) {
    g_screen = screen;
    ASSERT_FALSE(harness_run(run_screen).exited);
    EXPECT_EQ(game_->sub_state, KX_SUBSTATE_PREP);
    EXPECT_EQ(button_top_layer(), -1);
  }
};

// A two-mount gear (k[0]) with a Gearshaper weapon (k[1]) in slot 0 and two
// upgrades (k[2], k[3]) in the last two upgrade slots.
void gearshaper_with_two_upgrades(KxEquip& t, T_KX_ITEM** k) {
  k[0] = t.add(KX_CLASS_GEAR, t.two_mounts_);
  k[1] = t.add(KX_CLASS_WEAPON, 0, KX_MAKER_GEARSHAPER);
  T_KX_PROFILE& p = t.game().profile;
  p.equip(k[0], 0);
  p.equip(k[1], 0);
  // Read after the weapon is equipped, because a Gearshaper weapon adds upgrade slots. The last
  // slots therefore exist only while it is worn, which makes these two upgrades sensitive to any
  // moment without it.
  const int32_t n = p.upgrade_slots;
  k[2] = t.add(KX_CLASS_UPGRADE, 1, 0, 3);
  k[3] = t.add(KX_CLASS_UPGRADE, 2, 0, 4);
  p.equip(k[2], n - 2);
  p.equip(k[3], n - 1);
}

// One row per confirm: the loadout before, the presses, the loadout after.
TEST_F(KxEquip, ConfirmsChangeTheLoadoutAsTheirTableSays) {
  // before fills keep with the items it adds and after looks them up there, so one array of four
  // pointers links the two halves of a case.
  struct Case {
    const char* what;
    int screen;
    std::function<void(KxEquip&, T_KX_ITEM** keep)> before;  // queues the presses too
    std::function<void(const T_KX_PROFILE&, T_KX_ITEM** keep)> after;
    int sound;  // played on leaving
  };
  const std::vector<Case> cases = {
      {"a weapon moved from slot 0 to slot 1 takes its maker bonus along", 6,
       [](KxEquip& t, T_KX_ITEM** k) {
         k[0] = t.add(KX_CLASS_GEAR, t.two_mounts_);
         k[1] = t.add(KX_CLASS_WEAPON, 0, KX_MAKER_HYPERARMOUR);
         k[2] = t.add(KX_CLASS_WEAPON, 2);
         T_KX_PROFILE& p = t.game().profile;
         p.equip(k[0], 0);
         p.equip(k[1], 0);
         p.equip(k[2], 1);
         t.game().edit_weapon_slot = 1;
         harness_wait(2);
         // The cursor opens on k[2], the weapon in slot 1. Positions come from index_of because
         // the list order need not be the order of adding.
         steer(t.index_of(k[2]), t.index_of(k[1]));
         harness_tap(ALLEGRO_KEY_ENTER);
       },
       [](const T_KX_PROFILE& p, T_KX_ITEM** k) {
         EXPECT_EQ(p.weapons[0], nullptr);
         EXPECT_EQ(p.weapons[1], k[1]);
         EXPECT_EQ(k[1]->slot, 1);
         EXPECT_EQ(k[2]->slot, -1);
         EXPECT_EQ(p.damage[0], 0);
         // The maker bonus is 60 and must count once: losing it in the move would give + 0,
         // applying it again + 120.
         EXPECT_EQ(p.armour, KX_GEAR_MODEL_TABLE[k[0]->kind].armour + 60);
       },
       1},
      {"Not Equipped empties weapon slot 1", 6,
       [](KxEquip& t, T_KX_ITEM** k) {
         k[0] = t.add(KX_CLASS_GEAR, t.two_mounts_);
         k[1] = t.add(KX_CLASS_WEAPON, 0);
         k[2] = t.add(KX_CLASS_WEAPON, 2);
         T_KX_PROFILE& p = t.game().profile;
         p.equip(k[0], 0);
         p.equip(k[1], 0);
         p.equip(k[2], 1);
         t.game().edit_weapon_slot = 1;
         harness_wait(2);
         // With two weapons the none entry is at most two presses up; the remaining presses must
         // leave the cursor there.
         for (int i = 0; i < 5; ++i) harness_tap(ALLEGRO_KEY_UP);
         harness_tap(ALLEGRO_KEY_ENTER);
       },
       [](const T_KX_PROFILE& p, T_KX_ITEM** k) {
         EXPECT_EQ(p.weapons[0], k[1]);
         EXPECT_EQ(p.weapons[1], nullptr);
         EXPECT_EQ(p.damage[1], 0);
         EXPECT_EQ(k[2]->slot, -1);
       },
       1},
      {"weapon slot 0 has no none entry above its first weapon", 6,
       [](KxEquip& t, T_KX_ITEM** k) {
         k[0] = t.add(KX_CLASS_GEAR, t.two_mounts_);
         k[1] = t.add(KX_CLASS_WEAPON, 0);
         k[2] = t.add(KX_CLASS_WEAPON, 2);
         // Equips whichever weapon is listed first, so that Up has nothing to move to and Enter
         // confirms the same weapon again. k[3] remembers it for the check.
         T_KX_ITEM* first = t.index_of(k[1]) < t.index_of(k[2]) ? k[1] : k[2];
         k[3] = first;
         t.game().profile.equip(k[0], 0);
         t.game().profile.equip(first, 0);
         t.game().edit_weapon_slot = 0;
         harness_wait(2);
         harness_tap(ALLEGRO_KEY_UP);
         harness_tap(ALLEGRO_KEY_ENTER);
       },
       [](const T_KX_PROFILE& p, T_KX_ITEM** k) { EXPECT_EQ(p.weapons[0], k[3]); }, 1},
      {"the gear in use changes nothing", 5,
       [](KxEquip& t, T_KX_ITEM** k) {
         k[0] = t.add(KX_CLASS_GEAR, t.roomy_);
         k[1] = t.add(KX_CLASS_UPGRADE, 2, 0, 7);
         t.game().profile.equip(k[0], 0);
         t.game().profile.equip(k[1], 0);
         harness_wait(2);
         // The cursor opens on the gear in use, so Enter alone chooses it again. Treating that as
         // a change of gear could drop the upgrade.
         harness_tap(ALLEGRO_KEY_ENTER);
       },
       [](const T_KX_PROFILE& p, T_KX_ITEM** k) {
         EXPECT_EQ(p.gear, k[0]);
         EXPECT_EQ(p.upgrades[0], k[1]);
         // The upgrade's 7 points must still be counted, and counted once.
         EXPECT_EQ(p.armour, KX_GEAR_MODEL_TABLE[k[0]->kind].armour + 7);
       },
       1},
      {"an upgrade in slot 2 chosen for slot 5 leaves slot 2 empty", 8,
       [](KxEquip& t, T_KX_ITEM** k) {
         k[0] = t.add(KX_CLASS_GEAR, t.roomy_);
         k[1] = t.add(KX_CLASS_UPGRADE, 1, 0, 3);
         k[2] = t.add(KX_CLASS_UPGRADE, 2, 0, 4);
         t.game().profile.equip(k[0], 0);
         t.game().profile.equip(k[2], 2);
         t.game().edit_upgrade_slot = 5;
         int32_t first = 0, last = 0;
         t.game().inventory.find_class_range(KX_CLASS_UPGRADE, first, last);
         harness_wait(2);
         // Slot 5 is empty, so the cursor opens on the none entry, one before the first upgrade.
         // The upgrades form an icon grid, where left and right step by one entry.
         steer(first - 1, t.index_of(k[2]), ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_LEFT);
         harness_tap(ALLEGRO_KEY_ENTER);
       },
       [](const T_KX_PROFILE& p, T_KX_ITEM** k) {
         EXPECT_EQ(p.upgrades[2], nullptr);
         EXPECT_EQ(p.upgrades[5], k[2]);
         EXPECT_EQ(k[2]->slot, 5);
         EXPECT_EQ(p.armour, KX_GEAR_MODEL_TABLE[k[0]->kind].armour + 4);
       },
       1},
      {"cancel changes nothing", 6,
       [](KxEquip& t, T_KX_ITEM** k) {
         k[0] = t.add(KX_CLASS_GEAR, t.two_mounts_);
         k[1] = t.add(KX_CLASS_WEAPON, 0);
         k[2] = t.add(KX_CLASS_WEAPON, 2);
         t.game().profile.equip(k[0], 0);
         t.game().profile.equip(k[1], 1);
         t.game().edit_weapon_slot = 1;
         harness_wait(2);
         // Moves the highlight away first, so the case shows that moving alone doesn't touch the
         // profile.
         harness_tap(ALLEGRO_KEY_UP);
         harness_tap(ALLEGRO_KEY_UP);
         harness_tap(ALLEGRO_KEY_ESCAPE);
       },
       [](const T_KX_PROFILE& p, T_KX_ITEM** k) {
         EXPECT_EQ(p.weapons[1], k[1]);
         EXPECT_NE(p.damage[1], 0);
       },
       0},
      {"single-mount gear drops weapon slot 1", 5,
       [](KxEquip& t, T_KX_ITEM** k) {
         k[0] = t.add(KX_CLASS_GEAR, t.two_mounts_);
         k[1] = t.add(KX_CLASS_GEAR, t.one_mount_);
         k[2] = t.add(KX_CLASS_WEAPON, 0);
         k[3] = t.add(KX_CLASS_WEAPON, 2);
         T_KX_PROFILE& p = t.game().profile;
         p.equip(k[0], 0);
         p.equip(k[2], 0);
         p.equip(k[3], 1);
         harness_wait(2);
         steer(t.index_of(k[0]), t.index_of(k[1]));
         harness_tap(ALLEGRO_KEY_ENTER);
       },
       [](const T_KX_PROFILE& p, T_KX_ITEM** k) {
         EXPECT_EQ(p.gear, k[1]);
         EXPECT_EQ(p.weapons[0], k[2]);
         EXPECT_EQ(p.weapons[1], nullptr);
         // The dropped weapon must also forget its slot, or the item and the profile would
         // disagree about what is equipped.
         EXPECT_EQ(k[3]->slot, -1);
       },
       1},
      {"re-choosing a Gearshaper weapon keeps the upgrades in its slots", 6,
       [](KxEquip& t, T_KX_ITEM** k) {
         gearshaper_with_two_upgrades(t, k);
         t.game().edit_weapon_slot = 0;
         harness_wait(2);
         // Confirms the weapon already in the slot. If it were taken off and the upgrades trimmed
         // before it went back on, those in the last two slots would be lost.
         harness_tap(ALLEGRO_KEY_ENTER);
       },
       [](const T_KX_PROFILE& p, T_KX_ITEM** k) {
         EXPECT_EQ(p.weapons[0], k[1]);
         EXPECT_EQ(k[2]->slot, p.upgrade_slots - 2);
         EXPECT_EQ(k[3]->slot, p.upgrade_slots - 1);
       },
       1},
      {"moving a Gearshaper weapon to the other slot keeps them too", 6,
       [](KxEquip& t, T_KX_ITEM** k) {
         gearshaper_with_two_upgrades(t, k);
         t.game().edit_weapon_slot = 1;
         int32_t first = 0, last = 0;
         t.game().inventory.find_class_range(KX_CLASS_WEAPON, first, last);
         harness_wait(2);
         // The edited slot 1 is empty and there is just one weapon, so this is a single press down
         // from the none entry.
         steer(first - 1, t.index_of(k[1]));
         harness_tap(ALLEGRO_KEY_ENTER);
       },
       [](const T_KX_PROFILE& p, T_KX_ITEM** k) {
         EXPECT_EQ(p.weapons[0], nullptr);
         EXPECT_EQ(p.weapons[1], k[1]);
         EXPECT_EQ(k[2]->slot, p.upgrade_slots - 2);
         EXPECT_EQ(k[3]->slot, p.upgrade_slots - 1);
       },
       1},
      {"the none entry for the Gearshaper's slot trims the upgrades it carried", 6,
       [](KxEquip& t, T_KX_ITEM** k) {
         k[0] = t.add(KX_CLASS_GEAR, t.two_mounts_);
         k[1] = t.add(KX_CLASS_WEAPON, 0, KX_MAKER_GEARSHAPER);
         T_KX_PROFILE& p = t.game().profile;
         p.equip(k[0], 0);
         p.equip(k[1], 1);
         const int32_t n = p.upgrade_slots;
         k[2] = t.add(KX_CLASS_UPGRADE, 1, 0, 3);
         // The last slot, n - 1, lies beyond the gear's own count and exists only through the
         // weapon.
         p.equip(k[2], n - 1);
         t.game().edit_weapon_slot = 1;
         harness_wait(2);
         harness_tap(ALLEGRO_KEY_UP);
         harness_tap(ALLEGRO_KEY_ENTER);
       },
       [](const T_KX_PROFILE& p, T_KX_ITEM** k) {
         EXPECT_EQ(p.weapons[1], nullptr);
         EXPECT_EQ(k[2]->slot, -1);
         // Back to the gear's own number of slots, so the upgrade in the last one had to be taken
         // off.
         EXPECT_EQ(p.upgrade_slots, KX_GEAR_MODEL_TABLE[k[0]->kind].upgrade_slots);
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The profile goes first because it points at inventory items; resetting it before they are
    // deleted leaves it no stale pointers.
    game_->profile = T_KX_PROFILE();
    game_->inventory.delete_all();
    T_KX_ITEM* keep[4] = {};
    c.before(*this, keep);
    // The counts run on across cases, so each case compares with its own starting values.
    const int opened = kx_sound_plays(UI_SOUND_ACCEPT), cancelled = kx_sound_plays(UI_SOUND_MOVE);
    run(c.screen);
    c.after(game_->profile, keep);
    if (c.sound == 1) {
      EXPECT_EQ(kx_sound_plays(UI_SOUND_ACCEPT), opened + 2);  // opened and confirmed
    } else {
      // Only opening may play the accept sound here. The other sound has just a lower bound, since
      // this case also presses arrow keys.
      EXPECT_EQ(kx_sound_plays(UI_SOUND_ACCEPT), opened + 1);
      EXPECT_GE(kx_sound_plays(UI_SOUND_MOVE), cancelled + 1);
    }
  }
  // Lets go of the last case's items before the fixture is torn down.
  game_->profile = T_KX_PROFILE();
}

TEST_F(KxEquip, EmptyClassShowsItsPopupAndReturns) {
  const struct {
    int screen;
    const char* text;
  } cases[] = {
      {7, "You have no special abilities to equip!"},
      {8, "You have no upgrades to equip!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A weapon keeps the inventory from being empty, so it is the missing class and not a missing
    // inventory that brings up the popup.
    add(KX_CLASS_WEAPON, 0);
    std::string row;
    unsigned fg = 0;
    harness_wait(2);
    harness_then([&] {
      row = harness_row(24);
      const size_t at = row.find(c.text);
      // Takes the colour at the text's first character. If the text isn't found, fg stays 0 and
      // the colour check fails as well.
      if (at != std::string::npos) fg = harness_fg(int(at), 24);
    });
    // Closes the popup so that the screen can return.
    harness_tap(ALLEGRO_KEY_SPACE);
    const int before = kx_sound_plays(KX_SOUND_REFUSE);
    run(c.screen);
    EXPECT_NE(row.find(c.text), std::string::npos) << row;
    EXPECT_EQ(fg, 0xFF5757u);
    EXPECT_EQ(kx_sound_plays(KX_SOUND_REFUSE), before + 1);
  }
}

}  // namespace

namespace {

// Packed as 0xRRGGBB, the form harness_fg is compared in.
const unsigned GREEN = 0x57FF57u, YELLOW = 0xFFFF57u, RED = 0xFF5757u;

// The colour expected for a when shown against b. 800 against 500 is green; with lower set, 80
// against 100 is green too, because a > b is false and differs from lower. Equal values are yellow
// either way.
unsigned better(int a, int b, bool lower = false) {
  if (a == b) return YELLOW;
  return (a > b) != lower ? GREEN : RED;
}

std::string trimmed(std::string s) {
  const size_t a = s.find_first_not_of(' ');
  // A blank field has to return early, since substr throws when its start is npos. Otherwise two
  // blanks before 230 give start 2 and length 4 - 2 + 1 = 3.
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The gear screen with the first gear in use and the second highlighted:
// rows, picture, description, prompt and the compared stats.
TEST_F(KxEquip, GearPanelsCompareTheModelsStats) {
  T_KX_ITEM* used = add(KX_CLASS_GEAR, 0);    // Gravitix HCP-200X
  T_KX_ITEM* other = add(KX_CLASS_GEAR, 14);  // Valuegear 5000
  game_->profile.equip(used, 0);
  const T_KX_GEAR_MODEL& a = game_->gear_models[0];
  const T_KX_GEAR_MODEL& b = game_->gear_models[14];
  std::string first_row, second_row, words, prompt;
  bool picture = false;
  std::vector<std::string> texts;
  std::vector<unsigned> colours;
  harness_wait(2);
  harness_then([&] {
    first_row = harness_text(15, 10, 43);
    prompt = harness_text(47, 25, 21);
  });
  // With only two gears, one press moves from the gear in use to the other.
  harness_tap(ALLEGRO_KEY_DOWN);
  harness_wait(2);
  harness_then([&] {
    second_row = harness_text(15, 11, 43);
    words = harness_text(13, 20, 20);
    // Looks for any character other than a space in columns 60 to 66 and rows 9 to 15, without
    // fixing what the picture looks like.
    for (int y = 60; y <= 66 && !picture; ++y)
      for (int r = 9; r <= 15; ++r) picture |= harness_text(y, r, 1) != " ";
    // Each row adds one text and two colours, so row i of this list has its colours at 2 * i and 2
    // * i + 1. They are read at the last cell of each field: 40 + 7 - 1 = 46 and 50 + 8 - 1 = 57.
    for (int row : {33, 34, 35, 36, 37, 38, 39, 41}) {
      texts.push_back(trimmed(harness_text(40, row, 7)) + "|" + trimmed(harness_text(50, row, 8)));
      colours.push_back(harness_fg(46, row));
      colours.push_back(harness_fg(57, row));
    }
  });
  harness_tap(ALLEGRO_KEY_ESCAPE);
  run(5);
  EXPECT_NE(first_row.find(used->name), std::string::npos) << first_row;
  EXPECT_NE(second_row.find(other->name), std::string::npos) << second_row;
  // Offset 35 from column 15 is column 50, where the row shows the rating.
  EXPECT_EQ(trimmed(first_row.substr(35)), "230");
  EXPECT_EQ(prompt, " Press ESC to Cancel ");
  EXPECT_EQ(words, "Valuegear is meant f");
  EXPECT_TRUE(picture);
  ASSERT_EQ(texts.size(), 8u);
  EXPECT_EQ(texts[0], "500|800");
  EXPECT_EQ(texts[4], "100|80");
  EXPECT_EQ(texts[6], "No|No");
  EXPECT_EQ(texts[7], "230|215");
  // In the order of the first six rows read above. The Yes/No row at index 6 has no numbers to
  // compare, and the rating at index 7 is checked separately through colours[14].
  const int pairs[6][2] = {{a.life, b.life},     {a.power, b.power},   {a.energy_rate, b.energy_rate},
                           {a.armour, b.armour}, {a.weight, b.weight}, {a.upgrade_slots, b.upgrade_slots}};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const bool lower = i == 4;  // weight
    EXPECT_EQ(colours[2 * i], better(pairs[i][0], pairs[i][1], lower));
    EXPECT_EQ(colours[2 * i + 1], better(pairs[i][1], pairs[i][0], lower));
  }
  EXPECT_EQ(colours[14], better(a.rating, b.rating));
  EXPECT_EQ(game_->profile.gear, used);
}

// Weapon slot 1: the slot's Blaster against a Tesla Cannon (velocity shown
// as one character), then the none entry keeps the in-use colours.
TEST_F(KxEquip, WeaponPanelsCompareAndRememberTheLastColours) {
  T_KX_ITEM* gear = add(KX_CLASS_GEAR, two_mounts_);
  T_KX_ITEM* tesla = add(KX_CLASS_WEAPON, KX_WEAPON_TESLA);
  // A Blaster listed after the Tesla Cannon: the way up to the none entry
  // passes no other weapon.
  T_KX_ITEM probe;
  int32_t maker = 0;
  // Tries one maker after another until the Blaster's name no longer sorts before the Tesla
  // Cannon's, giving up at maker 8. The assert on the list order below catches a search that found
  // none.
  for (probe.set(KX_CLASS_WEAPON, 0, maker, 0); std::string(probe.name) < tesla->name && maker < 8;)
    probe.set(KX_CLASS_WEAPON, 0, ++maker, 0);
  T_KX_ITEM* blaster = add(KX_CLASS_WEAPON, 0, maker);
  ASSERT_LT(index_of(tesla), index_of(blaster));
  game_->profile.equip(gear, 0);
  game_->profile.equip(blaster, 1);
  game_->edit_weapon_slot = 1;
  int a[4], b[4];
  blaster->weapon_stats(a[0], a[1], a[2], a[3]);
  tesla->weapon_stats(b[0], b[1], b[2], b[3]);
  // The velocity check depends on this value, which the panel draws as the single character 236
  // instead of digits.
  ASSERT_EQ(b[3], 7777);
  // One look at both sides of the panel. Two are taken in the same run, so the later can be
  // compared with the earlier.
  struct Seen {
    std::string left, right, words;
    unsigned left_fg[4] = {}, right_fg[4] = {};
    int velocity_char = 0;
  } compared, none;
  auto look = [](Seen& s) {
    s.left = trimmed(harness_text(27, 39, 8));
    s.right = trimmed(harness_text(54, 39, 8));
    s.words = harness_text(13, 19, 24);
    for (int i = 0; i < 4; ++i) {
      // Stat i is on row 39 + i, and its colour is read at the last cell of the field: 27 + 8 - 1
      // = 34 on the left, 54 + 8 - 1 = 61 on the right.
      s.left_fg[i] = harness_fg(34, 39 + i);
      s.right_fg[i] = harness_fg(61, 39 + i);
    }
    // Where char is signed, 236 would read as -20 without the cast.
    s.velocity_char = static_cast<unsigned char>(harness_text(61, 42, 1)[0]);
  };
  harness_wait(2);
  steer(index_of(blaster), index_of(tesla));
  harness_wait(2);
  harness_then([&] { look(compared); });
  // The Tesla Cannon is the first weapon, so one press reaches the none entry and the second must
  // stay there.
  harness_tap(ALLEGRO_KEY_UP);
  harness_tap(ALLEGRO_KEY_UP);
  harness_wait(2);
  harness_then([&] { look(none); });
  harness_tap(ALLEGRO_KEY_ESCAPE);
  run(6);

  EXPECT_EQ(compared.left, std::to_string(a[0]) + "%");
  EXPECT_EQ(compared.right, std::to_string(b[0]) + "%");
  EXPECT_EQ(compared.velocity_char, 236);
  EXPECT_EQ(compared.words.substr(0, 10), "Instantly ");
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(compared.left_fg[i], better(a[i], b[i]));
    EXPECT_EQ(compared.right_fg[i], better(b[i], a[i]));
    // The none entry has no stats to compare with, so the left side must keep the colours of the
    // last comparison.
    EXPECT_EQ(none.left_fg[i], compared.left_fg[i]);
  }
  EXPECT_EQ(none.left, compared.left);
  EXPECT_EQ(none.right, "");
  EXPECT_EQ(none.words, "You can leave the second");
  EXPECT_EQ(game_->profile.weapons[1], blaster);
}

// Specials: the cooldown is better when lower; no special in use leaves
// the left side empty.
TEST_F(KxEquip, SpecialPanelsCompareCooldownLowerIsBetter) {
  T_KX_ITEM* first = add(KX_CLASS_SPECIAL, 0, 0);
  T_KX_ITEM* second = add(KX_CLASS_SPECIAL, 8, 3);
  // Equips whichever special is listed first, so that one press down reaches the other.
  T_KX_ITEM* used = index_of(first) < index_of(second) ? first : second;
  T_KX_ITEM* other = used == first ? second : first;
  game_->profile.equip(used, 0);
  int ua, uc, oa, oc;
  used->special_stats(ua, uc);
  other->special_stats(oa, oc);
  // Equal cooldowns would be yellow on both sides and prove nothing about which direction is
  // better.
  ASSERT_NE(uc, oc);
  std::string cooldown, effect;
  unsigned left_cd = 0, right_cd = 0, left_eff = 0;
  harness_wait(2);
  harness_tap(ALLEGRO_KEY_DOWN);
  harness_wait(2);
  harness_then([&] {
    cooldown = trimmed(harness_text(26, 42, 11));
    effect = trimmed(harness_text(12, 39, 26));
    left_eff = harness_fg(36, 41);
    left_cd = harness_fg(36, 42);
    right_cd = harness_fg(67, 42);
  });
  harness_tap(ALLEGRO_KEY_ESCAPE);
  run(7);
  EXPECT_EQ(cooldown, std::to_string(uc) + " sec");
  // The panel shows 26 columns of the effect text, so the table's text is cut to the same length
  // before comparing.
  EXPECT_EQ(effect, trimmed(std::string(KX_SPECIAL_TABLE[used->kind].effect).substr(0, 26)));
  EXPECT_EQ(left_eff, better(ua, oa));
  // Here the smaller number wins: 20 seconds against 30 would be green on the left and red on the
  // right.
  EXPECT_EQ(left_cd, better(uc, oc, true));
  EXPECT_EQ(right_cd, better(oc, uc, true));
}

// Upgrades: the icon grid, the name with " (Equipped)" in light cyan, its
// description, and the none entry's texts.
TEST_F(KxEquip, UpgradePanelsNameTheIconAndItsState) {
  T_KX_ITEM* gear = add(KX_CLASS_GEAR, roomy_);
  T_KX_ITEM* power = add(KX_CLASS_UPGRADE, 1, 0, 3);
  game_->profile.equip(gear, 0);
  game_->profile.equip(power, 4);
  // The upgrade is worn in slot 4 while the empty slot 0 is edited, so the screen opens on the
  // none entry, and the upgrade must be named as equipped although it belongs to another slot.
  game_->edit_upgrade_slot = 0;
  std::string none_name, none_text, name, text, prompt;
  unsigned name_fg = 0;
  harness_wait(2);
  harness_then([&] {
    none_name = trimmed(harness_text(17, 35, 53));
    none_text = trimmed(harness_text(17, 36, 50));
    prompt = harness_text(47, 39, 21);
  });
  // There is only one upgrade, so a single step right from the none entry reaches it.
  harness_tap(ALLEGRO_KEY_RIGHT);
  harness_wait(2);
  harness_then([&] {
    name = trimmed(harness_text(17, 35, 53));
    text = harness_text(17, 36, 20);
    name_fg = harness_fg(17, 35);
  });
  harness_tap(ALLEGRO_KEY_ESCAPE);
  run(8);
  EXPECT_EQ(none_name, "Not Equipped");
  EXPECT_EQ(none_text, "Leave the selected upgrade slot empty.");
  EXPECT_EQ(prompt, " Press ESC to Cancel ");
  EXPECT_EQ(name, std::string(power->name) + " (Equipped)");
  EXPECT_EQ(name_fg, 0x57FFFFu);
  EXPECT_EQ(text, "Boosts your power le");
  // Leaving with Escape keeps the upgrade in slot 4, even though it was highlighted for slot 0.
  EXPECT_EQ(game_->profile.upgrades[4], power);
}

}  // namespace
