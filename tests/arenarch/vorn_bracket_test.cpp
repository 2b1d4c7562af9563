// The bracket's layout for every bracket shape, its rule colours and
// captions, and the screen between groups.
#include <cstdio>
#include <set>
#include <utility>

#include "games/arenarch/core/vorn_setup.h"
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/vorn_bracket_layout.h"
#include "shell/toggle_check.h"
#include "shell/ui_sound.h"
#include "vorn_screens_fixture.h"

namespace {

unsigned rgb(ALLEGRO_COLOR c) { return harness_rgb(c); }

}  // namespace

// Walks the whole bracket table, so a new shape is checked for fit as soon as it is added with a
// chance above zero.
TEST(VornBracketLayout, EveryShapeFitsItsBoxInsideTheScreen) {
  int32_t shapes = 0;
  for (int32_t set = 0; set < VORN_BRACKET_SETS; ++set) {
    for (const T_VORN_BRACKET_SHAPE& shape : VORN_BRACKETS[set]) {
      if (shape.chance == 0) continue;
      ++shapes;
      // The set index gives the group size: set 0 holds the groups of two.
      const int32_t group = set + 2;
      const T_VORN_BRACKET_LAYOUT l = vorn_bracket_layout(shape.fighters, group, shape.out_per_group, shape.rounds);
      SCOPED_TRACE(testing::Message() << shape.fighters << "/" << group << "/" << shape.rounds);
      // The columns must be filled evenly, with no short last column.
      EXPECT_EQ(l.per_column * l.columns, shape.fighters);
      EXPECT_GE(l.caption_y, 0);
      EXPECT_LE(l.prompt_y, 49);
      EXPECT_GE(l.box_x, 0);
      EXPECT_LE(l.box_x + l.box_width, 80);
      std::set<std::pair<int32_t, int32_t>> cells;
      for (int32_t n = 0; n < shape.fighters; ++n) {
        int32_t x = 0, y = 0;
        vorn_bracket_name_cell(l, n, x, y);
        EXPECT_GT(x, l.box_x);
        // A name takes 16 cells, x to x + 15, and must stop before the right border at box_x +
        // box_width - 1.
        EXPECT_LE(x + 16, l.box_x + l.box_width - 1);
        EXPECT_GT(y, l.box_y);
        // A name's row, or the rule below it, still lies inside the box.
        EXPECT_LT(y, l.box_y + l.box_height - 1);
        // The insertion fails on a repeated cell, so this catches two fighters laid over each
        // other.
        EXPECT_TRUE(cells.insert({x, y}).second) << n;
      }
    }
  }
  // Guards the loop itself: shapes with no chance are skipped, and a table that lost entries would
  // otherwise pass with fewer checks. Change the number together with the table.
  EXPECT_EQ(shapes, 41);
}

TEST(VornBracketLayout, ColumnsAndTheTallestBox) {
  struct Case {
    int32_t fighters, group, out, rounds, columns;
  } cases[] = {{16, 2, 1, 4, 4},  {24, 2, 1, 3, 3}, {28, 2, 1, 3, 1}, {4, 2, 1, 2, 2},
               {40, 10, 5, 3, 2}, {16, 6, 3, 2, 2}, {18, 6, 3, 2, 3}};
  for (const Case& c : cases)
    EXPECT_EQ(vorn_bracket_columns(c.fighters, c.group, c.out, c.rounds), c.columns)
        << c.fighters << "/" << c.group << "/" << c.rounds;
  // The tallest box: 28 names in one column, a rule for each of the 14 groups and one more border
  // row make 43 rows. From y = 3 it ends at row 45, leaving room for the caption at 1 and the
  // prompt at 47. Its width is 18, so it is centred at (80 - 18) / 2 = 31.
  const T_VORN_BRACKET_LAYOUT tall = vorn_bracket_layout(28, 2, 1, 3);
  EXPECT_EQ(tall.box_height, 43);
  EXPECT_EQ(tall.box_y, 3);
  EXPECT_EQ(tall.caption_y, 1);
  EXPECT_EQ(tall.prompt_y, 47);
  EXPECT_EQ(tall.box_x, 31);
}

