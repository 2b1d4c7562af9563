// Alt+Enter's full-screen toggle in the middle of a running screen, with the
// screen grid looked at on both sides of it.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/grid_textgrid.h"
#include "shell/shell_harness.h"
#include "shell/system.h"

struct T_TOGGLE_SEEN {
  const T_GLYX_TEXTGRID* grid_before = nullptr;
  const T_GLYX_TEXTGRID* grid_after = nullptr;
  std::vector<unsigned> cells_before, cells_after;  // per cell: char, fg, bg
  int windowed_before = -1, windowed_after = -1;
  bool attached = false;
};

inline std::vector<unsigned> toggle_grid_cells() {
  std::vector<unsigned> cells;
  const T_GLYX_TEXTGRID* g = shell().screen;
  for (int y = 0; y < g->height; ++y)
    for (int x = 0; x < g->width; ++x)
      cells.insert(cells.end(), {grid_get_char(g, x, y), harness_fg(x, y), harness_bg(x, y)});
  return cells;
}

// The toggle as the hot key runs it, inside one frame: nothing draws between
// the two looks.
inline void harness_toggle_step(T_TOGGLE_SEEN& seen) {
  harness_then([&seen] {
    T_GLYX_SHELL& sh = shell();
    seen.grid_before = sh.screen;
    seen.cells_before = toggle_grid_cells();
    seen.windowed_before = sh.config->windowed_mode;
    screen_toggle_fullscreen();
    seen.grid_after = sh.screen;
    seen.cells_after = toggle_grid_cells();
    seen.windowed_after = sh.config->windowed_mode;
    seen.attached = sh.renderer && sh.renderer->grid == sh.screen;
  });
}

// The real Alt+Enter through the keyboard, the grid's address taken on a
// frame before and a frame after.
inline void harness_toggle_keys(T_TOGGLE_SEEN& seen) {
  harness_then([&seen] {
    seen.grid_before = shell().screen;
    seen.windowed_before = shell().config->windowed_mode;
  });
  harness_chord(ALLEGRO_KEY_ALT, ALLEGRO_KEY_ENTER);
  harness_then([&seen] {
    seen.grid_after = shell().screen;
    seen.windowed_after = shell().config->windowed_mode;
    seen.attached = shell().renderer && shell().renderer->grid == shell().screen;
  });
}

// The toggle ran and the screen grid is the one it was, its renderer on it.
inline void expect_same_grid(const T_TOGGLE_SEEN& seen) {
  EXPECT_NE(seen.grid_before, nullptr);
  EXPECT_EQ(seen.grid_after, seen.grid_before);
  EXPECT_NE(seen.windowed_after, seen.windowed_before) << "no toggle ran";
  EXPECT_TRUE(seen.attached);
}

// The same grid, and every cell as it was.
inline void expect_grid_kept(const T_TOGGLE_SEEN& seen) {
  expect_same_grid(seen);
  EXPECT_EQ(seen.cells_after.size(), seen.cells_before.size());
  EXPECT_TRUE(seen.cells_after == seen.cells_before) << "cells changed across the toggle";
}
