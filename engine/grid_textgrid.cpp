/*
 * Owns the memory of a text grid's three planes and selects the page that is shown. create
 * allocates every page of a plane as one block, and created is set only once all three exist.
 * set_page picks a page directly, while advance_anim derives it from the accumulated time and
 * finishes through set_page.
 */
#include "engine/grid_textgrid.h"

#include <cmath>
#include <cstdlib>

T_GLYX_TEXTGRID::~T_GLYX_TEXTGRID() { destroy(); }

// May be called repeatedly, as free accepts null. The sizes keep their old values, so created, not
// width, tells whether there are cells.
void T_GLYX_TEXTGRID::destroy() {
  std::free(chars);
  std::free(fg);
  std::free(bg);
  chars = nullptr;
  fg = nullptr;
  bg = nullptr;
  created = 0;
}

int32_t T_GLYX_TEXTGRID::create(int32_t w, int32_t h, int32_t pages) {
  if (created) return 0;
  destroy();  // planes left by an earlier failed create
  if (w < 1 || h < 1 || pages < 1) return 1;
  const int64_t page_cells = int64_t(w) * int64_t(h);  // below 2^62
  if (page_cells > GRID_MAX_CELLS) return 1;
  const int64_t cells = page_cells * pages;  // below 2^53
  if (cells > GRID_MAX_CELLS) return 1;
  width = w;
  height = h;
  page_count = pages;
  const size_t n = size_t(cells);
  chars = static_cast<uint8_t*>(std::malloc(n));
  if (!chars) return 1;
  fg = static_cast<ALLEGRO_COLOR*>(std::malloc(n * sizeof(ALLEGRO_COLOR)));
  if (!fg) {
    destroy();
    return 2;
  }
  bg = static_cast<ALLEGRO_COLOR*>(std::malloc(n * sizeof(ALLEGRO_COLOR)));
  if (!bg) {
    destroy();
    return 3;
  }
  // Animation settings are reset here, so frame_duration, animated and wrap have to be set after
  // create.
  anim_time = 0.0f;
  frame_duration = 0.0f;
  page_size = w * h;
  row_stride = w;
  page = 0;
  created = 1;
  animated = 0;
  wrap = 0;
  return 0;
}

void T_GLYX_TEXTGRID::set_anim_time(float seconds) { anim_time = seconds; }

void T_GLYX_TEXTGRID::set_page(int32_t n) {
  if (page_count < 1) {
    page = 0;
  } else if (wrap) {
    const int32_t m = n % page_count;
    // The remainder takes the sign of n: with 4 pages, -1 stays -1 and becomes page 3.
    page = m < 0 ? m + page_count : m;
  } else {
    page = n < 0 ? 0 : (n >= page_count ? page_count - 1 : n);
  }
}

void T_GLYX_TEXTGRID::advance_anim(float dt) {
  // Time also adds up while animated is off, so switching it on later continues from the whole
  // sum.
  anim_time += dt;
  if (!animated || page_count < 1) return;
  // A missing or broken frame duration keeps the page that is shown.
  if (!(frame_duration > 0.0f) || !std::isfinite(frame_duration)) return;
  // The quotient in 32-bit floats, like the time itself: 1.0 s of 0.1 s
  // frames is frame 10, not 9.
  const float frames = anim_time / frame_duration;
  double n = std::floor(double(frames));
  if (!std::isfinite(n)) return;
  // n is brought into page range while still a double, since converting one too large for int32_t
  // is undefined. Frame 10 of 4 wrapping pages shows page 2.
  if (wrap) {
    n = std::fmod(n, double(page_count));
    if (n < 0) n += page_count;
  } else if (n < 0) {
    n = 0;
  } else if (n > page_count - 1) {
    n = page_count - 1;
  }
  set_page(int32_t(n));
}
