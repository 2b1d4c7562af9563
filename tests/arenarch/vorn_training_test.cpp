// Training: the cursor over the stars, then the screen on fixture fighters.
#include <cstring>
#include <string>
#include <vector>

#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/vorn_training_screen.h"
#include "vorn_screens_fixture.h"

namespace {

// Two kinds of check share this code: the cursor rule is called directly, while the screen tests
// script a whole session first and then play it. Each screen test puts fighter values and star
// counts into the shared vorn() state, queues key taps, waits and screen captures, and calls
// run_training last. The assertions then read what the captures stored and what the session left
// in the state. Captures write through references, so the strings and vectors they fill must live
// until run_training returns, and they hold nothing useful before that.
void fighter(int32_t base_hp, int32_t stat_value) {
  T_VORN_FIGHTER& p = vorn().player;
  std::strcpy(p.name, "Ida");
  p.base_hp = base_hp;
  for (int32_t& s : p.stats) s = stat_value;
  p.max_hp = p.hp = base_hp + stat_value;
  vorn().block.day = 3;
}

// Keys from the leave button to star k of the panel.
void go_to_star(int k) {
  // The cursor starts on the leave button, from which the first Down lands on star 0, hence k % 4
  // + 1 presses. Stars 4 to 7 form the second column, one Right away: star 6 takes three Downs (0,
  // 1, 2) and then Right.
  for (int i = 0; i <= k % 4; ++i) vorn_tap(ALLEGRO_KEY_DOWN);
  if (k >= 4) vorn_tap(ALLEGRO_KEY_RIGHT);
}

// Row 24 is the message box's text row on the 80 x 50 screen.
void read_box(std::vector<std::string>& seen) {
  // The first wait lets the box be drawn before its row is read, and the Enter that closes it must
  // come after the capture. The last wait leaves the following screen up for whatever the test
  // queues next.
  harness_wait(2);
  harness_then([&seen] { seen.push_back(harness_row(24)); });
  vorn_tap(ALLEGRO_KEY_ENTER);
  harness_wait(2);
}

// Looks for a part of a row, so whatever else stands on that row does not matter. With nothing
// captured the answer is false, so a box that was never read fails the check.
bool saw(const std::vector<std::string>& seen, const std::string& text) {
  for (const std::string& s : seen)
    if (s.find(text) != std::string::npos) return true;
  return false;
}

void run_training() {
  // Queued behind all the keys of the test, this Escape is what finally leaves the screen. It has
  // to be in the queue before harness_run starts playing.
  vorn_tap(ALLEGRO_KEY_ESCAPE);
  vorn().sub_state = VORN_SUB_TRAINING;
  harness_run(vorn_training_screen);
}

}  // namespace

TEST(VornTrainingCursor, StarMovesStayOnTheTable) {
  // Stars 0 to 3 and 4 to 7 are two columns, and 8 is the leave button below both. Up from a top
  // star or Down from a bottom one goes to 8, from which Up leads to 3 and Down to 0. Left and
  // Right both switch column in the same row (2 to 6, 4 to 0) and do nothing on 8.
  struct Case {
    int32_t from, button, to;
  } cases[] = {{0, BUTTON_UP, 8},   {4, BUTTON_UP, 8},    {8, BUTTON_UP, 3},    {5, BUTTON_UP, 4},
               {3, BUTTON_DOWN, 8}, {8, BUTTON_DOWN, 0},  {7, BUTTON_DOWN, 8},  {1, BUTTON_DOWN, 2},
               {0, BUTTON_LEFT, 4}, {2, BUTTON_RIGHT, 6}, {4, BUTTON_RIGHT, 0}, {7, BUTTON_LEFT, 3},
               {8, BUTTON_LEFT, 8}, {8, BUTTON_RIGHT, 8}};
  for (const Case& c : cases) EXPECT_EQ(vorn_train_star_move(c.from, c.button), c.to) << c.from << " " << c.button;
  // Any walk of the four buttons stays within 0..8.
  int32_t k = 8;
  for (int i = 0; i < 200; ++i) {
    // Needs the four button constants to be consecutive from BUTTON_UP. The i / 3 term shifts the
    // pattern so it does not just repeat every four steps: i = 0 to 5 gives the offsets 0, 3, 2,
    // 2, 1, 0.
    k = vorn_train_star_move(k, BUTTON_UP + (i * 7 + i / 3) % 4);
    // An ASSERT, because k is also the input of the next step and a bad value would make the rest
    // of the walk meaningless.
    ASSERT_GE(k, 0);
    ASSERT_LE(k, 8);
  }
}

