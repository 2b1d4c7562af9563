/*
 * Puts single Mazeburst events through their drawing and key handling and reads the result back
 * cell by cell. Most tests set an event's kind and clock by hand, draw once into the fixture's own
 * 80 x 50 grid and compare characters and backgrounds, so no real time passes. The key-driven ones
 * step the clock in ticks between scripted key changes. Events also reach the current game,
 * reading its level and setting its skip flag, so a game has to be current before they run. The
 * last test hands events to the shell's list instead and looks at the shell's screen.
 */
#include <allegro5/keycodes.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/grid_draw.h"
#include "engine/grid_textgrid.h"
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/kx_event.h"
#include "runtime/input.h"
#include "runtime/input_keys_script.h"
#include "runtime/rng.h"
#include "runtime/sound_backend_fake.h"
#include "shell/screen.h"
#include "shell/shell_harness.h"
#include "shell/system.h"
#include "shell/ui_event.h"
#include "shell/ui_wait.h"
#include "shell/ui_sounds.h"

namespace {

// 120 ticks make a second, so two of them match the 1/60 s given to input_poll for one frame.
constexpr float TICK = 1.0f / 120.0f;

// Compares in bytes because ALLEGRO_COLOR holds floats, which need not be exactly equal for the
// same 0-255 value.
bool rgb_is(ALLEGRO_COLOR a, int r, int g, int b) {
  unsigned char cr, cg, cb;
  al_unmap_rgb(a, &cr, &cg, &cb);
  return cr == r && cg == g && cb == b;
}

class KxEventTest : public ::testing::Test {
 protected:
  std::unique_ptr<T_KX_GAME> game_;
  T_GLYX_TEXTGRID screen_;

