// The mappings window's cursor and the edits it makes to the rows.
#include <algorithm>

#include "shell/ui_mappings.h"

namespace {

// The remainder of a negative number is negative in C++, so n is added before the second one: -1
// of 4 gives -1, then 3.
int32_t wrap(int32_t v, int32_t n) { return ((v % n) + n) % n; }

// Guards each access through st.row, which is -1 on the menu line.
bool on_row(const T_MAPPINGS_STATE& st) { return st.row >= 0 && st.row < st.count && st.rows; }

}  // namespace

// Indexed by the MAPPINGS_ITEM values, so the order must follow that enum.
const T_MAPPINGS_SPAN mappings_item_spans[MAPPINGS_ITEMS] = {{3, 10}, {14, 30}, {34, 49}, {63, 70}};

void mappings_begin(T_MAPPINGS_STATE* st, int32_t count, T_GLYX_CTLMAP_ROW* rows, const T_GLYX_CTLMAP_ROW* defaults) {
  *st = T_MAPPINGS_STATE{};
  st->rows = rows;
  st->defaults = defaults;
  // Null rows count as none, and the clamp keeps the copy below inside saved.
  st->count = rows ? std::clamp(count, 0, MAPPINGS_MAX_ROWS) : 0;
  for (int32_t i = 0; i < st->count; ++i) st->saved[i] = rows[i];
}

// Up and down run in a ring through the menu line: with 3 rows, up goes from -1 to 2, 1, 0 and
// back to -1. Without rows both stay at -1.
void mappings_up(T_MAPPINGS_STATE* st) { st->row = st->row <= -1 ? st->count - 1 : st->row - 1; }

void mappings_down(T_MAPPINGS_STATE* st) { st->row = st->row >= st->count - 1 ? -1 : st->row + 1; }

// Item and slot are separate, so each keeps its place while the cursor is on the other part.
void mappings_left(T_MAPPINGS_STATE* st) {
  if (st->row < 0) st->item = wrap(st->item - 1, MAPPINGS_ITEMS);
  else st->slot = wrap(st->slot - 1, MAPPINGS_SLOTS);
}

void mappings_right(T_MAPPINGS_STATE* st) {
  if (st->row < 0) st->item = wrap(st->item + 1, MAPPINGS_ITEMS);
  else st->slot = wrap(st->slot + 1, MAPPINGS_SLOTS);
}

// The saved copy is not changed by edits, so this returns to the state at mappings_begin however
// often it is called.
void mappings_revert(T_MAPPINGS_STATE* st) {
  for (int32_t i = 0; i < st->count; ++i) st->rows[i] = st->saved[i];
}

void mappings_defaults(T_MAPPINGS_STATE* st) {
  if (!st->defaults) return;
  // The defaults must hold at least count rows, in the same order as the rows.
  for (int32_t i = 0; i < st->count; ++i) st->rows[i] = st->defaults[i];
}

int32_t mappings_confirm(T_MAPPINGS_STATE* st) {
  if (st->row < 0) {
    switch (st->item) {
      case MAPPINGS_ITEM_HELP: return MAPPINGS_ACT_HELP;
      case MAPPINGS_ITEM_DEFAULTS: mappings_defaults(st); return MAPPINGS_ACT_CHANGED;
      case MAPPINGS_ITEM_REVERT: mappings_revert(st); return MAPPINGS_ACT_CHANGED;
      default: return MAPPINGS_ACT_CLOSE;
    }
  }
  if (!on_row(*st)) return MAPPINGS_ACT_NONE;
  T_GLYX_CTLMAP_ROW& r = st->rows[st->row];
  if (r.group) {
    int32_t& v = st->slot < 3 ? r.key[st->slot] : r.pad[st->slot - 3];
    // A group slot steps through the schemes and then empty: -1, 0, 1, 2, 3, -1. A value outside
    // that range becomes -1.
    v = v >= CTLMAP_SCHEMES - 1 || v < -1 ? -1 : v + 1;
    return MAPPINGS_ACT_CHANGED;
  }
  // Only asks for the capture; the window runs it and hands the result to mappings_store.
  return st->slot < 3 ? MAPPINGS_ACT_CAPTURE_KEY : MAPPINGS_ACT_CAPTURE_PAD;
}

bool mappings_cancel(T_MAPPINGS_STATE* st) {
  if (st->row < 0) {
    mappings_revert(st);
    return true;
  }
  if (on_row(*st)) {
    T_GLYX_CTLMAP_ROW& r = st->rows[st->row];
    (st->slot < 3 ? r.key[st->slot] : r.pad[st->slot - 3]) = -1;
  }
  return false;
}

void mappings_store(T_MAPPINGS_STATE* st, int32_t value) {
  if (!on_row(*st) || st->slot < 0 || st->slot >= MAPPINGS_SLOTS) return;
  T_GLYX_CTLMAP_ROW& r = st->rows[st->row];
  (st->slot < 3 ? r.key[st->slot] : r.pad[st->slot - 3]) = value;
}
