/*
 * Drives the on-screen keypad with scripted keys and checks its answer, its cursor, the characters
 * it injects and the sounds it plays. Every test goes through press, which polls the input, calls
 * keypad_update once and releases the key. Cursor positions run from 0 to 113, 38 to a row: 0-93
 * are character keys, and 94-113 are the bar that ends the third row. The drawing test instead
 * compares screen cells with the shell's keypad page.
 */
#include <allegro5/keycodes.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/grid_draw.h"
#include "runtime/input.h"
#include "runtime/input_keys_script.h"
#include "runtime/sound_backend_fake.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_keypad.h"
#include "shell_harness.h"
#include "ui_sounds.h"

namespace {

class KeypadTest : public ::testing::Test {
 protected:
  T_SOUND_WAV_DIR sounds_;
  void SetUp() override {
    harness_start();
    ASSERT_TRUE(sound_ready());
    ui_sounds_load(sounds_);
    ASSERT_NE(shell().keypad_page, nullptr);
    input_bind_key(BUTTON_START, ALLEGRO_KEY_F9);  // stands in for the pad's START
    input_bind_key(BUTTON_BACK, ALLEGRO_KEY_F10);  // and BACK
  }
  void TearDown() override {
    // The cursor goes back to 0, whichever case a test ended on.
    keypad_set_cursor(0);
    harness_stop();
  }

  // One frame with the key down, then keypad_update, then the key up.
  static int press(int key) {
    input_script_key(key, true);
    input_poll(1.0f / 60);
    const int r = keypad_update();
    input_script_key(key, false);
    // Polling the release makes the same key count as a fresh press in the next call.
    input_poll(1.0f / 60);
    return r;
  }
};

TEST_F(KeypadTest, CursorMovesOverKeysAndBar) {
  struct Case {
    int from, key, to;
  };
  // Up and down move by 38 and wrap over three rows: 10 goes up to 10 + 76 = 86, and 94 up to 56.
  // The bar holds three wide keys, 94-100, 101-106 and 107-113. Left and right leave a wide key
  // from any position in it, so 97 goes right to 101 and 110 goes left to 106.
  const Case cases[] = {
      {0, ALLEGRO_KEY_LEFT, 113},    {113, ALLEGRO_KEY_RIGHT, 0},  {50, ALLEGRO_KEY_LEFT, 49},
      {50, ALLEGRO_KEY_RIGHT, 51},   {93, ALLEGRO_KEY_RIGHT, 94},  {94, ALLEGRO_KEY_LEFT, 93},
      {97, ALLEGRO_KEY_RIGHT, 101},  {100, ALLEGRO_KEY_LEFT, 93},  {101, ALLEGRO_KEY_LEFT, 100},
      {104, ALLEGRO_KEY_RIGHT, 107}, {107, ALLEGRO_KEY_LEFT, 106}, {110, ALLEGRO_KEY_LEFT, 106},
      {94, ALLEGRO_KEY_UP, 56},      {100, ALLEGRO_KEY_UP, 62},    {10, ALLEGRO_KEY_UP, 86},
      {0, ALLEGRO_KEY_UP, 76},       {76, ALLEGRO_KEY_DOWN, 0},    {56, ALLEGRO_KEY_DOWN, 94},
      {113, ALLEGRO_KEY_DOWN, 37},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " key " + std::to_string(c.key));
    keypad_set_cursor(c.from);
    const int before = ui_sound_plays(0);
    EXPECT_EQ(press(c.key), KEYPAD_CONTINUE);
    EXPECT_EQ(keypad_cursor(), c.to);
    EXPECT_EQ(ui_sound_plays(0), before + 1);
  }
}

