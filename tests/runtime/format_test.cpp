/*
 * Checks the text formatters and the embedded-integer finder against tables of expected results,
 * plus a few direct calls on odd input. Formatters return a C string the caller does not free, and
 * the thousands and words formatters write into the same buffer. A result therefore has to be
 * compared or copied before the next call, as the loops here do.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "runtime/format.h"

namespace {

// 1005 guards the zero padding of inner groups: 1005 % 1000 is 5, which must print as "005".
// INT_MIN has no positive int32_t counterpart, so code that negates first and groups afterwards
// would overflow on that row.
TEST(FormatThousands, Groups) {
  struct Case {
    int32_t n;
    const char* text;
  } cases[] = {
      {0, "0"},
      {999, "999"},
      {-999, "-999"},
      {1000, "1,000"},
      {-1234, "-1,234"},
      {1005, "1,005"},
      {-1234567, "-1,234,567"},
      {1000000, "1,000,000"},
      {2000000000, "2,000,000,000"},
      {INT_MAX, "2,147,483,647"},
      {INT_MIN, "-2,147,483,648"},
  };
  for (const Case& c : cases) EXPECT_STREQ(format_thousands(c.n), c.text) << c.n;
}

// 3725 is 1 * 3600 + 2 * 60 + 5. Seconds that are not shown are cut, not rounded up, so 59.5 gives
// "0:00". A time of day drops whole days, so 86400 + 3661 reads as 3661, and the 24-hour clock
// pads the hour to two digits where a duration does not.
TEST(FormatTime, Cases) {
  struct Case {
    float seconds;
    bool duration, clock24, with_seconds;
    int precision;
    const char* text;
  } cases[] = {
      {3725, true, false, false, 0, "1:02"},
      {90000, true, false, false, 0, "25:00"},  // a duration's hours pass 24
      {49500, false, false, false, 0, "1:45 PM"},
      {49500, false, true, false, 0, "13:45"},
      {0, false, false, false, 0, "12:00 AM"},
      {43200, false, false, false, 0, "12:00 PM"},
      {59.5f, true, false, false, 0, "0:00"},
      {59.5f, true, false, true, 1, "0:00:59.5"},
      {65.25f, true, false, true, 2, "0:01:05.25"},
      {3725, true, false, true, 0, "1:02:05"},
      {86400 + 3661, false, true, true, 0, "01:01:01"},
      {-60, false, true, false, 0, "23:59"},  // before midnight wraps to the day before
  };
  for (const Case& c : cases)
    EXPECT_STREQ(format_time(c.seconds, c.duration, c.clock24, c.with_seconds, c.precision), c.text) << c.seconds;
  // Out-of-range input formats something instead of overflowing.
  EXPECT_NE(format_time(1e30f, true, false, true, 3), nullptr);
  // Comparisons with NaN are false, so a plain range check can let it through to the integer
  // conversion.
  EXPECT_NE(format_time(__builtin_nanf(""), false, false, true, 50), nullptr);
}

// A group of three digits that is zero adds no words: 2000015 goes from "million" straight to
// "fifteen".
TEST(FormatNumberWords, Cases) {
  struct Case {
    int32_t n;
    const char* text;
  } cases[] = {
      {0, "zero"},
      {13, "thirteen"},
      {40, "fourty"},
      {115, "one hundred fifteen"},
      {-5, "negative five"},
      {1234, "one thousand two hundred thirty four"},
      {1000000, "one million"},
      {2000015, "two million fifteen"},
      {100010, "one hundred thousand ten"},
      {2147483647,
       "two billion one hundred fourty seven million four hundred eighty three thousand six hundred "
       "fourty seven"},
      {INT_MIN,
       "negative two billion one hundred fourty seven million four hundred eighty three thousand six "
       "hundred fourty eight"},
  };
  for (const Case& c : cases) EXPECT_STREQ(format_number_words(c.n), c.text) << c.n;
}

TEST(FormatSharedBuffer, NextCallOverwrites) {
  const char* a = format_thousands(1000);
  const char* b = format_number_words(3);
  // On two char pointers EXPECT_EQ compares addresses, not text, which is what shows that the
  // buffer is shared.
  EXPECT_EQ(a, b);
  EXPECT_STREQ(a, "three");
}

TEST(FormatVowel, Cases) {
  EXPECT_TRUE(format_starts_with_vowel("apple"));
  EXPECT_TRUE(format_starts_with_vowel("Orc"));
  EXPECT_FALSE(format_starts_with_vowel("sword"));
  EXPECT_FALSE(format_starts_with_vowel(""));
  EXPECT_FALSE(format_starts_with_vowel(nullptr));
}

// Runs of digits count from 1, from the last one when from_end is set: in "a1b2c3" the third from
// the end is 1. A missing run gives 0, so callers can't tell it from a real 0.
TEST(FormatNthInt, Cases) {
  struct Case {
    const char* text;
    int32_t n;
    bool from_end;
    int32_t value;
  } cases[] = {
      {"kx_0012.sav", 1, true, 12},
      {"a1b2c3", 2, false, 2},
      {"a1b2c3", 1, true, 3},
      {"a1b2c3", 3, true, 1},
      {"a1b2c3", 4, false, 0},
      {"a1b2c3", 4, true, 0},
      {"abc", 1, false, 0},
      {"12-5", 2, false, 5},  // the '-' ends the first run and is consumed by it
      {"12 -5", 2, false, -5},
      {"x - y", 1, false, 0},  // a lone '-' reads as 0
      {"a1b2", -1, false, 0},
      {"a1b2", 0, false, 0},
      {"", 1, false, 0},
      {nullptr, 1, false, 0},
      {"7", 5, true, 7},  // a single character is its own digit
      {"x", 1, false, 0},
      {"n99999999999999999999", 1, false, INT_MAX},  // saturates instead of overflowing
      {"n-99999999999999999999", 1, true, INT_MIN},
      {"n000000000000000000000000000000000000042", 1, false, 42},
  };
  for (const Case& c : cases)
    EXPECT_EQ(format_nth_int(c.text, c.n, c.from_end), c.value) << (c.text ? c.text : "(null)") << " " << c.n;
}

}  // namespace
