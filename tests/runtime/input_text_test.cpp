/*
 * Queues scripted key events and reads them back, either one at a time with input_next_char or
 * through text_entry_update, which applies them to a caller's buffer and returns the new length.
 * Text mode has to be on before anything is typed, or the events never reach the reader. Injected
 * characters take a separate path that works in either mode.
 */
#include <cstring>

#include "input_fixture.h"

using TextTest = InputTest;

namespace {
// The cast keeps bytes above 127 from becoming negative code points where char is signed.
void type(const char* s) {
  for (; *s; ++s) input_script_type(static_cast<unsigned char>(*s), 0);
}
}  // namespace

TEST_F(TextTest, EntryModesFilterAndUpperCase) {
  struct Case {
    int mode;
    const char* typed;
    const char* want;
  };
  // Mode 1 keeps digits, '-' and '.', mode 2 turns letters into capitals, and an unknown mode
  // takes nothing. Refused characters are still consumed: the 'b' left over from mode 1 must not
  // turn up in the next row.
  const Case cases[] = {{0, "a1- x", "a1- x"}, {1, "a1-.b", "1-."}, {2, "a1-", "A1-"}, {7, "abc", ""}};
  input_text_mode_on();
  for (const Case& c : cases) {
    char buf[16] = {};
    type(c.typed);
    EXPECT_EQ(text_entry_update(buf, 15, c.mode), int(std::strlen(c.want)));
    EXPECT_STREQ(buf, c.want) << c.mode;
  }
}

// The maximum length leaves out the terminator, so 5 needs six bytes. The 'Z' fill exposes a
// missing terminator, which a zeroed buffer would hide.
TEST_F(TextTest, AppendWritesTerminatorAndStopsAtMaxLen) {
  input_text_mode_on();
  char buf[8];
  std::memset(buf, 'Z', sizeof buf);
  buf[0] = 0;  // an entry started on a buffer that was not zero-filled
  type("abcdefgh");
  EXPECT_EQ(text_entry_update(buf, 5, 0), 5);
  EXPECT_STREQ(buf, "abcde");
  // Backspace is known by its key code, since its character is 0. Two of them cut "abcde" to "abc"
  // before the 'x' is added.
  input_script_type(0, KEY_BACKSPACE);
  input_script_type(0, KEY_BACKSPACE);
  type("x");
  EXPECT_EQ(text_entry_update(buf, 5, 0), 4);
  EXPECT_STREQ(buf, "abcx");
}

TEST_F(TextTest, BackspaceOnEmptyTypesNothing) {
  input_text_mode_on();
  char buf[8] = {};
  input_script_type(0, KEY_BACKSPACE);
  EXPECT_EQ(text_entry_update(buf, 7, 0), 0);
  EXPECT_STREQ(buf, "");
}

// Typed code points become the font's code page 437 byte for the same letter
// or sign; one the page lacks is dropped (never its low byte).
TEST_F(TextTest, TypedLettersTakeTheirCodePageByte) {
  struct Case {
    int code_point;
    int byte;  // -1: dropped
  };
  const Case cases[] = {
      {0x00EB, 137}, {0x00E9, 130}, {0x00FC, 129}, {0x00F1, 164}, {0x00DF, 225}, {0x00A3, 156}, {0x00C7, 128},
      {0x00C5, 143}, {0x00D1, 165}, {0x00E6, 145}, {0x00FF, 152}, {0x00BF, 168}, {0x00A1, 173}, {0x00BD, 171},
      {0x00B0, 248}, {0x00B5, 230}, {0x00F7, 246}, {0x00A0, 255}, {0x03B1, 224}, {0x03C0, 227}, {0x03A9, 234},
      {0x20A7, 158}, {0x2591, 176}, {0x2554, 201}, {0x2302, 127}, {'~', '~'},    {0x00A4, -1},  {0x00A9, -1},
      {0x00C0, -1},  {0x00F5, -1},  {0x0141, -1},  {0x20AC, -1},  {0x1F600, -1}, {0x263A, -1},  // a glyph of the
                                                                                                // control range: not a
                                                                                                // typed letter
  };
  input_text_mode_on();
  for (const Case& c : cases) {
    char buf[4] = {};
    input_script_type(c.code_point, 0);
    const int len = text_entry_update(buf, 3, 0);
    if (c.byte < 0) {
      EXPECT_EQ(len, 0) << std::hex << c.code_point;
    } else {
      EXPECT_EQ(len, 1) << std::hex << c.code_point;
      // Without the cast, byte 137 would read as -119 where char is signed.
      EXPECT_EQ(static_cast<unsigned char>(buf[0]), c.byte) << std::hex << c.code_point;
    }
  }
  // A whole name, and the digits-only mode still takes no letter.
  char name[16] = {};
  // Eleven code points give ten bytes because 0x0141 is not on the page. 0x00EB becomes 137, which
  // is \x89, and 0x00FC becomes 129, which is \x81.
  const int name_typed[] = {'Z', 'o', 0x00EB, ' ', 0x0141, 'M', 0x00FC, 'l', 'l', 'e', 'r'};
  for (int cp : name_typed) input_script_type(cp, 0);
  EXPECT_EQ(text_entry_update(name, 15, 0), 10);
  EXPECT_STREQ(name, "Zo\x89 M\x81ller");
  char digits[8] = {};
  // The accented letter and the superscript two both have a byte on the page, so it is the mode
  // that refuses them here.
  const int digits_typed[] = {'1', 0x00E9, 0x00B2, '2'};
  for (int cp : digits_typed) input_script_type(cp, 0);
  EXPECT_EQ(text_entry_update(digits, 7, 1), 2);
  EXPECT_STREQ(digits, "12");
}

// There is room for one injected character, so 'y' overwrites 'x', and it is read before the 'k'
// that was queued earlier. Either output pointer may be null.
TEST_F(TextTest, InjectedCharacterComesFirstAndReplacesAnEarlierOne) {
  input_text_mode_on();
  input_script_type('k', 11);
  input_inject_char('x', 24);
  input_inject_char('y', 25);
  int c = 0, key = 0;
  ASSERT_TRUE(input_next_char(&c, &key));
  EXPECT_EQ(c, 'y');
  EXPECT_EQ(key, 25);
  ASSERT_TRUE(input_next_char(&c, nullptr));
  EXPECT_EQ(c, 'k');
  EXPECT_FALSE(input_next_char(nullptr, nullptr));
}

TEST_F(TextTest, OtherEventsAreSkippedAndTextModeOffDropsEvents) {
  input_text_mode_on();
  input_script_other_event();
  input_script_type('q', 17);
  int c = 0;
  // The other event is passed over within this one call, so a reader that loops until false does
  // not stop early at it.
  ASSERT_TRUE(input_next_char(&c, nullptr));
  EXPECT_EQ(c, 'q');

  input_text_mode_off();
  input_script_type('w', 23);
  EXPECT_FALSE(input_next_char(&c, nullptr));
  input_poll(0.016f);  // the poll drops what nobody reads
  EXPECT_EQ(input_script_queued(), 0);
  input_inject_char('i', 9);  // the keypad types in any mode
  EXPECT_TRUE(input_next_char(&c, nullptr));
}
