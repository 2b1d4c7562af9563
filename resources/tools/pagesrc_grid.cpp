#include "resources/tools/pagesrc_grid.h"

#include "engine/page_file.h"

#include <cmath>
#include <memory>

namespace {

// One-letter keys available to a source.
const size_t MAX_KEYS = 94;

// Alpha is left out, so colours that differ only in alpha share the entry of the first one met.
bool same_rgb(const ALLEGRO_COLOR& a, const PAGESRC_COLOUR& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// A channel that is not a number reads as 0, so that such colours meet.
bool settle_nan(ALLEGRO_COLOR& c) {
  bool found = false;
  for (float* v : {&c.r, &c.g, &c.b, &c.a})
    if (std::isnan(*v)) {
      *v = 0.0f;
      found = true;
    }
  return found;
}

// Linear search, first match wins; a colour not found is appended, so entries stand in order of
// first use. NaN equals nothing, itself included, so an unsettled one would add an entry at every
// call.
int palette_index(std::vector<PAGESRC_COLOUR>& palette, const ALLEGRO_COLOR& c) {
  for (size_t i = 0; i < palette.size(); ++i)
    if (same_rgb(c, palette[i])) return static_cast<int>(i);
  palette.push_back({0, c.r, c.g, c.b, c.a});
  return static_cast<int>(palette.size() - 1);
}

}  // namespace

int32_t pagesrc_to_grid(const PAGESRC_PAGE& page, T_GLYX_TEXTGRID& grid) {
  int32_t code = grid.create(page.width, page.height, 1);
  if (code != 0) return code;
  for (int y = 0; y < page.height; ++y)
    for (int x = 0; x < page.width; ++x) {
      // Cells lie row by row: in a page 80 wide, x 5 of y 2 is cell 165.
      size_t i = static_cast<size_t>(y) * page.width + x;
      const PAGESRC_COLOUR& f = page.palette[page.fg[i]];
      const PAGESRC_COLOUR& b = page.palette[page.bg[i]];
      grid_set_cell(&grid, x, y, page.chars[i], ALLEGRO_COLOR{f.r, f.g, f.b, f.a}, ALLEGRO_COLOR{b.r, b.g, b.b, b.a});
    }
  return 0;
}

bool pagesrc_from_grid(const T_GLYX_TEXTGRID& grid, PAGESRC_PAGE& page, std::string& error, int64_t* nan_cells) {
  page = PAGESRC_PAGE{};
  page.width = grid.width;
  page.height = grid.height;
  size_t n = static_cast<size_t>(grid.width) * grid.height;
  page.chars.resize(n);
  page.fg.resize(n);
  page.bg.resize(n);
  int64_t nan = 0;
  // Same order as the writer: page 0, cell by cell, fg then bg.
  for (size_t i = 0; i < n; ++i) {
    ALLEGRO_COLOR f = grid.fg[i], b = grid.bg[i];
    // Both calls are made before the test, as a short-circuit would leave b unsettled whenever f
    // had a NaN. A cell with both still counts once.
    const bool f_nan = settle_nan(f), b_nan = settle_nan(b);
    nan += f_nan || b_nan;
    page.chars[i] = grid.chars[i];
    page.fg[i] = palette_index(page.palette, f);
    page.bg[i] = palette_index(page.palette, b);
    // Exactly 94 colours pass.
    if (page.palette.size() > MAX_KEYS) {
      error = "the page has more than " + std::to_string(MAX_KEYS) + " colours; a source holds at most " +
              std::to_string(MAX_KEYS);
      return false;
    }
  }
  if (nan_cells) *nan_cells = nan;
  return true;
}

bool pagesrc_compile(const PAGESRC_PAGE& page, const std::string& path, std::string& error) {
  T_GLYX_TEXTGRID grid;
  int32_t code = pagesrc_to_grid(page, grid);
  if (code != 0) {
    error = "cannot create a grid of " + std::to_string(page.width) + " x " + std::to_string(page.height) + " (code " +
            std::to_string(code) + ")";
    return false;
  }
  T_PAGE_ANIM anim;  // none unless the source has one
  if (page.anim) anim = {1, page.frame_count, page.frame_width, page.frame_height, page.frame_duration};
  code = page_write_file(path.c_str(), &grid, anim);
  if (code != 0) {
    error = "cannot write " + path + " (page writer code " + std::to_string(code) + ")";
    return false;
  }
  return true;
}

bool pagesrc_decompile(const std::string& path, PAGESRC_PAGE& page, std::string& error, std::string* note) {
  int32_t code = 0;
  T_PAGE_ANIM anim;
  // Owned here, so the returns below free the grid.
  std::unique_ptr<T_GLYX_TEXTGRID> grid(page_read_file(path.c_str(), false, &code, &anim));
  if (code != 0 || !grid) {
    error = "cannot read " + path + " (page reader code " + std::to_string(code) + ")";
    return false;
  }
  int64_t nan_cells = 0;
  if (!pagesrc_from_grid(*grid, page, error, &nan_cells)) {
    error = path + ": " + error;
    return false;
  }
  // Must follow pagesrc_from_grid, which starts by resetting the whole page.
  page.anim = anim.present != 0;
  page.frame_count = anim.frame_count;
  page.frame_width = anim.frame_width;
  page.frame_height = anim.frame_height;
  page.frame_duration = anim.frame_duration;
  std::string told;
  if (nan_cells > 0) told = std::to_string(nan_cells) + " cell(s) with colour channels that are not numbers, read as 0";
  // Comes before the check below, so a header of 0 or 1 frames ends in a note and not in a
  // failure.
  if (page.anim && page.frame_count < 2) {
    told += (told.empty() ? "" : "; ") + std::string("animation header with ") + std::to_string(page.frame_count) +
            " frame(s) left out";
    page.anim = false;
  }
  if (page.anim && !pagesrc_check_anim(page, error)) {
    error = path + ": animation header: " + error;
    return false;
  }
  // An empty told clears whatever an earlier call left in note.
  if (note) *note = told.empty() ? told : path + ": " + told;
  return true;
}
