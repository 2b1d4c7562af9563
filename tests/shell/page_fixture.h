// Pages from the build's resource folder, and what cells of any grid hold,
// for tests that draw windows into grids of their own.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/grid_textgrid.h"
#include "engine/page_file.h"
#include "shell_harness.h"

// The compiled page name.gxp; a failed read fails the test.
inline std::unique_ptr<T_GLYX_TEXTGRID> fixture_page(const char* name, bool split) {
  int32_t code = -1;
  std::unique_ptr<T_GLYX_TEXTGRID> g(
      page_read_file((std::string(GLYX_BIN_DIR) + "/gxp/" + name + ".gxp").c_str(), split, &code));
  EXPECT_EQ(code, 0) << name;
  return g;
}

// The characters of n cells from (x, y) rightwards.
inline std::string fixture_cells(const T_GLYX_TEXTGRID& g, int x, int y, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>(grid_get_char(&g, x + i, y));
  return s;
}

// A cell's colours as 0xRRGGBB.
inline unsigned fixture_fg(const T_GLYX_TEXTGRID& g, int x, int y) { return harness_rgb(grid_get_fg(&g, x, y)); }
inline unsigned fixture_bg(const T_GLYX_TEXTGRID& g, int x, int y) { return harness_rgb(grid_get_bg(&g, x, y)); }