TEST_F(KeypadTest, TypingInjectsThePagesCharacterSpaceOrBackspace) {
  struct Case {
    int at, key;
    int character, keycode;
  };
  const T_GLYX_TEXTGRID* page = shell().keypad_page;
  // Row r of the keys lies on page row r, starting at column 9. Position 38 is therefore column 9
  // of row 2, and 93 is column 9 + (93 - 76) = 26 of row 3.
  const Case cases[] = {
      {0, ALLEGRO_KEY_ENTER, grid_get_char(page, 9, 1), 0},  {37, ALLEGRO_KEY_ENTER, grid_get_char(page, 46, 1), 0},
      {38, ALLEGRO_KEY_ENTER, grid_get_char(page, 9, 2), 0}, {93, ALLEGRO_KEY_ENTER, grid_get_char(page, 26, 3), 0},
      {97, ALLEGRO_KEY_ENTER, ' ', ALLEGRO_KEY_SPACE},       {20, ALLEGRO_KEY_BACKSPACE, 8, ALLEGRO_KEY_BACKSPACE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    keypad_set_cursor(c.at);
    const int before = ui_sound_plays(0);
    EXPECT_EQ(press(c.key), KEYPAD_CONTINUE);
    int ch = -1, code = -1;
    ASSERT_TRUE(input_next_char(&ch, &code));
    EXPECT_EQ(ch, c.character);
    EXPECT_EQ(code, c.keycode);
    // An empty page cell would read 0 on both sides and still compare equal above.
    EXPECT_GT(ch, 0);
    EXPECT_EQ(ui_sound_plays(0), before + 1);
    EXPECT_EQ(keypad_cursor(), c.at);
  }
  // Pins the page itself, because the cases take their expected characters from it.
  EXPECT_EQ(grid_get_char(page, 9, 1), 'A');
}

TEST_F(KeypadTest, DoneAndCancelAnswers) {
  struct Case {
    const char* what;
    int at, key;
    bool menu_allowed, quit;
    int answer;
  };
  // The two quit rows differ only in menu_allowed: the same key and request cancel the keypad when
  // the menu is allowed and do nothing when it is not.
  const Case cases[] = {
      {"type on done", 110, ALLEGRO_KEY_ENTER, false, false, KEYPAD_DONE},
      {"type on cancel", 103, ALLEGRO_KEY_ENTER, false, false, KEYPAD_CANCEL},
      {"back", 5, ALLEGRO_KEY_F10, false, false, KEYPAD_CANCEL},
      {"start", 5, ALLEGRO_KEY_F9, false, false, KEYPAD_DONE},
      {"escape", 5, ALLEGRO_KEY_ESCAPE, false, false, KEYPAD_CANCEL},
      {"start opens the menu instead", 5, ALLEGRO_KEY_F9, true, false, KEYPAD_CONTINUE},
      {"escape opens the menu instead", 5, ALLEGRO_KEY_ESCAPE, true, false, KEYPAD_CONTINUE},
      {"quit from the menu", 5, ALLEGRO_KEY_Q, true, true, KEYPAD_CANCEL},
      {"quit without the menu is not ours", 5, ALLEGRO_KEY_Q, false, true, KEYPAD_CONTINUE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    keypad_set_cursor(c.at);
    shell().system_menu_allowed = c.menu_allowed;
    shell().quit_request = c.quit;
    const size_t sounds = sound_fake.played.size();
    EXPECT_EQ(press(c.key), c.answer);
    EXPECT_EQ(sound_fake.played.size(), sounds);  // answers make no sound
    EXPECT_FALSE(input_next_char(nullptr, nullptr));
    if (c.menu_allowed) {
      EXPECT_EQ(shell().quit_request, 0);
    }
    // Cleared by hand, since with the menu not allowed the request may still be standing and would
    // leak into the next case.
    shell().quit_request = 0;
  }
}

TEST_F(KeypadTest, DrawShowsThePageWithTheCursorKeyLitAndRestorePutsCellsBack) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  grid_clear(screen, 'x', colour_from_rgb_bytes(0, 171, 0), colour_from_rgb_bytes(0, 0, 0));
  const T_GLYX_TEXTGRID* page = shell().keypad_page;
  const int px = 16, py = 10;
  keypad_set_position(px, py);
  struct Case {
    int cursor, first, last, row;
  };
  // On the bar the whole word lights up, not just the cursor's cell: 96 lies in the first wide key
  // and lights columns 29-33.
  const Case cases[] = {{0, 9, 9, 1},    {40, 11, 11, 2},  {93, 26, 26, 3},
                        {96, 29, 33, 3}, {101, 36, 39, 3}, {113, 42, 46, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cursor);
    keypad_set_cursor(c.cursor);
    keypad_draw();
    for (int y = 0; y < page->height; ++y) {
      std::string expected;
      for (int x = 0; x < page->width; ++x) {
        const uint8_t ch = grid_get_char(page, x, y);
        // An empty page cell is expected to show as a space, covering the 'x' beneath it.
        expected += ch ? static_cast<char>(ch) : ' ';
      }
      EXPECT_EQ(harness_text(px, py + y, page->width), expected) << y;
    }
    EXPECT_EQ(harness_text(px - 1, py, 1), "x");
    for (int x = c.first; x <= c.last; ++x) {
      // 0xAB0000 is the red (171, 0, 0).
      EXPECT_EQ(harness_bg(px + x, py + c.row), 0xAB0000u) << x;
      const unsigned fg = harness_fg(px + x, py + c.row);
      EXPECT_TRUE(fg == 0xFFFFFFu || fg == 0xAB0000u) << std::hex << fg;
    }
    // The cells on either side must not be red, which fixes the exact width of the lit span.
    EXPECT_NE(harness_bg(px + c.last + 1, py + c.row), 0xAB0000u);
    EXPECT_NE(harness_bg(px + c.first - 1, py + c.row), 0xAB0000u);
    keypad_restore_cells();
    for (int y = 0; y < shell().rows; ++y) EXPECT_EQ(harness_row(y), std::string(80, 'x')) << y;
    // The row comparison sees only characters, so this checks that the green (171 is 0xAB) came
    // back as well, under the key at page cell (9, 1).
    EXPECT_EQ(harness_fg(px + 9, py + 1), 0x00AB00u);
  }
}

}  // namespace
