// Number formatting into one shared buffer, and integers parsed from text.
// The returned buffer is overwritten by the next format_* call.
#pragma once
#include <cstdint>

constexpr int FORMAT_BUFFER_SIZE = 256;

const char* format_thousands(int32_t n);
const char* format_time(float seconds, bool duration, bool clock24, bool with_seconds, int32_t precision);
const char* format_number_words(int32_t n);
bool format_starts_with_vowel(const char* text);
// The n-th integer of text (from 1), or from the end with from_end; 0 when
// there are fewer than n.
int32_t format_nth_int(const char* text, int32_t n, bool from_end);
