// Code page 437, the glyphs of the font, and Unicode: for typed letters and
// for page sources whose art is written as UTF-8.
#pragma once
#include <cstdint>

// The Unicode code point shown for a character code (0 for code 0, which has
// no glyph of its own).
uint32_t cp437_to_unicode(uint8_t code);

// The character code of a code point, or -1 when code page 437 lacks it.
int cp437_from_unicode(uint32_t cp);
