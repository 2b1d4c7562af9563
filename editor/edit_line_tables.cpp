/*
 * Translates between box characters and arm sets in both directions, and picks junctions for the
 * line fill. ARMS is the single source for the arm model; its inverse is built from it at compile
 * time.
 */
#include "editor/edit_lines.h"

namespace {

// Arm sets of characters 179 to 218, as the code page 437 glyphs draw them.
constexpr uint8_t ARMS[40] = {
    3,  7,   67,  52,  36,  66,  112, 48,  96,  80, 20,  65, 6,  9,   13,  14, 11, 12,  15, 131,
    56, 144, 160, 208, 224, 176, 192, 240, 193, 28, 194, 44, 24, 129, 130, 40, 60, 195, 5,  10,
};

// Indexed by 1 up, 2 down, 4 right, 8 left, so 6 (down and right) gives 218. Arm bits have left
// and right the other way round and must not be used as an index.
constexpr uint8_t JUNCTION_SINGLE[16] = {197, 179, 179, 179, 196, 192, 218, 195,
                                         196, 217, 191, 180, 196, 193, 194, 197};
constexpr uint8_t JUNCTION_DOUBLE[16] = {206, 186, 186, 186, 205, 200, 201, 204,
                                         205, 188, 187, 185, 205, 202, 203, 206};

// Character for each arm set (0 where no glyph has that set).
struct ARM_INDEX {
  uint8_t ch[256] = {};
  constexpr ARM_INDEX() {
    // The arm sets are all different, so no entry overwrites another: index 17 holds 12, so ch[12]
    // becomes 196.
    for (int i = 0; i < 40; ++i) ch[ARMS[i]] = uint8_t(EDIT_BOX_FIRST + i);
  }
};
constexpr ARM_INDEX ARM_LOOKUP;

}  // namespace

uint8_t editor_line_arms(uint8_t ch) {
  if (ch < EDIT_BOX_FIRST || ch > EDIT_BOX_LAST) return 0;
  return ARMS[ch - EDIT_BOX_FIRST];
}

int32_t editor_line_class(uint8_t ch) {
  const uint8_t arms = editor_line_arms(ch);
  return ((arms & EDIT_ARMS_SINGLE) ? 1 : 0) | ((arms & EDIT_ARMS_DOUBLE) ? 2 : 0);
}

uint8_t editor_line_char_for_arms(uint8_t arms) { return ARM_LOOKUP.ch[arms]; }

uint8_t editor_line_junction(uint32_t neighbours, bool double_line) {
  return (double_line ? JUNCTION_DOUBLE : JUNCTION_SINGLE)[neighbours & 15];
}
