// The confirm box, the message box, the status bar and the step counter.
#include <cstring>

#include "vorn_screens_fixture.h"

namespace {

// The box takes its default and returns its answer through these globals, because ask is handed to
// harness_run as a function without arguments.
bool g_answer = false;
bool g_yes_first = false;
void ask() { g_answer = vorn_confirm_box("Really?", g_yes_first, -1); }

}  // namespace

// Sound 7 is expected once in every case, while sound 1 belongs to a yes only. The third case
// starts on No, moves left to Yes and accepts, so it answers true. The last starts on Yes, yet
// Escape still answers false.
TEST_F(VornScreens, ConfirmBoxDefaultsMovesAndCancel) {
  vorn_load_data();
  struct Case {
    bool yes_first;
    int key1, key2;
    bool answer;
    int accept_sounds;
  } cases[] = {{true, ALLEGRO_KEY_ENTER, 0, true, 1},
               {false, ALLEGRO_KEY_ENTER, 0, false, 0},
               {false, ALLEGRO_KEY_LEFT, ALLEGRO_KEY_ENTER, true, 1},
               {true, ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_ENTER, false, 0},
               {true, ALLEGRO_KEY_ESCAPE, 0, false, 0}};
  for (const Case& c : cases) {
    sound_fake.played.clear();
    g_yes_first = c.yes_first;
    // The keys are queued before the box runs, since the box does not return until it has an
    // answer. A key2 of 0 means that a single key settles the case.
    vorn_tap(c.key1);
    if (c.key2) vorn_tap(c.key2);
    harness_run(ask);
    EXPECT_EQ(g_answer, c.answer) << c.yes_first << " " << c.key1;
    EXPECT_EQ(vorn_sound_plays(1), c.accept_sounds);
    EXPECT_EQ(vorn_sound_plays(7), 1);
  }
  // The silent yes.
  sound_fake.played.clear();
  // With silent_yes set, the answer is still true but sound 1 must stay out. The list of played
  // sounds was cleared above, so the count covers this run alone.
  vorn().silent_yes = 1;
  g_yes_first = true;
  vorn_tap(ALLEGRO_KEY_ENTER);
  harness_run(ask);
  EXPECT_TRUE(g_answer);
  EXPECT_EQ(vorn_sound_plays(1), 0);
}

TEST_F(VornScreens, ConfirmBoxHighlightsItsAnswerOnItsRow) {
  vorn_load_data();
  g_yes_first = true;
  unsigned yes_end = 0, yes_label = 0, between = 0;
  std::string question;
  harness_wait(1);  // past the present of the mode push
  harness_then([&] {
    // The box at (18, 20): row + 5 = 25; Yes end cells 24 and 36.
    yes_end = harness_bg(18 + 6, 25);
    yes_label = harness_bg(18 + 8, 25);
    // Column 25 lies between the end cell at 24 and the label from 26. It must keep its own
    // background, so the highlight is not one solid bar.
    between = harness_bg(18 + 7, 25);
    question = harness_text(37, 22, 7);
  });
  vorn_tap(ALLEGRO_KEY_ENTER);
  harness_run(ask);
  EXPECT_EQ(yes_end, 0xAB0000u);
  EXPECT_EQ(yes_label, 0xAB0000u);
  EXPECT_NE(between, 0xAB0000u);
  EXPECT_EQ(question, "Really?");
}

