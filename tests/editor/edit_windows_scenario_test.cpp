// The font selector, the animation window and the animation header that the
// save dialog writes, and the entries with the on-screen keypad option, with
// real key presses.
#include "edit_scenario_fixture.h"

#include <cfloat>
#include <memory>

#include "engine/page_file.h"
#include "shell/ui_keypad.h"

namespace {

// F2 with a typed size (the entry starts with the default: erase it first).
void new_page_of(const std::string& width, const std::string& height) {
  ed_tap(ALLEGRO_KEY_F2);
  for (int i = 0; i < 2; ++i) ed_backspace();
  ed_type(width);
  ed_tap(ALLEGRO_KEY_ENTER);
  for (int i = 0; i < 2; ++i) ed_backspace();
  ed_type(height);
  ed_tap(ALLEGRO_KEY_ENTER);
}

void set_anim(uint8_t animated, int32_t count, int32_t w, int32_t h, float duration) {
  harness_then([=] {
    T_EDIT_SLOT& s = editor_state().slots[editor_state().current_slot];
    s.anim = T_PAGE_ANIM{animated, count, w, h, duration};
  });
}

// Window at column 20, row 6 in the 25-row mode; values from column 41.
std::string value_on(int row) { return harness_text(41, 6 + row, 30); }

struct T_HEADER {
  int32_t code = -1;
  uint8_t present = 0;
  int32_t count = 0, w = 0, h = 0;
  float duration = 0;
  int32_t pages = 0;
};

T_HEADER header_of(const std::string& name) {
  T_HEADER r;
  T_PAGE_ANIM anim;
  std::unique_ptr<T_GLYX_TEXTGRID> g(page_read_file((ed_documents() + name).c_str(), true, &r.code, &anim));
  r.present = anim.present;
  r.count = anim.frame_count;
  r.w = anim.frame_width;
  r.h = anim.frame_height;
  r.duration = anim.frame_duration;
  r.pages = g ? g->page_count : 0;
  return r;
}

TEST_F(EditorRun, AnimationWindowFillsTheFrameCountAndTheSaveCarriesTheHeader) {
  new_page_of("160", "50");
  set_anim(0, 0, 80, 50, 0.25f);
  ed_tap(ALLEGRO_KEY_A);
  harness_then([] {
    EXPECT_EQ(value_on(2).substr(0, 2), "No");
    EXPECT_EQ(value_on(4).substr(0, 3), "80 ");
    EXPECT_EQ(value_on(7).substr(0, 2), "2 ");  // frames that fit
    EXPECT_EQ(value_on(10).substr(0, 6), "0.2500");
  });
  ed_tap(ALLEGRO_KEY_Y);
  for (int i = 0; i < 4; ++i) ed_tap(ALLEGRO_KEY_ENTER);
  harness_then([] {
    const T_EDIT_SLOT& s = editor_state().slots[0];
    EXPECT_EQ(s.anim.present, 1);
    EXPECT_EQ(s.anim.frame_width, 80);
    EXPECT_EQ(s.anim.frame_height, 50);
    EXPECT_EQ(s.anim.frame_count, 2);
    EXPECT_FLOAT_EQ(s.anim.frame_duration, 0.25f);
  });
  ed_file_dialog(ALLEGRO_KEY_F3, "anim", [] { EXPECT_TRUE(ed_row_has(12, "File Saved!")); });
  // Loading it back takes the header into the slot.
  ed_tap(ALLEGRO_KEY_3);
  ed_file_dialog(ALLEGRO_KEY_F4, "anim", [] {});
  harness_then([] {
    const T_EDIT_SLOT& s = editor_state().slots[2];
    EXPECT_EQ(s.anim.present, 1);
    EXPECT_EQ(s.anim.frame_count, 2);
    EXPECT_EQ(s.anim.frame_width, 80);
  });
  // No clears the flag: the page is saved without a header.
  ed_tap(ALLEGRO_KEY_1);
  ed_tap(ALLEGRO_KEY_A);
  ed_tap(ALLEGRO_KEY_N);
  harness_then([] { EXPECT_EQ(editor_state().slots[0].anim.present, 0); });
  ed_file_dialog(
      ALLEGRO_KEY_F3, "still", [] {}, 4);
  quit();
  ASSERT_TRUE(run());
  const T_HEADER anim = header_of("anim.gxp");
  EXPECT_EQ(anim.code, 0);
  EXPECT_EQ(anim.present, 1);
  EXPECT_EQ(anim.count, 2);
  EXPECT_EQ(anim.w, 80);
  EXPECT_EQ(anim.h, 50);
  EXPECT_FLOAT_EQ(anim.duration, 0.25f);
  EXPECT_EQ(anim.pages, 2);  // cut into its two frames
  const T_HEADER still = header_of("still.gxp");
  EXPECT_EQ(still.code, 0);
  EXPECT_EQ(still.present, 0);
}

TEST_F(EditorRun, AnimationSettingsTheReaderCannotCutAreNeitherStoredNorSaved) {
  new_page();
  // Zero frame size: fit and count are 0, so the window ends after the height.
  ed_tap(ALLEGRO_KEY_A);
  ed_tap(ALLEGRO_KEY_Y);
  ed_tap(ALLEGRO_KEY_ENTER);
  ed_tap(ALLEGRO_KEY_ENTER);
  harness_then([] {
    const T_EDIT_SLOT& s = editor_state().slots[0];
    EXPECT_EQ(s.anim.present, 1);
    EXPECT_EQ(s.anim.frame_count, 0);
    EXPECT_EQ(s.anim.frame_width, 0);
    EXPECT_EQ(editor_state().mode, EDIT_MODE_DRAW);
  });
  // The flag is on with numbers no reader can cut: the save refuses.
  ed_file_dialog(ALLEGRO_KEY_F3, "bad", [] {
    EXPECT_TRUE(ed_row_has(11, "Unable to Save File!"));
    EXPECT_TRUE(ed_row_has(12, "Animation settings are invalid")) << harness_row(12);
  });
  // A typed duration of 0 is refused by the window with a message.
  set_anim(1, 1, 80, 25, 0.5f);
  ed_tap(ALLEGRO_KEY_A);
  ed_tap(ALLEGRO_KEY_Y);
  for (int i = 0; i < 3; ++i) ed_tap(ALLEGRO_KEY_ENTER);
  for (int i = 0; i < 6; ++i) ed_backspace();
  ed_type("0");
  ed_tap(ALLEGRO_KEY_ENTER);
  harness_wait(2);
  harness_then([] {
    EXPECT_TRUE(ed_row_has(11, "Animation not changed!")) << harness_row(11);
    EXPECT_TRUE(ed_row_has(13, "Duration")) << harness_row(13);
  });
  ed_tap(ALLEGRO_KEY_ENTER);
  harness_then([] { EXPECT_FLOAT_EQ(editor_state().slots[0].anim.frame_duration, 0.5f); });
  quit();
  ASSERT_TRUE(run());
  EXPECT_FALSE(std::filesystem::exists(ed_documents() + "bad.gxp"));
}

// More frames than the page holds, or frames larger than it: the reader
// would refuse to cut the file, so neither the window nor the save takes them.
TEST_F(EditorRun, AnimationFramesThePageCannotHoldAreNeitherStoredNorSaved) {
  new_page();  // 80 x 25
  set_anim(1, 1, 80, 25, 0.5f);
  ed_tap(ALLEGRO_KEY_A);
  ed_tap(ALLEGRO_KEY_Y);
  ed_tap(ALLEGRO_KEY_ENTER);
  ed_tap(ALLEGRO_KEY_ENTER);
  ed_backspace();
  ed_type("3");
  ed_tap(ALLEGRO_KEY_ENTER);
  ed_tap(ALLEGRO_KEY_ENTER);
  harness_wait(2);
  harness_then([] {
    EXPECT_TRUE(ed_row_has(11, "Animation not changed!")) << harness_row(11);
    EXPECT_TRUE(ed_row_has(13, "More frames than the page holds")) << harness_row(13);
  });
  ed_tap(ALLEGRO_KEY_ENTER);
  harness_then([] { EXPECT_EQ(editor_state().slots[0].anim.frame_count, 1); });
  const struct {
    int32_t count, w, h;
    const char* name;
  } cases[] = {{3, 80, 25, "three"}, {1, 81, 25, "wide"}, {1, 80, 26, "tall"}};
  for (const auto& c : cases) {
    set_anim(1, c.count, c.w, c.h, 0.5f);
    ed_file_dialog(ALLEGRO_KEY_F3, c.name, [] {
      EXPECT_TRUE(ed_row_has(11, "Unable to Save File!")) << harness_row(11);
      EXPECT_TRUE(ed_row_has(12, "Animation settings are invalid")) << harness_row(12);
    });
  }
  quit();
  ASSERT_TRUE(run());
  for (const auto& c : cases) EXPECT_FALSE(std::filesystem::exists(ed_documents() + c.name + ".gxp")) << c.name;
}

TEST_F(EditorRun, AnimationWindowShowsTheWidestValuesALoadedPageCanCarry) {
  new_page();
  set_anim(1, 3, INT32_MIN, INT32_MAX, FLT_MAX);
  ed_tap(ALLEGRO_KEY_A);
  harness_then([] {
    EXPECT_EQ(value_on(4).substr(0, 11), "-2147483648");
    EXPECT_EQ(value_on(5).substr(0, 10), "2147483647");
  });
  ed_tap(ALLEGRO_KEY_Y);
  harness_then([] { EXPECT_EQ(value_on(4).substr(0, 13), "-2147483648  "); });  // the whole value in the entry
  ed_tap(ALLEGRO_KEY_ENTER);
  ed_tap(ALLEGRO_KEY_ENTER);
  ed_tap(ALLEGRO_KEY_ENTER);
  harness_then([] { EXPECT_EQ(value_on(10).substr(0, 6), "340282"); });
  ed_tap(ALLEGRO_KEY_ENTER);
  harness_wait(2);
  harness_then([] { EXPECT_TRUE(ed_row_has(11, "Animation not changed!")); });
  ed_tap(ALLEGRO_KEY_ENTER);
  // Escape in the question changes nothing.
  ed_tap(ALLEGRO_KEY_A);
  ed_tap(ALLEGRO_KEY_ESCAPE);
  harness_then([] {
    const T_EDIT_SLOT& s = editor_state().slots[0];
    EXPECT_EQ(s.anim.present, 1);
    EXPECT_EQ(s.anim.frame_width, INT32_MIN);
    EXPECT_EQ(s.anim.frame_count, 3);
    EXPECT_EQ(editor_state().mode, EDIT_MODE_DRAW);
  });
  quit();
  ASSERT_TRUE(run());
}

TEST_F(EditorRun, FontSelectorSwitchesTheTextModeAndMovesTheBarDown) {
  new_page();
  ed_tap(ALLEGRO_KEY_F6);
  harness_then([] { EXPECT_TRUE(ed_row_has(11, "80 x 50   low resolution")) << harness_row(11); });
  ed_tap(ALLEGRO_KEY_ESCAPE);
  harness_then([] {
    EXPECT_EQ(shell().rows, 25);
    EXPECT_EQ(editor_state().status_row, 23);
  });
  ed_tap(ALLEGRO_KEY_F6);
  ed_tap(ALLEGRO_KEY_3);
  harness_wait(1);
  harness_then([] {
    EXPECT_EQ(shell().rows, 50);
    EXPECT_EQ(editor_state().status_row, 48);
    EXPECT_NE(harness_row(49).find("DRAW"), std::string::npos) << harness_row(49);
    EXPECT_EQ(editor_state().slots[0].page->height, 25);  // pages stay as they are
  });
  ed_tap(ALLEGRO_KEY_F6);
  ed_tap(ALLEGRO_KEY_1);
  harness_wait(1);
  harness_then([] {
    EXPECT_EQ(shell().rows, 25);
    EXPECT_EQ(editor_state().status_row, 23);
  });
  quit();
  ASSERT_TRUE(run());
}

// A cursor low on a tall page stays on the screen when the rows halve, in
// the current slot and in a slot left before the switch; what Space paints
// is the cell the cursor shows.
TEST_F(EditorRun, FontSelectorKeepsTheCursorOnTheScreen) {
  ed_tap(ALLEGRO_KEY_F6);
  ed_tap(ALLEGRO_KEY_3);
  harness_wait(1);
  for (int slot : {0, 1}) {
    ed_tap(ALLEGRO_KEY_1 + slot);
    new_page_of("80", "50");
    for (int i = 0; i < 40; ++i) ed_tap(ALLEGRO_KEY_DOWN);
  }
  ed_tap(ALLEGRO_KEY_F6);
  ed_tap(ALLEGRO_KEY_1);
  harness_wait(1);
  auto cursor_shown = [] {
    const T_EDIT_STATE& s = editor_state();
    ASSERT_EQ(shell().rows, 25);
    EXPECT_EQ(s.cursor_y, 40);
    const int32_t row = s.cursor_y - s.view_y;
    EXPECT_GE(row, 0);
    EXPECT_LT(row, 25);
    EXPECT_TRUE(row < s.status_row || row > s.status_row + 1) << "under the bar at " << s.status_row;
  };
  harness_then(cursor_shown);
  ed_tap(ALLEGRO_KEY_1);
  harness_then(cursor_shown);
  harness_then([] { editor_state().brushes[0].ch = 'Q'; });
  ed_tap(ALLEGRO_KEY_SPACE);
  harness_then([] {
    const T_EDIT_STATE& s = editor_state();
    EXPECT_EQ(harness_text(0, s.cursor_y - s.view_y, 1), "Q");
  });
  quit();
  ASSERT_TRUE(run());
}

// The editor is keyboard-only: even with the on-screen keypad set to show
// always, its size, name and animation entries take typed keys.
TEST_F(EditorRun, EntriesTakeTypedKeysWhenTheKeypadShowsAlways) {
  harness_then([] { shell().config->input.virtual_keypad_mode = 2; });
  new_page_of("12", "7");
  harness_then([] {
    const T_GLYX_TEXTGRID* p = editor_state().slots[0].page;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->width, 12);
    EXPECT_EQ(p->height, 7);
  });
  set_anim(0, 0, 6, 7, 0.5f);
  ed_tap(ALLEGRO_KEY_A);
  ed_tap(ALLEGRO_KEY_Y);
  ed_backspace();
  ed_type("3");
  harness_then([] { EXPECT_FALSE(keypad_is_visible()); });
  for (int i = 0; i < 4; ++i) ed_tap(ALLEGRO_KEY_ENTER);
  harness_then([] { EXPECT_EQ(editor_state().slots[0].anim.frame_width, 3); });
  ed_file_dialog(ALLEGRO_KEY_F3, "keyed", [] {
    EXPECT_FALSE(keypad_is_visible());
    EXPECT_TRUE(ed_row_has(12, "File Saved!")) << harness_row(12);
  });
  quit();
  ASSERT_TRUE(run());
  const T_HEADER h = header_of("keyed.gxp");
  EXPECT_EQ(h.code, 0);
  EXPECT_EQ(h.w, 3);
  EXPECT_EQ(h.count, 4);
}

}  // namespace
