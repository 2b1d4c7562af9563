// A button drawn on a page, as a page script's layout header names it: its
// ends at x0 and x1 and its label's cells label0 to label1, on row y. A
// header lists a screen's buttons in the order of its cursor, as an array
// <PREFIX>_BUTTONS with its count <PREFIX>_BUTTON_COUNT.
#pragma once
#include <cstddef>
#include <cstdint>

struct T_PAGE_BUTTON {
  int32_t x0, x1, label0, label1, y;
  constexpr bool operator==(const T_PAGE_BUTTON&) const = default;
};

// A screen's button with what it leads to, in the screen's own numbers (a
// sub-state, a view; the screen says what -1 means).
struct T_PAGE_CHOICE {
  T_PAGE_BUTTON button;
  int32_t next;
};

// The place of `button` among a screen's buttons; -1 when it is not one of them.
template <size_t N>
constexpr int32_t page_button_index(const T_PAGE_BUTTON (&buttons)[N], const T_PAGE_BUTTON& button) {
  for (size_t i = 0; i < N; ++i)
    if (buttons[i] == button) return int32_t(i);
  return -1;
}

// Whether a screen's table of what its buttons do has one row per button of
// the layout, in the layout's order: row i's `button` is buttons[i]. A button
// added to the page without its row fails the screen's static_assert.
template <typename ROW, size_t R, size_t N>
constexpr bool page_buttons_match(const ROW (&rows)[R], const T_PAGE_BUTTON (&buttons)[N]) {
  if (R != N) return false;
  for (size_t i = 0; i < N; ++i)
    if (!(rows[i].button == buttons[i])) return false;
  return true;
}
