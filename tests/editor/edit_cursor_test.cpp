// Cursor, view and status-bar placement; slot switching and the brush list;
// the arrow keys and typing mode over the scripted keyboard.
#include "editor/edit_cursor.h"
#include "editor/edit_keymap.h"
#include "editor/edit_slots.h"
#include "editor/edit_typing.h"

#include "runtime/input.h"
#include "runtime/input_keys_script.h"

#include <allegro5/keycodes.h>

#include "edit_art.h"

namespace {

std::unique_ptr<T_GLYX_TEXTGRID> blank(int w, int h) {
  auto g = std::make_unique<T_GLYX_TEXTGRID>();
  EXPECT_EQ(g->create(w, h, 1), 0);
  grid_clear(g.get(), 0, WHITE, BLACK);
  return g;
}

T_EDIT_STATE fresh(int rows) {
  T_EDIT_STATE st;
  st.status_row = rows - 2;
  return st;
}

TEST(StatusRow, JumpsToTheTopNearTheBottomAndBackNearTheTop) {
  const int rows = 50;
  auto page = blank(80, 200);
  T_EDIT_STATE st = fresh(rows);
  // Down from the top: the bar stays at rows 48-49 until the cursor reaches
  // screen row 48.
  for (int y = 1; y <= 60; ++y) {
    editor_cursor_down(st, page.get(), rows);
    const int screen_row = st.cursor_y - st.view_y;
    EXPECT_EQ(st.status_row, screen_row >= 48 ? 0 : 48) << "cursor " << y;
  }
  EXPECT_EQ(st.view_y, 11);  // the view follows past the screen's bottom
  // Up again: the bar stays at the top until the cursor reaches screen row 1.
  while (st.cursor_y > 0) {
    editor_cursor_up(st, page.get(), rows);
    EXPECT_EQ(st.status_row, st.cursor_y - 11 <= 1 ? 48 : 0) << "cursor " << st.cursor_y;
  }
  EXPECT_EQ(st.view_y, 0);
  EXPECT_EQ(st.status_row, 48);
}

TEST(CursorMove, StopsAtEdgesAndTheViewFollows) {
  const int rows = 25;
  auto page = blank(120, 30);
  T_EDIT_STATE st = fresh(rows);
  editor_cursor_left(st, page.get(), rows);
  editor_cursor_up(st, page.get(), rows);
  EXPECT_EQ(st.cursor_x, 0);
  EXPECT_EQ(st.cursor_y, 0);
  for (int i = 0; i < 200; ++i) editor_cursor_right(st, page.get(), rows);
  EXPECT_EQ(st.cursor_x, 119);
  EXPECT_EQ(st.view_x, 40);  // 80 columns are shown
  for (int i = 0; i < 79; ++i) editor_cursor_left(st, page.get(), rows);
  EXPECT_EQ(st.view_x, 40);
  editor_cursor_left(st, page.get(), rows);
  EXPECT_EQ(st.view_x, 39);
  for (int i = 0; i < 100; ++i) editor_cursor_down(st, page.get(), rows);
  EXPECT_EQ(st.cursor_y, 29);
  EXPECT_EQ(st.view_y, 5);
}

TEST(Slots, SwitchingKeepsEachSlotsCursorAndView) {
  const int rows = 25;
  auto a = blank(80, 100), b = blank(80, 100);
  T_EDIT_STATE st = fresh(rows);
  st.slots[0].page = a.get();
  st.slots[1].page = b.get();
  st.cursor_x = 5;
  st.cursor_y = 60;
  st.view_y = 40;
  st.status_row = 0;
  editor_select_slot(st, 1, rows);  // fresh slot at 0,0: the up rule puts the bar at the bottom
  EXPECT_EQ(st.cursor_y, 0);
  EXPECT_EQ(st.status_row, 23);
  st.cursor_y = 24;
  st.view_y = 0;
  editor_select_slot(st, 2, rows);  // empty: cursor and view stay, bar at the bottom
  EXPECT_EQ(st.cursor_y, 24);
  EXPECT_EQ(st.status_row, 23);
  editor_select_slot(st, 0, rows);
  EXPECT_EQ(st.cursor_x, 5);
  EXPECT_EQ(st.cursor_y, 60);
  EXPECT_EQ(st.view_y, 40);
  EXPECT_EQ(st.status_row, 23);  // screen row 20 of 25: the down rule keeps it
  editor_select_slot(st, 1, rows);
  EXPECT_EQ(st.cursor_y, 24);   // stored when slot 2 was chosen from it
  EXPECT_EQ(st.status_row, 0);  // screen row 24: the down rule moves it up
  for (T_EDIT_SLOT& s : st.slots) s.page = nullptr;
}

TEST(BrushList, UsedBrushMovesDownWhenASelectorOpens) {
  T_EDIT_STATE st;
  for (int i = 0; i < 8; ++i) st.brushes[i].ch = uint8_t('a' + i);
  st.current_brush = 3;
  editor_push_brush_list(st);  // not used: nothing moves
  EXPECT_EQ(st.current_brush, 3);
  EXPECT_EQ(st.brushes[0].ch, 'a');
  st.brush_used = 1;
  editor_push_brush_list(st);
  EXPECT_EQ(st.current_brush, 0);
  EXPECT_EQ(st.brush_used, 0);
  std::string order;
  for (const T_EDIT_BRUSH& b : st.brushes) order += char(b.ch);
  EXPECT_EQ(order, "dabcdefg");  // old brush 7 is gone
}

// The editor's key map over the scripted keyboard.
class EditorKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    input_shutdown();
    input_script_reset();
    input_set_key_source(input_script_keys());
    ASSERT_EQ(input_init(8), 0);
    editor_install_key_map();
  }
  void TearDown() override {
    input_shutdown();
    input_set_key_source(nullptr);
  }
  // One frame with the key down, then one with it up.
  static void tap(int key) {
    input_script_key(key, true);
    input_poll(1.0f / 60);
    input_script_key(key, false);
  }
  static void type(int ch, int key) { input_script_type(ch, key); }
  // Typing mode from column 10 of row 3, a row of '~'.
  static void start_typing(T_EDIT_STATE& st, T_GLYX_TEXTGRID* page) {
    grid_fill_rect(page, 0, 3, 79, 3, '~', WHITE, BLACK);
    st.mode = EDIT_MODE_TYPE;
    st.cursor_x = st.type_start_x = 10;
    st.cursor_y = 3;
    input_text_mode_on();
  }
};

