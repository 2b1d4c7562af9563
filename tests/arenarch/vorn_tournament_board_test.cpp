// The tournament board: its title and notice by rule and day, Fight, Leave
// and the refusal without a weapon.
#include <string>
#include <vector>

#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/core/vorn_tournament.h"
#include "shell/ui_sound.h"
#include "vorn_screens_fixture.h"

// Checks the tournament board from two sides: the notice computed for a rank and day, and the
// screen that offers Fight and Leave. The notice test goes through the full schedule and picks its
// expected text, colour and row by the day's rule. The screen tests set up a running tournament
// with tournament_day, queue their keys or reads, run the board and look at the state it leaves
// behind.
TEST(VornTournamentNotice, TitleNoticeColourAndRowFollowTheSchedule) {
  for (int32_t rank = 0; rank < VORN_TOURNAMENT_RANKS; ++rank) {
    for (int32_t day = 1; day <= VORN_TOURNAMENT_DAYS[rank]; ++day) {
      SCOPED_TRACE(testing::Message() << "rank " << rank << " day " << day);
      const T_VORN_TOURNAMENT_NOTICE n = vorn_tournament_notice(rank, day);
      const std::string title = n.title;
      const std::string prefix = std::string(VORN_RANK_NAMES[rank]) + "s Tournament - ";
      // The last day is named and not numbered. In a tournament of three days the titles end in
      // Day 1, Day 2 and Final Day.
      EXPECT_EQ(title, prefix + (day == VORN_TOURNAMENT_DAYS[rank] ? "Final Day" : "Day " + std::to_string(day)));
      const int32_t rule = vorn_tournament_schedule(rank, day).rule;
      const std::string text = n.text;
      // Turned into a plain 0xRRGGBB number, so it can be compared with the constants below.
      const unsigned colour = harness_rgb(n.colour);
      switch (rule) {
        case VORN_RULE_NO_ELIMINATION:
          EXPECT_EQ(text, "No fighters will be eliminated today");
          EXPECT_EQ(colour, 0x57FF57u);
          EXPECT_EQ(n.match_row, 17);
          break;
        case VORN_RULE_BOTTOM_OUT:
          EXPECT_EQ(text, "The bottom " + std::to_string(vorn_tournament_eliminations(rank, day)) +
                              " fighters will be eliminated!");
          EXPECT_EQ(colour, 0xFFFF57u);
          EXPECT_EQ(n.match_row, 17);
          break;
        case VORN_RULE_RANK_UP:
          EXPECT_EQ(text, "Win or lose, your rank increases today!");
          EXPECT_EQ(colour, 0x57FFFFu);
          break;
        // rfind with start 0 can match only at the beginning, so this tests how the text starts
        // and leaves its ending open.
        case VORN_RULE_RANKING_OUT:
          EXPECT_EQ(text.rfind("The bottom " + std::to_string(vorn_tournament_eliminations(rank, day)) +
                                   " fighters in tournament ranking",
                               0),
                    0u);
          EXPECT_EQ(colour, 0xFFFF57u);
          EXPECT_EQ(n.match_row, 15);
          break;
        case VORN_RULE_CHAMPION_FINAL:
          EXPECT_EQ(text, "If you win this battle, you will become an all-time ARENARCH CHAMPION!");
          EXPECT_EQ(colour, 0x57FFFFu);
          EXPECT_EQ(n.match_row, 16);
          break;
        // A rule without a case here fails the test, so a new one cannot slip through unchecked.
        default: ADD_FAILURE() << rule;
      }
    }
  }
}

namespace {

void tournament_day(int32_t day) {
  T_VORN_STATE& s = vorn();
  s.player.rank = 0;
  s.block.tournament_running = 1;
  s.block.tournament.day = day;
  s.block.tournament.last_day = VORN_TOURNAMENT_DAYS[0];
  // Starts at 0 so that a larger value afterwards shows that the board itself set the audience,
  // which happens on the way into combat.
  s.audience_size = 0;
}

}  // namespace

TEST_F(VornScreens, TournamentBoardFightLeaveAndRefusal) {
  vorn_load_data();
  struct Case {
    const char* name;
    bool weapon;
    // Without a weapon the first Enter is refused and the second closes the notice. Left and Enter
    // then leave the board.
    std::vector<int> keys;
    int32_t sub_state;
    bool audience_set;
    int refusals;
  } cases[] = {
      {"fight, yes", true, {ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ENTER}, VORN_SUB_BEGIN_COMBAT, true, 0},
      {"leave by right", true, {ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_ENTER}, VORN_SUB_GAME_MENU, false, 0},
      {"cancel", true, {ALLEGRO_KEY_ESCAPE}, VORN_SUB_GAME_MENU, false, 0},
      {"no weapon",
       false,
       {ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_LEFT, ALLEGRO_KEY_ENTER},
       VORN_SUB_GAME_MENU,
       false,
       1},
  };
  for (const Case& c : cases) {
    vorn_reset_state();
    tournament_day(2);
    if (c.weapon) {
      // A default weapon is enough, since the board asks whether one is in hand. The index has to
      // point at it as well.
      vorn().holdings.weapons.push_back(T_VORN_WEAPON{});
      vorn().player.weapon_index = 0;
    }
    for (int key : c.keys) {
      vorn_tap(key);
      // Gives the board a frame for each key, so that a box opened by one key is up before the
      // next arrives.
      harness_wait(1);
    }
    // Drops the sounds of the previous case, so the window count below belongs to this run.
    sound_fake.played.clear();
    harness_run(vorn_tournament_board_screen);
    EXPECT_EQ(vorn().sub_state, c.sub_state) << c.name;
    EXPECT_EQ(vorn().audience_size > 0, c.audience_set) << c.name;
    // Neither fighting nor leaving moves the tournament on at this point: the day stays 2 and the
    // tournament keeps running.
    EXPECT_EQ(vorn().block.tournament.day, 2) << c.name;
    EXPECT_TRUE(vorn().block.tournament_running) << c.name;
    EXPECT_EQ(vorn().silent_yes, 0) << c.name;
    // The board's entry, the refusal's notice, the confirm box's window.
    const int windows = c.refusals + (c.sub_state == VORN_SUB_BEGIN_COMBAT ? 1 : 0);
    EXPECT_EQ(vorn_sound_plays(UI_SOUND_WINDOW), windows) << c.name;
  }
}

TEST_F(VornScreens, TournamentBoardShowsTitleAndHighlightsFight) {
  vorn_load_data();
  tournament_day(1);
  std::string title;
  unsigned fight_end = 0, leave_end = 0;
  harness_wait(1);
  harness_then([&] {
    title = harness_text(0, 8, 80);
    // One cell from each button on the same row. The highlight colour must be on Fight and not on
    // Leave, which shows where the focus starts.
    fight_end = harness_bg(21, 46);
    leave_end = harness_bg(45, 46);
  });
  // Queued after the read, because Escape closes the board.
  vorn_tap(ALLEGRO_KEY_ESCAPE);
  harness_run(vorn_tournament_board_screen);
  EXPECT_NE(title.find(std::string(VORN_RANK_NAMES[0]) + "s Tournament - Day 1"), std::string::npos) << title;
  EXPECT_EQ(fight_end, 0xAB0000u);
  EXPECT_NE(leave_end, 0xAB0000u);
}