TEST_F(VornScreens, TrainingHpStarIsSpentOnlyWhenHpRose) {
  vorn_load_data();
  // Base HP stops at 1,000. From 995 it rises by the 5 that are left, and the message shows the
  // total with the 200 from the stat, 1,200. At 1,000 nothing can rise, so both stars remain.
  struct Case {
    int32_t base_hp;
    const char* text;
    int32_t stars_left, base_after, reward_sounds;
  } cases[] = {{1000, "Your base HP cannot be increased any further!", 2, 1000, 0},
               {995, "Your HP was increased to 1,200!", 1, 1000, 1}};
  for (const Case& c : cases) {
    vorn_reset_state();
    fighter(c.base_hp, 200);
    vorn().block.stars[0] = 2;
    // The sound counts below are meant for one case, so the record has to start empty in each
    // pass.
    sound_fake.played.clear();
    std::vector<std::string> seen;
    go_to_star(0);
    vorn_tap(ALLEGRO_KEY_ENTER);
    read_box(seen);
    run_training();
    EXPECT_TRUE(saw(seen, c.text)) << c.base_hp;
    EXPECT_EQ(vorn().block.stars[0], c.stars_left) << c.base_hp;
    EXPECT_EQ(vorn().player.base_hp, c.base_after);
    EXPECT_EQ(vorn_sound_plays(19), c.reward_sounds);
    // Sound 19 goes with a raise and sound 7 with a refusal, so exactly one of them plays in each
    // case.
    EXPECT_EQ(vorn_sound_plays(7), 1 - c.reward_sounds);
    EXPECT_EQ(vorn().sub_state, VORN_SUB_GAME_MENU);
  }
}

TEST_F(VornScreens, TrainingRedStarAgainstFullStats) {
  vorn_load_data();
  // Every stat full: refused and kept.
  fighter(100, 1000);
  vorn().block.stars[1] = 1;
  std::vector<std::string> seen;
  go_to_star(1);
  vorn_tap(ALLEGRO_KEY_ENTER);
  read_box(seen);
  std::string header;
  // After the refusal the point screen still opens, but with nothing to place, so its header
  // already reports that all points are distributed.
  harness_then([&] { header = harness_row(8); });
  vorn_tap(ALLEGRO_KEY_ENTER);  // no points left: go on
  harness_wait(2);
  run_training();
  EXPECT_TRUE(saw(seen, "Your stats are maxed out!"));
  EXPECT_NE(header.find("All Stat Points Distributed!"), std::string::npos);
  EXPECT_EQ(vorn().block.stars[1], 1);

  // One stat three short: the first confirm fills it and spends the star.
  vorn_reset_state();
  fighter(100, 1000);
  // A confirm places 5 points in the other tests, but here only 3 fit below 1,000. The rest of the
  // 50 has nowhere to go, so the maxed-out box appears although the star did some good and is
  // spent.
  vorn().player.stats[VORN_STR] = 997;
  vorn().block.stars[1] = 1;
  // The first half left the same maxed-out sentence in here; without clearing, the second check
  // for it would pass by itself.
  seen.clear();
  std::string before;
  go_to_star(1);
  vorn_tap(ALLEGRO_KEY_ENTER);
  harness_wait(2);
  harness_then([&] { before = harness_row(8); });
  vorn_tap(ALLEGRO_KEY_ENTER);  // STR is selected first
  read_box(seen);
  vorn_tap(ALLEGRO_KEY_ENTER);
  harness_wait(2);
  run_training();
  EXPECT_NE(before.find("Distribute 50 Stat Points"), std::string::npos);
  EXPECT_TRUE(saw(seen, "Your stats are maxed out!"));
  EXPECT_EQ(vorn().player.stats[VORN_STR], 1000);
  EXPECT_EQ(vorn().block.stars[1], 0);
}

