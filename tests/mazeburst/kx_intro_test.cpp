/*
 * Plays the level intro on the harness and checks its sounds, its end and the screen grid it works
 * on. The intro returns its opening flash while that event is still in the shell's list, so each
 * test examines it first and clears the list last.
 */
#include <allegro5/keycodes.h>

#include "games/mazeburst/kx_event.h"
#include "kx_fixture.h"
#include "shell/toggle_check.h"
#include "shell/ui_event.h"

namespace {

// The result and the level pass through globals, as the function run by the harness takes and
// returns nothing. g_flash points to an event owned by the list and is invalid after
// event_clear_all.
T_KX_EVENT* g_flash = nullptr;
int g_level = 0;
void run_intro() { g_flash = kx_game()->play_level_intro(g_level); }

TEST_F(KxScreens, IntroTypesTheMessageOnlyUpToLevel21) {
  struct Case {
    int level;
    bool message;
  } cases[] = {{1, true}, {22, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    sound_fake.played.clear();
    game_->profile.level = c.level;
    g_level = c.level;
    g_flash = nullptr;
    // Level 22 gets no keys at all, so its intro has to end by itself.
    if (c.message) {
      harness_wait(600);
      harness_tap(ALLEGRO_KEY_SPACE);
      harness_wait(100);
      harness_tap(ALLEGRO_KEY_SPACE);
    }
    const int64_t ticks = game_->profile.play_ticks;
    ASSERT_FALSE(harness_run(run_intro).exited);
    EXPECT_TRUE(harness_script_done());
    EXPECT_EQ(kx_sound_plays(KX_SOUND_DISSOLVE), 1);
    EXPECT_EQ(kx_sound_plays(KX_SOUND_PANEL_OPEN), c.message ? 1 : 0);
    EXPECT_EQ(kx_sound_plays(KX_SOUND_PANEL_CLOSE), c.message ? 1 : 0);
    EXPECT_GE(kx_sound_plays(KX_SOUND_GET_READY), 1);
    EXPECT_GT(game_->profile.play_ticks, ticks);  // the waits count play time
    ASSERT_NE(g_flash, nullptr);
    EXPECT_EQ(g_flash->kind, KX_EVENT_OPENING_FLASH);
    EXPECT_EQ(event_count(), 1);
    event_clear_all();
  }
}

// Alt+Enter while the snapshot dissolves in, and while the message waits
// for a key: the intro's snapshot is blitted at the end into the grid that
// is still the screen.
TEST_F(KxScreens, IntroKeepsItsScreenGridThroughAltEnter) {
  game_->profile.level = 1;
  g_level = 1;
  T_TOGGLE_SEEN dissolving, waiting;
  harness_wait(10);
  harness_toggle_keys(dissolving);
  harness_wait(600);
  harness_toggle_step(waiting);
  harness_wait(2);
  harness_tap(ALLEGRO_KEY_SPACE);
  harness_wait(100);
  harness_tap(ALLEGRO_KEY_SPACE);
  ASSERT_FALSE(harness_run(run_intro).exited);
  EXPECT_TRUE(harness_script_done());
  expect_same_grid(dissolving);
  expect_grid_kept(waiting);
  // Compares addresses: the screen must be the very grid seen before the second switch.
  EXPECT_EQ(shell().screen, waiting.grid_before);
  ASSERT_NE(g_flash, nullptr);
  event_clear_all();
}

}  // namespace
