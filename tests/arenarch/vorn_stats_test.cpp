// The stats window, cell by cell on a fixture career.
#include <cstring>

#include "engine/grid_textgrid.h"
#include "games/arenarch/core/vorn_tables.h"
#include "vorn_screens_fixture.h"

namespace {

// Runs the stats window on a made-up career and checks single cells of it. The career helper fills
// the player, show_stats opens the window, copies its text and colours and closes it with a key,
// and the tests then compare that copy. Rows and columns in the copy count from the window's
// corner at WX, WY, not from the screen's.
constexpr int WX = 11, WY = 7;

void career(const int32_t stats[5], const int32_t traits[VORN_TRAIT_COUNT]) {
  T_VORN_STATE& s = vorn();
  std::strcpy(s.player.name, "Rex");
  // The sizes come from the destination members. An array parameter is really a pointer, so its
  // own sizeof would copy too few bytes.
  std::memcpy(s.player.stats, stats, sizeof s.player.stats);
  std::memcpy(s.player.traits, traits, sizeof s.player.traits);
  s.player.max_hp = 123;
  s.player.fg = al_map_rgb(255, 255, 255);
  s.player.bg = al_map_rgb(0, 0, 171);
  s.block.day = 1;
  s.block.wins = 4;
  s.block.winnings = 1500;
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds, shown as 1:02:05.
  s.block.battle_seconds = 3725.0;
}

struct T_SHOWN {
  std::string rows[36];
  unsigned fg[36][60] = {};
};

T_SHOWN show_stats() {
  T_SHOWN shown;
  harness_wait(1);
  // The copy is taken before the key below closes the window.
  harness_then([&] {
    for (int y = 0; y < 36; ++y) {
      shown.rows[y] = harness_text(WX, WY + y, 58);
      for (int x = 0; x < 58; ++x) shown.fg[y][x] = harness_fg(WX + x, WY + y);
    }
  });
  vorn_tap(ALLEGRO_KEY_SPACE);
  vorn().sub_state = VORN_SUB_STATS;
  harness_run(vorn_stats_screen);
  return shown;
}

// Counts block characters in columns 21 to 32. The size check keeps a short row from being read
// past its end.
int bar_length(const std::string& row) {
  int n = 0;
  for (int x = 21; x < 33 && x < int(row.size()); ++x) n += row[x] == '\xfe';  // character 254
  return n;
}

}  // namespace

TEST_F(VornScreens, StatsWindowShowsTheFighterAndTheCareer) {
  vorn_load_data();
  int32_t traits[VORN_TRAIT_COUNT] = {};
  traits[0] = 2;
  traits[3] = -1;
  const int32_t stats[5] = {200, 100, 50, 200, 0};
  career(stats, traits);
  const T_SHOWN s = show_stats();
  EXPECT_EQ(s.rows[2].substr(49, 3), "123");
  EXPECT_EQ(bar_length(s.rows[2]), 11);  // the largest stat
  EXPECT_EQ(bar_length(s.rows[4]), 6);   // 21..26
  // The five stats are on rows 2, 4, 6, 8 and 10. Row 8 is the fourth, which ties with the first
  // at 200 and so gets a full bar as well.
  EXPECT_EQ(bar_length(s.rows[8]), 11);
  EXPECT_EQ(s.rows[2].substr(33, 3), "200");
  EXPECT_EQ(s.fg[2][21], 0xFF5757u);
  // Positive traits come first from row 17, then the separator, then the negative ones.
  EXPECT_EQ(s.rows[17].substr(41, 3 + std::strlen(VORN_TRAIT_NAMES[0])), std::string("+2 ") + VORN_TRAIT_NAMES[0]);
  EXPECT_EQ(s.rows[19].substr(41, 14), std::string(14, '\xc4'));  // the separator, character 196
  EXPECT_EQ(s.rows[21].substr(41, 2), "-1");
  EXPECT_EQ(s.rows[14].substr(35, 1), "4");
  EXPECT_EQ(s.rows[22].substr(28, 8), "1,500 cr");
  EXPECT_EQ(s.rows[23].substr(28, 8), "1,500 cr");  // day 1 divides by 1
  EXPECT_EQ(s.rows[34].substr(29, 7), "1:02:05");
  EXPECT_EQ(s.fg[4][44], 0xFFFFFFu);  // the portrait in the player's colours
  EXPECT_EQ(vorn().sub_state, VORN_SUB_GAME_MENU);
}

TEST_F(VornScreens, StatsWindowTraitsNoneOnlyNegativesAndNoStats) {
  vorn_load_data();
  int32_t none[VORN_TRAIT_COUNT] = {};
  const int32_t zero[5] = {0, 0, 0, 0, 0};
  career(zero, none);
  vorn().block.day = 0;  // a day below 1 divides by 1 too
  T_SHOWN s = show_stats();
  EXPECT_EQ(s.rows[17].substr(41, 4), "None");
  EXPECT_EQ(bar_length(s.rows[2]), 0);  // no largest stat: no bars

  int32_t negative[VORN_TRAIT_COUNT] = {};
  negative[2] = -2;
  const int32_t equal[5] = {50, 50, 50, 50, 50};
  career(equal, negative);
  s = show_stats();
  // Without positive traits there is no separator either, and the negative ones start on row 17.
  EXPECT_EQ(s.rows[17].substr(41, 2), "-2");
  // Bars are scaled to the largest stat, so five equal stats all reach the full 11 cells.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(bar_length(s.rows[2 + 2 * k]), 11) << k;
}

namespace {
// At namespace scope because the function given to harness_run captures nothing, while a script
// step must see whether the window has returned.
bool g_stats_returned = false;
}  // namespace

// The window closes on a key let go, but neither on Alt+Enter's keys nor on
// a lone Alt.
TEST_F(VornScreens, StatsWindowStaysUpThroughAltEnterAndALoneAlt) {
  vorn_load_data();
  for (const bool toggle : {true, false}) {
    SCOPED_TRACE(toggle ? "Alt+Enter" : "lone Alt");
    g_stats_returned = false;
    bool up_after = false;
    harness_wait(2);
    if (toggle) harness_chord(ALLEGRO_KEY_ALT, ALLEGRO_KEY_ENTER);
    else harness_tap(ALLEGRO_KEY_ALT);
    harness_wait(3);
    // Taken after the Alt keys and before the space bar, so it tells which of them closed the
    // window.
    harness_then([&] { up_after = !g_stats_returned; });
    vorn_tap(ALLEGRO_KEY_SPACE);
    vorn().sub_state = VORN_SUB_STATS;
    ASSERT_FALSE(harness_run([] {
                   vorn_stats_screen();
                   g_stats_returned = true;
                 }).exited);
    EXPECT_TRUE(up_after);
    EXPECT_TRUE(harness_script_done());
    EXPECT_EQ(vorn().sub_state, VORN_SUB_GAME_MENU);
  }
}
