// The launcher's cursor and the hidden key sequence.
#include <allegro5/keycodes.h>
#include <gtest/gtest.h>

#include <vector>

#include "shell/launcher_nav.h"
#include "shell/system_games.h"

namespace {

T_GLYX_LAUNCHER_NAV at(int32_t row, int32_t column) {
  T_GLYX_LAUNCHER_NAV nav;
  nav.row = row;
  nav.column = column;
  return nav;
}

struct T_START_CASE {
  int32_t lastgame, row;
};

TEST(LauncherNav, StartsOnTheLastGamePlayedOrTheFirstRow) {
  // Each playable game on its own row; anything else (an announced game
  // included) on the first.
  std::vector<T_START_CASE> cases = {{-1, 0}, {64, 0}};
  for (int32_t id = 0; system_game(id); ++id) cases.push_back({id, system_playable_game(id) ? id : 0});
  for (auto c : cases) {
    T_GLYX_LAUNCHER_NAV nav = launcher_nav_start(c.lastgame);
    EXPECT_EQ(nav.row, c.row) << c.lastgame;
    EXPECT_EQ(nav.column, 0);
    EXPECT_EQ(nav.step, 0);
  }
}

TEST(LauncherNav, EdgesDoNotMoveAndReportNoMove) {
  T_GLYX_LAUNCHER_NAV top = at(LAUNCHER_TOP_BAR, 3);
  EXPECT_FALSE(launcher_nav_up(top));  // no sound is due
  EXPECT_EQ(top.row, LAUNCHER_TOP_BAR);
  EXPECT_EQ(top.column, 3);
  const int32_t last_row = system_playable_game_count() - 1;
  T_GLYX_LAUNCHER_NAV last = at(last_row, 1);
  EXPECT_FALSE(launcher_nav_down(last));
  EXPECT_EQ(last.row, last_row);
  EXPECT_EQ(last.column, 1);
}

TEST(LauncherNav, ColumnKeptBetweenGamesAndResetAtTheTopBar) {
  T_GLYX_LAUNCHER_NAV nav = at(0, 1);  // manual column of the first game
  EXPECT_TRUE(launcher_nav_down(nav));
  EXPECT_EQ(nav.row, 1);
  EXPECT_EQ(nav.column, 1);
  EXPECT_TRUE(launcher_nav_up(nav));
  EXPECT_TRUE(launcher_nav_up(nav));
  EXPECT_EQ(nav.row, LAUNCHER_TOP_BAR);
  EXPECT_EQ(nav.column, 0);
  EXPECT_EQ(launcher_nav_game(nav), -1);
  nav.column = 4;  // exit on the top bar
  EXPECT_TRUE(launcher_nav_down(nav));
  EXPECT_EQ(nav.row, 0);
  EXPECT_EQ(nav.column, 0);
  EXPECT_EQ(launcher_nav_game(nav), 0);
}

TEST(LauncherNav, ColumnsWrapWithinTheRow) {
  struct {
    int32_t row, column, wrapped;
  } cases[] = {
      {LAUNCHER_TOP_BAR, -1, 4}, {LAUNCHER_TOP_BAR, 5, 0}, {LAUNCHER_TOP_BAR, 7, 2}, {0, -1, 1}, {0, 2, 0}, {1, 3, 1},
  };
  for (auto c : cases) {
    T_GLYX_LAUNCHER_NAV nav = at(c.row, c.column);
    launcher_nav_wrap(nav);
    EXPECT_EQ(nav.column, c.wrapped) << "row " << c.row << " column " << c.column;
  }
}

// Feeds keys one by one; the index of the key that completed, or -1.
int completes_at(const std::vector<int32_t>& keys) {
  T_GLYX_LAUNCHER_NAV nav;
  for (size_t i = 0; i < keys.size(); ++i)
    if (launcher_nav_hidden_key(nav, keys[i])) return int(i);
  return -1;
}

TEST(LauncherNav, HiddenSequenceNeedsItsFourKeysInTurn) {
  const int32_t* k = LAUNCHER_HIDDEN_KEYS;
  const int32_t other = ALLEGRO_KEY_Q;
  EXPECT_EQ(completes_at({k[0], k[1], k[2], k[3]}), 3);
  EXPECT_EQ(completes_at({other, k[0], k[1], k[2], k[3]}), 4);
  // Another key in between, or the first key twice, starts over.
  EXPECT_EQ(completes_at({k[0], k[1], other, k[2], k[3]}), -1);
  EXPECT_EQ(completes_at({k[0], k[0], k[1], k[2], k[3]}), -1);
  EXPECT_EQ(completes_at({k[0], k[1], k[2], k[2], k[3]}), -1);
  // After a completion the sequence can be typed again.
  EXPECT_EQ(completes_at({k[0], k[1], k[2], k[3], k[0], k[1], k[2]}), 3);
  T_GLYX_LAUNCHER_NAV nav;
  for (int i = 0; i < 4; ++i) launcher_nav_hidden_key(nav, k[i]);
  EXPECT_EQ(nav.step, 0);
}

TEST(LauncherNav, HiddenKeysDoNotMoveTheCursor) {
  // The cursor buttons are bound to W, A, S, D and the arrows and keypad.
  for (int32_t key : LAUNCHER_HIDDEN_KEYS)
    for (int32_t bound : {ALLEGRO_KEY_W, ALLEGRO_KEY_A, ALLEGRO_KEY_S, ALLEGRO_KEY_D, ALLEGRO_KEY_SPACE,
                          ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ESCAPE})
      EXPECT_NE(key, bound);
}

}  // namespace
