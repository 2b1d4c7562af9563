/*
 * Writes numbers, times and number words into one static buffer, and reads integers out of text.
 * Each formatter starts the buffer afresh and the append helpers extend it, so a result must be
 * copied before the next formatter runs. format_nth_int and format_starts_with_vowel leave the
 * buffer alone.
 */
#include "runtime/format.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

static char g_format_buffer[FORMAT_BUFFER_SIZE];

// Words are picked by position: 0 to 19 by value, the tens from twenty up at 18 plus the tens
// digit, then the scale words from 28. The order must not change.
static const char* const g_number_words[32] = {
    "zero",    "one",       "two",      "three",    "four",    "five",     "six",      "seven",
    "eight",   "nine",      "ten",      "eleven",   "twelve",  "thirteen", "fourteen", "fifteen",
    "sixteen", "seventeen", "eighteen", "nineteen", "twenty",  "thirty",   "fourty",   "fifty",
    "sixty",   "seventy",   "eighty",   "ninety",   "hundred", "thousand", "million",  "billion"};

// The sign is printed apart from the absolute value, and inner zeros are kept: -1005 gives
// "-1,005".
const char* format_thousands(int32_t n) {
  int64_t m = n < 0 ? -(int64_t)n : n;  // the most negative value has no i32 absolute
  char* out = g_format_buffer;
  const int size = FORMAT_BUFFER_SIZE;
  const char* sign = n < 0 ? "-" : "";
  if (m < 1000) std::snprintf(out, size, "%d", n);
  else if (m < 1000000) std::snprintf(out, size, "%s%lld,%03lld", sign, (long long)(m / 1000), (long long)(m % 1000));
  else if (m < 1000000000)
    std::snprintf(out, size, "%s%lld,%03lld,%03lld", sign, (long long)(m / 1000000), (long long)(m / 1000 % 1000),
                  (long long)(m % 1000));
  else
    std::snprintf(out, size, "%s%lld,%03lld,%03lld,%03lld", sign, (long long)(m / 1000000000),
                  (long long)(m / 1000000 % 1000), (long long)(m / 1000 % 1000), (long long)(m % 1000));
  return out;
}

static void format_append(const char* text) {
  size_t len = std::strlen(g_format_buffer);
  std::snprintf(g_format_buffer + len, FORMAT_BUFFER_SIZE - len, "%s", text);
}

// A duration lets the hours run on, so 90061 seconds give "25:01"; as a 12-hour time they wrap to
// "1:01 AM".
const char* format_time(float seconds, bool duration, bool clock24, bool with_seconds, int32_t precision) {
  char* out = g_format_buffer;
  double secs = std::isfinite(seconds) ? (double)seconds : 0.0;
  // Clamped before the cast, because converting an out-of-range double to an integer is undefined.
  if (secs > (double)INT_MAX) secs = (double)INT_MAX;
  if (secs < (double)INT_MIN) secs = (double)INT_MIN;
  int32_t s = (int32_t)secs;
  int32_t d = 0;
  double frac_base = secs;
  if (duration) {
    std::snprintf(out, FORMAT_BUFFER_SIZE, "%d:%02d", s / 3600, s / 60 % 60);
  } else {
    d = s % 86400;
    if (d < 0) d += 86400;  // times before midnight of day 0 wrap to the day before
    frac_base = std::fmod(secs, 86400.0);
    if (frac_base < 0) frac_base += 86400.0;
    if (clock24) {
      std::snprintf(out, FORMAT_BUFFER_SIZE, "%02d:%02d", d / 3600, d / 60 % 60);
    } else {
      // Hours 0 and 12 both leave 0, shown as 12: midnight is "12:00 AM", noon "12:00 PM".
      int32_t hour = d / 3600 % 12;
      std::snprintf(out, FORMAT_BUFFER_SIZE, "%d:%02d", hour == 0 ? 12 : hour, d / 60 % 60);
    }
  }
  if (with_seconds) {
    char part[64];
    if (precision <= 0) {
      std::snprintf(part, sizeof part, ":%02d", (duration ? s : d) % 60);
    } else {
      if (precision > 9) precision = 9;
      double f = std::fmod(frac_base, 60.0);
      // The width counts the decimals too and pads with spaces, so the zero is added separately:
      // 5.25 at precision 2 gives ":05.25".
      std::snprintf(part, sizeof part, ":%s%2.*f", f < 10.0 ? "0" : "", (int)precision, f);
    }
    format_append(part);
  }
  if (!duration && !clock24) format_append(d < 43200 ? " AM" : " PM");
  return out;
}

