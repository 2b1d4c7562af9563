// The controls window's pages, cursor and the settings it changes.
#include "shell/ui_controls.h"

namespace {

const int32_t k_devices[] = {0, 5, 6, 7, 8};  // keyboard, XInput pads 1-4

// An id not in the list counts as the keyboard, so the result is a valid index whatever the config
// holds.
int32_t device_index(int32_t device) {
  for (int i = 0; i < 5; ++i)
    if (k_devices[i] == device) return i;
  return 0;
}

}  // namespace

void controls_left_right(T_CONTROLS_STATE* st, int32_t direction) {
  if (st->cursor < 0) {
    st->cursor = st->cursor == CONTROLS_BUTTON_FIRST ? CONTROLS_BUTTON_CLOSE : CONTROLS_BUTTON_FIRST;
    return;
  }
  // Adding 4 modulo 5 steps back by one without going negative: left from the keyboard (index 0)
  // gives index 4, device 8.
  if (st->page == CONTROLS_PAGE_DEVICES)
    st->cursor = k_devices[(device_index(st->cursor) + (direction < 0 ? 4 : 1)) % 5];
}

void controls_up_down(T_CONTROLS_STATE* st, const T_GLYX_INPUT_CONFIG& input, int32_t direction) {
  switch (st->page) {
    case CONTROLS_PAGE_DEVICES:
      // Devices and buttons form just two rows, so up and down do the same. Entering the devices
      // lands on the one in use, not on the first.
      st->cursor = st->cursor < 0 ? k_devices[device_index(input.selected_device)] : CONTROLS_BUTTON_CLOSE;
      break;
    case CONTROLS_PAGE_KEYBOARD: st->cursor = st->cursor < 0 ? 0 : CONTROLS_BUTTON_CLOSE; break;
    default:
      // The four items and the button row form a ring: up from a button enters at item 3, down at
      // item 0, and leaving either end lands on the close button.
      if (st->cursor < 0) st->cursor = direction < 0 ? CONTROLS_PAD_ITEMS - 1 : 0;
      else if (direction < 0) st->cursor = st->cursor == 0 ? CONTROLS_BUTTON_CLOSE : st->cursor - 1;
      else st->cursor = st->cursor == CONTROLS_PAD_ITEMS - 1 ? CONTROLS_BUTTON_CLOSE : st->cursor + 1;
      break;
  }
}

bool controls_confirm(T_CONTROLS_STATE* st, T_GLYX_INPUT_CONFIG* input) {
  switch (st->page) {
    case CONTROLS_PAGE_DEVICES:
      if (st->cursor == CONTROLS_BUTTON_CLOSE) return true;
      if (st->cursor == CONTROLS_BUTTON_FIRST) {
        st->page = input->selected_device >= 5 ? CONTROLS_PAGE_PAD : CONTROLS_PAGE_KEYBOARD;
        // Item 0 exists on both pages, so the cursor is valid whichever was chosen.
        st->cursor = 0;
      } else {
        input->selected_device = st->cursor;
      }
      return false;
    // Changes go straight into input, so going back undoes none of them. On the item the mode runs
    // 0, 1, 2, 0, and a value out of range restarts at 0.
    case CONTROLS_PAGE_KEYBOARD:
      if (st->cursor == CONTROLS_BUTTON_CLOSE) *st = T_CONTROLS_STATE{};
      else if (st->cursor == CONTROLS_BUTTON_FIRST) input->virtual_keypad_mode = 1;
      else
        input->virtual_keypad_mode =
            input->virtual_keypad_mode >= 0 && input->virtual_keypad_mode < 2 ? input->virtual_keypad_mode + 1 : 0;
      return false;
    default:
      switch (st->cursor) {
        case CONTROLS_BUTTON_CLOSE: *st = T_CONTROLS_STATE{}; break;
        case CONTROLS_BUTTON_FIRST:
          input->swap_sticks = 0;
          input->swap_dpad_face = 0;
          input->battery_warnings = 1;
          input->vibration = 1;
          break;
        case 0: input->swap_sticks = !input->swap_sticks; break;
        case 1: input->swap_dpad_face = !input->swap_dpad_face; break;
        case 2: input->battery_warnings = !input->battery_warnings; break;
        default: input->vibration = !input->vibration; break;
      }
      return false;
  }
}

bool controls_cancel(T_CONTROLS_STATE* st) {
  if (st->page == CONTROLS_PAGE_DEVICES) return true;
  *st = T_CONTROLS_STATE{};
  return false;
}
