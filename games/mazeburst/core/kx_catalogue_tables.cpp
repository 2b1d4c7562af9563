/*
 * Builds the constant tables behind the catalogue and hands them out by index. The .def files are
 * expanded here into behaviour lists and cyborg rows, in the same order as the enums made from
 * them, so an enum value is also a row number. The lists are assembled at compile time with their
 * lengths, then copied without the lengths into the public table. Cyborg types and control rows
 * are instead written into the caller's arrays on request, overwriting each element whole.
 */
#include <array>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_catalogue.h"

// The row number is a gear item's kind: build_cyborg_loadout looks up second_mount by it. Moving a
// row therefore changes which model an existing kind number means.
const T_KX_GEAR_MODEL KX_GEAR_MODEL_TABLE[KX_GEAR_MODELS] = {
    // name, power, slots, armour, life, energy rate, weight, rating, maker, description, special, 2nd mount
    {"Gravitix HCP-200X", 20, 2, 40, 500, 10, 100, 230, 0, 0, 0, 0},
    {"Gravitix HCP-300X", 30, 3, 50, 700, 11, 110, 277, 0, 0, 0, 0},
    {"Gravitix HCP-400X", 40, 4, 60, 900, 12, 120, 323, 0, 0, 0, 0},
    {"Gravitix XCP-500A", 50, 6, 80, 1100, 14, 125, 402, 0, 1, 1, 1},
    {"Omnicorp PGR-2400", 24, 4, 50, 600, 12, 130, 261, 1, 2, 0, 0},
    {"Omnicorp PGR-4800", 48, 5, 75, 800, 14, 150, 330, 1, 2, 0, 0},
    {"Omnicorp PGE-8000", 80, 6, 100, 1000, 16, 170, 401, 1, 2, 0, 1},
    {"Omnicorp PGE-12000", 120, 7, 125, 1200, 20, 200, 475, 1, 3, 1, 1},
    {"Dynatron Model G5", 30, 3, 20, 500, 14, 120, 242, 2, 4, 0, 0},
    {"Dynatron Model G8", 60, 4, 25, 650, 18, 150, 290, 2, 4, 0, 0},
    {"Dynatron Model G11b", 90, 5, 30, 800, 22, 180, 332, 2, 4, 0, 1},
    {"Ion Tactics Rattler M", 20, 4, 20, 300, 12, 70, 290, 3, 5, 0, 1},
    {"Ion Tactics Scorpion R", 40, 5, 40, 400, 15, 80, 368, 3, 5, 0, 1},
    {"Ion Tactics Sidewinder Z", 60, 6, 60, 500, 18, 90, 437, 3, 5, 0, 1},
    {"Valuegear 5000", 16, 2, 20, 800, 6, 80, 215, 4, 6, 0, 0},
    {"Valuegear 5000 Pro", 32, 4, 30, 1200, 6, 90, 292, 4, 6, 0, 1},
    {"Valuegear 9900", 32, 3, 30, 1000, 8, 100, 272, 4, 6, 0, 0},
    {"Valuegear 9900 Pro", 64, 5, 40, 1500, 8, 110, 371, 4, 6, 0, 1},
    {"Star Phasor S700 Basic", 40, 6, 20, 500, 10, 75, 317, 5, 7, 0, 0},
    {"Star Phasor S900 Elite", 60, 8, 30, 600, 11, 90, 359, 5, 7, 0, 1},
    {"Star Phasor S1300 Ultimate", 80, 10, 40, 700, 12, 105, 400, 5, 7, 0, 1},
    {"Star Phasor X2000 Experimental", 120, 10, 50, 800, 15, 110, 475, 5, 8, 1, 1},
    {"Luminessence Hunter", 60, 2, 80, 800, 18, 140, 351, 6, 9, 0, 1},
    {"Luminessence Hunter Mk II", 80, 2, 100, 1000, 22, 170, 396, 6, 9, 0, 1},
    {"Luminessence Hunter Mk III", 100, 2, 120, 1200, 26, 200, 440, 6, 9, 0, 1},
    {"Luminessence Retaliator", 160, 4, 50, 600, 12, 90, 461, 6, 10, 0, 1},
    {"Luminessence Retaliator Mk II", 200, 4, 80, 800, 16, 100, 560, 6, 11, 1, 1},
    {"??? (Serial# KHC722093-X)", 80, 8, 120, 500, 32, 140, 536, 8, 12, 1, 1},
    {"??? (Serial# 74-ARM9001E)", 120, 5, 240, 1400, 10, 120, 613, 9, 13, 1, 0},
    {"??? (No Serial#)", 160, 9, 40, 700, 14, 60, 700, 7, 14, 1, 1},
};

