// Code page 437, the glyphs of the font, and Unicode: for typed letters, for
// page sources whose art is written as UTF-8 and for file names on disk.
#pragma once
#include <cstddef>
#include <cstdint>

// The Unicode code point shown for a character code (0 for code 0, which has
// no glyph of its own).
uint32_t cp437_to_unicode(uint8_t code);

// The character code of a code point, or -1 when code page 437 lacks it.
int cp437_from_unicode(uint32_t cp);

// UTF-8: the code point at text[*pos] of a text of size bytes, moving *pos
// past it; -1 on a malformed or overlong sequence.
int32_t utf8_next(const char* text, size_t size, size_t* pos);
// Writes the UTF-8 bytes of cp (below 0x110000) to out, which has room for
// 4, and returns how many.
size_t utf8_put(uint32_t cp, char* out);

// Text in the font's codes as UTF-8 (a name as typed, for its file on disk);
// false when it does not fit out with its terminating zero.
bool cp437_to_utf8(const char* text, char* out, size_t out_size);
// True when text is the UTF-8 spelling (cp437_to_utf8) of a text in the
// font's codes: every code point a glyph of the font.
bool utf8_spells_cp437(const char* text);