TEST_F(VornScreens, MessageBoxLayoutsAndOneFrameWithoutWaiting) {
  vorn_load_data();
  const char* text = "First words of a text long enough to wrap onto a second line of the box";
  // Layout 1 is checked for its first row only, layout 2 leaves row 24 blank between its two
  // lines, and layout 3 puts them on adjacent rows.
  struct Case {
    int layout;
    int first_row, second_row;  // -1: nothing expected
  } cases[] = {{1, 24, -1}, {2, 23, 25}, {3, 23, 24}};
  for (const Case& c : cases) {
    const int frames = harness_frames();
    // Static, so that the lambda without captures passed to harness_run can read them.
    static int layout;
    static const char* t;
    layout = c.layout;
    t = text;
    std::string rows[5];
    harness_wait(1);
    // The copy starts at screen row 22, so a row r is found at rows[r - 22]: row 25 is rows[3].
    harness_then([&] {
      for (int i = 0; i < 5; ++i) rows[i] = harness_row(22 + i);
    });
    harness_run([] { vorn_message_box(t, al_map_rgb(255, 255, 87), -1, layout, false); });
    EXPECT_LE(harness_frames() - frames, 3) << c.layout;  // push, the frame, pop
    EXPECT_NE(rows[c.first_row - 22].find("First"), std::string::npos) << c.layout;
    if (c.second_row > 0) {
      EXPECT_NE(rows[c.second_row - 22].find("line"), std::string::npos) << c.layout;
      if (c.layout == 2) {
        EXPECT_EQ(rows[24 - 22].substr(14, 52), std::string(52, ' '));
      }
    }
  }
}

TEST_F(VornScreens, StatusBarPlacesItsTextsAndSeparators) {
  vorn_load_data();
  std::strcpy(vorn().player.name, "Rex");
  vorn().block.day = 1;
  vorn().block.money = 1000;
  // Drawn straight into the grid without harness_run, so the cells can be read at once.
  vorn_draw_status_bar("Beginner");
  EXPECT_EQ(harness_text(2, 2, 14), "Rex - Beginner");
  EXPECT_EQ(harness_fg(2, 2), 0x57FFFFu);
  // The texts on the right end at fixed columns: five characters from 73 end at 77, and eight from
  // 62 end at 69. A separator stands two columns before each, at 71 and 60.
  EXPECT_EQ(harness_text(73, 2, 5), "Day 1");
  EXPECT_EQ(harness_fg(77, 2), 0x57FF57u);
  EXPECT_EQ(harness_text(62, 2, 8), "1,000 cr");
  EXPECT_EQ(harness_fg(69, 2), 0xFFE000u);
  // The separators must match column 79, rows 5 to 9, of the misc page in both character and
  // foreground, which is why the data is loaded first.
  const T_GLYX_TEXTGRID* misc = vorn_resident().misc;
  for (int y = 0; y < 5; ++y) {
    for (int x : {71, 60}) {
      EXPECT_EQ(grid_get_char(shell().screen, x, y), grid_get_char(misc, 79, 5 + y)) << x << "," << y;
      EXPECT_EQ(harness_fg(x, y), harness_rgb(grid_get_fg(misc, 79, 5 + y)));
    }
  }
}

// Thirty ticks of 1/120 s make a quarter of a second. The last case has no ticks at all and must
// give 0, not the 7 left in the counter from a frame with another clock.
TEST(VornSteps, CountsStepsByTheAccumulatorPerFrame) {
  const float tick = 1.0f / 120.0f;
  struct Case {
    float accumulator;
    int ticks;
    int steps;
  } cases[] = {{0.09f, 30, 2}, {0.001f, 30, 3}, {0.05f, 0, 0}};
  for (const Case& c : cases) {
    T_VORN_STEP_COUNTER counter;
    counter.accumulator = c.accumulator;
    counter.frame_clock = 0.0f;
    counter.steps = 7;  // a previous frame's count
    for (int i = 0; i < c.ticks; ++i) vorn_count_steps(counter, 1.0f, tick);
    EXPECT_EQ(vorn_steps_for_frame(counter, 1.0f), c.steps) << c.accumulator;
  }
}

// 120 ticks of 1/120 s add up to one second, within a tolerance because 1/120 has no exact binary
// form. The battle time is not set here, so its check relies on starting from zero.
TEST_F(VornScreens, PlayTimeGrowsOneTickAtATime) {
  vorn().block.play_seconds = 0.0;
  for (int i = 0; i < 120; ++i) vorn_tick_play_time();
  EXPECT_NEAR(vorn().block.play_seconds, 1.0, 1e-9);
  vorn_tick_battle_time();
  EXPECT_NEAR(vorn().block.battle_seconds, 1.0 / 120.0, 1e-9);
}
