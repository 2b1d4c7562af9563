// The opening: its columns, when it may end, its banner and match pages,
// and where it leads.
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_tables.h"
#include "runtime/tick.h"
#include "shell/toggle_check.h"
#include "shell/ui_sound.h"
#include "vorn_screens_fixture.h"

TEST(VornOpening, ColumnsWaitForTheirDelayThenSlide) {
  T_VORN_OPENING_COLUMN c[2];
  c[0] = {0.5f, 1.0f, 2.0f / 120.0f};
  c[1] = {-0.5f, -0.75f, 0.0f};
  vorn_opening_step(c, 2);
  EXPECT_FLOAT_EQ(c[0].offset, 0.5f);
  EXPECT_FLOAT_EQ(c[1].offset, -1.25f);
  vorn_opening_step(c, 2);
  EXPECT_FLOAT_EQ(c[0].offset, 0.5f);
  vorn_opening_step(c, 2);
  EXPECT_FLOAT_EQ(c[0].offset, 1.5f);

  rng_seed_on(0, 99u);
  rng_select(0);
  T_VORN_OPENING_COLUMN all[80];
  vorn_opening_start(all, 80);
  for (const T_VORN_OPENING_COLUMN& col : all) {
    EXPECT_TRUE(col.offset == -0.5f || col.offset == 0.5f || col.offset == 1.5f) << col.offset;
    EXPECT_GE(std::abs(col.speed), 0.6f);
    EXPECT_LE(std::abs(col.speed), 1.2f);
    EXPECT_GE(col.delay, 0.5f);
    EXPECT_LE(col.delay, 1.0f);
  }
}

TEST(VornOpening, PagesByKindAndChampion) {
  const int32_t pages[VORN_MATCH_KIND_COUNT] = {1, 1, 2, 4, 3, 1, 5, 5, 5, 5};
  for (int32_t kind = 0; kind < VORN_MATCH_KIND_COUNT; ++kind) EXPECT_EQ(vorn_match_page(kind), pages[kind]) << kind;
  EXPECT_EQ(vorn_champion_page(1, 0), 0);
  EXPECT_EQ(vorn_champion_page(5, 0), 12);
  EXPECT_EQ(vorn_champion_page(3, 1), 7);
  EXPECT_EQ(vorn_champion_page(3, 2), 8);
}

namespace {

void current_match(int32_t kind) {
  T_VORN_STATE& s = vorn();
  std::snprintf(s.player.name, sizeof s.player.name, "Rex");
  s.player.rank = 1;
  s.block.current_match.configure(kind, 1, true);
  s.block.current_match.kind = kind;
}

}  // namespace

TEST_F(VornScreens, OpeningEndsOnlyAfterTheSetUpAndAnnouncesTheMatch) {
  vorn_load_data();
  current_match(VORN_MATCH_FREE_FOR_ALL);
  int32_t size_early = -1;
  std::string rank_line, word;
  vorn_tap(ALLEGRO_KEY_ENTER);  // before 0.35 s: ignored
  harness_then([&] { size_early = vorn().battle.roster_size; });
  harness_wait(4 * 60 + 10);  // past 4 s
  harness_then([&] {
    rank_line = harness_text(20, 11, 40);
    word = harness_text(20, 13, 40);
  });
  vorn_tap(ALLEGRO_KEY_ENTER);
  sound_fake.played.clear();
  harness_run(vorn_begin_combat_screen);
  EXPECT_EQ(size_early, 0);
  EXPECT_GT(vorn().battle.roster_size, 1);
  EXPECT_NE(rank_line.find(std::string(VORN_RANK_NAMES[1]) + " Ranked Battle"), std::string::npos) << rank_line;
  EXPECT_NE(word.find("FREE-FOR-ALL"), std::string::npos) << word;
  EXPECT_EQ(vorn_sound_plays(20), 1);
  EXPECT_EQ(vorn_sound_plays(UI_SOUND_WINDOW), 2);  // the banner and the match page, once each
  EXPECT_EQ(vorn().sub_state, VORN_SUB_ARENA);
}

