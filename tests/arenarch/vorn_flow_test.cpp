// Entering and leaving Arenarch, the sub-state table, the bind hook, the
// title and the game menu.
#include <cstring>

#include "resources/pages/arenarch/vorn_gamemenu_layout.h"
#include "resources/pages/arenarch/vorn_titlescreen_layout.h"
#include "runtime/input.h"
#include "vorn_screens_fixture.h"

namespace {

// Plays screens from a script: key taps, waits and callbacks are queued first, harness_run then
// runs a screen that uses them up, and the expectations read what the callbacks saved in locals. A
// screen names its successor in vorn().sub_state, while quit requests and hooks pass through
// shell(). Tests that start a single screen load the data themselves; vorn_run_game does so on its
// own. The two resident checks are not opposites: with some pages loaded and others not, both
// return false, so a partial load or unload fails either one.
bool all_resident_loaded() {
  const T_VORN_RESIDENT& r = vorn_resident();
  return r.weapons && r.materials && r.enhancers && r.shields && r.stars && r.misc && r.weapon_templates &&
         r.enhancer_templates;
}

bool all_resident_gone() {
  const T_VORN_RESIDENT& r = vorn_resident();
  return !r.weapons && !r.materials && !r.enhancers && !r.shields && !r.stars && !r.misc && !r.weapon_templates &&
         !r.enhancer_templates;
}

}  // namespace

TEST_F(VornScreens, EntryLoadsEverythingAndLeaveReturnsToTheLauncherState) {
  bool loaded = false, title = false;
  harness_wait(2);
  // Sampled while the game runs, since the pages and the bind hook are gone again once
  // vorn_run_game returns.
  harness_then([&] {
    loaded = all_resident_loaded();
    title = harness_text(19, 43, 10) == "New Career" && shell().bind_hook != nullptr;
  });
  vorn_tap(ALLEGRO_KEY_LEFT);  // wraps to Leave
  vorn_tap(ALLEGRO_KEY_ENTER);
  const T_HARNESS_RESULT r = harness_run(vorn_run_game);
  EXPECT_FALSE(r.exited);
  EXPECT_TRUE(loaded);
  EXPECT_TRUE(title);
  EXPECT_TRUE(all_resident_gone());
  EXPECT_EQ(shell().program_state, PROGRAM_STATE_RETURN);
  EXPECT_EQ(shell().bind_hook, nullptr);
  EXPECT_EQ(shell().exit_hook, nullptr);
}

TEST_F(VornScreens, TitleWrapsOverItsOptionsAndTakesTheQuitRequestAsLeave) {
  vorn_load_data();
  constexpr int count = VORN_TITLE_BUTTON_COUNT;
  struct Case {
    // choice is where the taps end when they start from option 0: count taps to the right come
    // round to 0, and two to the left pass the last option and stop at count - 2.
    int key, presses, choice;
  } cases[] = {{ALLEGRO_KEY_RIGHT, 1, 1},
               {ALLEGRO_KEY_RIGHT, count, 0},
               {ALLEGRO_KEY_LEFT, 1, count - 1},
               {ALLEGRO_KEY_LEFT, 2, count - 2}};
  for (const Case& c : cases) {
    sound_fake.played.clear();
    for (int i = 0; i < c.presses; ++i) vorn_tap(c.key);
    const T_PAGE_BUTTON& chosen = VORN_TITLE_BUTTONS[c.choice];
    unsigned bg = 0;
    // The highlight is read in a step of its own before the quit request, because that request
    // ends the screen.
    harness_then([&] { bg = harness_bg(chosen.label0, chosen.y); });
    harness_then([] { shell().quit_request = 1; });
    // Set again for each case: the one before left VORN_SUB_LEAVE here, and the check below would
    // pass on that old value.
    vorn().sub_state = VORN_SUB_TITLE;
    harness_run(vorn_title_screen);
    EXPECT_EQ(bg, 0xAB0000u) << c.key << " x" << c.presses;
    EXPECT_EQ(vorn().sub_state, VORN_SUB_LEAVE);
    EXPECT_EQ(shell().quit_request, 0);
    EXPECT_EQ(vorn_sound_plays(0), c.presses + 1);  // the moves and the leave
  }
}

TEST_F(VornScreens, SubStateOutsideTheTableIsFatal18) {
  vorn().sub_state = VORN_SUB_COUNT;  // the first number past the table
  const T_HARNESS_RESULT r = harness_run(vorn_run_sub_states);
  EXPECT_TRUE(r.exited);
  // Calling back() on an empty container is undefined, so an empty message log has to stop the
  // test here.
  ASSERT_FALSE(harness_messages().empty());
  EXPECT_NE(harness_messages().back().text.find("ERROR 18:" + std::to_string(VORN_SUB_COUNT)), std::string::npos);
}

