// The results screen: its tables by battle kind, the player's line below
// the sixteen, the award, the footers, the sounds, the next step, the day
// end with the autosave; the tournament day's pages and the ending.
#include <cstdio>
#include <memory>
#include <string>

#include "games/arenarch/core/vorn_results.h"
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/core/vorn_tournament.h"
#include "games/arenarch/vorn_page_errors.h"
#include "games/arenarch/vorn_standings.h"
#include "shell/screen.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"
#include "vorn_screens_fixture.h"

namespace {

// Checks the results screens in two ways: one group draws a page or footer straight onto the
// screen and reads cells back, the other queues waits, keys and reads first and then starts the
// screen, which plays that script as it runs. Both work on the one shared state behind vorn(),
// which fixture_battle fills, so tests that loop over cases reset it before filling it again.
// Reads made inside the script land in locals captured by reference and are compared after
// harness_run returns.
constexpr unsigned WHITE = 0xFFFFFFu, GREEN = 0x57FF57u, RED = 0xFF5757u, CYAN = 0x57FFFFu;

// A battle of `count` fighters of `kind` in which the player finished at
// `player_place`; the others fill the other places in roster order.
void fixture_battle(int32_t kind, int32_t count, int32_t player_place, bool player_stands = true) {
  // The battle kind goes into both the current match and the battle record, and so does the
  // fighter count, so the two agree for whatever the results code reads. Fighter 0 is the player.
  T_VORN_STATE& s = vorn();
  s.block.current_match.configure(kind, 0, false);
  s.block.current_match.fighters = count;
  T_VORN_BATTLE& b = s.battle;
  b.kind = kind;
  b.roster_size = count;
  b.rounds = 1;
  b.bracket_round = 1;
  int32_t place = 1;
  for (int32_t i = 0; i < count; ++i) {
    T_VORN_FIGHTER& f = b.roster[i];
    b.in_battle[i] = 1;
    std::snprintf(f.name, sizeof f.name, "Fighter %02d", i);
    if (i == 0) {
      f.place = player_place;
    } else {
      // Steps over the place reserved for the player, so no two fighters share one. With count 4
      // and player_place 2, fighters 1, 2 and 3 get places 1, 3 and 4.
      if (place == player_place) ++place;
      f.place = place++;
    }
    f.state = f.place == 1 ? VORN_STANDING : VORN_KNOCKED_OUT;
    // Damage falls by 10 with each place, so ranking by damage gives the same order as ranking by
    // place and has no ties. With 4 fighters the winner has 1030 and the last 1000.
    f.damage_dealt = 1000 + 10 * (count - f.place);
    f.hp = 10;
  }
  std::snprintf(b.roster[0].name, sizeof b.roster[0].name, "Rex");
  // Must follow the loop, which derives the state from the place. By default the player stands
  // even when he is not first, which the 19th of 20 case relies on for its victory line.
  b.roster[0].state = player_stands ? VORN_STANDING : VORN_DEAD;
}

// Strips spaces at both ends, so centred text can be compared whole. A blank row returns "" early,
// because substr with npos as its start would throw.
std::string trim(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Owns the loaded windows page and frees it on leaving scope. Drawing calls receive the raw
// pointer, so the object has to outlive them.
struct T_WINDOWS {
  std::unique_ptr<T_GLYX_TEXTGRID> page{ui_load_page("vorn_miscwindows", false, VORN_PAGES_STANDINGS_WINDOWS)};
};

}  // namespace

TEST(VornStandingsTable, SixteenLinesOrEighteenWithThePlayerBelow) {
  struct Case {
    int32_t listed, player, lines, line16, line17;
  } cases[] = {
      {2, 1, 2, -1, -1},   {16, 15, 16, -1, -1}, {17, 16, 18, -1, 16},
      {20, 3, 16, -1, -1}, {32, 31, 18, -1, 31}, {0, -1, 0, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.listed << " listed, player " << c.player);
    EXPECT_EQ(vorn_table_line_count(c.listed, c.player), c.lines);
    EXPECT_EQ(vorn_table_line_entry(16, c.listed, c.player), c.line16);
    EXPECT_EQ(vorn_table_line_entry(17, c.listed, c.player), c.line17);
    // An empty list has no first line to look up.
    if (c.lines > 0) {
      EXPECT_EQ(vorn_table_line_entry(0, c.listed, c.player), 0);
    }
  }
}

// Draws the first page without running the screen, so its rows can be worked out from the line
// count alone.
TEST_F(VornScreens, StandingsPagesByKindWithThePlayersLine) {
  vorn_load_data();
  T_WINDOWS windows;
  ASSERT_TRUE(windows.page);
  struct Case {
    const char* name;
    int32_t kind, count, player_place;
    const char* title;
    int32_t player_row;        // the player's table line, 0-based
    int32_t name_x, name_end;  // the name's run: right-aligned at 53, or from 25
    const char* figure;        // the text left of the name (position or "Win")
    int32_t figure_x;
  } cases[] = {
      {"free-for-all, 19th of 20", VORN_MATCH_FREE_FOR_ALL, 20, 19, "Combat Standings", 17, 51, 53, "19", 26},
      {"free-for-all, 2nd of 5", VORN_MATCH_FREE_FOR_ALL, 5, 2, "Combat Standings", 1, 51, 53, "2", 27},
      {"challenge won", VORN_MATCH_CHALLENGE, 2, 1, "Challenge Standings", 0, 51, 53, "Win", 26},
      {"berserker round", VORN_MATCH_BERSERKER, 6, 1, "Round 1 of 1", 0, 25, 27, "1", 23},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vorn_reset_state();
    fixture_battle(c.kind, c.count, c.player_place);
    T_VORN_RESULTS r;
    vorn_results_prepare(&r);
    // The berserker case makes no award, so an empty sentence is drawn for it below and the check
    // of the award row is skipped.
    ASSERT_TRUE(r.award_made || c.kind == VORN_MATCH_BERSERKER);
    const T_VORN_STANDINGS_PAGE& page = r.pages[0];
    vorn_draw_standings_page(shell().screen, windows.page.get(), page, r.award_made ? vorn().award.sentence : "");
    const int32_t lines = vorn_table_line_count(page.count, page.player_row);
    const int32_t top = 18 - lines / 2;
    EXPECT_EQ(trim(harness_row(4)), c.kind == VORN_MATCH_BERSERKER ? "The battle is over... You survived to the end!"
                                                                   : "The battle is over... You stand victorious!");
    EXPECT_EQ(harness_fg(40, 4), GREEN);
    EXPECT_NE(harness_row(top + 2).find(c.title), std::string::npos) << harness_row(top + 2);
    const int32_t y = top + 6 + c.player_row;
    EXPECT_EQ(harness_text(c.name_x, y, 3), "Rex") << harness_row(y);
    EXPECT_EQ(harness_fg(c.name_x, y), GREEN);
    EXPECT_EQ(harness_text(c.figure_x, y, int(std::string(c.figure).size())), c.figure) << harness_row(y);
    // Every other listed line is white; the table's frame is closed below.
    const int32_t other = c.player_row == 0 ? 1 : 0;
    // name_end is a column that holds a letter of the name in either alignment: the last letter
    // when right-aligned at 53, the third when the name starts at 25. The colour read there
    // therefore belongs to text and not to a blank cell.
    EXPECT_EQ(harness_fg(c.name_end, top + 6 + other), WHITE);
    // Character 0xCD is the double horizontal line. The cast matters where char is signed, since
    // the byte would otherwise compare as a negative number.
    EXPECT_EQ(static_cast<unsigned char>(harness_text(40, top + 7 + lines, 1)[0]), 0xCD)
        << harness_row(top + 7 + lines);
    if (lines == 18) {
      EXPECT_EQ(trim(harness_text(24, top + 6 + 16, 32)), "") << "the 17th line stays empty";
    }
    if (r.award_made) {
      EXPECT_EQ(harness_text(10, top + lines + 11, 4), "For ") << harness_row(top + lines + 11);
    }
  }
}

TEST_F(VornScreens, StandingsFooterFollowsThePromptStyleAndFlickers) {
  vorn_reset_state();
  char text[96];
  // The footer text is a format string, and the prompt word fills its placeholder.
  std::snprintf(text, sizeof text, vorn_footer_text(VORN_FOOTER_NEXT_DAY), vorn_prompt_word());
  EXPECT_STREQ(text, "Press any key to begin your next day");
  vorn_draw_footer(shell().screen, text);
  const unsigned first = harness_fg(40, 45);
  bool changed = false;
  // Two draws in a row may pick the same colour, so up to eight redraws are allowed and a single
  // change is enough.
  for (int n = 0; n < 8 && !changed; ++n) {
    vorn_draw_footer(shell().screen, text);
    changed = harness_fg(40, 45) != first;
  }
  EXPECT_TRUE(changed);
  // Takes the blue, green and red bytes of the colour in turn. None may drop below 80, so the
  // flicker never makes the footer too dark to read.
  for (int shift : {0, 8, 16}) EXPECT_GE((first >> shift) & 0xFFu, 80u);
  EXPECT_EQ(trim(harness_row(45)), text);
}

namespace {

struct T_RESULTS_RUN {
  std::string title, footer;
  // Frames used by this run alone. The forfeit test uses it to show that the screen returned at
  // once.
  int frames = 0;
};

// Runs the results screen, reading the first page's title row and footer
// after the second's wait, and passing each page with a key.
T_RESULTS_RUN run_results(int32_t title_row, int pages) {
  T_RESULTS_RUN run;
  // The read must sit between this wait and the first key: earlier the footer may not be up yet,
  // later the first page is gone.
  harness_wait(75);
  harness_then([&run, title_row] {
    run.title = trim(harness_row(title_row));
    run.footer = trim(harness_row(45));
  });
  for (int p = 0; p < pages; ++p) {
    vorn_tap(ALLEGRO_KEY_ENTER);
    // Gives the screen a few frames to take the key and bring up the next page before the next
    // tap.
    harness_wait(3);
  }
  // The frame counter is read on both sides of the run, so frames from earlier runs do not count.
  const int before = harness_frames();
  harness_run(vorn_standings_screen);
  run.frames = harness_frames() - before;
  return run;
}

}  // namespace

// Follows a whole results run for a winner and for a killed player. Both move on to the next day,
// are paid and are saved; they differ in the win or loss counted and in the victory sound.
TEST_F(VornScreens, ResultsPayTheAwardEndTheDayAndSave) {
  vorn_load_data();
  struct Case {
    const char* name;
    int32_t place;
    bool stands;
    int victory_sounds;
  } cases[] = {{"won", 1, true, 1}, {"killed", 3, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vorn_reset_state();
    fixture_battle(VORN_MATCH_FREE_FOR_ALL, 4, c.place, c.stands);
    T_VORN_STATE& s = vorn();
    s.block.day = 7;
    s.block.money = 100;
    s.save_number = 3;
    // The log of played sounds would otherwise carry the first case's victory sound into the
    // second.
    sound_fake.played.clear();
    // Four fighters give top = 18 - 4 / 2 = 16, and the title is two rows lower, on row 18.
    const T_RESULTS_RUN run = run_results(18 - 2 + 2, 1);
    EXPECT_NE(run.title.find("Combat Standings"), std::string::npos) << run.title;
    EXPECT_EQ(run.footer, "Press any key to begin your next day");
    EXPECT_EQ(vorn_sound_plays(39), c.victory_sounds);
    EXPECT_EQ(s.sub_state, VORN_SUB_GAME_MENU);
    EXPECT_EQ(s.block.day, 8);
    // Holds for the killed player too: a loss still earns something.
    EXPECT_GT(s.block.money, 100);
    EXPECT_EQ(s.block.wins, c.stands ? 1 : 0);
    EXPECT_EQ(s.block.losses, c.stands ? 0 : 1);
    EXPECT_EQ(s.player.hp, s.player.max_hp);
    EXPECT_TRUE(vorn_save_exists(3));
    EXPECT_TRUE(harness_messages().empty());
  }
}

// Alt+Enter switches the display and passes no page; a lone Alt passes
// none either. The award, the day's end and the save wait for the next
// ordinary key.
TEST_F(VornScreens, ResultsPageStaysUpThroughAltEnterAndALoneAlt) {
  vorn_load_data();
  struct Case {
    const char* what;
    bool toggle;
    // The two cases need different slots. The first leaves a save in slot 3, which would make the
    // check for no save before the key fail in the second.
    int32_t save;
  } const cases[] = {{"Alt+Enter", true, 3}, {"lone Alt", false, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vorn_reset_state();
    fixture_battle(VORN_MATCH_FREE_FOR_ALL, 4, 1);
    T_VORN_STATE& s = vorn();
    s.block.day = 7;
    s.block.money = 100;
    s.save_number = c.save;
    const int windowed = shell().config->windowed_mode;
    int32_t day_after = 0, money_after = 0;
    // The starting values are ones the checks reject, so a read step that never ran fails the test
    // instead of passing it.
    bool saved_after = true;
    std::string footer;
    harness_wait(75);
    if (c.toggle) harness_chord(ALLEGRO_KEY_ALT, ALLEGRO_KEY_ENTER);
    else harness_tap(ALLEGRO_KEY_ALT);
    // Leaves the screen time to react to the Alt keys. Reading straight after them could miss a
    // page that was about to close.
    harness_wait(5);
    harness_then([&] {
      day_after = s.block.day;
      money_after = s.block.money;
      saved_after = vorn_save_exists(c.save);
      footer = trim(harness_row(45));
    });
    vorn_tap(ALLEGRO_KEY_SPACE);
    ASSERT_FALSE(harness_run(vorn_standings_screen).exited);
    EXPECT_EQ(footer, "Press any key to begin your next day");
    EXPECT_EQ(day_after, 7);
    EXPECT_EQ(money_after, 100);
    EXPECT_FALSE(saved_after);
    // The mode must differ from the starting one exactly when the case pressed Alt+Enter, so the
    // lone Alt is also checked for leaving it alone.
    EXPECT_EQ(shell().config->windowed_mode != windowed, c.toggle);
    // The ordinary key ended the page.
    EXPECT_TRUE(harness_script_done());
    EXPECT_EQ(s.block.day, 8);
    EXPECT_GT(s.block.money, 100);
    EXPECT_TRUE(vorn_save_exists(c.save));
    EXPECT_EQ(s.sub_state, VORN_SUB_GAME_MENU);
  }
}

// A forfeit skips the pages and the award but still runs the day end: the day goes from 4 to 5,
// the tournament stops and the game is saved.
TEST_F(VornScreens, ForfeitShowsNothingPaysNothingAndEndsTheTournamentDay) {
  vorn_load_data();
  fixture_battle(VORN_MATCH_FREE_FOR_ALL, 4, 2, true);
  T_VORN_STATE& s = vorn();
  s.battle.forfeit = 1;
  s.block.tournament_running = 1;
  s.block.day = 4;
  s.block.money = 100;
  s.save_number = 1;
  // No key is queued, so a page waiting for input would hold the run up. Ending in under three
  // frames shows that none was put up.
  const T_RESULTS_RUN run = run_results(0, 0);
  EXPECT_EQ(s.block.money, 100);
  EXPECT_EQ(s.block.wins + s.block.losses, 0);
  EXPECT_EQ(s.block.tournament_running, 0);
  EXPECT_EQ(s.block.day, 5);
  EXPECT_EQ(s.sub_state, VORN_SUB_GAME_MENU);
  EXPECT_TRUE(vorn_save_exists(1));
  EXPECT_EQ(vorn_sound_plays(39), 0);
  EXPECT_LT(run.frames, 3);
}

// With more of the contest to come, the results lead to the bracket screen. The day stays at 2 and
// no win is counted yet, although the player stands in first place.
TEST_F(VornScreens, ResultsHandOverToTheNextGroupOrRoundWithoutADayEnd) {
  vorn_load_data();
  struct Case {
    const char* name;
    int32_t kind;
    int pages;
    const char* footer;
  } cases[] = {
      {"bracket, the player stands", VORN_MATCH_BRACKET, 1, "Press any key to view the bracket"},
      {"berserker, a round left", VORN_MATCH_BERSERKER, 2, "Press any key to continue"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vorn_reset_state();
    fixture_battle(c.kind, 4, 1, true);
    T_VORN_STATE& s = vorn();
    // Set after fixture_battle, which writes 1. With bracket_round still 1 of 3, there are rounds
    // left to play.
    s.battle.rounds = 3;
    s.block.day = 2;
    const T_RESULTS_RUN run = run_results(18 - 2 + 2, c.pages);
    EXPECT_EQ(run.footer, c.footer);
    EXPECT_EQ(s.sub_state, VORN_SUB_BRACKET);
    EXPECT_EQ(s.block.day, 2);
    EXPECT_EQ(s.block.wins, 0);
  }
}

TEST_F(VornScreens, ChampionChallengeShowsTheChampionsWord) {
  vorn_load_data();
  struct Case {
    bool won;
    // The message page depends on the opponent's rank and the outcome. For the rank 2 set below, a
    // win takes page 4 and a loss page 5.
    int32_t page;
  } cases[] = {{true, 2 * 3 - 2}, {false, 2 * 3 - 1}};
  T_WINDOWS windows;
  std::unique_ptr<T_GLYX_TEXTGRID> champions{
      ui_load_page("vorn_champion_messages", true, VORN_PAGES_STANDINGS_CHAMPIONS)};
  ASSERT_TRUE(champions);
  for (const Case& c : cases) {
    vorn_reset_state();
    fixture_battle(VORN_MATCH_CHAMPION, 2, c.won ? 1 : 2, c.won);
    vorn().block.current_match.opponent.rank = 2;
    champions->set_page(c.page);
    // The expected words are read from the message page itself, so the test follows the data and
    // holds no copy of the text. The 12 rows of 40 cells are joined in the same order as the
    // screen read below.
    std::string expected;
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 40; ++x) {
        const uint8_t ch = grid_get_char(champions.get(), x, y);
        // A cell that was never written holds 0 and has to count as a space, or the two strings
        // would differ at blanks.
        expected += ch ? static_cast<char>(ch) : ' ';
      }
    std::string shown;
    sound_fake.played.clear();
    harness_wait(75);
    harness_then([&] {
      // Reads the same 40 by 12 block where the screen shows it, from column 20 and row 19. No key
      // has been pressed yet, so the champion's word is already up on the first page.
      for (int y = 0; y < 12; ++y) shown += harness_text(20, 19 + y, 40);
    });
    vorn_tap(ALLEGRO_KEY_ENTER);
    harness_wait(3);
    vorn_tap(ALLEGRO_KEY_ENTER);
    harness_run(vorn_standings_screen);
    EXPECT_EQ(shown, expected) << "won " << c.won;
    EXPECT_EQ(vorn_sound_plays(40), 1);
    // The wait before another challenge is longer after a loss, 3 against 2.
    EXPECT_EQ(vorn().block.challenge_cooldown, c.won ? 2 : 3);
  }
}

namespace {

// The day's battle of a tournament at rank on day of last_day, fought by
// `count` fighters of `kind`, the player at `place`; entry n is fighter n.
void tournament_battle(int32_t rank, int32_t day, int32_t last_day, int32_t kind, int32_t count, int32_t place) {
  T_VORN_STATE& s = vorn();
  s.player.rank = rank;
  s.block.tournament_running = 1;
  T_VORN_TOURNAMENT& t = s.block.tournament;
  t.day = day;
  t.last_day = last_day;
  t.remaining = t.field_size = count;
  fixture_battle(kind, count, place, place == 1);
  // Has to come after fixture_battle, which sets both fields to 1. Equal values make this the last
  // round, so a bracket battle at 2 of 2 is the final.
  s.battle.rounds = s.battle.bracket_round = kind == VORN_MATCH_BRACKET ? 2 : 1;
  for (int32_t i = 0; i < count; ++i) {
    // The entry number is written before the fighter is assigned to the tournament roster, so both
    // rosters carry the same number for the same fighter.
    s.battle.roster[i].tournament_entry = i;
    t.roster[i] = s.battle.roster[i];
  }
  s.block.tournament_match.configure(VORN_MATCH_TOURNAMENT, rank, false);
}

}  // namespace

// Walks through the day's points page, the tournament standings and, for a new champion, the
// ending. A key passes each of them, with a read taken before it.
TEST_F(VornScreens, TournamentDayPagesAndTheNewChampionsEnding) {
  vorn_load_data();
  struct Case {
    const char* name;
    int32_t rank, day, last_day, kind, count, place;
    const char* footer;
    const char* sentence;
    unsigned sentence_fg, player_fg;
    int red_others;  // other fighters' lines shown eliminated
    int32_t rank_after;
    int endings;
  } cases[] = {
      {"Master final won", 4, 5, 5, VORN_MATCH_BRACKET, 4, 1, "final", "You have advanced to Champion Rank!", CYAN,
       GREEN, 0, VORN_RANK_CHAMPION, 1},
      {"Master final lost", 4, 5, 5, VORN_MATCH_BRACKET, 4, 4, "final", "", 0, GREEN, 0, 4, 0},
      // Places 13 to 20 are out: on the 16 lines 13, 14, the player's 15
      // and 16.
      {"Intermediate day 2, bottom out", 1, 2, 3, VORN_MATCH_BERSERKER, 20, 15, "current",
       "You have been eliminated from the tournament", RED, RED, 3, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vorn_reset_state();
    tournament_battle(c.rank, c.day, c.last_day, c.kind, c.count, c.place);
    sound_fake.played.clear();
    std::string day_page, day_footer, sentence, ending;
    unsigned sentence_fg = 0, player_fg = 0;
    int red_others = 0;
    harness_wait(2);
    harness_then([&] {
      for (int y = 0; y < 45; ++y) day_page += harness_row(y);
      day_footer = trim(harness_row(45));
    });
    vorn_tap(ALLEGRO_KEY_ENTER);
    harness_wait(3);
    harness_then([&] {
      sentence = trim(harness_row(4));
      // An empty row has no text colour to compare, so 0 stands for no sentence, as in the table
      // of cases.
      sentence_fg = sentence.empty() ? 0 : harness_fg(40, 4);
      // The standings' rows move with the number of lines, so the whole screen is searched for
      // names starting at column 19.
      for (int y = 0; y < 50; ++y) {
        if (harness_text(19, y, 3) == "Rex") player_fg = harness_fg(19, y);
        else if (harness_text(19, y, 8) == "Fighter " && harness_fg(19, y) == RED) ++red_others;
      }
    });
    vorn_tap(ALLEGRO_KEY_ENTER);
    harness_wait(3);
    harness_then([&] { ending = harness_row(10) + harness_row(25) + harness_row(40); });
    // The ending waits for one more key. The other cases have no third page to pass.
    if (c.endings) vorn_tap(ALLEGRO_KEY_ENTER);
    harness_run([] {
      T_WINDOWS w;
      vorn_tournament_day_end_screen(w.page.get());
    });
    EXPECT_NE(day_page.find("Tournament Points Earned"), std::string::npos);
    EXPECT_EQ(day_footer, std::string("Press any key to see the ") + c.footer + " tournament standings");
    EXPECT_EQ(sentence, c.sentence);
    EXPECT_EQ(sentence_fg, c.sentence_fg);
    EXPECT_EQ(player_fg, c.player_fg);
    EXPECT_EQ(red_others, c.red_others);
    EXPECT_EQ(vorn().player.rank, c.rank_after);
    EXPECT_EQ(vorn_sound_plays(41), c.endings);
    // Cleared in all three cases, even on day 2 of 3, because the player's elimination ends the
    // tournament for him.
    EXPECT_EQ(vorn().block.tournament_running, 0);
    if (c.endings) {
      EXPECT_NE(trim(ending), "");
    }
  }
}