TEST_F(VornScreens, OpeningLeadsToTheBracketOrTheChampionsIntroduction) {
  vorn_load_data();
  struct Case {
    int32_t kind;
    int32_t sub_state;
    int champion_sounds;
  } cases[] = {{VORN_MATCH_BRACKET, VORN_SUB_BRACKET, 0}, {VORN_MATCH_CHAMPION, VORN_SUB_ARENA, 1}};
  for (const Case& c : cases) {
    vorn_reset_state();
    current_match(c.kind);
    vorn().block.current_match.opponent.rank = 2;
    harness_wait(30);
    vorn_tap(ALLEGRO_KEY_ENTER);
    harness_wait(2);
    vorn_tap(ALLEGRO_KEY_SPACE);  // closes the champion's page, if any
    sound_fake.played.clear();
    harness_run(vorn_begin_combat_screen);
    EXPECT_EQ(vorn().sub_state, c.sub_state) << c.kind;
    EXPECT_EQ(vorn_sound_plays(40), c.champion_sounds) << c.kind;
  }
}

// Alt+Enter while the columns slide, and again over the match page: the
// screen keeps drawing into the same grid, and its cells survive.
TEST_F(VornScreens, OpeningKeepsItsScreenGridThroughAltEnter) {
  vorn_load_data();
  current_match(VORN_MATCH_FREE_FOR_ALL);
  T_TOGGLE_SEEN sliding, waiting;
  harness_wait(60);  // 1 s: the columns are sliding
  harness_toggle_keys(sliding);
  harness_wait(4 * 60);
  harness_toggle_step(waiting);
  harness_wait(2);
  vorn_tap(ALLEGRO_KEY_ENTER);
  ASSERT_FALSE(harness_run(vorn_begin_combat_screen).exited);
  expect_same_grid(sliding);
  expect_grid_kept(waiting);
  EXPECT_EQ(shell().screen, waiting.grid_before);
  EXPECT_EQ(vorn().sub_state, VORN_SUB_ARENA);
}

// Frames slow enough to jump past the slide's end (2.5 s) from the middle of
// it, or from before it began: the finished opening shows no column of the
// screen it broke up.
class VornOpeningSlowFrames : public VornScreens, public ::testing::WithParamInterface<float> {
 protected:
  T_HARNESS_OPTIONS harness_options() const override {
    T_HARNESS_OPTIONS o;
    o.frame_seconds = GetParam();
    return o;
  }
};

TEST_P(VornOpeningSlowFrames, FrameJumpingPastTheSlideLeavesNoStaleColumn) {
  vorn_load_data();
  current_match(VORN_MATCH_FREE_FOR_ALL);
  const ALLEGRO_COLOR marker = al_map_rgb(1, 2, 3);
  grid_clear(shell().screen, 1, marker, marker);  // the screen the opening breaks up
  int stale = -1;
  double clock = 0;
  for (int frame = 0; frame < 4; ++frame) {
    harness_then([&] {
      // The first frame past the slide's end, as it drew (the clock moves on
      // only after the present).
      if (stale >= 0 || tick_clock() <= 2.5) return;
      clock = tick_clock();
      stale = 0;
      for (int y = 0; y < shell().screen->height; ++y)
        for (int x = 0; x < 80; ++x) stale += grid_get_char(shell().screen, x, y) == 1 && harness_fg(x, y) == 0x010203u;
    });
    harness_wait(1);
  }
  vorn_tap(ALLEGRO_KEY_ENTER);
  ASSERT_FALSE(harness_run(vorn_begin_combat_screen).exited);
  EXPECT_GT(clock, 2.5);
  EXPECT_LT(clock, 2.5 + GetParam());
  EXPECT_EQ(stale, 0);
  EXPECT_EQ(vorn().sub_state, VORN_SUB_ARENA);
}

INSTANTIATE_TEST_SUITE_P(FrameSeconds, VornOpeningSlowFrames, ::testing::Values(1.3f, 3.0f));