namespace {

// A behaviour list as its row writes it, and the number of steps written.
struct T_LIST_ROW {
  T_KX_BEHAVIOUR_LIST list;
  // Needed because the unused steps are zero, and code 0 is KX_BEH_BEGIN, a real step; the end of
  // a list cannot be found from its contents.
  int32_t length;
};

// Evaluated for the constexpr LIST_ROWS, so the throw for an overlong list stops the build and is
// not a run-time error. Exactly 32 steps still fit.
constexpr T_LIST_ROW list_row(std::initializer_list<T_KX_BEHAVIOUR_STEP> steps) {
  if (steps.size() > size_t(KX_BEHAVIOUR_STEPS)) throw "behaviour list longer than 32 steps";
  T_LIST_ROW row{};
  // length serves as write index and count: three steps fill 0, 1 and 2 and leave length at 3.
  for (const T_KX_BEHAVIOUR_STEP& s : steps) row.list.steps[row.length++] = s;
  return row;
}

// The beast kinds' lists in kind order, then the cyborg types'.
constexpr T_LIST_ROW LIST_ROWS[] = {
#define KX_BEAST(id, name, life, armour, speed, attack, fire_rate, weapon, bred, first_level, spawn_rate, glyph, \
                 death_sound, description, ...)                                                                  \
  list_row({__VA_ARGS__}),
#include "games/mazeburst/core/kx_beast_kinds.def"
#define KX_CYBORG(id, name, fg_r, fg_g, fg_b, bg_r, bg_g, bg_b, first_level, ...) list_row({__VA_ARGS__}),
#include "games/mazeburst/core/kx_cyborg_types.def"
};
// Beasts and cyborgs must together give one row per list. With the beasts first, cyborg type 0
// lands at KX_BEAST_ALL_KINDS, where kx_cyborg_list(0) looks for it.
static_assert(std::size(LIST_ROWS) == size_t(KX_BEHAVIOUR_LISTS));

// Expands to LIST_ROWS[0].list, LIST_ROWS[1].list and so on, keeping the row order and dropping
// the lengths.
template <size_t... I>
constexpr std::array<T_KX_BEHAVIOUR_LIST, sizeof...(I)> lists(std::index_sequence<I...>) {
  return {LIST_ROWS[I].list...};
}

// Colours stay byte triples here; kx_cyborg_types converts them when it fills the caller's array.
struct T_CYBORG_ROW {
  const char* name;
  uint8_t fg[3], bg[3];
  int32_t first_level;
};

constexpr T_CYBORG_ROW CYBORG_ROWS[KX_CYBORG_TYPES] = {
#define KX_CYBORG(id, name, fg_r, fg_g, fg_b, bg_r, bg_g, bg_b, first_level, ...) \
  {name, {fg_r, fg_g, fg_b}, {bg_r, bg_g, bg_b}, first_level},
#include "games/mazeburst/core/kx_cyborg_types.def"
};

}  // namespace

// A constant initialiser, so the table is already filled when other files' dynamic initialisers
// run.
const std::array<T_KX_BEHAVIOUR_LIST, KX_BEHAVIOUR_LISTS> KX_BEHAVIOUR_TABLE =
    lists(std::make_index_sequence<KX_BEHAVIOUR_LISTS>{});

// Reads LIST_ROWS because the public table carries no lengths. A list number out of range counts
// as empty and gives 0.
int32_t kx_behaviour_length(int32_t list) {
  if (list < 0 || list >= KX_BEHAVIOUR_LISTS) return 0;
  return LIST_ROWS[list].length;
}

void kx_cyborg_types(T_KX_CYBORG out[KX_CYBORG_TYPES]) {
  for (int32_t i = 0; i < KX_CYBORG_TYPES; ++i) {
    const T_CYBORG_ROW& r = CYBORG_ROWS[i];
    // The reset zeroes the name, and strncpy writes at most 47 of its 48 bytes, so the last byte
    // stays zero and a longer name is cut but still terminated.
    out[i] = T_KX_CYBORG{};
    std::strncpy(out[i].name, r.name, sizeof out[i].name - 1);
    out[i].fg = colour_from_rgb_bytes(r.fg[0], r.fg[1], r.fg[2]);
    out[i].bg = colour_from_rgb_bytes(r.bg[0], r.bg[1], r.bg[2]);
    out[i].first_level = r.first_level;
  }
}

void kx_default_control_rows(T_GLYX_CTLMAP_ROW out[KX_CONTROL_ROWS]) {
  // Resets the rows first, so key and pad entries not assigned below keep the row type's defaults
  // and nothing from the caller's array survives.
  for (int32_t i = 0; i < KX_CONTROL_ROWS; ++i) out[i] = T_GLYX_CTLMAP_ROW{};
  // Takes four logical buttons, which is why Fire starts at 24. Its key and pad numbers pick a
  // group of four directions, not a single key: key 0 here is the arrows, while 67 under Fire is
  // Enter.
  out[0].set(20, "Movement", true);  // 20-23 up, down, left, right
  out[0].key[0] = 0;                 // arrows
  out[0].key[1] = 1;                 // keypad
  out[0].key[2] = 2;                 // W S A D
  out[0].pad[0] = 0;                 // left stick
  out[0].pad[1] = 1;                 // right stick
  out[0].pad[2] = 2;                 // D-pad
  out[1].set(24, "Fire", false);
  out[1].key[0] = 67;  // Enter
  out[1].key[1] = 75;  // Spacebar
  out[1].pad[0] = 14;  // A
  out[1].pad[1] = 16;  // X
  out[2].set(25, "Use Special", false);
  out[2].key[0] = 215;  // Left Shift
  out[2].key[1] = 216;  // Right Shift
  out[2].key[2] = 37;   // Keypad 0
  out[2].pad[0] = 17;   // Y
  out[3].set(26, "Swap Weapons", false);
  out[3].key[0] = 26;  // Z
  out[3].pad[0] = 15;  // B
}
