/*
 * Turns a key code into a readable name through a table that is built once, on the first lookup
 * inside the range. The constructor fills the table in consecutive runs of codes, so a name's
 * place in its array decides which key it belongs to. Names are copied into the table, which lives
 * until the program ends, so callers can keep the returned pointer and must not free it.
 */
#include "runtime/input.h"
#include "runtime/input_wait.h"

namespace {

// The order is the mapping: entry i names code 59 + i, so Escape is 59, Backspace 63 and Command
// 106. Inserting or removing an entry shifts every name after it.
const char* const k_named[] = {"Escape",
                               "Tilde ~",
                               "Minus - / Underscore _",
                               "Equals = / Plus +",
                               "Backspace",
                               "Tab",
                               "Open Square Bracket [",
                               "Close Square Bracket ]",
                               "Enter",
                               "Semicolon ;",
                               "Quotes \"",
                               "Backslash \\",
                               "German Key < > |",
                               "Comma ,",
                               "Period .",
                               "Slash / Question Mark ?",
                               "Spacebar",
                               "Insert",
                               "Delete",
                               "Home",
                               "End",
                               "Page Up",
                               "Page Down",
                               "Left Arrow",
                               "Right Arrow",
                               "Up Arrow",
                               "Down Arrow",
                               "Keypad Divide /",
                               "Keypad Multiply *",
                               "Keypad Minus -",
                               "Keypad Plus +",
                               "Keypad Decimal .",
                               "Keypad Enter",
                               "Print Screen",
                               "Pause / Break",
                               "Brazil Abnt C1",
                               "Japan Yen",
                               "Japan Kana",
                               "Japan Convert",
                               "Japan NoConvert",
                               "At Symbol @",
                               "Circumflex ^",
                               "Colon :",
                               "Kanji",
                               "Keypad Equals =",
                               "Back Quote `",
                               "Mac Semicolon ;",
                               "Command"};

// Entry i names code 215 + i, which puts Menu at 223 and Caps Lock at 226.
const char* const k_modifiers[] = {"Left Shift", "Right Shift", "Left Ctrl",    "Right Ctrl",
                                   "Left Alt",   "Right Alt",   "Left Windows", "Right Windows",
                                   "Menu",       "Scroll Lock", "Num Lock",     "Caps Lock"};

struct T_KEY_NAMES {
  // The constructor writes up to code 226 without a bounds check, so INPUT_KEY_LAST must not be
  // lower than that.
  char names[INPUT_KEY_LAST + 1][32] = {};
  T_KEY_NAMES() {
    auto put = [this](int k, const char* s) {
      int i = 0;
      // Cuts a name at 31 characters, keeping the last byte for the terminator.
      for (; s[i] && i < 31; ++i) names[k][i] = s[i];
      names[k][i] = 0;
    };
    put(0, "Blank");
    char b[12] = {};
    // The comma expression stores the letter and then passes b. The rest of b is still zero here,
    // so each name is one terminated character; the digits below rely on the same thing.
    for (int i = 0; i < 26; ++i) put(1 + i, (b[0] = char('A' + i), b));
    for (int i = 0; i < 10; ++i) put(27 + i, (b[0] = char('0' + i), b));
    for (int i = 0; i < 10; ++i) {
      const char* kp = "Keypad ";
      for (int j = 0; j < 7; ++j) b[j] = kp[j];
      b[7] = char('0' + i);
      b[8] = 0;
      put(37 + i, b);
    }
    // For i = 8 the third character is 0 and the name is F9; for i = 9 the characters are '1' and
    // '0', giving F10. The last, F12, lands on code 58.
    for (int i = 0; i < 12; ++i) {
      b[0] = 'F';
      b[1] = char(i < 9 ? '1' + i : '1');
      b[2] = char(i < 9 ? 0 : '0' + i - 9);
      b[3] = 0;
      put(47 + i, b);
    }
    for (int i = 0; i < 48; ++i) put(59 + i, k_named[i]);
    // Fills the gap between the named keys and the modifiers, so these codes give a placeholder
    // and not an empty string.
    for (int k = 107; k < 215; ++k) put(k, "???");
    for (int i = 0; i < 12; ++i) put(215 + i, k_modifiers[i]);
  }
};

const T_KEY_NAMES& key_names() {
  static const T_KEY_NAMES names;
  return names;
}

}  // namespace

const char* input_key_name(int key) {
  // Checked before the table is touched; an unknown code yields text, never null, so callers can
  // print the result directly.
  if (key < 0 || key > INPUT_KEY_LAST) return "???";
  return key_names().names[key];
}
