// The store's judgements and trades, on the live state of vorn(). The
// screen (vorn_store_screen.cpp) calls these; they draw nothing and play
// no sound.
#pragma once
#include <cstdint>

#include "games/arenarch/core/vorn_records.h"

constexpr int32_t VORN_SHELF_STANDARD_ABOVE = 2000;  // a sold weapon's stored price

struct T_VORN_AFFORD {
  int32_t message = 0;  // row of the affordability notices 0..6
  bool allowed = false;
};

// Whether the player may buy an item of price with money, by the total
// winnings; enhancers need an owned weapon.
T_VORN_AFFORD vorn_store_judge(int32_t price, int32_t money, int32_t winnings, bool enhancer, bool owns_weapon);

// Which shelf of the store a sold weapon goes back onto: 0 cheap, 1 standard.
int32_t vorn_store_return_shelf(const T_VORN_WEAPON& weapon);

// The one-per-confirm trades: true when the trade took place.
bool vorn_store_buy_ingot(int32_t material);
bool vorn_store_sell_ingot(int32_t material);
bool vorn_store_sell_star(int32_t colour);

// Trades through the confirmation. shelf: 0 cheap, 1 standard, 2 rare;
// price is what the confirmation showed. Indexes outside their list do
// nothing and return false.
bool vorn_store_buy_weapon(int32_t shelf, int32_t index, int32_t price);
bool vorn_store_buy_enhancer(int32_t index, int32_t price);
// The only weapon is never sold.
bool vorn_store_sell_weapon(int32_t index, int32_t price);
bool vorn_store_sell_enhancer(int32_t index, int32_t price);
