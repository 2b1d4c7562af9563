#include <cstring>

#include "input_fixture.h"

using TextTest = InputTest;

constexpr int KEY_BACKSPACE = 63;

namespace {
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
  const Case cases[] = {{0, "a1- x", "a1- x"}, {1, "a1-.b", "1-."}, {2, "a1-", "A1-"}, {7, "abc", ""}};
  input_text_mode_on();
  for (const Case& c : cases) {
    char buf[16] = {};
    type(c.typed);
    EXPECT_EQ(text_entry_update(buf, 15, c.mode), int(std::strlen(c.want)));
    EXPECT_STREQ(buf, c.want) << c.mode;
  }
}

TEST_F(TextTest, AppendWritesTerminatorAndStopsAtMaxLen) {
  input_text_mode_on();
  char buf[8];
  std::memset(buf, 'Z', sizeof buf);
  buf[0] = 0;  // an entry started on a buffer that was not zero-filled
  type("abcdefgh");
  EXPECT_EQ(text_entry_update(buf, 5, 0), 5);
  EXPECT_STREQ(buf, "abcde");
  input_script_type(0, KEY_BACKSPACE);
  input_script_type(0, KEY_BACKSPACE);
  type("x");
  EXPECT_EQ(text_entry_update(buf, 5, 0), 4);
  EXPECT_STREQ(buf, "abcx");
}

TEST_F(TextTest, BackspaceOnEmptyAndWideCodePoints) {
  input_text_mode_on();
  char buf[8] = {};
  input_script_type(0, KEY_BACKSPACE);
  EXPECT_EQ(text_entry_update(buf, 7, 0), 0);
  // 0x141 would truncate to 'A'; 0xE9 is a single byte and stays.
  input_script_type(0x141, 0);
  input_script_type(0x1F600, 0);
  input_script_type(0xE9, 0);
  EXPECT_EQ(text_entry_update(buf, 7, 0), 1);
  EXPECT_EQ(static_cast<unsigned char>(buf[0]), 0xE9);
}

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
