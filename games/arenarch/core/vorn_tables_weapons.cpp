// Weapon types, materials and enhancer types.
#include "games/arenarch/core/vorn_key_colours.h"
#include "games/arenarch/core/vorn_tables.h"

namespace {

// One weapon type; the move table is written as 36 letters, "A" move 0.
constexpr T_VORN_WEAPON_TYPE type(const char* name, int32_t cls, int32_t damage, int32_t speed, int32_t accuracy,
                                  int32_t rarity, int32_t price, int32_t repair, bool two_handed,
                                  const char (&letters)[VORN_MOVE_SLOTS + 1]) {
  // The empty braces zero the moves before the loop fills them. The letters come in as a reference
  // to an array of exactly 37 characters, so a string that is not 36 letters long does not
  // compile.
  T_VORN_WEAPON_TYPE t{name, {}, cls, damage, speed, accuracy, rarity, price, repair, uint8_t(two_handed)};
  // Stops before the string's closing zero. "A" becomes 0 and "V" 21, the last row of VORN_MOVES,
  // so letters must stay within A to V. A repeated letter fills several slots: the Dagger's seven
  // leading A's make slots 0 to 6 a Slash.
  for (int32_t i = 0; i < VORN_MOVE_SLOTS; ++i) t.moves[i] = letters[i] - 'A';
  return t;
}

}  // namespace

// Built at compile time by type(). The position of a row is the weapon type's number, and the
// description sentences are indexed by it too, so rows cannot move alone. The arguments run class,
// damage, speed, accuracy, rarity, price, repair ingots; all are plain integers, so two swapped by
// mistake would still compile.
constexpr T_VORN_WEAPON_TYPE VORN_WEAPON_TYPES[VORN_WEAPON_TYPE_COUNT] = {
    type("Dagger", 0, 40, 200, 80, 0, 400, 1, false, "AAAAAAAEEEEEEEFFGGGGGIKKKMMMMNNOSTUV"),
    type("Saber", 0, 120, 80, 80, 1, 4000, 2, false, "AAAAAAAAFFFFFGGGHIIIKKKMMOOOPQQQSTUV"),
    type("Broad Sword", 0, 100, 100, 80, 0, 1600, 2, false, "AAAAAAEEEEEEFFFGGGHHIIIKMMNNNOQQSTUV"),
    type("Short Sword", 0, 80, 120, 90, 0, 2000, 1, false, "AAAAAAEEEEEEFFGGGGHIIKKKKKMMNNOQSTUV"),
    type("Rapier", 0, 80, 150, 80, 0, 3200, 1, false, "AAAEEEEEEEEEFGGHHHHHHIKKMMMMMNOOSTUV"),
    type("Long Sword", 0, 120, 90, 90, 0, 5000, 2, false, "AAAAAEEEEEFFFGGHHHIIIKKKMMMNNOOQSTUV"),
    type("Claymore", 0, 150, 75, 90, 0, 7200, 3, true, "AAAAAEEEFFFFGHHIIIIIKKMNNNNOOQQSSTUV"),
    type("Katana", 0, 100, 120, 90, 1, 10000, 2, false, "AAAAAEEEEFFFGHHHIIIKKKKKKMMMMOOOQTUV"),
    type("Daikatana", 0, 200, 75, 75, 1, 12000, 4, true, "AAAAAEFFFFGIIIIKKKKMMMMOOOPQQQQSSTUV"),
    type("Serrated Sword", 0, 140, 100, 80, 2, 20000, 3, false, "AAAAAEEEEFGGIIIIKKKKNNOOOOOQQQQQSTUV"),
    type("Deathblade", 0, 200, 80, 80, 3, 36000, 4, true, "AAAEEEFFIIIIIKKKKKMNOOOOPQQQQQSSSTUV"),
    type("Hatchet", 1, 100, 75, 90, 1, 900, 1, false, "BBBBBBBFFFFFFFGGGGGHHHIIIIMMMOQQQTUV"),
    type("Axe", 1, 160, 60, 90, 0, 2400, 2, false, "BBBBBBBBFFFFFFFGGGGIIIKMMMNOOPQQQTUV"),
    type("Battle Axe", 1, 200, 50, 90, 0, 8000, 3, true, "BBBBBBFFFFFGGIIIIIKKMMMNOOOPPQQQQTUV"),
    type("War Axe", 1, 280, 45, 90, 2, 24000, 4, true, "BBBBFFFFFFFGIIIIIKMMMMMOOOPQQQQQRTUV"),
    type("Decapitator", 1, 320, 45, 90, 3, 42000, 4, true, "BBBFFFFFFFFIIIKMMMMMOOOOPQQQQQQQRTUV"),
    type("Hammer", 2, 140, 60, 75, 0, 500, 1, false, "CCCCCCCCCFFFFFFFFFGGHHJJJLMMMMOPPTUV"),
    type("Mace", 2, 200, 50, 80, 0, 2000, 2, false, "CCCCCCCCFFFFFFFFGHHHJJLLMMMMNOPPRTUV"),
    type("Flail", 2, 300, 40, 70, 2, 9000, 3, false, "CCCFFFFFFFGHHHHHJLLLLLOOOOOPPQRRRTUV"),
    type("Morning Star", 2, 240, 50, 80, 0, 7500, 3, false, "CCCCCCCFFFFFFFHHHJJJLLLMMMMOOPPPRTUV"),
    type("War Hammer", 2, 400, 40, 70, 1, 14000, 4, true, "CCCCCCFFFFFFJJJJLLLLMMMOOOPPRRRRSTUV"),
    type("Skull Crusher", 2, 420, 40, 75, 3, 30000, 4, true, "CCCFFFJJJLLLLLLMMMMMMOOOPQRRRRRRRTUV"),
    type("Quarterstaff", 3, 70, 150, 60, 0, 750, 1, true, "DDDDDDDDDEEEEEEGGGGGGHHHHHHJJLOPSTUV"),
    type("Battle Staff", 3, 100, 160, 50, 0, 3000, 2, true, "AAAADDDDEEEEEGGGGHHHHHHHIJKLOOPQSTUV"),
    type("Serrated Staff", 3, 180, 130, 50, 2, 15000, 3, true, "AAAADDDDEEEEGHHHHHHHIJKLOOOPQQQSSTUV"),
    type("Omnistaff", 3, 150, 140, 60, 3, 35000, 4, true, "ADEFHHHHHHHIIJJKKLLOOOOOPPPQQRRSSTUV"),
};

