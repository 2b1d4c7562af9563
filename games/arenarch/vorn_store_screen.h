// The store screen's state, shared by its input (vorn_store_screen.cpp) and
// its drawing (vorn_store_draw.cpp).
#pragma once
#include <cstdint>

#include "engine/grid_textgrid.h"
#include "games/arenarch/core/vorn_store.h"
#include "games/arenarch/vorn_itemlist.h"
#include "games/arenarch/vorn_shop_panels.h"

enum {
  VORN_STORE_MAIN = 0,
  VORN_STORE_BUY_MENU,
  VORN_STORE_SELL_MENU,
  VORN_STORE_BUY_CHEAP,
  VORN_STORE_BUY_STANDARD,
  VORN_STORE_BUY_RARE,
  VORN_STORE_BUY_INGOTS,
  VORN_STORE_BUY_ENHANCERS,
  VORN_STORE_SELL_WEAPONS,
  VORN_STORE_SELL_INGOTS,
  VORN_STORE_SELL_ENHANCERS,
  VORN_STORE_SELL_STARS,
  VORN_STORE_BUY_CONFIRM,
  VORN_STORE_SELL_CONFIRM
};

struct T_VORN_STORE_VIEW {
  T_GLYX_TEXTGRID* pages[5] = {};  // main, buying, selling, list, confirmation
  int32_t view = VORN_STORE_MAIN;
  int32_t main_cursor = 0, buy_cursor = 0, sell_cursor = 0;
  bool selling = false, surcharge = false;
  int32_t focus = 0;  // 0 the list or the first choice, 1 the bottom button or the second
  int32_t back_view = VORN_STORE_BUY_CHEAP;
  int32_t chosen = -1;  // the list index on the confirmation
  int32_t price = 0;
  T_VORN_AFFORD afford;
  bool can_sell = false;
  bool trade_due = false;  // the confirmed trade runs after the frame
  bool leave = false;
  T_VORN_ITEMLIST list;
  char description[VORN_SHOP_TEXT_BYTES] = {};
};

// The widget kind of a section view (3..11).
int32_t vorn_store_section_kind(int32_t view);
void vorn_store_draw(T_VORN_STORE_VIEW& v);
