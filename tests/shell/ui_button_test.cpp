/*
 * Drives the button layers through scripted keys and checks cursor movement, states, pausing and
 * the lifetime of buttons. Layers, selection and pause count are global, so the fixture empties
 * them before and after every test. LogButton writes its callbacks to one shared log, whose order
 * tells which button was called and when. A typical test pushes a layer, adds buttons on
 * navigation cells, selects one, runs a tick and compares the log. Fatal errors go to a recording
 * sink that throws, so a test can catch them.
 */
#include <allegro5/keycodes.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pad_fake.h"
#include "runtime/error.h"
#include "runtime/input.h"
#include "runtime/input_keys_script.h"
#include "runtime/input_pad.h"
#include "shell/system.h"
#include "shell/ui_button.h"

namespace {

// Shared by all LogButtons and written by their destructors too, so popping a layer adds entries.
std::vector<std::string> g_log;

// Thrown in place of ending the process, so a fatal error unwinds back into the test that expects
// it.
struct FatalExit {
  int code;
};
std::vector<std::string> g_errors;
void record_show(const char*, const char* text, bool) { g_errors.push_back(text); }
void record_exit(int code) { throw FatalExit{code}; }
// Both exit entries throw, so whichever of them the error code calls, control does not go back to
// the code that failed.
const T_GLYX_ERROR_SINK g_recorder = {record_show, record_exit, record_exit};

struct LogButton : T_GLYX_BUTTON {
  std::string name;  // owned memory: leaks under ASan without the virtual destructor
  explicit LogButton(std::string n) : name(std::move(n)) {}
  ~LogButton() override { g_log.push_back("~" + name); }
  void update() override { g_log.push_back("update " + name); }
  void on_direction(int32_t d) override {
    // The state is logged from inside the call, because a later step of the same tick may change
    // it.
    g_log.push_back("on " + name + " " + std::to_string(d) + " state " + std::to_string(state));
  }
  void after_direction() override { g_log.push_back("after " + name + " state " + std::to_string(state)); }
  void draw(T_GLYX_TEXTGRID*) override { g_log.push_back("draw " + name); }
};

class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Goes first, so a layer or pause left by an earlier test cannot affect this one.
    reset();
    error_set_sink(&g_recorder);
    pad_fake_reset();
    input_script_reset();
    // The scripted keys and the fake pad are put in place before input_init, so no real device is
    // used.
    input_set_key_source(input_script_keys());
    pad_set_api(pad_fake_api());
    ASSERT_EQ(input_init(SHELL_BUTTON_COUNT), 0);
    input_bind_key(BUTTON_UP, ALLEGRO_KEY_UP);
    input_bind_key(BUTTON_DOWN, ALLEGRO_KEY_DOWN);
    input_bind_key(BUTTON_LEFT, ALLEGRO_KEY_LEFT);
    input_bind_key(BUTTON_RIGHT, ALLEGRO_KEY_RIGHT);
    input_bind_key(BUTTON_CONFIRM, ALLEGRO_KEY_ENTER);
    input_bind_key(BUTTON_CANCEL, ALLEGRO_KEY_ESCAPE);
  }
  void TearDown() override {
    // Layers are popped while the input is still up. The sources and the error sink are handed
    // back only after the shutdown.
    reset();
    input_shutdown();
    input_set_key_source(nullptr);
    pad_set_api(nullptr);
    error_set_sink(nullptr);
  }
  static void reset() {
    while (button_top_layer() >= 0) button_pop_layer();
    while (button_pause_count() > 0) button_resume();
    // Has to follow the pops above, since these delete buttons and each LogButton logs its own
    // end.
    g_log.clear();
    g_errors.clear();
  }

  // A button of the top layer on navigation cell (x, y).
  static LogButton* add(const std::string& name, int x, int y) {
    // The layer owns the button from here on, so tests keep the pointer but do not delete it. A
    // layer must be open: without one button_add returns null and the next line would use it.
    auto* b = static_cast<LogButton*>(button_add(new LogButton(name)));
    // Cell (1, 0) gives screen columns 10 to 18 on row 0. The last two numbers are the cell that
    // cursor movement goes by.
    b->set_geometry(x * 10, y, x * 10 + 8, y, x, y);
    return b;
  }

  // One frame with the keys down, one tick of the layer, then the keys up.
  static void tick_with(std::initializer_list<int> keys) {
    for (int k : keys) input_script_key(k, true);
    input_poll(1.0f / 60);
    button_update_layer();
    // The second poll lets the input see the release. Without it the same key in the next call
    // would still be held and would not count as a new press.
    for (int k : keys) input_script_key(k, false);
    input_poll(1.0f / 60);
  }

  // Returns (-99, -99), a cell no test uses, when nothing is selected.
  static std::pair<int, int> cursor() {
    T_GLYX_BUTTON* s = button_selected();
    return s ? std::make_pair(s->nav_x, s->nav_y) : std::make_pair(-99, -99);
  }
};

