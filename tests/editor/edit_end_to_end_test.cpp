// From the launcher into the editor with the hidden keys, a page drawn,
// saved and the editor left, back to the launcher and out.
#include "edit_scenario_fixture.h"

#include <memory>

#include "engine/page_file.h"
#include "shell/launcher_nav.h"

namespace {

TEST(EditorEndToEnd, HiddenKeysOpenTheEditorWhichDrawsSavesAndReturns) {
  harness_start();
  screen_set_text_mode(0, 0);
  shell().program_state = PROGRAM_STATE_LAUNCHER;
  harness_wait(3);
  for (int32_t key : LAUNCHER_HIDDEN_KEYS) harness_tap(key);
  harness_wait(3);
  harness_then([] {
    EXPECT_EQ(shell().program_state, PROGRAM_STATE_EDITOR);
    EXPECT_TRUE(ed_row_has(21 + (shell().rows - 25) / 2, "Press any key to start"));
  });
  ed_tap(ALLEGRO_KEY_SPACE);
  ed_tap(ALLEGRO_KEY_F2);
  ed_tap(ALLEGRO_KEY_ENTER);
  ed_tap(ALLEGRO_KEY_ENTER);
  harness_then([] {
    ASSERT_NE(editor_state().slots[0].page, nullptr);
    EXPECT_EQ(editor_state().slots[0].page->height, 50);  // the launcher's long mode
  });
  ed_tap(ALLEGRO_KEY_RIGHT);
  ed_tap(ALLEGRO_KEY_T);
  ed_type("Hi");
  ed_tap(ALLEGRO_KEY_ESCAPE);
  ed_file_dialog(ALLEGRO_KEY_F3, "trip", [] { EXPECT_TRUE(ed_row_has(25, "File Saved!")); });
  ed_tap(ALLEGRO_KEY_ESCAPE);
  ed_tap(ALLEGRO_KEY_Y);
  harness_wait(5);
  harness_then([] { EXPECT_EQ(shell().program_state, PROGRAM_STATE_LAUNCHER); });
  harness_tap(ALLEGRO_KEY_ESCAPE);  // the launcher leaves on Cancel
  const T_HARNESS_RESULT r = harness_run([] { system_main(); });
  EXPECT_FALSE(r.exited);
  EXPECT_EQ(shell().program_state, PROGRAM_STATE_EXIT);
  EXPECT_EQ(shell().button_count, SHELL_BUTTON_COUNT);  // the shell's buttons are back
  int32_t code = -1;
  std::unique_ptr<T_GLYX_TEXTGRID> g(page_read_file((ed_documents() + "trip.gxp").c_str(), false, &code));
  ASSERT_EQ(code, 0);
  EXPECT_EQ(g->width, 80);
  EXPECT_EQ(g->height, 50);
  EXPECT_EQ(grid_get_char(g.get(), 1, 0), 'H');
  EXPECT_EQ(grid_get_char(g.get(), 2, 0), 'i');
  harness_stop();
}

}  // namespace