  void SetUp() override {
    harness_start();
    game_ = std::make_unique<T_KX_GAME>();
    kx_set_current_game(game_.get());
    // create gives 0 on success; without the grid the rest of a test has nothing to draw on, hence
    // the ASSERT.
    ASSERT_EQ(screen_.create(80, 50, 1), 0);
    // The 'x' on (4, 5, 6) marks cells that no event has written; several tests rely on telling it
    // from black, white and grey.
    grid_clear(&screen_, 'x', al_map_rgb(1, 2, 3), al_map_rgb(4, 5, 6));
  }
  void TearDown() override {
    screen_.destroy();
    // The current-game pointer is cleared before the game is deleted, so it does not dangle in
    // between.
    kx_set_current_game(nullptr);
    game_.reset();
    harness_stop();
  }
  // The event's clock moved on as the list moves it, one update per tick.
  static void run_ticks(T_KX_EVENT& e, int n) {
    // Stops at the tick that finishes the event, so update is not called again on a finished one
    // and the clock stays at its end.
    for (int i = 0; i < n && !e.finished; ++i) {
      e.ticks += 1;
      e.seconds += TICK;
      e.update();
    }
  }
};

// Slice i of the shuffled order has its turn at 0.125 * i seconds: black just before, white just
// after, then gone so that the picture below shows. Slice 2 is therefore probed at 0.24, 0.28 and
// 0.32 s. Twenty seeds vary the order, while entry 8 has to stay the bottom strip.
TEST_F(KxEventTest, SlicesComeInOrderWithTheBottomStripLast) {
  for (int seed = 1; seed <= 20; ++seed) {
    rng_seed(static_cast<uint32_t>(seed));
    T_KX_EVENT e;
    e.set_kind(KX_EVENT_SLICES);
    ASSERT_EQ(e.order[8], 8);
    for (int i = 0; i < KX_SLICES; ++i) {
      const int32_t* r = KX_SLICE_RECTS[e.order[i]];
      struct {
        float t;
        int colour;  // 0 black, 1 white, 2 left alone
      } at[] = {{0.125f * i - 0.01f, 0}, {0.125f * i + 0.03f, 1}, {0.125f * i + 0.07f, 2}};
      for (const auto& a : at) {
        // Slice 0 starts at time 0, so its black probe would fall at -0.01 s and is left out.
        if (a.t < 0) continue;
        // Each probe starts from a fresh picture, as "left alone" can only be seen if the draw
        // before it has left nothing behind.
        grid_clear(&screen_, 'x', al_map_rgb(1, 2, 3), al_map_rgb(4, 5, 6));
        e.seconds = a.t;
        e.draw(&screen_);
        SCOPED_TRACE("seed " + std::to_string(seed) + " slice " + std::to_string(i) + " t " + std::to_string(a.t));
        const ALLEGRO_COLOR bg = grid_get_bg(&screen_, r[0], r[3]);
        // Each of these three lines reads as "if this colour is wanted, the cell has it"; the two
        // that do not apply pass by their first half.
        EXPECT_TRUE(!(a.colour == 0) || rgb_is(bg, 0, 0, 0));
        EXPECT_TRUE(!(a.colour == 1) || rgb_is(bg, 255, 255, 255));
        EXPECT_TRUE(!(a.colour == 2) || rgb_is(bg, 4, 5, 6));
      }
    }
  }
}

// It is the release that skips, not the press: the event is checked once with the key down and
// once after it is up. The 60 ticks before that, half a second, show that the banner does not end
// by itself so early.
TEST_F(KxEventTest, ReleasedKeySkipsTheBannerAndSetsTheSkipFlag) {
  T_KX_EVENT e;
  e.set_kind(KX_EVENT_BANNER);
  run_ticks(e, 60);
  EXPECT_FALSE(e.finished);
  input_script_key(ALLEGRO_KEY_A, true);
  // The poll comes between the scripted key and the tick so that the event's update sees the new
  // key state.
  input_poll(1.0f / 60);
  run_ticks(e, 1);
  EXPECT_FALSE(e.finished);  // held, not yet released
  input_script_key(ALLEGRO_KEY_A, false);
  input_poll(1.0f / 60);
  run_ticks(e, 1);
  EXPECT_TRUE(e.finished);
  EXPECT_EQ(game_->skip, 1);
}

// At 1.5 s the banner rests with its border, character 196, on row 22 and its text two rows lower.
// "Level 7" starts at column 37, which puts the digit at 37 + 6 = 43. At 3.6 s the same border is
// on row 0 and its old row is blanked to 0.
TEST_F(KxEventTest, BannerShowsTheLevelAndGlidesToTheTop) {
  game_->profile.level = 7;
  T_KX_EVENT e;
  e.set_kind(KX_EVENT_BANNER);
  e.seconds = 1.5f;
  e.draw(&screen_);
  EXPECT_EQ(grid_get_char(&screen_, 0, 22), 196);
  EXPECT_EQ(grid_get_char(&screen_, 37, 24), 'L');
  EXPECT_EQ(grid_get_char(&screen_, 43, 24), '7');
  e.seconds = 3.6f;
  e.draw(&screen_);
  // row is worked out by draw from seconds, so it is only meaningful after the draw above.
  EXPECT_EQ(e.row, 0);
  EXPECT_EQ(grid_get_char(&screen_, 0, 0), 196);
  EXPECT_EQ(grid_get_char(&screen_, 0, 22), 0);
}

// A message sheet of two 80 x 8 frames: the window and level 1's text.
struct MessagePage {
  T_GLYX_TEXTGRID grid;
  MessagePage(int height, bool with_cr) {
    grid.create(80, height, 2);
    for (int p = 0; p < 2; ++p) {
      grid.set_page(p);
      grid_clear(&grid, ' ', al_map_rgb(255, 255, 255), al_map_rgb(0, 0, 171));
    }
    // The loop above leaves page 1 selected, so this text goes into level 1's frame; page 0 is
    // selected again only afterwards. Row 2 gets "Cc" and row 5 gets "Ff". A height of 4 cuts the
    // text to rows 2 and 3.
    for (int y = 2; y < 6 && y < height; ++y) {
      grid_set_char(&grid, 3, y, 'A' + y);
      grid_set_char(&grid, 4, y, 'a' + y);
      if (with_cr) grid_set_char(&grid, 5, y, 13);
    }
    grid.set_page(0);
  }
};

// Whatever the page lacks (line ends, rows or the level's frame), the event still has to type,
// prompt and finish.
TEST_F(KxEventTest, MessageTypesOnAKeyAndEndsOnBadPages) {
  struct Case {
    const char* what;
    int height;
    bool with_cr;
    int level;
  } cases[] = {
      {"well formed", 8, true, 1},
      {"no CR on any line", 8, false, 1},
      {"page shorter than six rows", 4, true, 1},
      {"no frame for the level", 8, true, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MessagePage page(c.height, c.with_cr);
    game_->profile.level = c.level;
    T_KX_EVENT e;
    e.set_kind(KX_EVENT_MESSAGE);
    // The event is only lent this grid; page is declared before e and so outlives it.
    e.page = &page.grid;
    input_script_key(ALLEGRO_KEY_A, true);  // held all along: types at once
    input_poll(1.0f / 60);
    int frames = 0;
    int typed_at = -1;
    // The cap turns an event that does not end into a failed ASSERT below instead of a hang.
    while (!e.finished && frames < 2000) {
      run_ticks(e, 2);
      e.draw(&screen_);
      // typed_at is the index of a frame and frames a count: text done in frame 100 and an end in
      // frame 160 leave frames at 161, hence 61 for a wait of 60.
      if (e.typed && typed_at < 0) typed_at = frames;
      ++frames;
    }
    input_script_key(ALLEGRO_KEY_A, false);
    input_poll(1.0f / 60);
    ASSERT_TRUE(e.finished);
    // The prompt waits one second (60 frames of two ticks) after the text.
    EXPECT_NEAR(frames - typed_at, 61, 2);
    EXPECT_EQ(grid_get_char(&screen_, 77, 49), ' ');
    EXPECT_EQ(grid_get_char(&screen_, 76, 49), 'e');
    if (c.with_cr && c.height == 8 && c.level == 1) {
      // The page's row y lands on screen row 42 + y with its column unchanged, so the 'C' of row 2
      // is on row 44 and the 'f' of row 5 on row 47.
      EXPECT_EQ(grid_get_char(&screen_, 3, 44), 'C');
      EXPECT_EQ(grid_get_char(&screen_, 4, 47), 'f');
      EXPECT_EQ(grid_get_char(&screen_, 5, 47), ' ');  // the CR cell
    }
  }
}

// The black moves in from the outer rows: at 0.1 s row 1 is black and row 21 still grey, at 0.2 s
// row 20 is black and row 21 is the white centre. The plain wipe leaves row 45 alone, while the
// full one has its centre on row 25 and reaches row 49.
TEST_F(KxEventTest, DeathWipeBandsAtThreeInstants) {
  struct Case {
    int kind;
    float t;
    int row;
    const char* want;  // "grey" background kept, "black", "white"
  } cases[] = {
      {KX_EVENT_DEATH_WIPE, 0.0f, 1, "grey"},        {KX_EVENT_DEATH_WIPE, 0.1f, 1, "black"},
      {KX_EVENT_DEATH_WIPE, 0.1f, 21, "grey"},       {KX_EVENT_DEATH_WIPE, 0.2f, 21, "white"},
      {KX_EVENT_DEATH_WIPE, 0.2f, 20, "black"},      {KX_EVENT_DEATH_WIPE, 0.2f, 45, "untouched"},
      {KX_EVENT_DEATH_WIPE_FULL, 0.2f, 25, "white"}, {KX_EVENT_DEATH_WIPE_FULL, 0.2f, 49, "black"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " at " + std::to_string(c.t) + " row " + std::to_string(c.row));
    grid_clear(&screen_, 'x', al_map_rgb(1, 2, 3), al_map_rgb(4, 5, 6));
    T_KX_EVENT e;
    e.set_kind(c.kind);
    e.seconds = c.t;
    e.draw(&screen_);
    const std::string want = c.want;
    const ALLEGRO_COLOR bg = grid_get_bg(&screen_, 40, c.row);
    EXPECT_TRUE(!(want == "black") || rgb_is(bg, 0, 0, 0));
    EXPECT_TRUE(!(want == "white") || rgb_is(bg, 255, 255, 255));
    EXPECT_TRUE(!(want == "untouched") || rgb_is(bg, 4, 5, 6));
    if (want == "grey") {
      unsigned char r, g, b;
      al_unmap_rgb(bg, &r, &g, &b);
      // The cleared background has red 4 and green 5, so equal values show that the cell was
      // recoloured, and the 'x' that its character was kept.
      EXPECT_EQ(r, g);
      EXPECT_EQ(grid_get_char(&screen_, 40, c.row), 'x');
    }
  }
}

TEST_F(KxEventTest, ShowcaseWalksInAndRestarts) {
  rng_seed(3);
  T_KX_EVENT e;
  e.set_kind(KX_EVENT_SHOWCASE);
  // Set after set_kind, from the beast the event then holds, so that the glyph looked for below is
  // the one drawn.
  game_->beast_glyphs[e.beast] = 'B';
  e.seconds = 11.9f;
  e.draw(&screen_);
  EXPECT_EQ(grid_get_char(&screen_, 0, 37), 'x');
  e.seconds = 13.0f;
  e.draw(&screen_);
  EXPECT_EQ(grid_get_char(&screen_, 17, 37), 'B');
  e.seconds = 20.0f;
  e.draw(&screen_);
  EXPECT_EQ(grid_get_char(&screen_, 35, 37), 'B');
  EXPECT_NE(grid_get_char(&screen_, 37, 37), 'x');  // the name
  EXPECT_NE(grid_get_char(&screen_, 39, 39), 'x');  // the description
  e.seconds = 22.0f;
  e.draw(&screen_);
  // Drawing at 22 s is what restarts the show: draw itself puts the clock back to 0 and leaves a
  // valid beast for the next round.
  EXPECT_EQ(e.seconds, 0.0f);
  EXPECT_GE(e.beast, 0);
  EXPECT_LT(e.beast, KX_BEAST_KINDS);
}

// A frame long enough to jump past an event's end: the event still shows its
// last picture before it goes, as a frame at any rate would have left it.
TEST_F(KxEventTest, FrameJumpingPastTheEndLeavesTheLastPicture) {
  T_HARNESS_OPTIONS slow;
  // One frame lasts 4 s here, longer than the events below, so their clock goes from the start to
  // past the end in a single step.
  slow.frame_seconds = 4.0f;
  harness_start(slow);
  screen_set_text_mode(0, 0);
  T_GLYX_TEXTGRID page;
  ASSERT_EQ(page.create(80, 50, 1), 0);
  grid_clear(&page, 'P', al_map_rgb(7, 8, 9), al_map_rgb(10, 11, 12));
  // Cases with a page have to end as the page itself, 'P' on (10, 11, 12), which is 0x0A0B0C.
  struct Case {
    const char* what;
    int kind;
    bool with_page;
    int x, y;
    int ch;  // the cell's character at the end (-1: any)
    int bg;  // its background as 0xRRGGBB (-1: any)
  } const cases[] = {
      {"death wipe", KX_EVENT_DEATH_WIPE, false, 10, 10, 0, 0x000000},
      {"death wipe, its centre", KX_EVENT_DEATH_WIPE, false, 39, 21, -1, 0x000000},
      {"dissolve to white", KX_EVENT_TO_WHITE, false, 10, 10, 0, 0xFFFFFF},
      {"won level", KX_EVENT_WON, false, 5, 5, 0, 0x000000},
      {"dissolve in", KX_EVENT_DISSOLVE_IN, true, 10, 10, 'P', 0x0A0B0C},
      {"message close", KX_EVENT_MESSAGE_CLOSE, true, 10, 45, 'P', 0x0A0B0C},
      {"revive notice", KX_EVENT_REVIVING, false, 35, 21, 'R', -1},
      {"level banner", KX_EVENT_BANNER, false, 10, 24, 0, 0x000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    grid_clear(shell().screen, 'x', al_map_rgb(1, 2, 3), al_map_rgb(4, 5, 6));
    // The list takes the event over and drops it at its end, so e must not be used after the run
    // below.
    auto* e = static_cast<T_KX_EVENT*>(event_add(new T_KX_EVENT()));
    e->set_kind(c.kind);
    if (c.with_page) e->page = &page;
    const int before = harness_frames();
    ASSERT_FALSE(harness_run([] { ui_wait_events(nullptr, SCREEN_QUIET | SCREEN_NO_RELEASE_WAIT, nullptr); }).exited);
    EXPECT_LE(harness_frames() - before, 3);  // a frame past the end at most
    EXPECT_EQ(event_count(), 0);
    if (c.ch >= 0) {
      EXPECT_EQ(grid_get_char(shell().screen, c.x, c.y), c.ch);
    }
    if (c.bg >= 0) {
      EXPECT_EQ(harness_bg(c.x, c.y), unsigned(c.bg));
    }
  }
  // Released only after the loop, since the events of several cases borrow this one page.
  page.destroy();
}

}  // namespace
