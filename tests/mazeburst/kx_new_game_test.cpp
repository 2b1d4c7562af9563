/*
 * Checks the ways into a new run: the name and skill screen, and the screen that carries one item
 * over from a lost Hardcore run. Keys or pad presses are queued first and played while the screen
 * runs, then the profile, inventory, save slot and next sub-state are compared. Two fixtures add
 * their own start to the shared one: a marked profile name for the first screen and a lost run for
 * the second.
 */
#include <allegro5/keycodes.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "kx_fixture.h"
#include "platform/pad_fake.h"
#include "runtime/input.h"
#include "runtime/input_keys_script.h"
#include "runtime/input_pad.h"
#include "shell/ui_button.h"
#include "shell/ui_keypad.h"

namespace {

void run_new_game() { kx_game()->new_game_screen(); }
void run_keep_item() { kx_game()->death_item_screen(); }

// One character per frame. Each is captured by value, as the queued step runs later, when text may
// be gone, and the cast keeps codes above 127 from turning negative.
void type(const std::string& text) {
  for (char c : text) {
    harness_then([c] { input_script_type(static_cast<unsigned char>(c), 0); });
    harness_wait(1);
  }
}

class KxNewGame : public KxScreens {
 protected:
  void SetUp() override {
    KxScreens::SetUp();
    std::filesystem::create_directories(kx_documents());
    // A name no test types, so that a profile left alone can be told from one that was rewritten.
    std::snprintf(game_->profile.name, sizeof game_->profile.name, "%s", "Before");
  }
};

// The skill step starts on Normal, 1, between Easy, 0, and Hardcore, 2. Up twice goes 1, 0, 2 and
// Down twice 1, 2, 0. A 23rd letter is dropped, and an empty entry gives the default name instead
// of keeping "Before".
TEST_F(KxNewGame, NameAndSkillStartARunInANewFile) {
  struct Case {
    const char* what;
    std::string typed;
    std::vector<int> skill_keys;
    const char* name;
    int skill;
  } cases[] = {
      {"Down from Normal", "Ana", {ALLEGRO_KEY_DOWN}, "Ana", 2},
      {"22 characters kept of 23", "ABCDEFGHIJKLMNOPQRSTUVW", {}, "ABCDEFGHIJKLMNOPQRSTUV", 1},
      {"an empty name", "", {ALLEGRO_KEY_UP}, "Sapphire", 0},
      {"Up on Easy wraps to Hardcore", "Bo", {ALLEGRO_KEY_UP, ALLEGRO_KEY_UP}, "Bo", 2},
      {"Down on Hardcore wraps to Easy", "Cy", {ALLEGRO_KEY_DOWN, ALLEGRO_KEY_DOWN}, "Cy", 0},
  };
  // Counts the saves made so far. The cases share one folder, so each run must take the next free
  // slot: kx_0000.sav first, kx_0004.sav for the fifth.
  int files = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness_wait(2);
    type(c.typed);
    harness_tap(ALLEGRO_KEY_ENTER);
    harness_wait(2);
    for (int k : c.skill_keys) harness_tap(k);
    harness_tap(ALLEGRO_KEY_ENTER);
    ASSERT_FALSE(harness_run(run_new_game).exited);
    EXPECT_EQ(game_->sub_state, KX_SUBSTATE_NEXT_LEVEL);
    EXPECT_STREQ(game_->profile.name, c.name);
    EXPECT_EQ(game_->profile.skill, c.skill);
    EXPECT_EQ(game_->save_slot, files);
    char file[32];
    // The count goes up here, after the slot check above has used the old value.
    std::snprintf(file, sizeof file, "kx_%04d.sav", files++);
    EXPECT_TRUE(std::filesystem::exists(kx_documents() + file));
  }
}

// Back from the skill step shows the typed name again; a cancelled name
// entry returns to the title with the profile as it was.
TEST_F(KxNewGame, CancelsGoBackAStepAndLeaveTheProfileAlone) {
  std::string row37;
  unsigned name_fg = 0;
  harness_wait(2);
  type("Dee");
  harness_tap(ALLEGRO_KEY_ENTER);
  harness_wait(2);
  harness_tap(ALLEGRO_KEY_DOWN);
  harness_tap(ALLEGRO_KEY_ESCAPE);
  harness_wait(3);
  // Read between the two Escapes, when the first has gone back from the skill step to the name and
  // the second has not yet left the screen.
  harness_then([&] {
    row37 = harness_text(39, 37, 3);
    name_fg = harness_fg(39, 37);
  });
  harness_tap(ALLEGRO_KEY_ESCAPE);
  ASSERT_FALSE(harness_run(run_new_game).exited);
  EXPECT_EQ(row37, "Dee");
  EXPECT_EQ(name_fg, 0x57FFFFu);
  EXPECT_EQ(game_->sub_state, KX_SUBSTATE_TITLE);
  EXPECT_STREQ(game_->profile.name, "Before");
  // No items and no save file: a run is only set up once both steps are confirmed.
  EXPECT_EQ(game_->inventory.size(), 0);
  EXPECT_FALSE(std::filesystem::exists(kx_documents() + "kx_0000.sav"));
}

