// The one menu widget of the maze game: plain buttons, loadout slots, the
// upgrade-slot cycler, scrolling item lists and scrolling icon grids.
#pragma once
#include <cstdint>

#include "shell/ui_button.h"

enum {
  KX_BUTTON_PLAIN = 0,
  KX_BUTTON_LOADOUT = 1,  // drawn and steered like plain
  KX_BUTTON_CYCLER = 2,
  KX_BUTTON_LIST = 3,
  KX_BUTTON_GRID = 4,
};

// List colouring modes; any other value colours equipped-or-not.
constexpr int32_t KX_LIST_EQUIPPED = 0;
constexpr int32_t KX_LIST_GEAR = 1;  // with the gear model's rating
constexpr int32_t KX_LIST_BY_CLASS = 2;
constexpr int32_t KX_LIST_GRID = 3;

// Entries of lists and grids are indices into the current game's inventory.
// With the none entry, first_entry is one before the first item shown: that
// index is never read as an item.
struct T_KX_BUTTON : T_GLYX_BUTTON {
  int32_t type = KX_BUTTON_PLAIN;
  int32_t selection = 0;
  int32_t marked[4] = {-1, -1, -1, -1};
  int32_t count = 0;    // entries, the none entry included
  int32_t visible = 0;  // rows (list) or icons (grid) shown
  int32_t step = 1;     // icons per grid row
  int32_t first_entry = 0;
  int32_t last = 0;
  int32_t scroll_min = 0, scroll_max = 0;
  int32_t top_entry = 0;  // the first visible entry
  int32_t mode = 0;
  uint8_t with_none = 0;
  uint8_t marked_on = 0;

  // A list (mode not 3) or an icon grid (mode 3) over the button's cells;
  // selected < 0 starts on the first entry.
  void set_list_range(int32_t first, int32_t last, int32_t selected, int32_t mode, bool with_none);
  void on_direction(int32_t direction) override;
  void after_direction() override;
  void draw(T_GLYX_TEXTGRID* grid) override;

  bool is_none(int32_t entry) const { return with_none && entry == first_entry; }
};
