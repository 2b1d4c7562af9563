/*
 * Maps a beast kind to a fixed line of showcase text, and answers an out-of-range kind with an
 * empty string, so callers get a valid pointer either way.
 */
#include "games/mazeburst/kx_beast_text.h"

namespace {

// Indexed by beast kind, so the order of the lines must follow the kind numbers. The explicit size
// makes an extra line a compile error, but a missing one would leave a null pointer at the end.
const char* const DESCRIPTIONS[KX_SHOWCASE_BEASTS] = {
    "Wanders the halls and charges whatever it sees ahead of it.",
    "Hunts down the nearest prey through the maze and never wanders.",
    "A fast runner that chases anything it spots on any side.",
    "Wanders aimlessly, but fires at anything that crosses its line.",
    "Tracks the nearest prey and explodes when it is destroyed.",
    "Holds its ground, turning to face intruders with plasma fire.",
    "Bursts to triple speed the moment it sees you.",
    "Wanders the halls and scorches whatever crosses its path.",
    "Closes in on its prey and drains its energy with flux bolts.",
    "Chases what it spots and fires armour-breaking proton shots.",
    "Races in from afar and slows you down with magnetic pulses.",
    "Slow, but when first wounded it vanishes and reappears elsewhere.",
    "Wears another lair's face until it spots prey; a Bio-Scanner unmasks it.",
    "Small and quick; Breeders spawn them by the dozen.",
    "Wanders firing lasers, and now and then gives birth to a Crawler.",
    "Slips through thin walls to reach its prey.",
    "Hunts with a Tesla cannon whose bolts strike instantly.",
    "Heavily armoured, and armed with a random weapon of its choice.",
};

}  // namespace

const char* kx_beast_description(int32_t kind) {
  // Both bounds are tested before indexing, so -1 or 18 gives the empty string.
  return kind >= 0 && kind < KX_SHOWCASE_BEASTS ? DESCRIPTIONS[kind] : "";
}
