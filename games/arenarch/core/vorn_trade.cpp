// Buying and selling prices by the player's Mercantile trait.
#include "games/arenarch/core/vorn_items.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_tables.h"

namespace {

constexpr int32_t OUT_OF_RANGE_PRICE = 9999999;

int32_t clamp32(int64_t v) { return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : int32_t(v); }

}  // namespace

// Mercantile -2..2 becomes table index 0..4. At level 0 a price of 1000 buys at 1000, or 1500 with
// the surcharge, and sells at 200; at level 2 it buys at 800 and sells at 300. Products are formed
// in 64 bits and clamped only at the end.
int32_t vorn_weapon_trade_price(int32_t price, bool selling, bool surcharge) {
  const int32_t level = vorn().player.traits[VORN_TRAIT_MERCANTILE];
  if (level < -2 || level > 2) return OUT_OF_RANGE_PRICE;
  static const int32_t buy[5] = {12, 11, 10, 9, 8};
  static const int32_t sell[5] = {2, 3, 4, 5, 6};
  if (selling) return clamp32(int64_t(price) * sell[level + 2] / 20);
  int64_t p = int64_t(price) * buy[level + 2] / 10;
  if (surcharge) p = p * 3 / 2;
  return clamp32(p);
}

int32_t vorn_trade_price(int32_t price, bool selling) { return vorn_weapon_trade_price(price, selling, false); }

int32_t vorn_ingot_trade_price(int32_t material, bool selling) {
  if (material < 0 || material >= VORN_MATERIAL_COUNT) return OUT_OF_RANGE_PRICE;
  // The material's percentage is itself used as the ingot's base price.
  return vorn_trade_price(VORN_MATERIALS[material].price_pct, selling);
}