// The chosen box takes its skill's dark background.
TEST_F(KxNewGame, ChosenSkillBoxIsRecoloured) {
  unsigned normal = 0, hardcore = 0, easy_after = 0;
  harness_wait(2);
  harness_tap(ALLEGRO_KEY_ENTER);
  harness_wait(2);
  // The 68 x 30 page sits at (6, 10): box s spans rows 13 + 9 s to 19 + 9 s.
  harness_then([&] { normal = harness_bg(30, 24); });
  harness_tap(ALLEGRO_KEY_DOWN);
  harness_wait(1);
  // Rows 33 and 15 lie in boxes 2 and 0, which span rows 31 to 37 and 13 to 19; row 24 above lies
  // in box 1, rows 22 to 28. Both are read after the choice has moved from Normal to Hardcore.
  harness_then([&] {
    hardcore = harness_bg(30, 33);
    easy_after = harness_bg(30, 15);
  });
  harness_tap(ALLEGRO_KEY_ESCAPE);
  harness_wait(2);
  harness_tap(ALLEGRO_KEY_ESCAPE);
  ASSERT_FALSE(harness_run(run_new_game).exited);
  EXPECT_EQ(normal, 0x006060u);
  EXPECT_EQ(hardcore, 0x800000u);
  EXPECT_NE(easy_after, 0x006000u);
}

// A pad alone types the name on the on-screen keypad.
TEST_F(KxNewGame, PadTypesTheNameOnTheKeypad) {
  pad_fake_plug(1, true);
  // The refresh comes after plugging in, so that the pad is known before it is selected and its
  // buttons are bound.
  input_refresh_devices();
  shell().config->input.selected_device = 6;  // pad 1
  shell().config->input.virtual_keypad_mode = 1;
  system_bind_buttons(27);
  auto press = [](int button) { harness_pad_tap(1, button); };
  bool keypad = false;
  harness_wait(1);
  press(PAD_BUTTON_A);  // the keypad shows on the pad's first press
  harness_then([&] { keypad = keypad_is_visible(); });
  press(PAD_BUTTON_A);  // types the key under the cursor
  press(PAD_BUTTON_A);
  // Jumps the cursor to the last position, so the test does not depend on how the keys are laid
  // out.
  harness_then([] { keypad_set_cursor(KEYPAD_POSITIONS - 1); });  // the done key
  press(PAD_BUTTON_A);
  harness_wait(2);
  press(PAD_BUTTON_A);  // Normal
  ASSERT_FALSE(harness_run(run_new_game).exited);
  EXPECT_TRUE(keypad);
  EXPECT_EQ(game_->sub_state, KX_SUBSTATE_NEXT_LEVEL);
  // The press that opened the keypad types nothing that is counted on; the two after it give at
  // least two characters.
  EXPECT_GE(std::strlen(game_->profile.name), 2u);
  EXPECT_STRNE(game_->profile.name, "Before");
  EXPECT_EQ(game_->profile.skill, 1);
}

class KxKeepItem : public KxScreens {
 protected:
  // A lost Hardcore run with gear 5, a Tesla Cannon and a Power upgrade.
  void lost_run() {
    // Starts from nothing each time, because the cases of one test share the game and the item
    // kept by the last would still be there.
    game_->inventory.delete_all();
    game_->profile = T_KX_PROFILE();
    game_->profile.skill = 2;
    game_->profile.play_ticks = 12345;
    game_->profile.highest_level = 7;
    game_->profile.game_over = 1;
    add(KX_CLASS_GEAR, 5);
    add(KX_CLASS_WEAPON, KX_WEAPON_TESLA_KIND);
    add(KX_CLASS_UPGRADE, 1, 0, 9);
  }
  static constexpr int32_t KX_WEAPON_TESLA_KIND = 9;
};

// A negative variant matches any.
bool has(const T_KX_GAME& g, int cls, int kind, int variant = -1) {
  for (const T_KX_ITEM* i : g.inventory.items)
    if (i->item_class == cls && i->kind == kind && (variant < 0 || i->variant == variant)) return true;
  return false;
}

