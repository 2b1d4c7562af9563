// Control-map rows and their application to the logical buttons.
#include <cstring>

#include "platform/pad.h"
#include "runtime/ctlmap.h"
#include "runtime/input.h"

namespace {

// Turns the numbers in a row into bindings on the logical buttons. apply clears the buttons the
// row drives, asks the pad source which pad to use, then adds the bindings of the three slots. A
// plain row binds one button, its pad code looked up in a table; a group row binds four buttons in
// a row from a key scheme and a pad scheme. ctlmap_row_valid holds the limits for rows read from a
// file; apply does not call it.
int (*g_pad_source)() = nullptr;

// Key codes in the order of a group's buttons, so up goes to first and right to first + 3.
struct T_KEY_SCHEME {
  int up, down, left, right;
};
// Arrows, keypad, W S A D, P ; L '.
const T_KEY_SCHEME k_key_schemes[CTLMAP_SCHEMES] = {
    {84, 85, 82, 83}, {45, 39, 41, 43}, {23, 19, 1, 4}, {16, 68, 12, 69}};

// A control of 0 or more names an axis and uses direction, -1 or 1; a negative control uses mask
// instead.
struct T_PAD_CODE {
  int control;  // -1: a button mask
  int direction;
  int mask;
};
// The index is the pad code kept in the file, so reordering entries would change what saved maps
// mean. Codes 0 to 9 are axes and 10 to 23 are buttons: code 8 is INPUT_PAD_LT with direction 1,
// code 14 is PAD_BUTTON_A.
const T_PAD_CODE k_pad_codes[CTLMAP_PAD_CODES] = {{INPUT_PAD_LY, -1, 0},
                                                  {INPUT_PAD_LY, 1, 0},
                                                  {INPUT_PAD_LX, -1, 0},
                                                  {INPUT_PAD_LX, 1, 0},
                                                  {INPUT_PAD_RY, -1, 0},
                                                  {INPUT_PAD_RY, 1, 0},
                                                  {INPUT_PAD_RX, -1, 0},
                                                  {INPUT_PAD_RX, 1, 0},
                                                  {INPUT_PAD_LT, 1, 0},
                                                  {INPUT_PAD_RT, 1, 0},
                                                  {-1, 0, PAD_BUTTON_DPAD_UP},
                                                  {-1, 0, PAD_BUTTON_DPAD_DOWN},
                                                  {-1, 0, PAD_BUTTON_DPAD_LEFT},
                                                  {-1, 0, PAD_BUTTON_DPAD_RIGHT},
                                                  {-1, 0, PAD_BUTTON_A},
                                                  {-1, 0, PAD_BUTTON_B},
                                                  {-1, 0, PAD_BUTTON_X},
                                                  {-1, 0, PAD_BUTTON_Y},
                                                  {-1, 0, PAD_BUTTON_BACK},
                                                  {-1, 0, PAD_BUTTON_START},
                                                  {-1, 0, PAD_BUTTON_LEFT_SHOULDER},
                                                  {-1, 0, PAD_BUTTON_RIGHT_SHOULDER},
                                                  {-1, 0, PAD_BUTTON_LEFT_THUMB},
                                                  {-1, 0, PAD_BUTTON_RIGHT_THUMB}};

void bind_pad_code(int button, int pad, int code) {
  // An empty slot holds -1 and ends here without a binding.
  if (code < 0 || code >= CTLMAP_PAD_CODES) return;
  const T_PAD_CODE& c = k_pad_codes[code];
  if (c.control < 0) input_bind_pad_button(button, pad, c.mask);
  else input_bind_pad_axis(button, pad, c.control, c.direction, false);
}

// Scheme 0 is the left stick, 1 the right stick, 2 the direction pad and 3 the buttons Y, A, X, B
// as up, down, left, right. Any other value, -1 included, binds nothing.
void bind_group_pad(int first, int pad, int scheme) {
  switch (scheme) {
    case 0:
    case 1: {
      int y = scheme == 0 ? INPUT_PAD_LY : INPUT_PAD_RY, x = scheme == 0 ? INPUT_PAD_LX : INPUT_PAD_RX;
      input_bind_pad_axis(first, pad, y, -1, false);
      input_bind_pad_axis(first + 1, pad, y, 1, false);
      input_bind_pad_axis(first + 2, pad, x, -1, false);
      input_bind_pad_axis(first + 3, pad, x, 1, false);
      break;
    }
    case 2:
      input_bind_pad_button(first, pad, PAD_BUTTON_DPAD_UP);
      input_bind_pad_button(first + 1, pad, PAD_BUTTON_DPAD_DOWN);
      input_bind_pad_button(first + 2, pad, PAD_BUTTON_DPAD_LEFT);
      input_bind_pad_button(first + 3, pad, PAD_BUTTON_DPAD_RIGHT);
      break;
    case 3:
      input_bind_pad_button(first, pad, PAD_BUTTON_Y);
      input_bind_pad_button(first + 1, pad, PAD_BUTTON_A);
      input_bind_pad_button(first + 2, pad, PAD_BUTTON_X);
      input_bind_pad_button(first + 3, pad, PAD_BUTTON_B);
      break;
    default: break;
  }
}

}  // namespace

