// The page editor on the shell harness: scripted keys and typed text, the
// documents folder of the run, and cell-by-cell page comparison.
#pragma once

#include <allegro5/keycodes.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/edit_state.h"
#include "editor/editor.h"
#include "engine/cp437.h"
#include "engine/grid_textgrid.h"
#include "runtime/input_keys_script.h"
#include "shell/shell_harness.h"
#include "shell/screen.h"
#include "shell/system.h"

// A key tap with a released frame after it.
inline void ed_tap(int key, int hold_frames = 1) {
  harness_tap(key, hold_frames);
  harness_wait(1);
}

inline void ed_backspace() {
  harness_then([] { input_script_type(8, ALLEGRO_KEY_BACKSPACE); });
  harness_wait(1);
}

// Typed characters (UTF-8, as a keyboard sends code points), two a frame.
inline void ed_type(const std::string& text) {
  std::vector<int> points;
  for (size_t pos = 0; pos < text.size();) points.push_back(utf8_next(text.data(), text.size(), &pos));
  for (size_t i = 0; i < points.size(); i += 2) {
    const std::vector<int> pair(points.begin() + long(i), points.begin() + long(std::min(i + 2, points.size())));
    harness_then([pair] {
      for (int c : pair) input_script_type(c, 0);
    });
    harness_wait(1);
  }
}

// A file name typed into a page dialog (after erasing as many characters of
// the name it offers) and confirmed, then the result box closed with Enter.
// check runs while the box is shown.
inline void ed_file_dialog(int fkey, const std::string& name, std::function<void()> check, int erase = 0) {
  ed_tap(fkey);
  harness_wait(1);
  for (int i = 0; i < erase; ++i) ed_backspace();
  ed_type(name);
  ed_tap(ALLEGRO_KEY_ENTER);
  harness_wait(2);
  harness_then(std::move(check));
  ed_tap(ALLEGRO_KEY_ENTER);
}

inline std::string ed_documents() { return al_path_cstr(shell().documents_path, '/'); }

inline bool ed_row_has(int y, const std::string& text) { return harness_row(y).find(text) != std::string::npos; }

// Every cell equal: character and both colours in red, green and blue.
inline void ed_expect_same_cells(const T_GLYX_TEXTGRID& a, const T_GLYX_TEXTGRID& b) {
  ASSERT_EQ(a.width, b.width);
  ASSERT_EQ(a.height, b.height);
  int differing = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const ALLEGRO_COLOR af = grid_get_fg(&a, x, y), bf = grid_get_fg(&b, x, y);
      const ALLEGRO_COLOR ab = grid_get_bg(&a, x, y), bb = grid_get_bg(&b, x, y);
      if (grid_get_char(&a, x, y) != grid_get_char(&b, x, y) || af.r != bf.r || af.g != bf.g || af.b != bf.b ||
          ab.r != bb.r || ab.g != bb.g || ab.b != bb.b) {
        if (++differing <= 5) ADD_FAILURE() << "cell " << x << "," << y << " differs";
      }
    }
  EXPECT_EQ(differing, 0);
}

class EditorRun : public ::testing::Test {
 protected:
  void SetUp() override {
    harness_start(harness_options());
    harness_wait(3);  // the title picture waits for keys to be up first
    harness_then([] { EXPECT_TRUE(ed_row_has(21, "Press any key to start")) << harness_row(21); });
    ed_tap(ALLEGRO_KEY_SPACE);
  }
  void TearDown() override { harness_stop(); }
  virtual T_HARNESS_OPTIONS harness_options() const { return {}; }
  // Runs the editor to its end; false when it did not return normally.
  static bool run() {
    const T_HARNESS_RESULT r = harness_run(editor_run);
    return !r.exited;
  }
  // F2 and Enter twice: a page of the default size in the current slot.
  static void new_page() {
    ed_tap(ALLEGRO_KEY_F2);
    ed_tap(ALLEGRO_KEY_ENTER);
    ed_tap(ALLEGRO_KEY_ENTER);
  }
  static void quit() {
    ed_tap(ALLEGRO_KEY_ESCAPE);
    ed_tap(ALLEGRO_KEY_Y);
  }
};
