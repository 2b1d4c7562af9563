// What the player can afford, and the store's trades.
#include <vector>

#include "games/arenarch/core/vorn_items.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_store.h"
#include "games/arenarch/core/vorn_tables.h"
#include "runtime/util.h"

namespace {

// Row numbers of the first seven texts in VORN_NOTICES; the two lists must keep the same order.
constexpr int32_t MESSAGE_OUT_OF_RANGE = 0, MESSAGE_CANNOT = 1, MESSAGE_SHORT = 2, MESSAGE_BARELY = 3;
constexpr int32_t MESSAGE_CAN = 4, MESSAGE_POCKET = 5, MESSAGE_NEEDS_WEAPON = 6;

// Adds in 64 bits and clamps to 0..INT32_MAX, so a price above the purse leaves 0 instead of a
// debt: 960 - 1000 gives 0.
int32_t add_money(int32_t money, int64_t amount) {
  const int64_t v = int64_t(money) + amount;
  return v > INT32_MAX ? INT32_MAX : v < 0 ? 0 : int32_t(v);
}

template <typename T>
bool valid(const std::vector<T>& list, int32_t index) {
  return index >= 0 && index < int32_t(list.size());
}

// Points into the live holdings, so a purchase can erase from the shelf itself. Null for a shelf
// outside 0..2, which the caller must check.
std::vector<T_VORN_WEAPON>* shelf_list(int32_t shelf) {
  T_VORN_HOLDINGS& h = vorn().holdings;
  switch (shelf) {
    case 0: return &h.cheap;
    case 1: return &h.standard;
    case 2: return &h.rare;
    default: return nullptr;
  }
}

bool valid_material(int32_t m) { return m >= 0 && m < VORN_MATERIAL_COUNT; }

}  // namespace

// The order of tests matters: a missing weapon outranks any price, and the price <= 0 exit keeps
// the division below from dividing by zero.
T_VORN_AFFORD vorn_store_judge(int32_t price, int32_t money, int32_t winnings, bool enhancer, bool owns_weapon) {
  if (enhancer && !owns_weapon) return {MESSAGE_NEEDS_WEAPON, false};
  // A price of nothing (an unchecked stored price) is simply affordable.
  if (price <= 0) return {MESSAGE_CAN, true};
  // Only picks between two refusal texts. A price of 12000 against winnings of 9000 has five
  // digits to four, so it counts as out of range.
  const bool out_of_range = price >= 10000 && util_digit_count(price) > util_digit_count(winnings);
  if (money == 0) return {util_digit_count(price) < 5 ? MESSAGE_CANNOT : MESSAGE_OUT_OF_RANGE, false};
  const int32_t d = util_digit_count(money) - util_digit_count(price);
  // Within one digit of each other the two sums are compared as a percentage; further apart, one
  // is over ten times the other and a plain comparison is enough.
  if (d >= -1 && d <= 1) {
    // Widened because money * 100 overflows 32 bits above about 21 million. The division
    // truncates, so 999 against 1000 gives 99, still short.
    const int64_t r = int64_t(money) * 100 / price;
    if (r < 95) return {out_of_range ? MESSAGE_OUT_OF_RANGE : MESSAGE_CANNOT, false};
    // 95 to 99 percent is allowed though the money falls short; the purchase then empties the
    // purse through add_money.
    if (r < 100) return {MESSAGE_SHORT, true};
    if (r < 105) return {MESSAGE_BARELY, true};
    return {MESSAGE_CAN, true};
  }
  if (price > money) return {out_of_range ? MESSAGE_OUT_OF_RANGE : MESSAGE_CANNOT, false};
  if (price <= 2000 && winnings >= 100000) return {MESSAGE_POCKET, true};
  return {MESSAGE_CAN, true};
}

// Strictly above the limit: a stored price of 2000 goes to the cheap shelf, 2001 to the standard
// one. The rare shelf never takes a weapon back.
int32_t vorn_store_return_shelf(const T_VORN_WEAPON& weapon) {
  return weapon.price > VORN_SHELF_STANDARD_ABOVE ? 1 : 0;
}