TEST(VornBracketLayout, FiguresThatWouldDivideByZeroStillLayOut) {
  // A group of 0 is taken as 1, so the division into groups still works and the box keeps a
  // height.
  const T_VORN_BRACKET_LAYOUT l = vorn_bracket_layout(8, 0, 0, 2);
  EXPECT_EQ(l.group_size, 1);
  EXPECT_GT(l.box_height, 0);
  // Everyone out of each group: the divisor is taken as 1.
  const unsigned c = rgb(vorn_bracket_rule_colour(0, 2, 2, 3, 4));
  // Either colour will do, as the point is that a valid one comes back when nobody survives a
  // group.
  EXPECT_TRUE(c == 0xFFFF57u || c == 0x303000u);
}

// With one of two going on, the span of first-round groups doubles each round: 1, 2, then 4. A
// rule is yellow where its span ends, so in round 3 index 3 closes groups 0 to 3 and index 2 does
// not. Index 7 would close a span of eight, but the final round overrides that.
TEST(VornBracketLayout, RuleColoursFollowTheRound) {
  constexpr unsigned YELLOW = 0xFFFF57u, OLIVE = 0x303000u;
  struct Case {
    int32_t group_index, round;
    unsigned colour;
  } cases[] = {
      {0, 1, YELLOW}, {1, 1, YELLOW},  // round 1: every group closes
      {0, 2, OLIVE},  {1, 2, YELLOW},  // round 2 spans two first-round groups
      {2, 3, OLIVE},  {3, 3, YELLOW},  // round 3 spans four
      {7, 4, OLIVE},                   // the final round: all dim
  };
  for (const Case& c : cases)
    EXPECT_EQ(rgb(vorn_bracket_rule_colour(c.group_index, 2, 1, c.round, 4)), c.colour)
        << c.group_index << " round " << c.round;
}

// The late rounds are named by their distance from the last, so with five rounds 3, 4 and 5 become
// quarter-finals, semi-finals and finals. Round 2 fits no name and shows its number. The returned
// pointer is what is compared, not the buffer.
TEST(VornBracketLayout, CaptionByRound) {
  char buffer[64];
  EXPECT_STREQ(vorn_bracket_caption(1, 5, buffer, sizeof buffer), " - - - Bracket Match - First Round - - - ");
  EXPECT_STREQ(vorn_bracket_caption(2, 5, buffer, sizeof buffer), " - - - Bracket Match - Round 2 - - - ");
  EXPECT_STREQ(vorn_bracket_caption(3, 5, buffer, sizeof buffer), " - - - Bracket Match - Quarter-Finals - - - ");
  EXPECT_STREQ(vorn_bracket_caption(4, 5, buffer, sizeof buffer), " - - - Bracket Match - Semi-Finals - - - ");
  EXPECT_STREQ(vorn_bracket_caption(5, 5, buffer, sizeof buffer), " - - - Bracket Match - Finals - - - ");
}

namespace {

// A 16-fighter bracket in groups of two with four rounds, set up as the
// begin-combat screen leaves it.
void bracket_of_sixteen() {
  // The match and the battle both hold the kind and the number of rounds, and the two must agree.
  // With the cursor at 0 the first group is roster entries 0 and 1, and entry 0 is the player.
  T_VORN_STATE& s = vorn();
  T_VORN_MATCH& m = s.block.current_match;
  m.kind = VORN_MATCH_BRACKET;
  m.fighters = 16;
  m.rounds = 4;
  m.group_size = 2;
  m.eliminated_per_group = 1;
  m.final_size = 2;
  T_VORN_BATTLE& b = s.battle;
  b.kind = VORN_MATCH_BRACKET;
  b.roster_size = 16;
  b.rounds = 4;
  b.bracket_round = 1;
  b.group_cursor = 0;
  for (int32_t i = 0; i < 16; ++i) std::snprintf(b.roster[i].name, sizeof b.roster[i].name, "Fighter %02d", i);
}

}  // namespace

