// The short names the mappings window shows for keys, pad inputs and the
// schemes of direction-group rows.
#include "platform/pad.h"
#include "runtime/input.h"
#include "shell/ui_mappings.h"

namespace {

// Key codes 0-106 in key-code order; 107-214 have no name.
const char* const k_keys[] = {
    "-",      "A",     "B",      "C",      "D",      "E",      "F",      "G",      "H",      "I",      "J",
    "K",      "L",     "M",      "N",      "O",      "P",      "Q",      "R",      "S",      "T",      "U",
    "V",      "W",     "X",      "Y",      "Z",      "0",      "1",      "2",      "3",      "4",      "5",
    "6",      "7",     "8",      "9",      "Kpd 0",  "Kpd 1",  "Kpd 2",  "Kpd 3",  "Kpd 4",  "Kpd 5",  "Kpd 6",
    "Kpd 7",  "Kpd 8", "Kpd 9",  "F1",     "F2",     "F3",     "F4",     "F5",     "F6",     "F7",     "F8",
    "F9",     "F10",   "F11",    "F12",    "Escape", "Tilde",  "Minus",  "Equals", "BkSpac", "Tab",    "[",
    "]",      "Enter", "Semi ;", "Quote",  "\\",     "< > |",  "Comma,", "Period", "Slash/", "Space",  "Insert",
    "Delete", "Home",  "End",    "PageUp", "PageDn", "Left",   "Right",  "Up",     "Down",   "Kpd /",  "Kpd *",
    "Kpd -",  "Kpd +", "Kpd .",  "KpdEnt", "PrnScr", "Pause",  "AbntC1", "Yen",    "Kana",   "Convrt", "NoConv",
    "@",      "^",     "Colon:", "Kanji",  "Kpd =",  "BckQut", "Mac ;",  "Cmd"};
constexpr int32_t NAMED_KEYS = sizeof k_keys / sizeof k_keys[0];
// The names are found by position, so one entry too many or too few would shift those after it;
// this stops the build instead.
static_assert(NAMED_KEYS == 107);

// Key codes 215 to 226, in order; index 0 is FIRST_MODIFIER.
const char* const k_modifiers[] = {"LShift", "RShift", "LCtrl", "RCtrl",  "LAlt",   "RAlt",
                                   "LWin",   "RWin",   "Menu",  "ScrLck", "NumLck", "CapLck"};
constexpr int32_t FIRST_MODIFIER = 215;

// Indexed by pad code: 0-3 left stick, 4-7 right stick, 8-9 triggers, 10-13 direction pad, 14-23
// buttons. The numbers in k_button_codes and ui_mapping_pad_code must agree with this order.
const char* const k_pads[CTLMAP_PAD_CODES] = {
    "LSUp",   "LSDown", "LSLeft", "LSRght", "RSUp", "RSDown", "RSLeft", "RSRght", "LTrig", "RTrig", "DPad-U", "DPad-D",
    "DPad-L", "DPad-R", "(A)",    "(B)",    "(X)",  "(Y)",    "Back",   "Start",  "LBump", "RBump", "LS-Btn", "RS-Btn"};

// Indexed by the value that a group row keeps in its slot, the one mappings_confirm steps through.
const char* const k_key_schemes[CTLMAP_SCHEMES] = {"Arrows", "Keypad", "WSAD", "P;L'"};
const char* const k_pad_schemes[CTLMAP_SCHEMES] = {"LStick", "RStick", "D-Pad", "ABXY"};

// Ties one button mask of the pad to its pad code, the index into k_pads.
struct T_BUTTON_CODE {
  int mask, code;
};
// Searched by mask, so the order of the entries is free but the codes are not: PAD_BUTTON_A gives
// 14, which k_pads shows as "(A)".
const T_BUTTON_CODE k_button_codes[] = {{PAD_BUTTON_DPAD_UP, 10},
                                        {PAD_BUTTON_DPAD_DOWN, 11},
                                        {PAD_BUTTON_DPAD_LEFT, 12},
                                        {PAD_BUTTON_DPAD_RIGHT, 13},
                                        {PAD_BUTTON_START, 19},
                                        {PAD_BUTTON_BACK, 18},
                                        {PAD_BUTTON_LEFT_THUMB, 22},
                                        {PAD_BUTTON_RIGHT_THUMB, 23},
                                        {PAD_BUTTON_LEFT_SHOULDER, 20},
                                        {PAD_BUTTON_RIGHT_SHOULDER, 21},
                                        {PAD_BUTTON_A, 14},
                                        {PAD_BUTTON_B, 15},
                                        {PAD_BUTTON_X, 16},
                                        {PAD_BUTTON_Y, 17}};

}  // namespace

const char* ui_mapping_key_name(int32_t key) {
  if (key >= 0 && key < NAMED_KEYS) return k_keys[key];
  // Code 217 gives index 2, "LCtrl". The gap between the two tables, negative codes and codes past
  // the last key fall through to the question marks.
  if (key >= FIRST_MODIFIER && key <= INPUT_KEY_LAST) return k_modifiers[key - FIRST_MODIFIER];
  return "???";
}

// The empty slot's -1 falls outside the range and gives "", which the drawing takes as nothing to
// show.
const char* ui_mapping_pad_name(int32_t code) { return code >= 0 && code < CTLMAP_PAD_CODES ? k_pads[code] : ""; }

const char* ui_mapping_key_scheme_name(int32_t scheme) {
  return scheme >= 0 && scheme < CTLMAP_SCHEMES ? k_key_schemes[scheme] : "";
}

const char* ui_mapping_pad_scheme_name(int32_t scheme) {
  return scheme >= 0 && scheme < CTLMAP_SCHEMES ? k_pad_schemes[scheme] : "";
}

const char* ui_mapping_slot_text(const T_GLYX_CTLMAP_ROW& row, int32_t slot) {
  if (slot < 0 || slot >= MAPPINGS_SLOTS) return "";
  // Slots 3-5 are elements 0-2 of the pad array, so slot 4 reads pad[1].
  bool pad = slot >= 3;
  int32_t v = pad ? row.pad[slot - 3] : row.key[slot];
  // The same number means different things by row type: pad value 2 is "D-Pad" in a group row and
  // "LSLeft" in an ordinary one.
  if (row.group) return pad ? ui_mapping_pad_scheme_name(v) : ui_mapping_key_scheme_name(v);
  if (pad) return ui_mapping_pad_name(v);
  // Key code 0 counts as empty as well as -1, while pad code 0 is a real input, "LSUp".
  return v > 0 ? ui_mapping_key_name(v) : "";
}

int32_t ui_mapping_pad_code(const T_GLYX_INPUT_BINDING& b) {
  if (b.device != INPUT_DEVICE_XINPUT) return -1;
  // A direction of 0 counts as positive. For the sticks positive is right or down: INPUT_PAD_LY
  // gives 1, "LSDown". The triggers ignore it.
  bool positive = b.direction >= 0;
  switch (b.control) {
    case INPUT_PAD_LX: return positive ? 3 : 2;
    case INPUT_PAD_LY: return positive ? 1 : 0;
    case INPUT_PAD_LT: return 8;
    case INPUT_PAD_RX: return positive ? 7 : 6;
    case INPUT_PAD_RY: return positive ? 5 : 4;
    case INPUT_PAD_RT: return 9;
    case INPUT_PAD_BUTTONS:
      // Needs an exact match, so a mask that is not in the table gives -1 and the capture goes on
      // waiting.
      for (const T_BUTTON_CODE& c : k_button_codes)
        if (b.code == c.mask) return c.code;
      return -1;
    default: return -1;
  }
}
