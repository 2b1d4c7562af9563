// The widget's ranges and its steering.
#include "games/mazeburst/kx_button.h"

#include <algorithm>

#include "games/mazeburst/core/kx_game.h"
#include "shell/ui_sound.h"

namespace {

void click() { ui_sound(UI_SOUND_MOVE); }

int32_t upgrade_slot_count() {
  const T_KX_GAME* game = kx_game();
  return game ? game->profile.upgrade_slots : 0;
}

// The % operator keeps the sign of a: -7 % 3 is -1, which becomes 2 here.
int32_t positive_mod(int32_t a, int32_t m) {
  const int32_t r = a % m;
  return r < 0 ? r + m : r;
}

}  // namespace

// Both ends are inclusive. The extra none entry sits just before first: a range of 0 to 9 with it
// starts at -1 and counts 11.
void T_KX_BUTTON::set_list_range(int32_t first, int32_t last_entry, int32_t selected, int32_t list_mode, bool none) {
  first_entry = first;
  last = last_entry;
  mode = list_mode;
  with_none = none ? 1 : 0;
  count = last - first + 1;
  if (none) {
    count = last - first + 2;
    first_entry = first - 1;
  }
  scroll_min = first_entry;
  if (mode == KX_LIST_GRID) {
    // Each grid entry takes 3 by 3 characters, so step is the number of entries per row. A widget
    // 12 wide and 9 high shows 4 per row and 12 in all.
    step = std::max(1, (right - left + 1) / 3);
    visible = step * std::max(1, (bottom - top + 1) / 3);
    // Up to the first top that shows the last entry.
    scroll_max = first_entry;
    while (scroll_max + visible <= last) scroll_max += step;
    if (selected < 0) {
      selection = top_entry = first_entry;
      return;
    }
    selection = selected;
    // Centres the selection, then moves back to the start of a row. With first_entry 0, step 4,
    // visible 12 and selected 13, 7 becomes 4.
    top_entry = selected - visible / 2 - positive_mod(selected - visible / 2 - first_entry, step);
  } else {
    step = 1;
    visible = std::max(1, bottom - top + 1);
    scroll_max = std::max(first_entry, last - visible + 1);
    if (selected < 0) {
      selection = top_entry = first_entry;
      return;
    }
    selection = selected;
    top_entry = selected - visible / 2;
  }
  top_entry = std::clamp(top_entry, scroll_min, scroll_max);
}

void T_KX_BUTTON::on_direction(int32_t direction) {
  if (type == KX_BUTTON_CYCLER) {
    // Slot 0 always exists, even while the profile has no usable slot.
    const int32_t slots = std::max(upgrade_slot_count(), 1);
    if (direction == BUTTON_DIR_LEFT) {
      click();
      // Wraps at both ends and also pulls in a selection beyond the current slots: with 3 slots,
      // going left from 5 lands on 2.
      selection = selection - 1 < 0 ? slots - 1 : std::min(selection - 1, slots - 1);
    } else if (direction == BUTTON_DIR_RIGHT) {
      click();
      selection = selection + 1 >= slots ? 0 : std::max(selection + 1, 0);
    }
    return;
  }
  if (type == KX_BUTTON_LIST) {
    if (direction == BUTTON_DIR_UP && selection > first_entry) {
      selection -= 1;
      click();
      if (top_entry > selection) top_entry = selection;
    } else if (direction == BUTTON_DIR_DOWN && selection < last) {
      selection += 1;
      click();
      if (selection > top_entry + visible - 1) top_entry = selection - visible + 1;
    }
    return;
  }
  if (type != KX_BUTTON_GRID) return;
  const int32_t before = selection;
  // Up and down move a whole row but stop at the first or last entry, so a short last row can
  // still be reached.
  if (direction == BUTTON_DIR_UP && selection > first_entry) {
    selection = std::max(selection - step, first_entry);
  } else if (direction == BUTTON_DIR_DOWN && selection < last) {
    selection = std::min(selection + step, last);
  } else if (direction == BUTTON_DIR_LEFT && selection > first_entry) {
    selection -= 1;
  } else if (direction == BUTTON_DIR_RIGHT && selection < last) {
    selection += 1;
  }
  if (selection == before) return;
  // The loops below scroll by whole rows, which keeps top_entry at the start of a row.
  click();
  while (top_entry > selection) top_entry -= step;
  while (selection >= top_entry + visible) top_entry += step;
}

void T_KX_BUTTON::after_direction() {
  if (state == BUTTON_STATE_IDLE) click();
}