TEST_F(KxKeepItem, KeptItemJoinsTheNewRun) {
  struct Case {
    const char* what;
    int cls, kind;  // the item highlighted; cls < 0 for Cancel
  } cases[] = {
      {"gear replaces the starting gear", KX_CLASS_GEAR, 5},
      {"a weapon joins", KX_CLASS_WEAPON, 9},
      {"an upgrade joins", KX_CLASS_UPGRADE, 1},
      {"cancel keeps nothing", -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lost_run();
    // The inventory is sorted, so the item's place is looked up, and that many Down taps move the
    // highlight from the first entry to it. Cancel's class of -1 matches nothing and leaves 0
    // taps.
    int32_t target = 0;
    for (int32_t i = 0; i < game_->inventory.size(); ++i)
      if (game_->inventory.items[i]->item_class == c.cls) target = i;
    harness_wait(2);
    for (int32_t i = 0; i < target; ++i) harness_tap(ALLEGRO_KEY_DOWN);
    harness_tap(c.cls < 0 ? ALLEGRO_KEY_ESCAPE : ALLEGRO_KEY_ENTER);
    ASSERT_FALSE(harness_run(run_keep_item).exited);
    EXPECT_EQ(game_->sub_state, KX_SUBSTATE_NEXT_LEVEL);
    EXPECT_EQ(button_top_layer(), -1);
    const T_KX_PROFILE& p = game_->profile;
    EXPECT_EQ(p.game_over, 0);
    // Skill, play time and highest level carry over from the lost run, while game_over is cleared.
    EXPECT_EQ(p.skill, 2);
    EXPECT_EQ(p.play_ticks, 12345);
    EXPECT_EQ(p.highest_level, 7);
    ASSERT_NE(p.gear, nullptr);
    // Gear is replaced, not added: the run wears the kept kind 5, or in the other cases some other
    // starting gear.
    if (c.cls == KX_CLASS_GEAR) EXPECT_EQ(p.gear->kind, 5);
    else EXPECT_NE(p.gear->kind, 5);
    // Comparing two truth values checks both sides: the item is there if it was chosen and gone if
    // it was not.
    EXPECT_EQ(has(*game_, KX_CLASS_WEAPON, 9), c.cls == KX_CLASS_WEAPON);
    EXPECT_EQ(has(*game_, KX_CLASS_UPGRADE, 1, 9), c.cls == KX_CLASS_UPGRADE);
  }
}

// With nothing to choose from the screen must return without showing a frame, so no keys are
// queued and the frame count has to stay the same.
TEST_F(KxKeepItem, EmptyInventoryStartsTheRunAtOnce) {
  lost_run();
  game_->inventory.delete_all();
  const int frames = harness_frames();
  ASSERT_FALSE(harness_run(run_keep_item).exited);
  EXPECT_EQ(game_->sub_state, KX_SUBSTATE_NEXT_LEVEL);
  EXPECT_EQ(game_->profile.skill, 2);
  EXPECT_NE(game_->profile.gear, nullptr);
  EXPECT_EQ(harness_frames(), frames);
}

}  // namespace

namespace {

// With a pad in use the screens name its cancel button.
TEST_F(KxKeepItem, PadPromptsNameButtonB) {
  pad_fake_plug(1, true);
  input_refresh_devices();
  shell().config->input.selected_device = 6;  // pad 1
  system_bind_buttons(27);
  auto press = [](int button) { harness_pad_tap(1, button); };
  struct Case {
    const char* what;
    void (*screen)();
    // Where the prompt is read; length has to equal the length of text, as the two are compared
    // whole.
    int x, y, length;
    const char* text;
  } cases[] = {
      {"gear", [] { kx_game()->gear_select_screen(); }, 47, 25, 21, " Press (B) to Cancel "},
      {"upgrade", [] { kx_game()->upgrade_select_screen(); }, 47, 39, 21, " Press (B) to Cancel "},
      {"recycler", [] { kx_game()->recycler_screen(); }, 10, 47, 3, "(B)"},
      {"keep item", [] { kx_game()->death_item_screen(); }, 12, 47, 3, "(B)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lost_run();
    add(KX_CLASS_WEAPON, 2);
    add(KX_CLASS_SPECIAL, 1);
    press(PAD_BUTTON_DPAD_DOWN);  // the pad is the input in use
    // Plays the queued pad press before the screen opens, so that its first picture already names
    // the pad's button.
    ASSERT_FALSE(harness_run_frames(0).exited);
    std::string shown;
    harness_wait(2);
    harness_then([&] { shown = harness_text(c.x, c.y, c.length); });
    // B both proves the prompt true and ends the screen; without it the run would go on waiting
    // for a choice.
    press(PAD_BUTTON_B);
    ASSERT_FALSE(harness_run(c.screen).exited);
    EXPECT_EQ(shown, c.text);
  }
}

}  // namespace
