/*
 * Holds the challenge texts and their starting flags in two arrays that share one index, so a
 * reordering must change both. Texts with % are printf formats: "Over %d%% Accuracy" takes one
 * number.
 */
#include "games/mazeburst/core/kx_challenges.h"

const T_KX_CHALLENGE KX_CHALLENGE_TABLE[KX_CHALLENGES] = {
    {"%d Energy Before Firing", 1},  {"Destroy ALL Cyborgs", 1},
    {"Win Without Any Upgrades", 5}, {"Take No Damage", 1},
    {"Survive a Lairblast", 1},      {"Clear All Pellets", 1},
    {"Defeat %d Beasts", 1},         {"No Specials Used", 3},
    {"Over %d%% Accuracy", 1},       {"One-Shot a Beast", 5},
    {"Lairblast a Cyborg", 1},       {"Kill Cyborg First", 1},
    {"No Beasts Alive", 1},          {"Equip %s", 4},
};

// The ones stand at 2, 3, 7 and 12: no upgrades, no damage, no specials, no beasts alive.
const uint8_t KX_CHALLENGE_START_FLAGS[KX_CHALLENGES] = {0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
