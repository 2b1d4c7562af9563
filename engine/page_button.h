// A button drawn on a page, as a page script's layout header names it: its
// ends at x0 and x1 and its label's cells label0 to label1, on row y.
#pragma once
#include <cstdint>

struct T_PAGE_BUTTON {
  int32_t x0, x1, label0, label1, y;
};
