// The combat board: the cursor, the refusal without a weapon, the answers
// and where each one leads.
#include <string>
#include <vector>

#include "games/arenarch/core/vorn_tables.h"
#include "shell/ui_sound.h"
#include "vorn_screens_fixture.h"

namespace {

// Offer 1 is the equal footing match, offer 7 the tournament and the rest are free-for-alls. The
// loop also fills offer 7, so the tournament has to be configured after it. Its field size is the
// one for rank 0, the rank given to the player here.
void offers_with_tournament_last() {
  T_VORN_STATE& s = vorn();
  s.player.rank = 0;
  for (int32_t n = 0; n < VORN_OFFER_COUNT; ++n)
    s.block.offers[n].configure(n == 1 ? VORN_MATCH_EQUAL_FOOTING : VORN_MATCH_FREE_FOR_ALL, 0, true);
  s.block.offers[7].configure(VORN_MATCH_TOURNAMENT, 0, true);
  s.block.offers[7].fighters = VORN_TOURNAMENT_FIELD[0];
}

// Index 0 means the weapon just added only while the holdings are empty, so call this on a fresh
// state.
void give_weapon() {
  T_VORN_STATE& s = vorn();
  s.holdings.weapons.push_back(T_VORN_WEAPON{});
  s.player.weapon_index = 0;
}

// Searches row by row, so a text that wraps onto a second row is not found.
bool screen_shows(const std::string& text) {
  for (int y = 0; y < 50; ++y)
    if (harness_text(0, y, 80).find(text) != std::string::npos) return true;
  return false;
}

}  // namespace

// The first Enter picks the offer under the cursor and the second accepts the question's default
// yes. Without a weapon, a free-for-all gives a message instead: the second Enter closes it and
// Escape leaves the board. Equal footing goes ahead without one.
TEST_F(VornScreens, CombatBoardLeadsWhereTheAnswerSays) {
  struct Case {
    const char* name;
    bool weapon;
    std::vector<int> keys;
    int32_t sub_state;
    int32_t current_kind;  // -1: the current match untouched
  } cases[] = {
      {"yes on a free-for-all",
       true,
       {ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ENTER},
       VORN_SUB_BEGIN_COMBAT,
       VORN_MATCH_FREE_FOR_ALL},
      {"equal footing without a weapon",
       false,
       {ALLEGRO_KEY_DOWN, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ENTER},
       VORN_SUB_BEGIN_COMBAT,
       VORN_MATCH_EQUAL_FOOTING},
      {"no, then cancel", true, {ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ESCAPE, ALLEGRO_KEY_ESCAPE}, VORN_SUB_GAME_MENU, -1},
      {"refused without a weapon",
       false,
       {ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ESCAPE},
       VORN_SUB_GAME_MENU,
       -1},
      {"leave wraps above the first offer", true, {ALLEGRO_KEY_UP, ALLEGRO_KEY_ENTER}, VORN_SUB_GAME_MENU, -1},
      {"leave is the ninth position", true, {8, ALLEGRO_KEY_ENTER}, VORN_SUB_GAME_MENU, -1},
  };
  vorn_load_data();
  for (const Case& c : cases) {
    vorn_reset_state();
    offers_with_tournament_last();
    if (c.weapon) give_weapon();
    // A kind no match has, so a refusal or a cancel can be shown to have left the current match
    // alone.
    vorn().block.current_match.kind = -1;
    for (int key : c.keys) {
      // Here 8 is a count of Down presses and not a key. It is also Allegro's code for H, so a
      // case in this table cannot tap H.
      if (key == 8) {
        for (int n = 0; n < 8; ++n) vorn_tap(ALLEGRO_KEY_DOWN);
      } else {
        vorn_tap(key);
      }
      harness_wait(1);
    }
    vorn().sub_state = VORN_SUB_COMBAT_BOARD;
    harness_run(vorn_combat_board_screen);
    EXPECT_EQ(vorn().sub_state, c.sub_state) << c.name;
    EXPECT_EQ(vorn().block.current_match.kind, c.current_kind) << c.name;
    // The board must not leave the silent yes switched on for the next confirm box.
    EXPECT_EQ(vorn().silent_yes, 0) << c.name;
    EXPECT_FALSE(vorn().block.tournament_running) << c.name;
  }
}

