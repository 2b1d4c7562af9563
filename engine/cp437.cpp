/*
 * Translates between the font's character codes, Unicode code points and UTF-8 bytes. Two tables
 * and the ASCII range define the forward mapping, and the reverse one searches it, so the two
 * cannot drift apart. The text functions chain these steps: cp437_to_utf8 goes from code to code
 * point to bytes, and utf8_spells_cp437 goes back and checks that the round trip is exact.
 */
#include "engine/cp437.h"

#include <cstring>

namespace {

// Codes 0-31 and 127-255; 32-126 are ASCII.
const uint16_t low_glyphs[32] = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};

// Indexed by code - 128; code 127 is handled in cp437_to_unicode.
const uint16_t high_glyphs[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

}  // namespace

uint32_t cp437_to_unicode(uint8_t code) {
  if (code < 32) return low_glyphs[code];
  if (code == 127) return 0x2302;
  if (code < 127) return code;
  return high_glyphs[code - 128];
}

int cp437_from_unicode(uint32_t cp) {
  if (cp >= 32 && cp < 127) return static_cast<int>(cp);
  if (cp == 0x03B2) return 0xE1;  // beta, often typed for sharp s
  // Starts at 1, so code point 0 yields -1 and not code 0, whose table entry is only a
  // placeholder.
  for (int c = 1; c < 256; ++c)
    if (cp437_to_unicode(static_cast<uint8_t>(c)) == cp) return c;
  return -1;
}

// Needs *pos below size on entry. At least one byte is consumed even on failure, so a caller's
// loop moves on.
int32_t utf8_next(const char* text, size_t size, size_t* pos) {
  const auto c = static_cast<unsigned char>(text[(*pos)++]);
  if (c < 0x80) return c;
  // The number of continuation bytes, told from the lead byte; -1 for a stray continuation byte.
  const int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
  if (more < 0 || c > 0xF4) return -1;
  // The mask keeps the lead byte's payload: 5, 4 or 3 bits. E2 98 BA starts with 2, grows to 0x98
  // and ends as 0x263A.
  int32_t cp = c & (0x3F >> more);
  for (int i = 0; i < more; ++i) {
    if (*pos >= size) return -1;
    const auto d = static_cast<unsigned char>(text[(*pos)++]);
    if ((d & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (d & 0x3F);
  }
  // Smallest code point that needs each length. C0 80 decodes to 0, below 0x80, and is refused as
  // overlong; surrogates are refused too.
  static const int32_t min_for[4] = {0, 0x80, 0x800, 0x10000};
  if (cp < min_for[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  return cp;
}

size_t utf8_put(uint32_t cp, char* out) {
  if (cp < 0x80) {
    out[0] = static_cast<char>(cp);
    return 1;
  }
  if (cp < 0x800) {
    // U+00E9 becomes C3 A9: 0xE9 >> 6 is 3, and the low six bits are 0x29.
    out[0] = static_cast<char>(0xC0 | (cp >> 6));
    out[1] = static_cast<char>(0x80 | (cp & 0x3F));
    return 2;
  }
  if (cp < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (cp >> 12));
    out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (cp & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (cp >> 18));
  out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (cp & 0x3F));
  return 4;
}

bool cp437_to_utf8(const char* text, char* out, size_t out_size) {
  size_t n = 0;
  for (const char* t = text; *t; ++t) {
    char bytes[4];
    const size_t k = utf8_put(cp437_to_unicode(static_cast<uint8_t>(*t)), bytes);
    // The >= keeps one byte for the terminating zero. On failure out may hold a partial text
    // without one.
    if (n + k >= out_size) return false;
    std::memcpy(out + n, bytes, k);
    n += k;
  }
  // Reached only by an empty text with out_size 0, since the loop already keeps n below out_size.
  if (n >= out_size) return false;
  out[n] = 0;
  return true;
}

bool utf8_spells_cp437(const char* text) {
  const size_t size = std::strlen(text);
  for (size_t pos = 0; pos < size;) {
    const int32_t cp = utf8_next(text, size, &pos);
    if (cp <= 0) return false;
    const int code = cp437_from_unicode(static_cast<uint32_t>(cp));
    // The second test refuses code points that are merely accepted as a substitute: beta maps to
    // 0xE1, which stands for sharp s.
    if (code < 0 || cp437_to_unicode(static_cast<uint8_t>(code)) != static_cast<uint32_t>(cp)) return false;
  }
  return true;
}