TEST_F(ButtonTest, CursorMoves) {
  struct Case {
    const char* what;
    // False moves by rows: sideways stays in the row, up and down look for the nearest column in
    // another row. True swaps the two roles.
    bool columns;
    std::vector<std::pair<int, int>> cells;
    std::pair<int, int> from;
    int direction;
    bool moved;
    std::pair<int, int> to;
  };
  const std::vector<std::pair<int, int>> tri = {{0, 0}, {2, 0}, {1, 1}};
  // Row 1 has a gap at column 1, between its buttons at 0 and 2.
  const std::vector<std::pair<int, int>> grid = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}};
  // Rows 1 and 3 of column 1 are equally far from (2, 2), so that move is a tie and takes the
  // smaller row. From (0, 4) row 3 is one away and row 1 is three away, so row 3 wins.
  const std::vector<std::pair<int, int>> cols = {{0, 0}, {0, 4}, {1, 1}, {1, 3}, {2, 2}};
  const Case cases[] = {
      {"rows: down falls back to nearest in next row", false, tri, {0, 0}, BUTTON_DIR_DOWN, true, {1, 1}},
      {"rows: down from the right end too", false, tri, {2, 0}, BUTTON_DIR_DOWN, true, {1, 1}},
      {"rows: up with a tie takes the smaller column", false, tri, {1, 1}, BUTTON_DIR_UP, true, {0, 0}},
      {"rows: right skips an empty column", false, tri, {0, 0}, BUTTON_DIR_RIGHT, true, {2, 0}},
      {"rows: right from the last column wraps to the first", false, grid, {2, 0}, BUTTON_DIR_RIGHT, true, {0, 0}},
      {"rows: left from the first column wraps to the last", false, grid, {0, 1}, BUTTON_DIR_LEFT, true, {2, 1}},
      {"rows: sideways stays in the row", false, tri, {1, 1}, BUTTON_DIR_RIGHT, false, {1, 1}},
      {"rows: down wraps to the top row", false, grid, {2, 1}, BUTTON_DIR_DOWN, true, {2, 0}},
      {"rows: the nearer one wins over the smaller",
       false,
       {{0, 0}, {3, 0}, {1, 1}, {4, 1}},
       {3, 0},
       BUTTON_DIR_DOWN,
       true,
       {4, 1}},
      {"columns: up and down stay in the column", true, cols, {2, 2}, BUTTON_DIR_UP, false, {2, 2}},
      {"columns: down within the column", true, cols, {1, 1}, BUTTON_DIR_DOWN, true, {1, 3}},
      {"columns: right picks the nearer row", true, cols, {0, 4}, BUTTON_DIR_RIGHT, true, {1, 3}},
      {"columns: left wraps to the last column", true, cols, {0, 0}, BUTTON_DIR_LEFT, true, {2, 2}},
      {"columns: left of a tie in the middle", true, cols, {2, 2}, BUTTON_DIR_LEFT, true, {1, 1}},
      {"one button: right", false, {{3, 3}}, {3, 3}, BUTTON_DIR_RIGHT, false, {3, 3}},
      {"one button: up", true, {{3, 3}}, {3, 3}, BUTTON_DIR_UP, false, {3, 3}},
      {"not a direction", false, tri, {0, 0}, BUTTON_STATE_CONFIRMED, false, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops the previous case's layer, so each case searches only its own cells.
    reset();
    button_push_layer(c.columns);
    int n = 0;
    // Names the buttons b0, b1 and so on by putting a letter in front of the counter.
    for (auto [x, y] : c.cells) add(std::to_string(n++).insert(0, 1, 'b'), x, y);
    ASSERT_NE(button_select_at(c.from.first, c.from.second), nullptr);
    EXPECT_EQ(button_move_cursor(c.direction), c.moved);
    EXPECT_EQ(cursor(), c.to);
    // The selected pointer and the button's own view of the cursor must agree after the move.
    EXPECT_TRUE(button_selected()->is_selected());
  }
}