TEST_F(VornScreens, CombatBoardRefusalShowsItsMessageAndPlaysSeven) {
  vorn_load_data();
  // No weapon is given, and the cursor starts on a free-for-all, which needs one.
  offers_with_tournament_last();
  bool shown = false;
  vorn_tap(ALLEGRO_KEY_ENTER);
  harness_wait(1);
  harness_then([&] { shown = screen_shows("You cannot enter combat without a weapon equipped!"); });
  vorn_tap(ALLEGRO_KEY_ENTER);
  harness_wait(1);
  vorn_tap(ALLEGRO_KEY_ESCAPE);
  // Cleared after the keys are queued but before they are played, so only the board's own sounds
  // count. Exactly one window sound is expected, for the message.
  sound_fake.played.clear();
  harness_run(vorn_combat_board_screen);
  EXPECT_TRUE(shown);
  EXPECT_EQ(vorn_sound_plays(UI_SOUND_WINDOW), 1);
  EXPECT_EQ(vorn().sub_state, VORN_SUB_GAME_MENU);
}

TEST_F(VornScreens, CombatBoardHighlightsTheOfferRowOrLeave) {
  vorn_load_data();
  offers_with_tournament_last();
  unsigned offer_in = 0, offer_out = 0, first_row = 0, leave_end = 0, leave_gap = 0;
  std::string leave_label;
  // The cursor moves to the second offer. The offers are two rows apart, so it lights row 14 and
  // leaves row 12 plain, and its bar ends at column 61.
  vorn_tap(ALLEGRO_KEY_DOWN);
  harness_wait(1);
  harness_then([&] {
    offer_in = harness_bg(61, 14);
    offer_out = harness_bg(62, 14);
    first_row = harness_bg(18, 12);
  });
  // Seven more presses go from position 1 to position 8, which is Leave. They are queued after the
  // first sample, so that one still sees the second offer lit.
  for (int n = 0; n < 7; ++n) vorn_tap(ALLEGRO_KEY_DOWN);
  harness_wait(1);
  harness_then([&] {
    leave_end = harness_bg(46, 46);
    leave_gap = harness_bg(34, 46);
    leave_label = harness_text(35, 46, 10);
  });
  vorn_tap(ALLEGRO_KEY_ESCAPE);
  harness_run(vorn_combat_board_screen);
  EXPECT_EQ(offer_in, 0xAB0000u);
  EXPECT_NE(offer_out, 0xAB0000u);
  EXPECT_NE(first_row, 0xAB0000u);
  EXPECT_EQ(leave_end, 0xAB0000u);
  EXPECT_NE(leave_gap, 0xAB0000u);
  EXPECT_NE(leave_label.find("Leave"), std::string::npos);
}

TEST_F(VornScreens, CombatBoardStartsATournamentOfThePlayersRank) {
  vorn_load_data();
  offers_with_tournament_last();
  give_weapon();
  // The first press wraps from the first offer to Leave, and the second steps back to the offer
  // above it.
  vorn_tap(ALLEGRO_KEY_UP);
  vorn_tap(ALLEGRO_KEY_UP);  // the eighth offer
  vorn_tap(ALLEGRO_KEY_ENTER);
  harness_wait(1);
  vorn_tap(ALLEGRO_KEY_ENTER);
  sound_fake.played.clear();
  harness_run(vorn_combat_board_screen);
  EXPECT_EQ(vorn().sub_state, VORN_SUB_TOURNAMENT_BOARD);
  // The combat board itself starts the tournament on its first day, before the tournament board is
  // run.
  EXPECT_TRUE(vorn().block.tournament_running);
  EXPECT_EQ(vorn().block.tournament.day, 1);
  EXPECT_EQ(vorn_sound_plays(UI_SOUND_ACCEPT), 2);  // entering the board, accepting the tournament
}