TEST_F(EditorKeys, ArrowsMoveTheViewInScrollModeWithinThePage) {
  const int rows = 25;
  auto page = blank(82, 26);
  T_EDIT_STATE st = fresh(rows);
  st.mode = EDIT_MODE_SCROLL;
  for (int i = 0; i < 4; ++i) {
    tap(ALLEGRO_KEY_RIGHT);
    editor_arrow_keys(st, page.get(), rows);
    tap(ALLEGRO_KEY_DOWN);
    editor_arrow_keys(st, page.get(), rows);
  }
  EXPECT_EQ(st.view_x, 2);
  EXPECT_EQ(st.view_y, 1);
  EXPECT_EQ(st.cursor_x, 0);  // the cursor stays
  st.mode = EDIT_MODE_TYPE;
  st.type_start_x = 0;
  tap(ALLEGRO_KEY_PAD_6);
  editor_arrow_keys(st, page.get(), rows);
  EXPECT_EQ(st.cursor_x, 1);
  EXPECT_EQ(st.type_start_x, 1);  // typing starts again where the cursor went
}

TEST_F(EditorKeys, TypingAndBackspaceStopAtTheStartColumn) {
  const int rows = 25;
  auto page = blank(80, 25);
  T_EDIT_STATE st = fresh(rows);
  start_typing(st, page.get());
  st.brushes[0].fg = rgb(255, 255, 87);
  st.brushes[0].bg = rgb(0, 0, 171);
  type('a', ALLEGRO_KEY_A);
  type('b', ALLEGRO_KEY_B);
  editor_type_mode_keys(st, page.get(), rows);
  EXPECT_EQ(row_text_of(*page, 3, 9, 4), "~ab~");
  EXPECT_EQ(st.cursor_x, 12);
  EXPECT_TRUE(same_rgb(grid_get_bg(page.get(), 11, 3), rgb(0, 0, 171)));
  for (int i = 0; i < 3; ++i) {
    type(8, ALLEGRO_KEY_BACKSPACE);
    editor_type_mode_keys(st, page.get(), rows);
  }
  EXPECT_EQ(st.cursor_x, 10);
  EXPECT_EQ(row_text_of(*page, 3, 9, 4), std::string("~\0\0~", 4));
  EXPECT_TRUE(same_rgb(grid_get_fg(page.get(), 10, 3), rgb(255, 255, 87)));
  EXPECT_EQ(grid_get_char(page.get(), 9, 3), '~');  // the third Backspace did nothing
  EXPECT_TRUE(st.brush_used);
}