TEST_F(VornScreens, ExitHookFreesTheResidentPages) {
  vorn_load_data();
  ASSERT_TRUE(all_resident_loaded());
  // Loading the data also installs the unload as the shell's exit hook, which the next line calls
  // through that pointer.
  ASSERT_EQ(shell().exit_hook, vorn_unload_data);
  shell().exit_hook();
  EXPECT_TRUE(all_resident_gone());
  vorn_unload_data();  // a second call does nothing
  EXPECT_TRUE(all_resident_gone());
}

TEST_F(VornScreens, DefenceKeysSurviveEveryRebindAndLeaveWithTheGame) {
  vorn_load_data();
  input_script_key(ALLEGRO_KEY_1, true);
  input_script_key(ALLEGRO_KEY_TAB, true);
  input_poll(0.0f);
  EXPECT_TRUE(input_button_held(VORN_BUTTON_DEFENCE));
  EXPECT_TRUE(input_button_held(VORN_BUTTON_GLANCE));
  // Both keys stay down over the rebind, so the next poll finds their buttons held only if the
  // mappings were put back.
  system_bind_buttons(-1);  // what the controls and mappings windows do
  input_poll(0.0f);
  EXPECT_TRUE(input_button_held(VORN_BUTTON_DEFENCE));
  EXPECT_TRUE(input_button_held(VORN_BUTTON_GLANCE));
  input_script_key(ALLEGRO_KEY_1, false);
  input_script_key(ALLEGRO_KEY_TAB, false);
  input_script_key(ALLEGRO_KEY_6, true);
  input_poll(0.0f);
  EXPECT_TRUE(input_button_held(VORN_BUTTON_DEFENCE + 5));
  input_script_key(ALLEGRO_KEY_6, false);
  // The hook is cleared before the rebind, which would otherwise map the defence keys again. Key 1
  // is then pressed afresh and must no longer reach its button.
  system_clear_bind_hook();
  system_install_game_mappings(0, nullptr, nullptr);
  system_bind_buttons(SHELL_BUTTON_COUNT);
  input_script_key(ALLEGRO_KEY_1, true);
  input_poll(0.0f);
  EXPECT_FALSE(input_button_held(VORN_BUTTON_DEFENCE));
}

TEST_F(VornScreens, MenuMovesAsDecidedAndQuitNoKeepsTheChoice) {
  vorn_load_data();
  std::strcpy(vorn().player.name, "Rex");
  vorn().block.day = 1;
  constexpr int count = VORN_MENU_BUTTON_COUNT, row = VORN_MENU_ROW_LENGTH;
  // Up from the top row lands on the first option of the last row. Integer division drops the
  // column: 8 options in rows of 3 would give 7 / 3 * 3 = 6.
  struct Case {
    int key;
    int choice;  // after the press, from choice 0: a row down, the last row, the last option, the next
  } cases[] = {{ALLEGRO_KEY_DOWN, row},
               {ALLEGRO_KEY_UP, (count - 1) / row * row},
               {ALLEGRO_KEY_LEFT, count - 1},
               {ALLEGRO_KEY_RIGHT, 1}};
  for (const Case& c : cases) {
    vorn_tap(c.key);
    const T_PAGE_BUTTON& chosen = VORN_MENU_BUTTONS[c.choice];
    unsigned bg = 0;
    harness_then([&] { bg = harness_bg(chosen.x0, chosen.y); });
    // Quit asks; No keeps the menu on the same choice; the next quit, Yes.
    harness_then([] { shell().quit_request = 1; });
    harness_wait(2);
    vorn_tap(ALLEGRO_KEY_ESCAPE);  // cancel: No
    harness_wait(2);
    unsigned still = 0;
    harness_then([&] { still = harness_bg(chosen.x0, chosen.y); });
    harness_then([] { shell().quit_request = 1; });
    harness_wait(2);
    // The question opens on No, so a single move reaches Yes and Enter then ends the menu.
    vorn_tap(ALLEGRO_KEY_LEFT);  // to Yes
    vorn_tap(ALLEGRO_KEY_ENTER);
    harness_run(vorn_game_menu_screen);
    EXPECT_EQ(bg, 0xAB0000u) << c.key;
    EXPECT_EQ(still, 0xAB0000u) << c.key;
    EXPECT_EQ(vorn().sub_state, VORN_SUB_TITLE);
  }
}