// The numbers are damage, speed, wear, rarity and price. Iron is the 100 percent baseline for
// damage, speed and price. The last one serves twice, so raising it also makes the ingots dearer.
constexpr T_VORN_MATERIAL VORN_MATERIALS[VORN_MATERIAL_COUNT] = {
    {"Iron", 100, 100, 125, 0, 100},    {"Steel", 110, 100, 100, 0, 120},     {"Silver", 120, 100, 120, 0, 150},
    {"Gold", 150, 90, 200, 1, 400},     {"Mithril", 100, 125, 50, 2, 500},    {"Titanium", 120, 110, 75, 0, 250},
    {"Cobalt", 140, 100, 120, 1, 320},  {"Adamantite", 140, 90, 80, 0, 420},  {"Iradium", 150, 80, 100, 2, 700},
    {"Demonite", 200, 70, 140, 1, 640}, {"Chronomite", 90, 150, 20, 2, 1000}, {"Vorn", 160, 100, 80, 0, 800},
    {"Diamond", 250, 125, 200, 2, 950}, {"White", 200, 100, 20, 3, 1600},
};

// The numbers are the permanent price percentage, the base price and the animation. The row order
// is shared with the enhancer colours and phrases.
constexpr T_VORN_ENHANCER_TYPE VORN_ENHANCER_TYPES[VORN_ENHANCER_TYPE_COUNT] = {
    {"Fire", 160, 2500, 2},      {"Ice", 250, 8000, 3},       {"Power", 150, 2000, 1},  {"Speed", 180, 7500, 1},
    {"Accuracy", 200, 10000, 1}, {"Blindness", 170, 6000, 4}, {"Poison", 130, 3000, 3}, {"Death", 300, 16000, 0},
    {"Wind", 120, 2500, 4},      {"Slumber", 280, 12500, 2},  {"Glory", 350, 30000, 0}, {"Lightning", 240, 14000, 2},
    {"Blocking", 400, 40000, 4}, {"Mastery", 220, 15000, 1},  {"Souls", 500, 20000, 3}, {"Infinity", 500, 25000, 1},
};

// The row number comes from the object's own address, so this works only on an element of
// VORN_MATERIALS, never on a copy. Take materials by reference or pointer. A k out of range is
// clamped: -1 reads colour 0 and 5 reads colour 2.
ALLEGRO_COLOR T_VORN_MATERIAL::colour(int32_t k) const {
  return vorn_key_colours().material[this - VORN_MATERIALS][k < 0 ? 0 : k > 2 ? 2 : k];
}

// The same address arithmetic, so it too needs an element of the table itself; k is clamped to
// 0..3 here.
ALLEGRO_COLOR T_VORN_ENHANCER_TYPE::colour(int32_t k) const {
  return vorn_key_colours().enhancer[this - VORN_ENHANCER_TYPES][k < 0 ? 0 : k > 3 ? 3 : k];
}