// A slow frame takes every Backspace and letter typed during it, in order.
TEST_F(EditorKeys, BackspacesAndLettersInOneFrameAreAllTaken) {
  const int rows = 25;
  auto page = blank(80, 25);
  T_EDIT_STATE st = fresh(rows);
  start_typing(st, page.get());
  const struct {
    const char* keys;  // '<' is a Backspace
    const char* row;   // columns 9 to 14 after the frame
    int cursor_x;
  } frames[] = {
      {"abc", "~abc~~", 13},
      {"<<d", "~ad\0~~", 12},  // two erased, then a letter
      {"e<<f", "~af\0~~", 12},
      {"<<<", "~\0\0\0~~", 10},  // stops at the start column
  };
  for (const auto& f : frames) {
    for (const char* k = f.keys; *k; ++k) {
      if (*k == '<') type(8, ALLEGRO_KEY_BACKSPACE);
      else type(*k, ALLEGRO_KEY_A + (*k - 'a'));
    }
    editor_type_mode_keys(st, page.get(), rows);
    EXPECT_EQ(row_text_of(*page, 3, 9, 6), std::string(f.row, 6)) << f.keys;
    EXPECT_EQ(st.cursor_x, f.cursor_x) << f.keys;
  }
}

TEST_F(EditorKeys, TypingAtTheLastColumnOverwritesItAndEnterGoesDown) {
  const int rows = 25;
  auto page = blank(80, 25);
  T_EDIT_STATE st = fresh(rows);
  st.mode = EDIT_MODE_TYPE;
  st.type_start_x = 77;
  st.cursor_x = 77;
  input_text_mode_on();
  for (const char* pair : {"xy", "zw"}) {
    type(pair[0], ALLEGRO_KEY_X);
    type(pair[1], ALLEGRO_KEY_Y);
    editor_type_mode_keys(st, page.get(), rows);
  }
  EXPECT_EQ(row_text_of(*page, 0, 77, 3), "xyw");
  EXPECT_EQ(st.cursor_x, 79);
  EXPECT_EQ(st.view_x, 0);
  tap(ALLEGRO_KEY_ENTER);
  editor_type_mode_keys(st, page.get(), rows);
  EXPECT_EQ(st.cursor_x, 77);
  EXPECT_EQ(st.cursor_y, 1);
  // Every character typed in one frame is taken, up to the last column.
  type('1', ALLEGRO_KEY_1);
  type('2', ALLEGRO_KEY_2);
  type('3', ALLEGRO_KEY_3);
  editor_type_mode_keys(st, page.get(), rows);
  EXPECT_EQ(row_text_of(*page, 1, 77, 3), "123");
}

}  // namespace