TEST_F(VornScreens, TrainingGoldStarAtFullHpStillGivesPointsAndTrait) {
  vorn_load_data();
  fighter(1000, 100);
  vorn().block.stars[6] = 1;
  std::vector<std::string> seen;
  go_to_star(6);
  vorn_tap(ALLEGRO_KEY_ENTER);
  read_box(seen);              // the HP refusal
  vorn_tap(ALLEGRO_KEY_DOWN);  // CON
  // Twenty confirms of 5 points each place the star's 100 points, taking CON from 100 to 200.
  for (int i = 0; i < 20; ++i) vorn_tap(ALLEGRO_KEY_ENTER);
  harness_wait(2);
  vorn_tap(ALLEGRO_KEY_ENTER);  // all placed: on to the traits
  harness_wait(2);
  vorn_tap(ALLEGRO_KEY_ESCAPE);  // no way out of the trait choice
  harness_wait(2);
  std::string title;
  // Taken after the Escape, so finding the title shows that the trait choice is still open.
  harness_then([&] { title = harness_row(8); });
  vorn_tap(ALLEGRO_KEY_DOWN);  // Mercantile
  vorn_tap(ALLEGRO_KEY_ENTER);
  read_box(seen);
  run_training();
  EXPECT_TRUE(saw(seen, "Your base HP cannot be increased any further!"));
  EXPECT_NE(title.find("Select a Trait to Acquire/Improve"), std::string::npos);
  EXPECT_TRUE(saw(seen, std::string("+1 ") + VORN_TRAIT_NAMES[1] + " Acquired!"));
  const T_VORN_FIGHTER& p = vorn().player;
  EXPECT_EQ(p.stats[VORN_CON], 200);
  // Base HP stays at 1,000 and the total grows with CON: 1,000 + 200. Current HP follows from
  // 1,100 to 1,200.
  EXPECT_EQ(p.max_hp, 1200);
  EXPECT_EQ(p.hp, 1200);
  EXPECT_EQ(p.traits[1], 1);
  EXPECT_EQ(vorn().block.stars[6], 0);
}

TEST_F(VornScreens, TrainingTraitMessagesByLevelAndTheMaxedOutCase) {
  vorn_load_data();
  // Each star use raises trait 0 by one, and the result picks the wording: -2 to -1 is an
  // improvement, -1 to 0 removes the trait, and 1 to 2 is shown with a plus sign.
  struct Case {
    int32_t level;
    std::string text;
    int32_t after;
  } cases[] = {{-2, std::string(VORN_TRAIT_NAMES[0]) + " Improved to -1!", -1},
               {-1, std::string("-1 ") + VORN_TRAIT_NAMES[0] + " Removed!", 0},
               {1, std::string(VORN_TRAIT_NAMES[0]) + " Improved to +2!", 2}};
  for (const Case& c : cases) {
    vorn_reset_state();
    fighter(100, 100);
    vorn().player.traits[0] = c.level;
    vorn().block.stars[2] = 1;
    std::vector<std::string> seen;
    go_to_star(2);
    vorn_tap(ALLEGRO_KEY_ENTER);
    harness_wait(2);
    // Trait 0 is selected when the list opens, so Enter confirms it without a cursor move.
    vorn_tap(ALLEGRO_KEY_ENTER);
    read_box(seen);
    run_training();
    EXPECT_TRUE(saw(seen, c.text)) << c.level;
    EXPECT_EQ(vorn().player.traits[0], c.after);
    EXPECT_EQ(vorn().block.stars[2], 0);
  }

  vorn_reset_state();
  fighter(100, 100);
  // With all traits at 2 none can rise. The refusal box comes straight after the star, without a
  // trait list, so one Enter fewer is queued than in the cases above.
  for (int32_t& t : vorn().player.traits) t = 2;
  vorn().block.stars[2] = 1;
  sound_fake.played.clear();
  std::vector<std::string> seen;
  go_to_star(2);
  vorn_tap(ALLEGRO_KEY_ENTER);
  read_box(seen);
  run_training();
  EXPECT_TRUE(saw(seen, "Your traits are maxed out!"));
  EXPECT_EQ(vorn().block.stars[2], 1);
  EXPECT_EQ(vorn_sound_plays(7), 1);
}

