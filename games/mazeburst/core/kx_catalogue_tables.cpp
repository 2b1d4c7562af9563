#include <array>
#include <cstring>
#include <utility>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_catalogue.h"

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

// Steps as written: "code" or "code:argument", separated by spaces.
constexpr T_KX_BEHAVIOUR_LIST parse_steps(const char* text) {
  T_KX_BEHAVIOUR_LIST list{};
  int32_t n = 0;
  const char* p = text;
  while (*p) {
    while (*p == ' ') ++p;
    if (!*p) break;
    uint32_t code = 0, arg = 0;
    while (*p >= '0' && *p <= '9') code = code * 10 + uint32_t(*p++ - '0');
    if (*p == ':') {
      ++p;
      while (*p >= '0' && *p <= '9') arg = arg * 10 + uint32_t(*p++ - '0');
    }
    if (n >= KX_BEHAVIOUR_STEPS) throw "behaviour list longer than 32 steps";
    if (*p && *p != ' ') throw "bad character in a behaviour list";
    list.steps[n++] = T_KX_BEHAVIOUR_STEP{uint16_t(code), uint16_t(arg)};
  }
  return list;
}

constexpr int32_t count_steps(const char* text) {
  int32_t n = 0;
  bool in_step = false;
  for (const char* p = text; *p; ++p) {
    if (*p != ' ' && !in_step) ++n;
    in_step = *p != ' ';
  }
  return n;
}

constexpr const char* WALKER = "0 51 71 81 2:125 22:14 53 80 2:100 21 24 91 23 78 92 26:7 27:13 23 255";
constexpr const char* SEEKER = "0 24 91 74 26:2 78 92 27:9 23 80 22:3 255";
constexpr const char* RACER = "0 52 71 81 22:9 24 91 23 78 92 80 21 255";
constexpr const char* SHOOTER = "0 3:1 24 91 23 255";
constexpr const char* DEFENDER = "0 3:1 52 71 81 2 22:11 24 2:100 91 23 95 81 29:15 23 80 21 255";
constexpr const char* SPRINTER = "0 52 71 81 2:300 22:10 24 2:100 91 23 92 28:13 23 80 21 255";
constexpr const char* BURNER = "0 3:1 24 91 73 25 23 81 80 23 255";
constexpr const char* SAPPER = "0 3:1 24 91 74 26:3 78 92 27:10 23 80 22:4 255";
constexpr const char* PIERCER = "0 3:1 52 71 81 22:10 24 91 23 78 92 27:13 23 80 21 255";
constexpr const char* TRICKSTER = "0 3:1 52 6 71 81 22:11 24 91 23 78 92 29:15 27:10 23 79 80 21 255";
constexpr const char* CRAWLER = "0 52 71 81 22:9 24 91 23 78 92 26:5 27:8 23 255";
constexpr const char* SPECTRE = "0 51 71 22:14 24 91 28:8 23 33:20 35:11 94:11 25:13 21 78 92 26:5 28:8 27:13 23 255";
constexpr const char* SHOCKER = "0 3:1 24 91 74 26:3 78 92 27:10 23 80 22:3 255";
constexpr const char* BATTLER = "0 3:1 52 71 81 22:10 24 91 23 78 92 26:7 27:9 23 255";
constexpr const char* PEL_PLACER = "0 24 91 23 255";
constexpr const char* SCRAMBLER = "0 24 93 23 255";
constexpr const char* DEATH_BLOB = "0 24 75 78 92 26:8 27:3 23 91 23 255";
constexpr const char* SCARLET = "0 3:1 52 71 81 22:10 24 93 23 78 92 28:16 27:16 23 80 21 29:14 22:9 255";
constexpr const char* HARLEQUIN =
    "0 3:1 4:1 52 71 78 22:14 24 76:7 78 92 27:8 23 81 92 29:18 27:13 23 30:40 75 79 80 92 31:8 27:19 23 255";
constexpr const char* AMBER = "0 3:1 52 71 81 22:9 24 93 23 92 26:6 78 23 255";
constexpr const char* AQUA = "0 3:1 5:8 24 75 93 32:8 29:5 79 92 27:6 23 255";
constexpr const char* SANDY =
    "0 3:1 52 71 81 22:16 24 74 26:13 78 92 27:7 23 93 22:7 78 92 27:19 23 29:21 22:15 80 21 255";
