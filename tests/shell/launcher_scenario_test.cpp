// The launcher, title and credits run in-process on scripted keys.
#include <filesystem>

#include "engine/grid_draw.h"

#include "games/arenarch/vorn_game.h"
#include "screens_fixture.h"
#include "shell/launcher_nav.h"

namespace {

using Launcher = ScreensTest;

// The steps are queued first and play only while harness_run drives launcher_run, so each
// harness_then block checks the frame on screen at that point of the script. Escape has to be
// queued last, because it ends the run.
TEST_F(Launcher, DrawsTheTopBarTheSeparatorAndTheCards) {
  start_long_mode();
  harness_wait(2);
  harness_then([] {
    EXPECT_EQ(harness_text(34, 12, 13), " Owned Games ");
    EXPECT_EQ(harness_fg(34, 12), 0x57FF57u);
    // The heading fills columns 34 to 46, and the separator line is sampled near both screen
    // edges, so a line drawn on one side only fails.
    EXPECT_EQ(harness_text(1, 12, 3), "\xC4\xC4\xC4");
    EXPECT_EQ(harness_text(76, 12, 3), "\xC4\xC4\xC4");
    // No glyx.cfg: the first game is highlighted, on its play column.
    EXPECT_EQ(harness_text(12, 14, 10), " Arenarch ");
    EXPECT_EQ(harness_fg(12, 14), 0x57FFFFu);
    EXPECT_EQ(harness_text(12, 24, 11), " Mazeburst ");
    // A card that is not selected keeps the dim title colour. The second card repeats the first
    // ten rows lower: title 14 to 24, play button 21 to 31.
    EXPECT_EQ(harness_fg(12, 24), 0x005757u);
    EXPECT_EQ(harness_text(12, 21, 10), "Turn-Based");
    EXPECT_EQ(harness_text(12, 31, 6), "Action");
    for (int x = 31; x <= 41; ++x) EXPECT_EQ(harness_bg(x, 21), HARNESS_RED) << x;
    // Column 46 is the manual button of the same card and row 31 the play button of the next one.
    // Neither may be red, so exactly the selected cell is tested and not the whole row or column.
    EXPECT_NE(harness_bg(46, 21), HARNESS_RED);
    EXPECT_NE(harness_bg(31, 31), HARNESS_RED);
    EXPECT_EQ(launcher_current_game(), 0);
  });
  harness_tap(ALLEGRO_KEY_ESCAPE);
  T_HARNESS_RESULT r = harness_run(launcher_run);
  EXPECT_FALSE(r.exited);
  EXPECT_EQ(shell().program_state, PROGRAM_STATE_EXIT);
  EXPECT_TRUE(std::filesystem::exists(settings_file()));
}

TEST_F(Launcher, StartsOnTheLastGameAndPlayRecordsIt) {
  // The file names game 1 while the test goes on to play game 0, so a value of 0 afterwards can
  // only come from Play and not from what was loaded.
  start_long_mode("[General]\nlastgame_id=1\n");
  harness_wait(2);
  harness_then([] {
    EXPECT_EQ(harness_fg(12, 24), 0x57FFFFu);
    EXPECT_EQ(launcher_current_game(), 1);
  });
  harness_tap(ALLEGRO_KEY_UP);
  harness_tap(ALLEGRO_KEY_ENTER);
  harness_run(launcher_run);
  EXPECT_EQ(shell().program_state, PROGRAM_STATE_VORN);
  // Both the config in memory and the saved value must change, since the next start reads the
  // saved one.
  EXPECT_EQ(shell().config->lastgame_id, 0);
  EXPECT_EQ(saved_lastgame(), 0);
  EXPECT_EQ(launcher_current_game(), 0);  // kept while the game runs
}

// Enter with Alt held is the full-screen toggle alone: Play does not see it,
// neither in that frame nor while Enter stays down after Alt is let go.
TEST_F(Launcher, AltEnterOnPlayTogglesTheDisplayOnly) {
  start_long_mode();
  // start_long_mode leaves PROGRAM_STATE_VIDEO_CONFIG in place. Setting the launcher's own state
  // here makes the later check show that nothing else was written while the keys were down.
  shell().program_state = PROGRAM_STATE_LAUNCHER;
  const int windowed = shell().config->windowed_mode;
  bool looked = false;
  harness_wait(2);
  harness_key(ALLEGRO_KEY_ALT, true);
  harness_wait(1);
  harness_key(ALLEGRO_KEY_ENTER, true);
  harness_wait(1);
  harness_key(ALLEGRO_KEY_ALT, false);
  // Enter stays down for 40 more frames, about two thirds of a second, with Alt already released.
  // If Play took the held key for a new press, the game would start in this stretch.
  harness_wait(40);
  harness_key(ALLEGRO_KEY_ENTER, false);
  harness_wait(2);
  harness_then([&] {
    // If the launcher left early, this block would never run and its checks would pass unnoticed.
    // The flag turns that into a failure.
    looked = true;
    EXPECT_NE(shell().config->windowed_mode, windowed);
    EXPECT_EQ(shell().program_state, PROGRAM_STATE_LAUNCHER);
    for (int x = 31; x <= 41; ++x) EXPECT_EQ(harness_bg(x, 21), HARNESS_RED) << "Play still highlighted, " << x;
  });
  harness_tap(ALLEGRO_KEY_ESCAPE);
  harness_run(launcher_run);
  EXPECT_TRUE(looked) << "the launcher left before the script ended";
  EXPECT_EQ(shell().program_state, PROGRAM_STATE_EXIT);
}

TEST_F(Launcher, TopBarColumnsAndTheCurrentGame) {
  start_long_mode();
  // Moving off column 0 first makes the reset visible: a column carried up to the top bar would
  // highlight its second button instead of columns 17 to 27.
  harness_tap(ALLEGRO_KEY_RIGHT);  // manual column of the first game
  harness_tap(ALLEGRO_KEY_UP);     // the top bar takes column 0
  harness_then([] {
    EXPECT_EQ(launcher_current_game(), -1);
    for (int x = 17; x <= 27; ++x) EXPECT_EQ(harness_bg(x, 9), HARNESS_RED) << x;
    EXPECT_EQ(harness_fg(12, 14), 0x005757u);
  });
  harness_tap(ALLEGRO_KEY_UP);    // nothing above the top bar
  harness_tap(ALLEGRO_KEY_LEFT);  // wraps to exit
  // The ignored Up must also leave the column alone. From column 0, Left gives -1, which wraps to
  // 4, and the next Left gives 3.
  harness_then([] {
    for (int x = 67; x <= 74; ++x) EXPECT_EQ(harness_bg(x, 9), HARNESS_RED) << x;
  });
  harness_tap(ALLEGRO_KEY_LEFT);  // credits
  harness_tap(ALLEGRO_KEY_ENTER);
  harness_run(launcher_run);
  EXPECT_EQ(shell().program_state, PROGRAM_STATE_CREDITS);
  EXPECT_TRUE(std::filesystem::exists(settings_file()));
}

TEST_F(Launcher, HiddenSequenceOpensTheEditor) {
  start_long_mode();
  // The keys come from the launcher's own table, so the test follows a change of the sequence. No
  // Escape is queued, because the fourth key has to end the run by itself.
  for (int32_t key : LAUNCHER_HIDDEN_KEYS) harness_tap(key);
  harness_run(launcher_run);
  EXPECT_EQ(shell().program_state, PROGRAM_STATE_EDITOR);
  EXPECT_TRUE(std::filesystem::exists(settings_file()));
}

TEST_F(Launcher, HiddenSequenceBrokenByAnotherKeyStartsOver) {
  start_long_mode();
  harness_tap(LAUNCHER_HIDDEN_KEYS[0]);
  harness_tap(LAUNCHER_HIDDEN_KEYS[1]);
  harness_tap(ALLEGRO_KEY_Q);
  harness_tap(LAUNCHER_HIDDEN_KEYS[2]);
  harness_tap(LAUNCHER_HIDDEN_KEYS[3]);
  harness_wait(2);
  // The state is still the one start_long_mode left, which shows that the launcher keeps running
  // and the editor was not requested. Only the Escape below ends it.
  harness_then([] { EXPECT_EQ(shell().program_state, PROGRAM_STATE_VIDEO_CONFIG); });
  harness_tap(ALLEGRO_KEY_ESCAPE);
  harness_run(launcher_run);
  EXPECT_EQ(shell().program_state, PROGRAM_STATE_EXIT);
}

TEST_F(Launcher, ManualColumnActsOnTheRowTheFrameSettledOn) {
  start_long_mode();
  harness_tap(ALLEGRO_KEY_RIGHT);  // manual column of Arenarch
  // Down and Confirm in the same frame: the manual is Mazeburst's.
  harness_key(ALLEGRO_KEY_DOWN, true);
  // There is no wait between the two presses, so both reach the launcher in one frame. If Confirm
  // acted before the cursor moved, the manual of game 0 would open.
  harness_key(ALLEGRO_KEY_ENTER, true);
  harness_wait(3);
  harness_then([] {
    EXPECT_EQ(launcher_current_game(), 1);
    EXPECT_GE(row_with("MAZEBURST"), 0);
    // row_with gives a negative value for text that is not on screen.
    EXPECT_LT(row_with("ARENARCH"), 0);
  });
  // Both keys are let go and a frame passes before Escape, so the manual closes on a fresh press
  // with nothing else held.
  harness_key(ALLEGRO_KEY_DOWN, false);
  harness_key(ALLEGRO_KEY_ENTER, false);
  harness_wait(1);
  harness_tap(ALLEGRO_KEY_ESCAPE);  // closes the manual
  harness_wait(2);
  harness_then([] {
    EXPECT_EQ(harness_text(12, 24, 11), " Mazeburst ");
    // Closing the manual returns to the cell it was opened from: row 31 is the second card,
    // columns 46 to 59 its manual button.
    for (int x = 46; x <= 59; ++x) EXPECT_EQ(harness_bg(x, 31), HARNESS_RED) << x;
  });
  // The first Escape was used up by the manual, so leaving the launcher takes a second one.
  harness_tap(ALLEGRO_KEY_ESCAPE);
  harness_run(launcher_run);
  EXPECT_EQ(shell().program_state, PROGRAM_STATE_EXIT);
}

using Title = ScreensTest;

TEST_F(Title, NoticeThenTitleThenTheLauncher) {
  start_long_mode();
  harness_wait(2);
  std::string notice;
  // The string is filled while the script plays, so it has to outlive harness_run, as do the other
  // locals captured by reference.
  harness_then([&] { notice = harness_row(20) + harness_row(25); });
  harness_tap(ALLEGRO_KEY_SPACE);
  harness_wait(30);
  harness_then([&] {
    EXPECT_NE(harness_row(20) + harness_row(25), notice);
    EXPECT_GE(row_with("L A N T E R N W O R K"), 0);
    // The tick has recoloured letters of both words: purples on the left,
    // teals on the right.
    int left = 0, right = 0;
    for (int y = 6; y <= 14; ++y)
      for (int x = 4; x <= 75; ++x) {
        const unsigned c = harness_fg(x, y);
        const unsigned r = c >> 16, g = (c >> 8) & 255, b = c & 255;
        // A level of exactly 128 is not counted, so letters still in the full colour cannot reach
        // the threshold of ten.
        if (x <= 37 && g == 0 && r == b && r >= 32 && r <= 128 && r != 128) ++left;
        if (x >= 43 && r == 0 && g == b && g >= 32 && g <= 128 && g != 128) ++right;
      }
    EXPECT_GT(left, 10);
    EXPECT_GT(right, 10);
  });
  harness_tap(ALLEGRO_KEY_SPACE);
  // Cleared beforehand so that the 1 expected after the run must have been set by the title
  // screen.
  shell().fkeys_allowed = 0;
  harness_run(launcher_title_screen);
  EXPECT_EQ(shell().program_state, PROGRAM_STATE_LAUNCHER);
  EXPECT_EQ(shell().fkeys_allowed, 1);
  EXPECT_EQ(screen_mode_depth(), 0);
}

TEST_F(Title, DeckAnimationMoves) {
  start_long_mode();
  harness_tap(ALLEGRO_KEY_SPACE);
  harness_wait(2);
  std::string first;
  harness_then([&] {
    for (int y = 17; y < 31; ++y) first += harness_text(17, y, 46);
  });
  harness_wait(12);  // 0.2 s: two frames of the animation
  harness_then([&] {
    std::string later;
    // All 14 rows are compared as one string, so a change in any character counts. A change of
    // colour alone would not.
    for (int y = 17; y < 31; ++y) later += harness_text(17, y, 46);
    EXPECT_NE(later, first);
  });
  harness_tap(ALLEGRO_KEY_SPACE);
  harness_run(launcher_title_screen);
  EXPECT_EQ(shell().program_state, PROGRAM_STATE_LAUNCHER);
}

TEST_F(Title, TitleComesBackOnANewScreenGrid) {
  start_long_mode();
  harness_tap(ALLEGRO_KEY_SPACE);
  harness_wait(2);
  harness_then([] {  // a new, blank screen grid: two changes of text mode
    screen_set_text_mode(1, 0);
    screen_set_text_mode(0, 0);
  });
  // Two frames are left for the redraw. A title drawn only once on entry would be missing from the
  // new grid.
  harness_wait(2);
  harness_then([] { EXPECT_GE(row_with("L A N T E R N W O R K"), 0); });
  harness_tap(ALLEGRO_KEY_SPACE);
  harness_run(launcher_title_screen);
  EXPECT_EQ(shell().program_state, PROGRAM_STATE_LAUNCHER);
}

using Credits = ScreensTest;

TEST_F(Credits, CreditsOverTheDimmedScreenUntilAKey) {
  start_long_mode();
  // Printed before the run, on a row away from the credits text, to see what happens to the screen
  // beneath: white comes out as 0x303030 and the blue background as black.
  grid_print(shell().screen, 0, 49, "launcher below", al_map_rgb(255, 255, 255), al_map_rgb(0, 0, 171), 0);
  harness_wait(2);
  harness_then([] {
    EXPECT_EQ(harness_text(0, 49, 14), "launcher below");
    EXPECT_EQ(harness_fg(0, 49), 0x303030u);
    EXPECT_EQ(harness_bg(0, 49), 0u);
    // Row 11 or lower means below the logo, and a missing name fails as well, because its row is
    // negative.
    EXPECT_GE(row_with("Glyphdeck"), 11);
    EXPECT_GE(row_with("Lanternwork"), 11);
    // The logo's colours stay within 64..255 as they drift.
    for (int x = 3; x <= 76; x += 7)
      for (int y = 4; y <= 8; ++y) {
        const unsigned c = harness_fg(x, y);
        // Only the lower bound needs a check, as a channel taken from eight bits cannot exceed
        // 255.
        for (unsigned ch : {c >> 16, (c >> 8) & 255, c & 255}) EXPECT_GE(ch, 64u) << x << "," << y;
      }
  });
  harness_tap(ALLEGRO_KEY_ENTER);
  harness_run(launcher_credits_screen);
  EXPECT_EQ(shell().program_state, PROGRAM_STATE_LAUNCHER);
}

}  // namespace