TEST_F(VornScreens, BracketShowsThePlayersGroupAndSkipsTheOthers) {
  bracket_of_sixteen();
  std::string first_name, caption, prompt;
  unsigned rule = 0;
  harness_wait(1);
  harness_then([&] {
    // Four columns from x = 5: names at 6, 23, ...; the box of 4 + 2 + 1 rows.
    const T_VORN_BRACKET_LAYOUT l = vorn_bracket_layout(16, 2, 1, 4);
    first_name = harness_text(6, l.box_y + 1, 10);
    caption = harness_text(20, l.caption_y, 40);
    prompt = harness_text(0, l.prompt_y, 80);
    rule = harness_fg(6, l.box_y + 3);
  });
  vorn_tap(ALLEGRO_KEY_SPACE);
  sound_fake.played.clear();
  harness_run(vorn_bracket_screen);
  EXPECT_EQ(vorn().sub_state, VORN_SUB_ARENA);
  EXPECT_EQ(first_name, "Fighter 00");
  EXPECT_NE(caption.find("First Round"), std::string::npos);
  EXPECT_NE(prompt.find(" Press any key to start the next round! "), std::string::npos);
  EXPECT_EQ(rule, 0xFFFF57u);
  EXPECT_EQ(vorn_sound_plays(UI_SOUND_ACCEPT), 1);
  // Both members of the first group are marked for the arena.
  EXPECT_TRUE(vorn().battle.in_battle[0]);
  EXPECT_TRUE(vorn().battle.in_battle[1]);

  // The next group has not the player: straight to the arena, no frame.
  const int frames = harness_frames();
  // Runs on the state the first call left, so it must not be reset in between: that is how the
  // next group comes up. No key is queued for this run, as the screen should not wait for one.
  harness_run(vorn_bracket_screen);
  EXPECT_EQ(vorn().sub_state, VORN_SUB_ARENA);
  EXPECT_FALSE(vorn().battle.in_battle[0]);
  EXPECT_EQ(harness_frames(), frames);
}

// The toggle as the hot key runs it, while the bracket waits.
TEST_F(VornScreens, BracketKeepsItsScreenGridThroughTheToggle) {
  bracket_of_sixteen();
  T_TOGGLE_SEEN seen;
  harness_wait(3);
  harness_toggle_step(seen);
  harness_wait(3);
  harness_then([&] {
    // Reads a name after the toggle, to show that the picture is still there and not just the
    // grid.
    const T_VORN_BRACKET_LAYOUT l = vorn_bracket_layout(16, 2, 1, 4);
    EXPECT_EQ(harness_text(6, l.box_y + 1, 10), "Fighter 00");
  });
  vorn_tap(ALLEGRO_KEY_SPACE);
  ASSERT_FALSE(harness_run(vorn_bracket_screen).exited);
  expect_grid_kept(seen);
  EXPECT_EQ(vorn().sub_state, VORN_SUB_ARENA);
}

namespace {
// Set only once the bracket screen has returned, so a scripted step can tell whether it is still
// up.
bool g_bracket_returned = false;
}  // namespace

// Alt+Enter switches the display and starts no round; a lone Alt starts
// none either. The next ordinary key starts it.
TEST_F(VornScreens, BracketStaysUpThroughAltEnterAndALoneAlt) {
  struct Case {
    const char* what;
    bool toggle;
  } const cases[] = {{"Alt+Enter", true}, {"lone Alt", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vorn_reset_state();
    bracket_of_sixteen();
    g_bracket_returned = false;
    // Taken anew in each case, because the first one leaves the display in the other mode.
    const int windowed = shell().config->windowed_mode;
    bool up_after = false;
    std::string prompt;
    harness_wait(3);
    if (c.toggle) harness_chord(ALLEGRO_KEY_ALT, ALLEGRO_KEY_ENTER);
    else harness_tap(ALLEGRO_KEY_ALT);
    harness_wait(5);
    harness_then([&] {
      // up_after starts false and is set only by this step, so a screen that closed before the
      // step could run fails the test too.
      up_after = !g_bracket_returned;
      prompt = harness_row(vorn_bracket_layout(16, 2, 1, 4).prompt_y);
    });
    vorn_tap(ALLEGRO_KEY_SPACE);
    ASSERT_FALSE(harness_run([] {
                   vorn_bracket_screen();
                   g_bracket_returned = true;
                 }).exited);
    EXPECT_TRUE(up_after);
    EXPECT_NE(prompt.find(" Press any key to start the next round! "), std::string::npos) << prompt;
    // One check for both cases: Alt+Enter must change the mode, and a lone Alt must leave it as it
    // was.
    EXPECT_EQ(shell().config->windowed_mode != windowed, c.toggle);
    EXPECT_TRUE(g_bracket_returned);
    EXPECT_TRUE(harness_script_done());  // the ordinary key ended it
    EXPECT_EQ(vorn().sub_state, VORN_SUB_ARENA);
  }
}