constexpr const char* IRIS = "0 3:1 52 71 81 22:10 24 93 23 78 92 29:14 27:9 23 79 80 21 255";
constexpr const char* AMETHYST =
    "0 3:1 5:1 52 71 81 22:15 24 77 78 92 32:8 27:9 23 78 92 29:19 27:14 23 79 92 27:8 23 255";
constexpr const char* CELESTE = "0 3:1 5:1 52 71 81 22:15 24 77 78 92 32:8 27:9 23 78 92 26:8 27:14 23 255";
constexpr const char* ELEMENIE = "0 3:1 52 71 81 22:10 24 93 23 78 92 29:14 27:9 23 80 7 21 255";

// Lists 4, 10, 11 and 14 repeat 1, 9, 7 and 3.
constexpr const char* LIST_TEXT[KX_BEHAVIOUR_LISTS] = {
    WALKER,     SEEKER,  RACER,     SHOOTER, SEEKER,  DEFENDER, SPRINTER, BURNER,   SAPPER,     PIERCER,
    PIERCER,    BURNER,  TRICKSTER, CRAWLER, SHOOTER, SPECTRE,  SHOCKER,  BATTLER,  PEL_PLACER, SCRAMBLER,
    DEATH_BLOB, SCARLET, HARLEQUIN, AMBER,   AQUA,    SANDY,    IRIS,     AMETHYST, CELESTE,    ELEMENIE,
};

template <size_t... I>
constexpr std::array<T_KX_BEHAVIOUR_LIST, sizeof...(I)> parse_all(std::index_sequence<I...>) {
  return {parse_steps(LIST_TEXT[I])...};
}

constexpr std::array<T_KX_BEHAVIOUR_LIST, KX_BEHAVIOUR_LISTS> PARSED =
    parse_all(std::make_index_sequence<KX_BEHAVIOUR_LISTS>{});

struct T_CYBORG_ROW {
  const char* name;
  uint8_t fg[3], bg[3];
  int32_t first_level;
};

constexpr T_CYBORG_ROW CYBORG_ROWS[KX_CYBORG_TYPES] = {
    {"Scarlet", {255, 160, 184}, {128, 0, 0}, 1},     {"Harlequin", {168, 255, 128}, {0, 96, 0}, 2},
    {"Amber", {255, 240, 120}, {96, 88, 0}, 4},       {"Aqua", {104, 255, 208}, {0, 96, 64}, 6},
    {"Sandy", {255, 176, 80}, {128, 72, 0}, 8},       {"Iris", {216, 160, 255}, {72, 0, 176}, 10},
    {"Amethyst", {255, 128, 224}, {104, 0, 104}, 12}, {"Celeste", {128, 216, 255}, {0, 72, 112}, 15},
    {"Elemenie", {255, 255, 255}, {80, 88, 96}, 18},
};

}  // namespace

const T_KX_BEHAVIOUR_LIST KX_BEHAVIOUR_TABLE[KX_BEHAVIOUR_LISTS] = {
    PARSED[0],  PARSED[1],  PARSED[2],  PARSED[3],  PARSED[4],  PARSED[5],  PARSED[6],  PARSED[7],
    PARSED[8],  PARSED[9],  PARSED[10], PARSED[11], PARSED[12], PARSED[13], PARSED[14], PARSED[15],
    PARSED[16], PARSED[17], PARSED[18], PARSED[19], PARSED[20], PARSED[21], PARSED[22], PARSED[23],
    PARSED[24], PARSED[25], PARSED[26], PARSED[27], PARSED[28], PARSED[29],
};

int32_t kx_behaviour_length(int32_t list) {
  if (list < 0 || list >= KX_BEHAVIOUR_LISTS) return 0;
  return count_steps(LIST_TEXT[list]);
}

void kx_cyborg_types(T_KX_CYBORG out[KX_CYBORG_TYPES]) {
  for (int32_t i = 0; i < KX_CYBORG_TYPES; ++i) {
    const T_CYBORG_ROW& r = CYBORG_ROWS[i];
    out[i] = T_KX_CYBORG{};
    std::strncpy(out[i].name, r.name, sizeof out[i].name - 1);
    out[i].fg = colour_from_rgb_bytes(r.fg[0], r.fg[1], r.fg[2]);
    out[i].bg = colour_from_rgb_bytes(r.bg[0], r.bg[1], r.bg[2]);
    out[i].first_level = r.first_level;
  }
}

void kx_default_control_rows(T_GLYX_CTLMAP_ROW out[KX_CONTROL_ROWS]) {
  for (int32_t i = 0; i < KX_CONTROL_ROWS; ++i) out[i] = T_GLYX_CTLMAP_ROW{};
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