TEST_F(VornScreens, TrainingOptionBoxCancelKeepsTheStarAndTheSecondOfferGivesPoints) {
  vorn_load_data();
  fighter(100, 100);
  vorn().block.stars[4] = 1;
  std::string box;
  go_to_star(4);
  vorn_tap(ALLEGRO_KEY_ENTER);
  harness_wait(2);
  // The three options stand two rows apart; joining them reads the whole box in a single capture,
  // before Escape closes it.
  harness_then([&] { box = harness_row(25) + "|" + harness_row(27) + "|" + harness_row(29); });
  vorn_tap(ALLEGRO_KEY_ESCAPE);  // Cancel
  harness_wait(2);
  // Cancel leaves the cursor on the same star, so Enter alone opens the box again.
  vorn_tap(ALLEGRO_KEY_ENTER);
  harness_wait(2);
  vorn_tap(ALLEGRO_KEY_DOWN);  // Gain 20 Stat Points
  vorn_tap(ALLEGRO_KEY_ENTER);
  harness_wait(2);
  // Four confirms of 5 points place all 20 on STR, the stat selected first: 100 becomes 120, while
  // base HP stays as it was.
  for (int i = 0; i < 4; ++i) vorn_tap(ALLEGRO_KEY_ENTER);
  harness_wait(2);
  vorn_tap(ALLEGRO_KEY_ENTER);
  harness_wait(2);
  run_training();
  EXPECT_NE(box.find("Increase HP by 40"), std::string::npos);
  EXPECT_NE(box.find("Gain 20 Stat Points"), std::string::npos);
  EXPECT_NE(box.find("Cancel"), std::string::npos);
  EXPECT_EQ(vorn().player.stats[VORN_STR], 120);
  EXPECT_EQ(vorn().player.base_hp, 100);
  EXPECT_EQ(vorn().block.stars[4], 0);
}

TEST_F(VornScreens, TrainingPanelWithoutStarsAndWithOne) {
  vorn_load_data();
  fighter(100, 100);
  std::string empty_line, unknown;
  harness_wait(2);
  harness_then([&] {
    empty_line = harness_row(6);
    unknown = harness_text(15, 14, 3);
  });
  run_training();
  EXPECT_NE(empty_line.find("Once you have some stars, return here for training!"), std::string::npos);
  EXPECT_EQ(unknown, "???");

  // The same state is played a second time with stars added. harness_text cuts a fixed width, so
  // the expected caption and count include their padding: 12 cells from column 50 and 4 from
  // column 68.
  vorn().block.stars[5] = 3;
  std::string caption, count, option;
  harness_wait(2);
  harness_then([&] {
    caption = harness_text(50, 19, 12);
    count = harness_text(68, 19, 4);
    option = harness_text(51, 21, 20);
  });
  run_training();
  EXPECT_EQ(caption, " Cyan Star  ");
  EXPECT_EQ(count, " x3 ");
  EXPECT_EQ(option.substr(0, 20), "Gain 100 Stat Points");
}
