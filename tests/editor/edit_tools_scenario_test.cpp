// The selectors and the block menu run on the shell harness with scripted
// keys: what each key does, what is shown, and what the brush holds after.
#include "editor/edit_block.h"
#include "editor/edit_page_errors.h"
#include "editor/edit_select.h"
#include "editor/edit_state.h"

#include "engine/grid_draw.h"
#include "runtime/input.h"
#include "runtime/input_keys_script.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/shell_harness.h"
#include "shell/ui_wait.h"

#include "edit_art.h"

#include <allegro5/keycodes.h>

namespace {

T_EDIT_BRUSH g_brush;
int32_t g_menu_result = -1;

void run_colours() { editor_colour_selector(g_brush.ch, g_brush.fg, g_brush.bg); }
void run_chars() { editor_char_selector(g_brush.ch, g_brush.fg, g_brush.bg); }
void run_menu() { g_menu_result = editor_block_action_menu(); }

// A key tap with a frame after it, so that a poll sees every release even
// when a screen mode is pushed (and a frame presented) in between.
void tap(int key, int hold_frames = 1) {
  harness_tap(key, hold_frames);
  harness_wait(1);
}

class ToolRun : public ::testing::Test {
 protected:
  void SetUp() override {
    harness_start();
    ASSERT_EQ(input_reset_buttons(EDIT_BUTTON_COUNT), 0);
    const struct {
      int button, key;
    } keys[] = {
        {EDIT_BUTTON_ENTER, ALLEGRO_KEY_ENTER},
        {EDIT_BUTTON_ESCAPE, ALLEGRO_KEY_ESCAPE},
        {EDIT_BUTTON_UP, ALLEGRO_KEY_UP},
        {EDIT_BUTTON_DOWN, ALLEGRO_KEY_DOWN},
        {EDIT_BUTTON_LEFT, ALLEGRO_KEY_LEFT},
        {EDIT_BUTTON_RIGHT, ALLEGRO_KEY_RIGHT},
        {EDIT_BUTTON_CHARS, ALLEGRO_KEY_LCTRL},
        {EDIT_BUTTON_COLOURS, ALLEGRO_KEY_LSHIFT},
        {EDIT_BUTTON_PAINT, ALLEGRO_KEY_SPACE},
        {EDIT_BUTTON_BLOCK, ALLEGRO_KEY_B},
        {EDIT_BUTTON_BLOCK_MOVE, ALLEGRO_KEY_Z},
        {EDIT_BUTTON_BLOCK_COPY, ALLEGRO_KEY_C},
        {EDIT_BUTTON_BLOCK_CLEAR, ALLEGRO_KEY_DELETE},
        {EDIT_BUTTON_BLOCK_FILL, ALLEGRO_KEY_F},
        {EDIT_BUTTON_BLOCK_MIRROR_X, ALLEGRO_KEY_X},
        {EDIT_BUTTON_BLOCK_MIRROR_Y, ALLEGRO_KEY_Y},
    };
    for (const auto& k : keys) input_bind_key(k.button, k.key);
    editor_state_release();
    editor_state_reset(shell().rows);
    T_EDIT_PAGES& pages = editor_state().pages;
    pages.coloursel = ui_load_page("edit_coloursel", false, EDIT_PAGES_COLOUR_SELECT);
    pages.blockactions = ui_load_page("edit_blockactions", false, EDIT_PAGES_BLOCK_ACTIONS);
    pages.charselect = ui_load_page("edit_charselect", false, EDIT_PAGES_CHAR_SELECT);
    g_brush = T_EDIT_BRUSH();
    g_brush.ch = 'A';
    g_brush.fg = rgb(255, 255, 255);
    g_brush.bg = rgb(0, 0, 171);
  }
  void TearDown() override {
    T_EDIT_PAGES& pages = editor_state().pages;
    delete pages.coloursel;
    delete pages.blockactions;
    delete pages.charselect;
    pages = T_EDIT_PAGES();
    editor_state_release();
    harness_stop();
  }
};

TEST_F(ToolRun, RgbEditorStepsTheChosenRowsAndStoresOnRelease) {
  input_script_key(ALLEGRO_KEY_LSHIFT, true);
  tap(ALLEGRO_KEY_UP);  // foreground
  harness_then([] { EXPECT_NE(harness_text(26, 3, 24).find("Edit With"), std::string::npos); });
  tap(ALLEGRO_KEY_LEFT);  // red, green, blue
  tap(ALLEGRO_KEY_LEFT);  // red 255 -> 248
  tap(ALLEGRO_KEY_DOWN);
  tap(ALLEGRO_KEY_LEFT);  // green 255 -> 248 -> 240
  tap(ALLEGRO_KEY_LEFT);
  harness_then([] {
    // The window is centred: (80 - 28) / 2, (25 - 19) / 2.
    EXPECT_EQ(harness_text(26 + 3, 3 + 2, 1), "R");
    EXPECT_EQ(harness_text(26 + 22, 3 + 2, 3), "248");
    EXPECT_EQ(harness_text(26 + 22, 3 + 4, 3), "240");
    EXPECT_EQ(harness_bg(26 + 8, 3 + 10), hex(0, 0, 171));      // before: the brush as it is
    EXPECT_EQ(harness_fg(26 + 8, 3 + 14), hex(248, 240, 255));  // after: the edit
  });
  harness_key(ALLEGRO_KEY_LSHIFT, false);
  harness_run(run_colours);
  EXPECT_EQ(harness_rgb(g_brush.fg), hex(248, 240, 255));
  EXPECT_EQ(harness_rgb(g_brush.bg), hex(0, 0, 171));
  EXPECT_EQ(g_brush.fg.a, 1.0f);
  EXPECT_EQ(screen_mode_depth(), 0);
}

TEST_F(ToolRun, PaletteAndHsvEditorsStoreIntoTheChosenPlane) {
  // Background from the palette: the selection starts at black.
  input_script_key(ALLEGRO_KEY_LSHIFT, true);
  tap(ALLEGRO_KEY_DOWN);
  tap(ALLEGRO_KEY_UP);     // palette
  tap(ALLEGRO_KEY_DOWN);   // 0 -> 4
  tap(ALLEGRO_KEY_RIGHT);  // -> 5
  harness_key(ALLEGRO_KEY_LSHIFT, false);
  harness_run(run_colours);
  EXPECT_EQ(harness_rgb(g_brush.bg), hex(171, 0, 171));
  EXPECT_EQ(harness_rgb(g_brush.fg), hex(255, 255, 255));

  // Foreground in hue, saturation, value: white is hue 0, saturation 0.
  input_script_key(ALLEGRO_KEY_LSHIFT, true);
  tap(ALLEGRO_KEY_UP);
  tap(ALLEGRO_KEY_RIGHT);  // hue, saturation, value
  tap(ALLEGRO_KEY_LEFT);   // hue 0 -> 232
  tap(ALLEGRO_KEY_DOWN);
  for (int i = 0; i < 3; ++i) tap(ALLEGRO_KEY_RIGHT);  // saturation 24
  harness_then([] { EXPECT_EQ(harness_text(26 + 3, 3 + 6, 1), "L"); });
  harness_key(ALLEGRO_KEY_LSHIFT, false);
  harness_run(run_colours);
  EXPECT_EQ(harness_rgb(g_brush.fg), harness_rgb(colour_from_hsv240(232, 24, 255)));
}

TEST_F(ToolRun, LettingGoOfShiftInEitherQuestionChangesNothing) {
  input_script_key(ALLEGRO_KEY_LSHIFT, true);
  harness_wait(3);
  harness_key(ALLEGRO_KEY_LSHIFT, false);
  harness_run(run_colours);
  input_script_key(ALLEGRO_KEY_LSHIFT, true);
  tap(ALLEGRO_KEY_DOWN);
  harness_key(ALLEGRO_KEY_LSHIFT, false);
  harness_run(run_colours);
  // Releasing in the palette without a move stores its start: white or black.
  input_script_key(ALLEGRO_KEY_LSHIFT, true);
  tap(ALLEGRO_KEY_UP);
  tap(ALLEGRO_KEY_DOWN);
  harness_key(ALLEGRO_KEY_LSHIFT, false);
  harness_run(run_colours);
  EXPECT_EQ(harness_rgb(g_brush.fg), hex(255, 255, 255));
  EXPECT_EQ(harness_rgb(g_brush.bg), hex(0, 0, 171));
  EXPECT_EQ(screen_mode_depth(), 0);
}

TEST_F(ToolRun, CharacterSelectorMovesAndShowsTheCodeAtOnce) {
  // Window at ((80 - 40) / 2, (25 - 12) / 2) = (20, 6).
  input_script_key(ALLEGRO_KEY_LCTRL, true);
  tap(ALLEGRO_KEY_UP);  // 'A' (65) -> 33
  harness_then([] {
    EXPECT_EQ(g_brush.ch, 33);
    EXPECT_EQ(harness_text(51, 6, 6), " [33] ");  // ends at column 20 + 36
    EXPECT_EQ(harness_fg(55, 6), hex(87, 255, 87));
    EXPECT_EQ(harness_text(24 + 1, 8 + 2, 1), "A");        // 'A' at (4 + 1, 2 + 2) of the table
    EXPECT_EQ(harness_bg(24 + 1, 8 + 2), hex(0, 0, 171));  // in the brush's colours
  });
  tap(ALLEGRO_KEY_LEFT);
  tap(ALLEGRO_KEY_LEFT);  // 31
  tap(ALLEGRO_KEY_DOWN);  // 63
  harness_key(ALLEGRO_KEY_LCTRL, false);
  harness_run(run_chars);
  EXPECT_EQ(g_brush.ch, 63);
  EXPECT_EQ(screen_mode_depth(), 0);
}

TEST_F(ToolRun, BlockMenuAnswersWithTheActionKey) {
  const struct {
    std::vector<int> keys;  // pressed in one frame
    int32_t result;
  } cases[] = {
      {{ALLEGRO_KEY_ESCAPE}, 0},
      {{ALLEGRO_KEY_Z}, EDIT_BUTTON_BLOCK_MOVE},
      {{ALLEGRO_KEY_DELETE}, EDIT_BUTTON_BLOCK_CLEAR},
      {{ALLEGRO_KEY_ESCAPE, ALLEGRO_KEY_X}, EDIT_BUTTON_BLOCK_MIRROR_X},  // an action wins over Escape
      {{ALLEGRO_KEY_C, ALLEGRO_KEY_Y}, EDIT_BUTTON_BLOCK_MIRROR_Y},       // the highest wins
  };
  for (const auto& c : cases) {
    g_menu_result = -1;
    harness_then([] { EXPECT_EQ(harness_text(28 + 3, 5 + 2, 10), "Z     Move"); });
    for (int k : c.keys) harness_key(k, true);
    harness_wait(1);
    for (int k : c.keys) harness_key(k, false);
    harness_run(run_menu);
    EXPECT_EQ(g_menu_result, c.result);
  }
}

// Block and paste modes for the frames of the script; counts the frames in
// which draw mode would have seen Space held.
int g_space_in_draw = 0;
void block_frames() {
  T_EDIT_STATE& s = editor_state();
  screen_push_mode(SCREEN_QUIET);
  while (!harness_script_done()) {
    screen_begin_frame();
    if (s.mode == EDIT_MODE_BLOCK) editor_block_mode_keys();
    else if (s.mode == EDIT_MODE_PASTE) editor_paste_mode_keys();
    else if (input_button_held(EDIT_BUTTON_PAINT)) g_space_in_draw++;
    screen_run_ticks(nullptr);
    screen_end_frame();
  }
  screen_pop_mode();
}

TEST_F(ToolRun, MoveThroughTheMenuAndPlaceWithSpace) {
  T_EDIT_STATE& s = editor_state();
  s.slots[0].page = art_page({"ab..", "cd..", "...."}).release();
  s.mode = EDIT_MODE_BLOCK;
  s.anchor_x = 1, s.anchor_y = 1;
  g_space_in_draw = 0;
  tap(ALLEGRO_KEY_SPACE);  // opens the menu
  tap(ALLEGRO_KEY_Z);      // move
  harness_then([] {
    T_EDIT_STATE& st = editor_state();
    EXPECT_EQ(st.mode, EDIT_MODE_PASTE);
    EXPECT_EQ(st.anchor_x, 0);
    EXPECT_EQ(st.anchor_y, 0);
    st.cursor_x = 2, st.cursor_y = 1;
  });
  tap(ALLEGRO_KEY_SPACE, 6);  // placed; held on for several frames
  harness_wait(2);
  harness_run(block_frames);
  EXPECT_EQ(s.mode, EDIT_MODE_DRAW);
  EXPECT_EQ(art_rows(*s.slots[0].page), (std::vector<std::string>{"....", "..ab", "..cd"}));
  EXPECT_EQ(g_space_in_draw, 0);  // the placing key did not go on to paint
}

TEST_F(ToolRun, CopyStaysInPasteModeUntilB) {
  T_EDIT_STATE& s = editor_state();
  s.slots[0].page = art_page({"x...", "....", "...."}).release();
  s.mode = EDIT_MODE_BLOCK;
  tap(ALLEGRO_KEY_ENTER);
  tap(ALLEGRO_KEY_C);
  harness_then([] { editor_state().cursor_x = 3; });
  tap(ALLEGRO_KEY_ENTER);
  harness_then([] { editor_state().cursor_y = 2; });
  tap(ALLEGRO_KEY_SPACE);
  harness_then([] { EXPECT_EQ(editor_state().mode, EDIT_MODE_PASTE); });
  tap(ALLEGRO_KEY_B);
  harness_run(block_frames);
  EXPECT_EQ(s.mode, EDIT_MODE_DRAW);
  EXPECT_EQ(art_rows(*s.slots[0].page), (std::vector<std::string>{"x..x", "....", "...x"}));
}

}  // namespace
