/*
 * Defines the constant tables that names, stats, ratings and random draws look up by index. Makers
 * and variants are written out here; weapons, specials and upgrades expand from the list that also
 * yields their enum ids, so an id and its row stay in step. Row order matters beyond this code: a
 * stored item holds row numbers, and moving a row would turn it into another item.
 */
#include "games/mazeburst/core/kx_item_tables.h"

// KX_MAKER_GEARSHAPER and KX_MAKER_HYPERARMOUR are the row numbers 7 and 9 and must follow if rows
// move.
const T_KX_MAKER KX_MAKER_TABLE[KX_MAKERS] = {
    {"Gravitix", "Grav", "GRV", 0, {100, 100, 100, 100}, 100, 100},
    {"Omnicorp", "Omni", "OMN", 3, {110, 80, 110, 110}, 110, 100},
    {"Dynatron", "Dyna", "DYN", 6, {120, 120, 100, 75}, 100, 90},
    {"Ion Tactics", "IT", "ION", 13, {75, 100, 100, 150}, 75, 75},
    {"Valuegear", "Val", "VAL", 0, {80, 200, 80, 80}, 80, 100},
    {"Star Phasor", "SP", "S-P", 10, {120, 120, 120, 120}, 125, 125},
    {"Luminessence", "Lumi", "LUM", 17, {150, 50, 150, 100}, 200, 300},
    {"Gearshaper", "GS", "G-S", 15, {100, 100, 100, 100}, 100, 100},
    {"KHC", "KHC", "KHC", 20, {110, 90, 110, 200}, 80, 60},
    {"Hyperarmour", "Hyp", "HYP", 40, {90, 90, 150, 90}, 120, 180},
};

const T_KX_WEAPON_KIND KX_WEAPON_TABLE[KX_WEAPON_KINDS] = {
#define KX_WEAPON(id, name, short_name, damage, efficiency, rapidity, velocity, rating, sound) \
  {name, short_name, damage, efficiency, rapidity, velocity, rating, sound},
#include "games/mazeburst/core/kx_item_kinds.def"
};

// The KX_VARIANT constants name rows 6, 9, 10 and 13 in the same way.
const T_KX_VARIANT KX_VARIANT_TABLE[KX_VARIANTS] = {
    {"", "", 0, {100, 100, 100, 100}},
    {"Modified", "MOD", 6, {110, 110, 110, 110}},
    {"Heavy", "HVY", 8, {150, 50, 80, 90}},
    {"Energized", "EGZ", 10, {100, 150, 100, 100}},
    {"Fast", "FST", 13, {100, 75, 125, 150}},
    {"Super", "SUP", 15, {120, 120, 120, 120}},
    {"Guardian", "GRD", 18, {100, 50, 100, 100}},
    {"Cycled", "CYC", 20, {100, 90, 200, 125}},
    {"Ultra", "ULT", 26, {130, 130, 130, 130}},
    {"Custom", "CST", 29, {100, 100, 100, 100}},  // the maker percentages twice
    {"Piercing", "PRC", 35, {100, 75, 100, 100}},
    {"Solar", "SOL", 39, {100, 300, 100, 100}},
    {"Hyper", "HYP", 44, {150, 150, 150, 150}},
    {"Anti-Blob", "A-B", 60, {100, 100, 100, 80}},
};

const T_KX_SPECIAL_KIND KX_SPECIAL_TABLE[KX_SPECIAL_KINDS] = {
#define KX_SPECIAL(id, name, effect, rating, cooldown, active, sound) {name, effect, rating, cooldown, active, sound},
#include "games/mazeburst/core/kx_item_kinds.def"
};

// The name of a valued kind is handed to snprintf as a format with one int argument.
const T_KX_UPGRADE_KIND KX_UPGRADE_TABLE[KX_UPGRADE_KINDS] = {
#define KX_UPGRADE(id, name, weight, cap, top_cap, worth, sort_key) {name, weight, cap, top_cap, worth, sort_key},
#include "games/mazeburst/core/kx_item_kinds.def"
};
