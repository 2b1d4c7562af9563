/*
 * Runs input_wait_released() on scripted keys and a fake pad, and checks how long it blocks and
 * what it draws meanwhile. The fixture gives the wait a set of hooks; the present hook counts
 * frames, captures the warning bar and, past a set count, lets go of the inputs, which is what
 * lets the wait return. The hooks reach the fixture's world through one global pointer, so it has
 * to be set before the wait runs.
 */
#include <string>

#include "engine/grid_draw.h"
#include "input_fixture.h"
#include "runtime/input_wait.h"
#include "runtime/util.h"

namespace {

// A 60 Hz frame service: two logic ticks per presented frame; keys are let
// go after a set number of frames, and the bar rows are captured each frame.
struct T_WAIT_WORLD {
  T_GLYX_TEXTGRID screen;
  int presents = 0;
  int release_after = 0;
  std::string row_a, row_b;
  bool bar_seen = false;
};
T_WAIT_WORLD* g_world = nullptr;

std::string bar_row_text(const T_GLYX_TEXTGRID& g, int y) {
  std::string s;
  // A cell holding character 0 becomes a space, so the string keeps one char per column and can be
  // searched as plain text.
  for (int x = 0; x < g.width; ++x) s += char(grid_get_char(&g, x, y) ? grid_get_char(&g, x, y) : ' ');
  return s;
}

void present() {
  T_WAIT_WORLD& w = *g_world;
  ++w.presents;
  std::string a = bar_row_text(w.screen, 25);
  if (a.find("sticking") != std::string::npos && !w.bar_seen) {
    w.bar_seen = true;
    w.row_a = a;
    w.row_b = bar_row_text(w.screen, 26);
  }
  // The count has already been raised, so release_after = 5 lets go during the sixth present.
  if (w.presents > w.release_after)
    for (int k = 1; k <= INPUT_KEY_LAST; ++k) input_script_key(k, false);
  if (w.presents > w.release_after) pad_fake_set(0, T_PAD_STATE{});
  ASSERT_LT(w.presents, 10000) << "the wait never ended";
}

struct WaitTest : InputTest {
  T_WAIT_WORLD world;
  void SetUp() override {
    pad_fake_reset();
    pad_fake_plug(0, true);
    start(4, true);
    ASSERT_EQ(world.screen.create(80, 50, 1), 0);
    grid_clear(&world.screen, '.', colour_from_rgb_bytes(255, 255, 255), colour_from_rgb_bytes(0, 0, 0));
    // Row 25 gets its own text and colours, so a true restore can be told from a mere clear; row
    // 26 stays all dots.
    grid_print(&world.screen, 0, 25, "row twenty-five", colour_from_rgb_bytes(1, 2, 3), colour_from_rgb_bytes(4, 5, 6),
               GRID_ALIGN_LEFT);
    g_world = &world;
    T_GLYX_WAIT_HOOKS h;
    h.screen = [] { return &g_world->screen; };
    h.present = present;
    h.frame_seconds = [] { return 1.0f / 60; };
    // Two ticks per 1/60 s frame make 120 a second, so three seconds are 360 ticks.
    h.take_ticks = [] { return 2; };
    input_set_wait_hooks(h);
  }
  void TearDown() override {
    // The hooks are replaced before the pointer is cleared, so none that reads g_world stays
    // installed while it is null.
    input_set_wait_hooks(T_GLYX_WAIT_HOOKS{});
    g_world = nullptr;
    InputTest::TearDown();
  }
};

}  // namespace

TEST_F(WaitTest, NamesEveryStuckInputAfterThreeSecondsAndRestoresTheRows) {
  input_script_key(KEY_LSHIFT, true);  // ignored, and listed first by key code
  input_script_key(KEY_SPACE, true);
  input_script_key(KEY_ENTER, true);
  pad_fake_set(0, buttons(PAD_BUTTON_B));
  // The inputs go up at frame 201, after about 400 ticks, which leaves time for the bar to appear
  // at 360.
  world.release_after = 200;
  input_poll(1.0f / 60);
  input_wait_released();
  ASSERT_TRUE(world.bar_seen);
  EXPECT_NE(world.row_a.find("The following inputs may be sticking - Try pressing them:"), std::string::npos);
  // Enter is listed first although Space was pressed before it, so the list does not follow the
  // order of pressing.
  EXPECT_NE(world.row_b.find("Enter, Spacebar, One or more buttons/axises on an XInput controller"), std::string::npos)
      << world.row_b;
  EXPECT_EQ(world.row_b.find("Shift"), std::string::npos);
  // A blank character would not reveal a bar colour left behind, so the last column's background
  // is checked too.
  EXPECT_TRUE(util_colour_equal(grid_get_bg(&world.screen, 79, 26), colour_from_rgb_bytes(0, 0, 0), false));
  EXPECT_EQ(bar_row_text(world.screen, 25).substr(0, 16), "row twenty-five.");
  EXPECT_EQ(bar_row_text(world.screen, 26), std::string(80, '.'));
  EXPECT_TRUE(util_colour_equal(grid_get_fg(&world.screen, 0, 25), colour_from_rgb_bytes(1, 2, 3), false));
}

TEST_F(WaitTest, NoBarBeforeThreeSeconds) {
  input_script_key(KEY_SPACE, true);
  world.release_after = 170;  // 342 ticks
  input_poll(1.0f / 60);
  input_wait_released();
  EXPECT_FALSE(world.bar_seen);
}

TEST_F(WaitTest, ModifiersDoNotHoldTheWaitButAltDoes) {
  for (int k : {215, 216, 217, 218, 221, 222, 223}) input_script_key(k, true);
  // None of these keys is let go before frame 1001, so a single present proves that the wait
  // ignored them.
  world.release_after = 1000;
  input_poll(1.0f / 60);
  input_wait_released();
  EXPECT_EQ(world.presents, 1);
  input_script_key(KEY_LALT, true);
  world.presents = 0;
  world.release_after = 5;
  input_wait_released();
  EXPECT_EQ(world.presents, 6);  // the first, and one per frame until let go
}

TEST(KeyNames, TableEntries) {
  struct Case {
    int key;
    const char* name;
  };
  // The cases sit on both sides of each gap: 106 has a name and 107 has none, 214 has none and 215
  // has one, and 227 lies past the last name.
  const Case cases[] = {{0, "Blank"},     {1, "A"},       {26, "Z"},         {27, "0"},           {46, "Keypad 9"},
                        {58, "F12"},      {59, "Escape"}, {69, "Quotes \""}, {75, "Spacebar"},    {104, "Back Quote `"},
                        {106, "Command"}, {107, "???"},   {214, "???"},      {215, "Left Shift"}, {226, "Caps Lock"},
                        {227, "???"}};
  for (const Case& c : cases) EXPECT_STREQ(input_key_name(c.key), c.name) << c.key;
}