static void format_word(const char* word) {
  if (g_format_buffer[0]) format_append(" ");
  format_append(word);
}

// Hundreds, then tens and units of one group of three digits.
static void format_group_words(int64_t group) {
  // Takes 0 to 999, and 0 adds no word. 256 gives "two hundred fifty six", with "fifty" at 18 + 5.
  int hundreds = (int)(group / 100), tens = (int)(group / 10 % 10), units = (int)(group % 10);
  if (hundreds) {
    format_word(g_number_words[hundreds]);
    format_word(g_number_words[28]);
  }
  if (tens == 1) {
    format_word(g_number_words[10 + units]);
  } else {
    if (tens >= 2) format_word(g_number_words[18 + tens]);
    if (units) format_word(g_number_words[units]);
  }
}

const char* format_number_words(int32_t n) {
  g_format_buffer[0] = '\0';
  // format_group_words is silent for 0, so zero needs its own word.
  if (n == 0) {
    format_word(g_number_words[0]);
    return g_format_buffer;
  }
  int64_t m = n;
  if (m < 0) {
    format_word("negative");
    m = -m;
  }
  if (m >= 1000000000) {
    // An int32_t reaches only two billion, so a single word is enough.
    format_word(g_number_words[m / 1000000000]);
    format_word(g_number_words[31]);
  }
  int64_t millions = m / 1000000 % 1000, thousands = m / 1000 % 1000;
  if (millions) {
    format_group_words(millions);
    format_word(g_number_words[30]);
  }
  if (thousands) {
    format_group_words(thousands);
    format_word(g_number_words[29]);
  }
  format_group_words(m % 1000);
  return g_format_buffer;
}

bool format_starts_with_vowel(const char* text) {
  if (!text) return false;
  // strchr also matches the terminating NUL, so an empty text is ruled out first.
  return *text && std::strchr("aeiouAEIOU", *text) != nullptr;
}

static bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads the run at p (a '-' or digit, then digits) as a clamped integer.
static int32_t format_read_run(const char* p, const char** end) {
  const char* q = p + 1;
  while (is_digit(*q)) q++;
  *end = q;
  // A '-' without digits still counts as an integer, with value 0.
  if (q - p == 1 && *p == '-') return 0;
  long long v = std::strtoll(p, nullptr, 10);  // stops at the run's end; saturates
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return (int32_t)v;
}

int32_t format_nth_int(const char* text, int32_t n, bool from_end) {
  if (!text || !*text) return 0;
  // A single character is answered before n is checked, so "7" gives 7 even for n = 2.
  if (!text[1]) return is_digit(text[0]) ? text[0] - '0' : 0;
  if (n <= 0) return 0;
  int32_t count = 0;
  for (int pass = 0; pass < 2; pass++) {
    // Pass 0 counts the integers (only needed from the end), pass 1 picks one.
    if (pass == 0 && !from_end) continue;
    // With three integers, n = 1 from the end wants the third; n = 4 wants number 0, which does
    // not exist.
    int32_t want = from_end ? count - n + 1 : n;
    if (pass == 1 && want < 1) return 0;
    int32_t index = 0;
    const char* p = text;
    while (*p) {
      if (*p == '-' || is_digit(*p)) {
        const char* end;
        int32_t v = format_read_run(p, &end);
        index++;
        if (pass == 1 && index == want) return v;
        // In "10-20" the '-' ends the first run and is skipped, so the second integer is 20, not
        // -20. At the NUL nothing is skipped, or the loop would run past the text.
        p = *end ? end + 1 : end;  // the ending character belongs to the run
      } else {
        p++;
      }
    }
    count = index;
  }
  return 0;
}
