// The fall effect: its colours by state, its length, the screen it leaves.
#include "engine/grid_draw.h"
#include "games/arenarch/vorn_arena_draw.h"
#include "shell/toggle_check.h"
#include "vorn_screens_fixture.h"

namespace {

// Carries the state into run_effect, which takes no arguments.
int32_t g_state = 0;
void run_effect() { vorn_effect_animation(g_state); }

}  // namespace

TEST_F(VornScreens, EffectColoursByStateLastAboutThreeSecondsAndClear) {
  struct Case {
    int32_t state;
    unsigned fg, bg;
  } cases[] = {{0, 0xFFFFFFu, 0x00AB00u}, {1, 0x575757u, 0x000000u}, {2, 0xFF5757u, 0xAB0000u},
               {3, 0xABABABu, 0xFFFFFFu}, {4, 0x000000u, 0xAB0000u}, {5, 0x5757FFu, 0x0000ABu}};
  for (const Case& c : cases) {
    ALLEGRO_COLOR fg, bg;
    vorn_effect_colours(c.state, fg, bg);
    EXPECT_EQ(harness_rgb(fg), c.fg) << c.state;
    EXPECT_EQ(harness_rgb(bg), c.bg) << c.state;
  }
  g_state = 2;
  unsigned during = 0;
  // A character put on the screen beforehand, so that the blank row at the end proves the effect
  // clears what was there.
  grid_set_char(shell().screen, 40, 25, 'A');
  harness_then([&] { during = harness_bg(40, 25); });
  const int before = harness_frames();
  harness_run(run_effect);
  const int frames = harness_frames() - before;
  EXPECT_EQ(during, 0xAB0000u);
  // Three seconds at 60 frames a second are 180 frames, with ten allowed either way.
  EXPECT_GE(frames, 170);
  EXPECT_LE(frames, 190);
  EXPECT_EQ(harness_bg(40, 25), 0u);
  EXPECT_EQ(harness_text(0, 25, 80), std::string(80, ' '));
}

TEST_F(VornScreens, EffectKeepsItsScreenGridThroughAltEnter) {
  g_state = 0;
  // Two toggles in one run, the first by keys after 30 frames and the second by a direct step 60
  // frames later. Both fall well inside the effect's 180 frames or so, and each needs its own
  // record.
  T_TOGGLE_SEEN keys, step;
  harness_wait(30);
  harness_toggle_keys(keys);
  harness_wait(60);
  harness_toggle_step(step);
  ASSERT_FALSE(harness_run(run_effect).exited);
  expect_same_grid(keys);
  expect_grid_kept(step);
  EXPECT_EQ(shell().screen, step.grid_before);
  EXPECT_EQ(harness_bg(40, 25), 0u);  // cleared at the end as ever
}