TEST_F(ButtonTest, FlagsBlockMovesAndNotSelectableTargetKeepsSelection) {
  button_push_layer(false);
  LogButton* a = add("a", 0, 0);
  LogButton* b = add("b", 1, 0);
  LogButton* c = add("c", 0, 1);
  a->select();
  // Each flag blocks one axis of the selected button: the call returns false although there is a
  // neighbour that way.
  a->no_horizontal = 1;
  EXPECT_FALSE(button_move_cursor(BUTTON_DIR_RIGHT));
  a->no_vertical = 1;
  EXPECT_FALSE(button_move_cursor(BUTTON_DIR_DOWN));
  a->no_horizontal = a->no_vertical = 0;
  b->not_selectable = 1;
  b->select();
  EXPECT_EQ(button_selected(), a);
  EXPECT_EQ(button_select_at(1, 0), b);  // found but not selected
  EXPECT_EQ(button_selected(), a);
  // The result says that a target was found, not that the selection changed: b refuses it, so a
  // stays selected.
  EXPECT_TRUE(button_move_cursor(BUTTON_DIR_RIGHT));
  EXPECT_EQ(button_selected(), a);
  EXPECT_TRUE(a->is_selected());
  EXPECT_FALSE(b->is_selected());
  EXPECT_EQ(button_select_at(5, 5), nullptr);
  EXPECT_TRUE(button_move_cursor(BUTTON_DIR_DOWN));
  EXPECT_EQ(button_selected(), c);
}

TEST_F(ButtonTest, SearchEndsWhenCursorLineHoldsNoButton) {
  // The selected button moved away after it was selected: the cursor's row
  // and column hold nothing, and the search must still come back.
  for (bool columns : {false, true}) {
    SCOPED_TRACE(columns);
    reset();
    button_push_layer(columns);
    LogButton* a = add("a", 0, 0);
    add("b", 3, 5);
    a->select();
    // Moves the button but not the cursor, which stays on (0, 0). Row 0 and column 0 are then both
    // empty, since the buttons now sit at (1, 5) and (3, 5).
    a->set_geometry(10, 5, 18, 5, 1, 5);
    EXPECT_FALSE(button_move_cursor(columns ? BUTTON_DIR_DOWN : BUTTON_DIR_RIGHT));
    EXPECT_EQ(button_selected(), a);
  }
  reset();
  button_push_layer(false);
  add("a", 0, 0);
  EXPECT_FALSE(button_move_cursor(BUTTON_DIR_RIGHT));  // nothing selected
}

TEST_F(ButtonTest, UpdateResetsStatesThenMovesOnEachDirectionPress) {
  button_push_layer(false);
  LogButton* a = add("a", 0, 0);
  LogButton* b = add("b", 1, 0);
  a->select();
  // A leftover value, to show that the tick clears old states before it handles keys.
  a->state = 2;
  tick_with({ALLEGRO_KEY_RIGHT});
  // The press goes to the old selection, a, with its state already set to 6. The cursor then
  // moves, and the follow-up call goes to the new selection, b, whose state is still 0.
  EXPECT_EQ(g_log, (std::vector<std::string>{"update a", "update b", "on a 6 state 6", "after b state 0"}));
  EXPECT_EQ(button_selected(), b);
  EXPECT_EQ(a->state, BUTTON_DIR_RIGHT);  // the last direction it handled
  EXPECT_EQ(a->ticks, 1);
  // One layer tick adds 1/120 s, although the polled frame was 1/60 s long.
  EXPECT_FLOAT_EQ(a->seconds, 1.0f / 120);
  // Up, then down, in one frame: both handled, in that order.
  g_log.clear();
  // Down is pressed first but Up is still handled first: the order is fixed by the layer, not by
  // the keys. Neither finds another row, so b gets both pairs of calls.
  tick_with({ALLEGRO_KEY_DOWN, ALLEGRO_KEY_UP});
  EXPECT_EQ(g_log, (std::vector<std::string>{"update a", "update b", "on b 3 state 3", "after b state 3",
                                             "on b 4 state 4", "after b state 4"}));
  EXPECT_EQ(b->state, BUTTON_DIR_DOWN);
}

TEST_F(ButtonTest, ConfirmThenCancelSetTheSelectedState) {
  button_push_layer(false);
  LogButton* a = add("a", 0, 0);
  LogButton* b = add("b", 1, 0);
  tick_with({ALLEGRO_KEY_ENTER});  // nothing selected: nothing to confirm
  EXPECT_EQ(a->state, 0);
  b->select();
  tick_with({ALLEGRO_KEY_ENTER});
  EXPECT_EQ(b->state, BUTTON_STATE_CONFIRMED);
  // Confirmed lasts for one tick: with no new press the next tick puts the state back to idle.
  tick_with({});
  EXPECT_EQ(b->state, BUTTON_STATE_IDLE);
  // Confirm is handled before cancel, so with both in one frame the cancelled state is the one
  // that remains.
  tick_with({ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ESCAPE});
  EXPECT_EQ(b->state, BUTTON_STATE_CANCELLED);
  EXPECT_EQ(a->state, 0);
}

