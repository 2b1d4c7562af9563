// The system menu and the manual viewer run in-process on scripted keys.
#include "engine/grid_draw.h"
#include "screens_fixture.h"
#include "shell/ui_windows.h"
#include "program/main_programs.h"
#include "shell/system_games.h"
#include "shell/ui_page_errors.h"

namespace {

// The menu page is 32 x 18, centred on 80 x 50.
constexpr int J = 24, T = 16;
// The manuals are 70 x 44 with the prompt mark at (67, 42).
constexpr int M = 5, MT = 3;

// One fixture serves both suites below. A test queues its steps first, and harness_run then plays
// them while the window function runs.
class Popups : public ScreensTest {
 protected:
  void SetUp() override {
    start_long_mode();
    // Something to find again after the window closes.
    for (int y = 0; y < 50; ++y)
      grid_print(shell().screen, 0, y, "the screen below the window, kept as it was, cell by cell.......",
                 al_map_rgb(255, 255, 87), al_map_rgb(0, 0, 171), 0);
    // Taken after the fill, so a test can compare the whole screen with it once the window
    // function has returned.
    below = snapshot();
  }
  std::string below;
  // The 44 rows of 70 characters from (5, 3), so columns 5 to 74 and rows 3 to 46. Colours are
  // left out: two pages count as different only when their text differs.
  static std::string manual_area() {
    std::string s;
    for (int y = MT; y < MT + 44; ++y) s += harness_text(M, y, 70);
    return s;
  }
  // Holds text, foreground and background of all 80 x 50 cells, so a window that puts the
  // characters back but leaves the dimmed colours still fails the comparison.
  static std::string snapshot() {
    std::string s;
    for (int y = 0; y < 50; ++y) {
      s += harness_row(y);
      for (int x = 0; x < 80; ++x) s += std::to_string(harness_fg(x, y)) + "/" + std::to_string(harness_bg(x, y));
    }
    return s;
  }
};

using SystemMenu = Popups;

TEST_F(SystemMenu, ResumeLeavesTheScreenAsItWas) {
  harness_wait(2);
  harness_then([] {
    EXPECT_EQ(harness_fg(0, 0), 0x2B2B2Bu);  // dimmed behind the menu
    EXPECT_EQ(harness_bg(0, 0), 0u);
    EXPECT_NE(harness_text(J, T, 32).find("System Menu"), std::string::npos);
    // The first item is selected on opening. Its bar runs unbroken over columns 28 to 51 of row
    // 19.
    for (int x = J + 4; x <= J + 27; ++x) EXPECT_EQ(harness_bg(x, T + 3), HARNESS_RED) << x;
  });
  harness_tap(ALLEGRO_KEY_ESCAPE);
  harness_run(ui_system_menu);
  EXPECT_EQ(snapshot(), below);
  EXPECT_EQ(shell().quit_request, 0);
  EXPECT_EQ(screen_mode_depth(), 0);
}

// Starts on the first item, goes down one, then up twice: back to the first, and from there round
// to the last, on row 31.
TEST_F(SystemMenu, CursorWrapsAndHighlightsTheKeyLabel) {
  harness_tap(ALLEGRO_KEY_DOWN);
  harness_then([] {
    for (int x = J + 4; x <= J + 22; ++x) EXPECT_EQ(harness_bg(x, T + 6), HARNESS_RED) << x;
    for (int x = J + 24; x <= J + 27; ++x) EXPECT_EQ(harness_bg(x, T + 6), HARNESS_RED) << x;
    // The old row must lose its bar when the cursor moves on.
    EXPECT_NE(harness_bg(J + 4, T + 3), HARNESS_RED);
  });
  harness_tap(ALLEGRO_KEY_UP);
  harness_tap(ALLEGRO_KEY_UP);  // wraps to quit
  harness_then([] {
    for (int x = J + 4; x <= J + 27; ++x) EXPECT_EQ(harness_bg(x, T + 15), HARNESS_RED) << x;
  });
  harness_tap(ALLEGRO_KEY_ENTER);
  harness_run(ui_system_menu);
  EXPECT_EQ(shell().quit_request, 1);  // left for the screen below to act on
  EXPECT_EQ(snapshot(), below);
}

// One harness_run covers both windows, because the manual runs inside the menu's own call. The
// first Escape may close only the manual, otherwise the second look would not find the menu.
TEST_F(SystemMenu, ManualItemOpensTheManualOverTheMenu) {
  launcher_set_current_game(0);
  harness_tap(ALLEGRO_KEY_DOWN);
  harness_tap(ALLEGRO_KEY_ENTER);
  harness_wait(2);
  harness_then([] { EXPECT_GE(row_with("ARENARCH"), 0); });
  harness_tap(ALLEGRO_KEY_ESCAPE);  // the manual
  harness_wait(2);
  harness_then([] { EXPECT_NE(harness_text(J, T, 32).find("System Menu"), std::string::npos); });
  harness_tap(ALLEGRO_KEY_ESCAPE);  // the menu
  harness_run(ui_system_menu);
  EXPECT_EQ(snapshot(), below);
  EXPECT_EQ(shell().quit_request, 0);
}

using Manual = Popups;

TEST_F(Manual, PromptOnEveryPageAndPagesTurnWithinTheManual) {
  launcher_set_current_game(0);
  // The queued steps hold references to this local, which is sound only because harness_run plays
  // them before the test returns.
  std::string page0;
  harness_wait(2);
  harness_then([&] {
    // The prompt starts at manual column 48 and is 20 characters long, so its last character falls
    // on 48 + 19 = 67, the column of the mark.
    EXPECT_EQ(harness_text(M + 48, MT + 42, 20), "Press ESC when done!");
    page0 = manual_area();
  });
  harness_tap(ALLEGRO_KEY_LEFT);  // nothing before page 0
  harness_then([&] { EXPECT_EQ(manual_area(), page0); });
  harness_tap(ALLEGRO_KEY_RIGHT);
  harness_then([&] {
    EXPECT_NE(manual_area(), page0);
    EXPECT_EQ(harness_text(M + 48, MT + 42, 20), "Press ESC when done!");
  });
  for (int i = 0; i < 12; ++i) harness_tap(ALLEGRO_KEY_RIGHT);  // stops on the last page
  harness_then([] { EXPECT_EQ(harness_text(M + 48, MT + 42, 20), "Press ESC when done!"); });
  harness_tap(ALLEGRO_KEY_ESCAPE);
  harness_run(ui_manual_window);
  EXPECT_EQ(snapshot(), below);
  EXPECT_EQ(screen_mode_depth(), 0);
}

// Only one game's page is remembered: opening the manual of game 1 in between drops the page kept
// for game 0. Every run needs its own queued Escape to end it.
TEST_F(Manual, RemembersThePageForTheSameGameOnly) {
  launcher_set_current_game(0);
  std::string page1;
  harness_tap(ALLEGRO_KEY_RIGHT);
  harness_then([&] { page1 = manual_area(); });
  harness_tap(ALLEGRO_KEY_ESCAPE);
  harness_run(ui_manual_window);
  harness_wait(2);
  harness_then([&] { EXPECT_EQ(manual_area(), page1); });
  harness_tap(ALLEGRO_KEY_ESCAPE);
  harness_run(ui_manual_window);
  launcher_set_current_game(1);
  harness_wait(2);
  harness_then([] { EXPECT_GE(row_with("MAZEBURST"), 0); });
  harness_tap(ALLEGRO_KEY_ESCAPE);
  harness_run(ui_manual_window);
  launcher_set_current_game(0);
  harness_wait(2);
  harness_then([&] { EXPECT_NE(manual_area(), page1); });  // back at page 0
  harness_tap(ALLEGRO_KEY_ESCAPE);
  harness_run(ui_manual_window);
}

TEST_F(Manual, NoCurrentGameOpensNothing) {
  // The two indexes just outside the valid range, one below and one past the end.
  for (int32_t game : {-1, int32_t(GAME_COUNT)}) {
    launcher_set_current_game(game);
    const int frames = harness_frames();
    harness_run(ui_manual_window);
    // An unchanged frame count shows that the call returned without running a single frame. No key
    // is queued here that could close a window.
    EXPECT_EQ(harness_frames(), frames);
    EXPECT_EQ(snapshot(), below);
  }
}

// A manual page that is not there is a warning: the screen below goes on.
TEST_F(Manual, MissingManualWarnsAndOpensNothing) {
  // Static storage keeps the row and the pointer table valid for as long as the game table refers
  // to them.
  static constexpr T_GLYX_GAME no_manual_page = {.announced = true, .manual = "no_such_manual"};
  static constexpr const T_GLYX_GAME* rows[] = {&no_manual_page};
  system_set_games(rows);
  launcher_set_current_game(0);
  const int frames = harness_frames();
  const T_HARNESS_RESULT r = harness_run(ui_manual_window);
  // Comes before the checks, because a failing ASSERT leaves the test at once and the one-row
  // table would stay in place for the tests after it.
  main_install_programs();
  EXPECT_FALSE(r.exited);
  EXPECT_EQ(harness_frames(), frames);
  EXPECT_EQ(snapshot(), below);
  ASSERT_FALSE(harness_messages().empty());
  EXPECT_FALSE(harness_messages().back().fatal);
  EXPECT_EQ(harness_messages().back().number, ERROR_SHELL_PAGES);
  EXPECT_EQ(harness_messages().back().detail, glyx_pages_manual(0).base + 1);  // 1: the file cannot be opened
}

}  // namespace
