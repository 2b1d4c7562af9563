// The store's item generators and trade prices.
#pragma once
#include <cstdint>

#include "games/arenarch/core/vorn_records.h"

// A random type and duration (Week-Long and Permanent rarely), priced.
void vorn_random_enhancer(T_VORN_ENHANCER& enhancer);
// Weapons for the store's three shelves.
void vorn_generate_cheap_weapon(T_VORN_WEAPON& weapon, bool low_cap);
void vorn_generate_standard_weapon(T_VORN_WEAPON& weapon);
void vorn_generate_rare_weapon(T_VORN_WEAPON& weapon);

// Buying and selling prices by the player's Mercantile trait; 9,999,999
// for a trait outside -2..+2.
int32_t vorn_trade_price(int32_t price, bool selling);
int32_t vorn_weapon_trade_price(int32_t price, bool selling, bool surcharge);
int32_t vorn_ingot_trade_price(int32_t material, bool selling);

// Rounds a price down by its magnitude.
int32_t vorn_round_price(int64_t price);
