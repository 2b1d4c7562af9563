// The new fighter screen: name, roll, keep and swap, colours, the saved
// career; with the keyboard and with a pad alone.
#include <cstring>

#include "engine/grid_draw.h"
#include "games/arenarch/vorn_new_fighter.h"
#include "platform/pad_fake.h"
#include "runtime/input.h"
#include "runtime/input_pad.h"
#include "shell/screen.h"
#include "shell/ui_keypad.h"
#include "vorn_screens_fixture.h"

TEST_F(VornScreens, KeyboardCareerIsNamedRolledColouredAndSaved) {
  vorn_load_data();
  vorn_script_new_career("Rex");
  int32_t rolled[VORN_STAT_COUNT] = {};
  harness_then([&] { std::memcpy(rolled, vorn().player.stats, sizeof rolled); });
  vorn().sub_state = VORN_SUB_TITLE;
  // The title's New Career, then the new fighter screen.
  harness_run(vorn_title_screen);
  ASSERT_EQ(vorn().sub_state, VORN_SUB_NEW_FIGHTER);
  harness_run(vorn_new_fighter_screen);
  const T_VORN_STATE& s = vorn();
  EXPECT_EQ(s.sub_state, VORN_SUB_GAME_MENU);
  EXPECT_STREQ(s.player.name, "Rex");
  EXPECT_NE(s.player.stats[VORN_STR], 100);  // rolled, not the placeholder
  EXPECT_EQ(harness_rgb(s.player.fg), harness_rgb(ui_palette_colour(15)));
  EXPECT_EQ(harness_rgb(s.player.bg), harness_rgb(ui_palette_colour(1)));
  EXPECT_EQ(s.block.day, 1);
  EXPECT_EQ(s.story_flag, 1);
  EXPECT_TRUE(vorn_save_exists(0));
}

TEST_F(VornScreens, ColourStepStepsThePaletteIndices) {
  vorn_load_data();
  harness_wait(1);
  vorn_type("Ann");
  vorn_tap(ALLEGRO_KEY_ENTER);
  harness_wait(1);
  vorn_tap(ALLEGRO_KEY_ENTER);  // Roll
  vorn_tap(ALLEGRO_KEY_LEFT);
  vorn_tap(ALLEGRO_KEY_ENTER);  // Continue
  harness_wait(1);
  vorn_tap(ALLEGRO_KEY_RIGHT);
  vorn_tap(ALLEGRO_KEY_RIGHT);  // foreground 15 -> 1
  vorn_tap(ALLEGRO_KEY_DOWN);
  vorn_tap(ALLEGRO_KEY_LEFT);  // background 1 -> 0
  vorn_tap(ALLEGRO_KEY_DOWN);
  vorn_tap(ALLEGRO_KEY_ENTER);  // Done
  harness_run(vorn_new_fighter_screen);
  EXPECT_EQ(harness_rgb(vorn().player.fg), harness_rgb(ui_palette_colour(1)));
  EXPECT_EQ(harness_rgb(vorn().player.bg), harness_rgb(ui_palette_colour(0)));
  EXPECT_TRUE(vorn_save_exists(0));
}

// Each foreground swatch is a square in its colour on the chosen
// background, so the player sees the pair before choosing.
TEST_F(VornScreens, ForegroundSwatchesStandOnTheChosenBackground) {
  vorn_load_data();
  harness_wait(1);
  vorn_tap(ALLEGRO_KEY_ENTER);  // name
  harness_wait(1);
  vorn_tap(ALLEGRO_KEY_ENTER);  // Roll
  vorn_tap(ALLEGRO_KEY_LEFT);
  vorn_tap(ALLEGRO_KEY_ENTER);  // Continue
  harness_wait(1);
  vorn_tap(ALLEGRO_KEY_DOWN);
  for (int i = 0; i < 3; ++i) vorn_tap(ALLEGRO_KEY_RIGHT);  // background 1 -> 4
  harness_wait(1);
  const int x = (80 - 60) / 2, y = (50 - 12) / 2;
  harness_then([&] {
    for (int k = 0; k < 16; ++k) {
      const int cx = x + 16 + 2 * k;
      EXPECT_EQ(grid_get_char(shell().screen, cx, y + 3), 254) << k;
      EXPECT_EQ(harness_fg(cx, y + 3), harness_rgb(ui_palette_colour(k))) << k;
      EXPECT_EQ(harness_bg(cx, y + 3), harness_rgb(ui_palette_colour(4))) << k;
    }
  });
  vorn_tap(ALLEGRO_KEY_DOWN);
  vorn_tap(ALLEGRO_KEY_ENTER);  // Done
  harness_run(vorn_new_fighter_screen);
  EXPECT_EQ(harness_rgb(vorn().player.bg), harness_rgb(ui_palette_colour(4)));
}

// Five frames a second: a press made in the first frames the name step is
// drawn counts, whether the step comes from the title or back from the
// roll step.
class VornScreensSlow : public VornScreens {
 protected:
  T_HARNESS_OPTIONS harness_options() const override {
    T_HARNESS_OPTIONS o;
    o.frame_seconds = 0.2f;
    o.frame_limit = 40;
    return o;
  }
};

