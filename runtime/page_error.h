// What a page that cannot be read reports: its owner's error number and the
// page's base, to which the reader's code is added. The two travel as one
// value, so a page's base cannot be paired with another owner's error.
#pragma once

#include <cstdint>

#include "runtime/error_list.h"

struct T_GLYX_PAGE_ERROR {
  T_GLYX_ERROR error;
  int32_t base;
  // A page further on in a run of the same owner's pages.
  constexpr T_GLYX_PAGE_ERROR operator+(int32_t offset) const { return {error, base + offset}; }
  constexpr bool operator==(const T_GLYX_PAGE_ERROR&) const = default;
};
