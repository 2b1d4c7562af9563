#include "games/mazeburst/core/kx_item_tables.h"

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
    {"Blaster", "Blaster", 100, 100, 100, 100, 1},  {"Laser", "Laser", 120, 90, 50, 200, 1},
    {"Plasma Gun", "Plasma", 120, 100, 200, 50, 1}, {"Flamethrower", "Flamethrower", 140, 125, 400, 100, 1},
    {"Rockets", "Rockets", 150, 90, 40, 100, 1},    {"Proton Buster", "Proton", 50, 200, 150, 120, 6},
    {"Fusion Rifle", "Fusion", 200, 90, 60, 80, 6}, {"Magpulse", "Magpulse", 60, 100, 80, 150, 6},
    {"Missiles", "Missiles", 160, 80, 30, 80, 6},   {"Tesla Cannon", "Tesla", 100, 60, 180, KX_TESLA_VELOCITY, 6},
};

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
    {"Chronosphere Generator", "Briefly Stops Time", 15, 40},
    {"Hypershield", "Brief Invulnerability", 9, 50},
    {"Energizing Coil", "Double Energy Rate", 3, 30},
    {"Magnetizer", "Instantly Grab Pellets", 1, 30},
    {"Armour Breaker", "Damage Armour", 4, 30},
    {"Megashot", "1 Shot of Massive Damage", 13, 60},
    {"Lair Eliminator", "Instantly Destroy Lair", 12, 120},
    {"Turbothruster", "Boosts Movement Speed", 1, 30},
    {"Electromed", "Restores Life", 1, 120},
    {"Supercharger", "Fire Without Energy Loss", 6, 40},
    {"Deathmine", "Drops Mines", 8, 40},
    {"Stealth Cloak", "Total Invisibility", 18, 50},
    {"Vengeance Flash", "Deal Lost Life as Damage", 16, 30},
};

const T_KX_UPGRADE_KIND KX_UPGRADE_TABLE[KX_UPGRADE_KINDS] = {
    {"+%d%% Speed", 10, 10, 20, 150, 170000},       {"+%d Power", 10, 25, 50, 60, 130000},
    {"+%d Armour", 10, 20, 40, 75, 10000},          {"+%d Life", 8, 100, 200, 15, 110000},
    {"+%d Energy Rate", 20, 3, 5, 500, 80000},      {"+%d%% Efficiency", 16, 10, 20, 150, 70000},
    {"+%d%% Burn Resist", 30, 50, 100, 30, 50000},  {"+%d%% Flux Resist", 30, 50, 100, 30, 90000},
    {"+%d%% Break Resist", 30, 50, 100, 30, 40000}, {"+%d%% Slow Resist", 30, 50, 100, 30, 160000},
    {"+%d%% Multi-Resist", 0, 25, 50, 60, 120000},  {"Rarity Maximizer", 500, 0, 0, 0, 150000},
    {"Inversion Field", 100, 0, 0, 0, 100000},      {"Anti-Goop", 100, 0, 0, 0, 0},
    {"Radiation Deflector", 100, 0, 0, 0, 140000},  {"Barrier Passthrough", 100, 0, 0, 0, 20000},
    {"Corruption Resist", 100, 0, 0, 0, 60000},     {"Bio-Scanner", 100, 0, 0, 0, 30000},
    {"Permanent Life +5", 0, 0, 0, 0, 0},           {"Permanent Energy Rate +1", 0, 0, 0, 0, 0},
    {"Permanent Power +1", 0, 0, 0, 0, 0},          {"+1 Revive", 0, 0, 0, 0, 0},
};