// With first at -1, apply returns at once, so a new row touches no button until set is called.
T_GLYX_CTLMAP_ROW::T_GLYX_CTLMAP_ROW() : name{}, first(-1), key{-1, -1, -1}, pad{-1, -1, -1}, group(0) {}

// Leaves key and pad as they are; the caller fills them separately.
void T_GLYX_CTLMAP_ROW::set(int first_button, const char* row_name, bool is_group) {
  first = first_button;
  std::memset(name, 0, sizeof name);
  // Copies at most 31 characters, so the last byte stays 0 from the memset and a longer name is
  // cut.
  if (row_name) std::strncpy(name, row_name, sizeof name - 1);
  group = is_group ? 1 : 0;
}

void T_GLYX_CTLMAP_ROW::apply() const {
  if (first < 0) return;
  int buttons = group ? 4 : 1;
  // Unbinding must come before the slots are added, or bindings from an earlier map would stay
  // beside the new ones. A group row with first 8 clears buttons 8 to 11.
  for (int i = 0; i < buttons; ++i) input_unbind(first + i, INPUT_DEVICE_ALL);
  // Asked on each call, so a newly selected pad counts only once the rows are applied again. With
  // no source the pad is 0.
  int pad_index = g_pad_source ? g_pad_source() : 0;
  for (int slot = 0; slot < 3; ++slot) {
    if (group) {
      // With first 8 and key scheme 1, button 8 gets key 45, 9 gets 39, 10 gets 41 and 11 gets 43.
      if (key[slot] >= 0 && key[slot] < CTLMAP_SCHEMES) {
        const T_KEY_SCHEME& k = k_key_schemes[key[slot]];
        input_bind_key(first, k.up);
        input_bind_key(first + 1, k.down);
        input_bind_key(first + 2, k.left);
        input_bind_key(first + 3, k.right);
      }
      bind_group_pad(first, pad_index, pad[slot]);
    } else {
      if (key[slot] >= 0) input_bind_key(first, key[slot]);
      bind_pad_code(first, pad_index, pad[slot]);
    }
  }
}

// Negative values pass in every slot, since they mean no binding. The same number can pass in one
// kind of row and fail in the other: pad 10 is a valid code in a plain row but too high for a
// scheme in a group row.
bool ctlmap_row_valid(const T_GLYX_CTLMAP_ROW& row) {
  for (int i = 0; i < 3; ++i) {
    if (row.group) {
      if (row.key[i] >= CTLMAP_SCHEMES || row.pad[i] >= CTLMAP_SCHEMES) return false;
    } else {
      if (row.key[i] >= 0 && (row.key[i] < INPUT_KEY_FIRST || row.key[i] > INPUT_KEY_LAST)) return false;
      if (row.pad[i] >= CTLMAP_PAD_CODES) return false;
    }
  }
  return true;
}

void ctlmap_set_pad_source(int (*selected_pad)()) { g_pad_source = selected_pad; }
