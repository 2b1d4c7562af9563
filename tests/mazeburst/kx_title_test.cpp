/*
 * Drives the title screen, the yes/no question and the popup with scripted keys and checks the
 * result, the sounds and the state left behind. Each screen blocks until it is answered, so the
 * steps are queued first and harness_run then plays them against one of the small run functions,
 * which take no arguments and pass an answer back through g_answer.
 */
#include <allegro5/keycodes.h>

#include <string>
#include <vector>

#include "kx_fixture.h"
#include "resources/pages/mazeburst/kx_titlescreen_layout.h"
#include "shell/screen.h"
#include "shell/ui_button.h"
#include "shell/ui_event.h"

namespace {

void run_title() { kx_game()->title_screen(); }

bool g_answer = false;
void run_question_no_first() { g_answer = kx_game()->ask_yes_no("Really?", al_map_rgb(255, 255, 255), false, -1); }
void run_popup() { kx_game()->show_popup("A short notice.", al_map_rgb(255, 255, 87), -1, KX_SOUND_REFUSE); }

TEST_F(KxScreens, TitleButtonsGiveTheirSubStates) {
  struct Case {
    const char* what;
    const T_PAGE_BUTTON* button;  // reached by Right from the first, then confirmed; none: a quit request
    int sub_state, sound;
  } cases[] = {
      {"New Game", &KX_TITLE_NEW_GAME, KX_SUBSTATE_NEW_GAME, UI_SOUND_ACCEPT},
      {"Continue", &KX_TITLE_CONTINUE, KX_SUBSTATE_CONTINUE, -1},
      {"Quit", &KX_TITLE_QUIT, KX_SUBSTATE_END, UI_SOUND_MOVE},
      {"a quit request", nullptr, KX_SUBSTATE_END, UI_SOUND_MOVE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game_->sub_state = KX_SUBSTATE_TITLE;
    // Set to another value than the 5 expected afterwards, so the check proves that the title
    // screen writes it.
    game_->prep_cursor_row = 0;
    harness_wait(2);
    harness_then([] { EXPECT_NE(harness_row(43).find("New Game"), std::string::npos); });
    if (c.button) {
      // The button's index is the number of Right presses needed from the first button; index 0
      // needs none.
      for (int n = page_button_index(KX_TITLE_BUTTONS, *c.button); n > 0; --n) harness_tap(ALLEGRO_KEY_RIGHT);
      harness_tap(ALLEGRO_KEY_ENTER);
    } else {
      harness_then([] { shell().quit_request = 1; });
    }
    // Play counts add up over the cases, so the count is taken before the run. A sound of -1 means
    // that none is checked.
    const int before = c.sound >= 0 ? kx_sound_plays(c.sound) : 0;
    const T_HARNESS_RESULT r = harness_run(run_title);
    ASSERT_FALSE(r.exited);
    EXPECT_EQ(game_->sub_state, c.sub_state);
    EXPECT_EQ(game_->prep_cursor_row, 5);
    EXPECT_TRUE(c.sound < 0 || kx_sound_plays(c.sound) >= before + 1);
    // No event and no button layer may be left over, or the next screen would inherit them.
    EXPECT_EQ(event_count(), 0);
    EXPECT_EQ(button_top_layer(), -1);
  }
}

TEST_F(KxScreens, QuestionDimsTheScreenAndAnswersByKeyAndCancel) {
  struct Case {
    const char* what;
    std::vector<int> keys;
    bool answer;
  } cases[] = {
      {"no is first", {ALLEGRO_KEY_ENTER}, false},
      {"left to yes", {ALLEGRO_KEY_LEFT, ALLEGRO_KEY_ENTER}, true},
      {"cancel", {ALLEGRO_KEY_ESCAPE}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int shown = kx_sound_plays(UI_SOUND_WINDOW);
    const int yes = kx_sound_plays(UI_SOUND_ACCEPT);
    const int no = kx_sound_plays(UI_SOUND_MOVE);
    harness_wait(2);
    harness_then([] {
      EXPECT_EQ(harness_fg(5, 2), 0x2B2B2Bu);
      EXPECT_EQ(harness_bg(5, 2), 0x000000u);
      // Seven characters from column 37 centre on column 40, as do the popup's fifteen from column
      // 33.
      EXPECT_EQ(harness_text(37, 22, 7), "Really?");
    });
    for (int k : c.keys) harness_tap(k);
    // Starts as the opposite of the expected answer, so a run that never sets it fails.
    g_answer = !c.answer;
    ASSERT_FALSE(harness_run(run_question_no_first).exited);
    EXPECT_EQ(g_answer, c.answer);
    EXPECT_EQ(kx_sound_plays(UI_SOUND_WINDOW), shown + 1);
    EXPECT_EQ(kx_sound_plays(UI_SOUND_ACCEPT) - yes, c.answer ? 1 : 0);
    // Only a lower bound, because moving between the buttons may play this sound too.
    EXPECT_GE(kx_sound_plays(UI_SOUND_MOVE) - no, c.answer ? 0 : 1);
    EXPECT_EQ(button_top_layer(), -1);
  }
}

TEST_F(KxScreens, PopupDimsTheScreenAndWaitsForAKey) {
  harness_wait(2);
  harness_then([] {
    EXPECT_EQ(harness_fg(5, 2), 0x2B2B2Bu);
    EXPECT_EQ(harness_text(33, 24, 15), "A short notice.");
  });
  harness_tap(ALLEGRO_KEY_SPACE);
  ASSERT_FALSE(harness_run(run_popup).exited);
  EXPECT_EQ(kx_sound_plays(KX_SOUND_REFUSE), 1);
  // The script is used up only if the popup stayed open until the key.
  EXPECT_TRUE(harness_script_done());
}

}  // namespace