TEST_F(ButtonTest, PausedLayerNeitherUpdatesNorDrawsNorMoves) {
  button_push_layer(false);
  LogButton* a = add("a", 0, 0);
  add("b", 1, 0);
  a->select();
  button_suspend();
  button_suspend();
  // Pauses are counted: two suspends and one resume leave the count at 1, and the layer stays
  // paused.
  button_resume();
  tick_with({ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_ENTER});
  button_draw_layer(nullptr);
  EXPECT_TRUE(g_log.empty());
  EXPECT_EQ(a->ticks, 0);
  EXPECT_EQ(button_selected(), a);
  button_resume();
  // One resume too many must leave the count at 0. Below zero, the next suspend would not pause
  // anything.
  button_resume();
  EXPECT_EQ(button_pause_count(), 0);
  button_draw_layer(nullptr);
  EXPECT_EQ(g_log, (std::vector<std::string>{"draw a", "draw b"}));
}

TEST_F(ButtonTest, OnlyTheTopLayerUpdatesAndDraws) {
  button_push_layer(false);
  add("low", 0, 0)->select();
  button_push_layer(false);
  // A new layer starts without a selection, and the button selected below is not reported in its
  // place.
  EXPECT_EQ(button_selected(), nullptr);
  tick_with({});  // an empty top layer does nothing
  add("high", 0, 0);
  tick_with({});
  button_draw_layer(nullptr);
  EXPECT_EQ(g_log, (std::vector<std::string>{"update high", "draw high"}));
}

TEST_F(ButtonTest, PopDeletesTopButtonsAndReselectsByKeptCursor) {
  button_push_layer(false);
  add("a", 0, 0);
  LogButton* b = add("b", 1, 0);
  LogButton* b2 = add("b2", 1, 0);  // same cell: the last one wins on pop
  b->select();
  button_push_layer(true);
  add("x", 0, 0)->select();
  add("y", 0, 1);
  button_pop_layer();
  // Buttons of a popped layer are deleted newest first.
  EXPECT_EQ(g_log, (std::vector<std::string>{"~y", "~x"}));
  EXPECT_EQ(button_top_layer(), 0);
  // The pop finds the selection again by cell, not by pointer. The kept cursor is (1, 0), which b
  // and b2 share, so b2 gets the selection although b had it before.
  EXPECT_EQ(button_selected(), b2);
  // The cursor of a popped depth is kept for the next push there.
  button_push_layer(false);
  LogButton* z = add("z", 0, 0);
  // The two answers differ here: is_selected compares the cell with the kept cursor, (0, 0) from
  // x, while button_selected stays null until something is selected in this layer.
  EXPECT_TRUE(z->is_selected());
  EXPECT_EQ(button_selected(), nullptr);
  button_pop_layer();
  // A kept cursor on a cell with no button selects nothing.
  b2->set_geometry(0, 0, 0, 0, 4, 4);
  b->set_geometry(0, 0, 0, 0, 5, 5);
  button_push_layer(false);
  // Both buttons have left (1, 0), the cursor kept for the lower layer, so this pop has nothing to
  // select again.
  button_pop_layer();
  EXPECT_EQ(button_selected(), nullptr);
  button_pop_layer();
  EXPECT_EQ(button_top_layer(), -1);
  button_pop_layer();  // nothing open: nothing happens
  EXPECT_EQ(button_top_layer(), -1);
}

TEST_F(ButtonTest, AddWithoutLayerDeletesTheButton) {
  // button_add takes ownership even when it fails: the button is already deleted when null comes
  // back, so a caller must not use or delete it afterwards.
  EXPECT_EQ(button_add(new LogButton("lost")), nullptr);
  EXPECT_EQ(g_log, (std::vector<std::string>{"~lost"}));
  EXPECT_EQ(button_add(nullptr), nullptr);
  EXPECT_EQ(button_select_at(0, 0), nullptr);
}

TEST_F(ButtonTest, ButtonMadeBeforePushBelongsToTheLayerItJoins) {
  button_push_layer(false);
  auto* early = new LogButton("early");
  button_push_layer(false);
  // The layer is decided here, not in the constructor. The pop below therefore deletes the button
  // along with the second layer, although it was made while the first was on top.
  button_add(early);
  early->set_geometry(0, 0, 0, 0, 2, 2);
  early->select();
  EXPECT_EQ(button_selected(), early);
  button_pop_layer();
  EXPECT_EQ(g_log, (std::vector<std::string>{"~early"}));
}

TEST_F(ButtonTest, NinthLayerIsFatalThirty) {
  for (int i = 0; i < BUTTON_LAYER_MAX; ++i) button_push_layer(false);
  EXPECT_EQ(button_top_layer(), 7);
  // Layers 0 to 7 are in use, so this push goes through the error sink, whose exit entry throws.
  EXPECT_THROW(button_push_layer(false), FatalExit);
  ASSERT_EQ(g_errors.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this is a test for the
  // prefix.
  EXPECT_EQ(g_errors[0].rfind("ERROR 30:8\n", 0), 0u) << g_errors[0];
  // The failed push leaves the depth alone, and the teardown can still pop all eight layers.
  EXPECT_EQ(button_top_layer(), 7);
}

}  // namespace