TEST_F(VornScreensSlow, NameStepTakesItsFirstPress) {
  vorn_load_data();
  for (int frames = 1; frames <= 3; ++frames) {
    vorn().sub_state = VORN_SUB_TITLE;
    vorn_tap(ALLEGRO_KEY_ENTER);  // New Career
    harness_run(vorn_title_screen);
    harness_wait(frames);
    vorn_tap(ALLEGRO_KEY_ESCAPE);
    EXPECT_NO_THROW(harness_run(vorn_new_fighter_screen)) << frames;
    EXPECT_EQ(vorn().sub_state, VORN_SUB_TITLE) << frames;
  }
  // Enter in the first drawn frame, Escape in the roll step's, Escape in
  // the name step's again.
  harness_wait(1);
  vorn_tap(ALLEGRO_KEY_ENTER);
  harness_wait(1);
  vorn_tap(ALLEGRO_KEY_ESCAPE);
  harness_wait(1);
  vorn_tap(ALLEGRO_KEY_ESCAPE);
  EXPECT_NO_THROW(harness_run(vorn_new_fighter_screen));
  EXPECT_EQ(vorn().sub_state, VORN_SUB_TITLE);
}

TEST_F(VornScreens, NameStepCancelReturnsToTheTitle) {
  vorn_load_data();
  harness_wait(1);
  vorn_tap(ALLEGRO_KEY_ESCAPE);
  harness_run(vorn_new_fighter_screen);
  EXPECT_EQ(vorn().sub_state, VORN_SUB_TITLE);
  EXPECT_FALSE(vorn_save_exists(0));
}

TEST_F(VornScreens, CancelInTheRollStepKeepsTheName) {
  vorn_load_data();
  harness_wait(1);
  vorn_type("Io");
  vorn_tap(ALLEGRO_KEY_ENTER);
  harness_wait(1);
  vorn_tap(ALLEGRO_KEY_ESCAPE);  // back to the name step
  harness_wait(2);
  std::string shown;
  harness_then([&] { shown = harness_text(15 + 21, 21 + 3, 2); });
  vorn_tap(ALLEGRO_KEY_ESCAPE);
  harness_run(vorn_new_fighter_screen);
  EXPECT_EQ(shown, "Io");
}

// The roll step's rules without the screen loop.
TEST_F(VornScreens, RollRulesContinueKeepAndSwap) {
  T_VORN_NEW_FIGHTER nf;
  nf.kept.init_placeholder();
  T_VORN_FIGHTER& p = vorn().player;
  std::strcpy(p.name, "Rex");
  p.stats[VORN_STR] = 42;
  bool finished = false;
  nf.roll_choice = 8;  // continue before a roll does nothing
  vorn_roll_act(nf, finished);
  EXPECT_FALSE(finished);

  nf.roll_choice = 6;  // keep before a roll keeps the record as it is
  vorn_roll_act(nf, finished);
  EXPECT_EQ(nf.kept.stats[VORN_STR], 42);
  EXPECT_STREQ(nf.kept.name, "Rex");

  T_VORN_NEW_FIGHTER fresh;
  fresh.kept = T_VORN_FIGHTER{};
  fresh.kept.init_placeholder();
  p.fg = al_map_rgb(1, 2, 3);
  fresh.roll_choice = 7;  // swap before a roll: the placeholder, name included
  vorn_roll_act(fresh, finished);
  EXPECT_STREQ(p.name, "Y U NO ROLL FIRST??");
  EXPECT_EQ(p.stats[VORN_LUCK], 300);
  EXPECT_EQ(harness_rgb(p.fg), 0u);  // the kept record starts zeroed
  EXPECT_TRUE(fresh.rolled);
  fresh.roll_choice = 8;
  vorn_roll_act(fresh, finished);
  EXPECT_TRUE(finished);
}

TEST_F(VornScreens, RollNavigationFollowsItsTable) {
  struct Case {
    int32_t from, direction, to;
  } cases[] = {{0, 0, 5}, {4, 1, 5}, {5, 1, 0}, {5, 2, 8}, {5, 3, 6}, {8, 3, 5}, {7, 0, 4}, {2, 1, 3}};
  for (const Case& c : cases) {
    T_VORN_NEW_FIGHTER nf;
    nf.roll_choice = c.from;
    EXPECT_EQ(vorn_roll_move(nf, c.direction), c.to) << c.from << " dir " << c.direction;
  }
  T_VORN_NEW_FIGHTER nf;
  nf.roll_choice = 1;
  vorn_roll_move(nf, 3);
  vorn_roll_move(nf, 3);  // 1 -> 2 -> 0
  EXPECT_EQ(nf.tiers[1], 0);
  vorn_roll_move(nf, 2);  // 0 -> 2
  EXPECT_EQ(nf.tiers[1], 2);
  EXPECT_EQ(nf.roll_choice, 1);
}

TEST_F(VornScreens, PadAloneMakesACareerThroughTheKeypad) {
  pad_fake_plug(1, true);
  input_refresh_devices();
  shell().config->input.selected_device = 6;  // pad 1
  shell().config->input.virtual_keypad_mode = 1;
  vorn_load_data();  // binds the pad's buttons
  auto press = [](int button) { harness_pad_tap(1, button); };
  harness_wait(1);
  press(PAD_BUTTON_A);  // the keypad shows on the pad's first press
  bool keypad = false;
  harness_then([&] { keypad = keypad_is_visible(); });
  press(PAD_BUTTON_A);                                            // types the key under the cursor
  harness_then([] { keypad_set_cursor(KEYPAD_POSITIONS - 1); });  // the done key
  press(PAD_BUTTON_A);
  press(PAD_BUTTON_A);  // Roll
  press(PAD_BUTTON_DPAD_LEFT);
  press(PAD_BUTTON_A);  // Continue
  press(PAD_BUTTON_DPAD_DOWN);
  press(PAD_BUTTON_DPAD_DOWN);
  press(PAD_BUTTON_A);  // Done
  harness_run(vorn_new_fighter_screen);
  EXPECT_TRUE(keypad);
  EXPECT_EQ(vorn().sub_state, VORN_SUB_GAME_MENU);
  EXPECT_GT(std::strlen(vorn().player.name), 0u);
  EXPECT_TRUE(vorn_save_exists(0));
}