// Unlike the confirmed purchases, this needs the full price in hand, as well as store stock and an
// owned weapon. The material is checked first because it indexes the stock.
bool vorn_store_buy_ingot(int32_t material) {
  T_VORN_STATE& s = vorn();
  if (!valid_material(material)) return false;
  const int32_t price = vorn_ingot_trade_price(material, false);
  if (price > s.block.money || s.block.store_ingots[material] < 1 || s.holdings.weapons.empty()) return false;
  --s.block.store_ingots[material];
  ++s.block.ingots[material];
  s.block.money = add_money(s.block.money, -int64_t(price));
  return true;
}

bool vorn_store_sell_ingot(int32_t material) {
  T_VORN_STATE& s = vorn();
  if (!valid_material(material) || s.block.ingots[material] < 1) return false;
  --s.block.ingots[material];
  ++s.block.store_ingots[material];
  s.block.money = add_money(s.block.money, vorn_ingot_trade_price(material, true));
  return true;
}

// The star leaves the player's count without joining any store stock. A green one pays 500.
bool vorn_store_sell_star(int32_t colour) {
  T_VORN_STATE& s = vorn();
  if (colour < 0 || colour >= VORN_STAR_COUNT || s.block.stars[colour] < 1) return false;
  --s.block.stars[colour];
  s.block.money = add_money(s.block.money, VORN_STARS[colour].value);
  return true;
}

// The price is not compared with the money here, so affordability has to be settled by
// vorn_store_judge before the call.
bool vorn_store_buy_weapon(int32_t shelf, int32_t index, int32_t price) {
  T_VORN_STATE& s = vorn();
  std::vector<T_VORN_WEAPON>* list = shelf_list(shelf);
  if (!list || !valid(*list, index)) return false;
  // The shopkeeper lets a buyer a little short have it for all they have.
  s.block.money = add_money(s.block.money, -int64_t(price));
  // Copy first, then erase: erasing shifts the later weapons down, and the index would then name
  // another one.
  s.holdings.weapons.push_back((*list)[size_t(index)]);
  list->erase(list->begin() + index);
  return true;
}

bool vorn_store_buy_enhancer(int32_t index, int32_t price) {
  T_VORN_STATE& s = vorn();
  std::vector<T_VORN_ENHANCER>& list = s.holdings.store_enhancers;
  if (!valid(list, index)) return false;
  s.block.money = add_money(s.block.money, -int64_t(price));
  s.holdings.enhancers.push_back(list[size_t(index)]);
  list.erase(list.begin() + index);
  return true;
}

bool vorn_store_sell_weapon(int32_t index, int32_t price) {
  T_VORN_STATE& s = vorn();
  std::vector<T_VORN_WEAPON>& owned = s.holdings.weapons;
  if (!valid(owned, index) || owned.size() < 2) return false;
  // The equipped index must follow its weapon through the erase below. With 3 equipped, selling 1
  // makes it 2, selling 4 leaves it, and selling 3 sets -1 for none.
  int32_t& equipped = s.player.weapon_index;
  if (equipped == index) equipped = -1;
  else if (index < equipped) --equipped;
  s.block.money = add_money(s.block.money, price);
  const T_VORN_WEAPON sold = owned[size_t(index)];
  (vorn_store_return_shelf(sold) == 1 ? s.holdings.standard : s.holdings.cheap).push_back(sold);
  owned.erase(owned.begin() + index);
  // Runs last, when both the index and the list have their new values.
  s.player.refresh_equipped_weapon();
  return true;
}

// No minimum is kept here, so the last enhancer can be sold.
bool vorn_store_sell_enhancer(int32_t index, int32_t price) {
  T_VORN_STATE& s = vorn();
  std::vector<T_VORN_ENHANCER>& owned = s.holdings.enhancers;
  if (!valid(owned, index)) return false;
  s.block.money = add_money(s.block.money, price);
  s.holdings.store_enhancers.push_back(owned[size_t(index)]);
  owned.erase(owned.begin() + index);
  return true;
}
