// The store's pictures by view.
#include <cstdio>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_items.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/vorn_game.h"
#include "games/arenarch/vorn_item_pictures.h"
#include "games/arenarch/vorn_store_screen.h"
#include "resources/pages/arenarch/vorn_store_layout.h"
#include "shell/system.h"

namespace {

// Draws one frame of the store from the view state and changes none of the choices in it.
// vorn_store_draw picks the picture by view; each picture starts with a page copied to the
// screen's corner, then adds its texts and highlight, and the status bar goes on last. The nine
// item sections share one table for title, list kind and empty notice, so the list shown and its
// heading come from the same row.
constexpr int32_t NOTICE_FIRST_AFFORD = 0;
constexpr const char* k_empty_buying = "Sorry! There's nothing available in this section!";

// kind is the item list the section works on, and empty is the notice shown when that list has no
// entries.
struct T_SECTION {
  int32_t kind;
  const char* title;
  const char* empty;
};

// The rows must keep the order of the view values from VORN_STORE_BUY_CHEAP on, because section()
// finds them by subtraction: the view three above it gets the ingots row.
const T_SECTION k_sections[9] = {
    {ITEMLIST_STORE_CHEAP, "Buying - Cheap Weapons", k_empty_buying},
    {ITEMLIST_STORE_STANDARD, "Buying - Standard Weapons", k_empty_buying},
    {ITEMLIST_STORE_RARE, "Buying - Rare Weapons", k_empty_buying},
    {ITEMLIST_STORE_INGOTS, "Buying - Ingots", k_empty_buying},
    {ITEMLIST_STORE_ENHANCERS, "Buying - Enhancers", k_empty_buying},
    {ITEMLIST_OWNED_WEAPONS, "Selling - Weapons", "You have no weapons to sell!"},
    {ITEMLIST_OWNED_INGOTS, "Selling - Ingots", "You have no ingots to sell!"},
    {ITEMLIST_OWNED_ENHANCERS, "Selling - Enhancers", "You have no enhancers to sell!"},
    {ITEMLIST_STARS, "Selling - Stars", "You have no stars to sell!"},
};

const T_SECTION& section(int32_t view) { return k_sections[vorn_clamp_index(view - VORN_STORE_BUY_CHEAP, 9)]; }

void draw_main(const T_VORN_STORE_VIEW& v) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  grid_blit(v.pages[0], screen, 0, 0);
  vorn_highlight_button(screen, VORN_STORE_BUTTONS[vorn_clamp_index(v.main_cursor, VORN_STORE_BUTTON_COUNT)]);
}

void draw_menu(const T_GLYX_TEXTGRID* page, int32_t cursor) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  grid_blit(page, screen, 0, 0);
  // The entries are two rows apart: cursor 0 marks row 18, cursor 2 row 22. Only the background is
  // changed, so the page's words stay.
  const int32_t y = 18 + 2 * cursor;
  grid_fill_rect_bg(screen, 17, y, 61, y, GRID_RED);
}

// The item line of the selected entry, at its trade price.
void draw_item_line(const T_VORN_STORE_VIEW& v) {
  T_VORN_WEAPON* weapon = nullptr;
  T_VORN_ENHANCER* enhancer = nullptr;
  int32_t index = -1;
  // A weapon or an enhancer comes back as a pointer. Stars and ingots are known by index alone,
  // and the view tells those two apart; an index still at -1 prints nothing.
  v.list.fetch(&weapon, &enhancer, &index);
  if (weapon) {
    // The surcharge applies to weapons; enhancers, stars and ingots are priced without it.
    vorn_shop_name_line(weapon->format_name(false), vorn_weapon_trade_price(weapon->price, v.selling, v.surcharge));
  } else if (enhancer) {
    vorn_shop_name_line(enhancer->format_name(), vorn_trade_price(enhancer->price, v.selling));
  } else if (index >= 0 && v.view == VORN_STORE_SELL_STARS) {
    vorn_shop_star_line(index);
  } else if (index >= 0) {
    const int32_t m = vorn_clamp_index(index, VORN_MATERIAL_COUNT);
    char name[96];
    std::snprintf(name, sizeof name, "%s Ingot", VORN_MATERIALS[m].name);
    vorn_shop_item_line(name, vorn_ingot_trade_price(m, v.selling), true);
    // The count of ingots already owned helps a buyer and is left out when selling.
    if (v.selling) return;
    const int32_t owned = vorn().block.ingots[m];
    char line[96];
    if (owned > 0)
      std::snprintf(line, sizeof line, "You currently have %d %s Ingot%s", owned, VORN_MATERIALS[m].name,
                    owned == 1 ? "" : "s");
    else std::snprintf(line, sizeof line, "You currently do not have any %s Ingots", VORN_MATERIALS[m].name);
    vorn_shop_centred(37, line, GRID_WHITE);
  }
}

void draw_section(T_VORN_STORE_VIEW& v) {
  grid_blit(v.pages[3], shell().screen, 0, 0);
  const T_SECTION& s = section(v.view);
  vorn_shop_centred(8, s.title, GRID_LIGHT_GREEN);
  if (v.list.count == 0) {
    vorn_shop_centred(13, s.empty, GRID_LIGHT_RED);
  } else {
    v.list.draw(v.focus == 0);
    // The price line belongs to the selected entry, so it goes away while the focus is on the
    // bottom button.
    if (v.focus == 0) draw_item_line(v);
  }
  const bool no_weapon = vorn().holdings.weapons.empty();
  // An empty section already says so on row 13, hence the count test here and for enhancers.
  if (no_weapon && v.view == VORN_STORE_BUY_INGOTS && v.list.count > 0)
    vorn_shop_centred(39, "You must own at least one weapon before you can buy ingots!", GRID_YELLOW);
  if (no_weapon && v.view == VORN_STORE_BUY_ENHANCERS && v.list.count > 0)
    vorn_shop_centred(41, VORN_NOTICES[6], GRID_YELLOW);
  if (v.focus == 1) vorn_shop_bottom_button();
}

// Takes the clamped notice number from draw_confirmation: 0 and 1 are red, 2 green, 6 yellow, and
// 3 to 5 white. Renumbering the notices means changing this too.
ALLEGRO_COLOR afford_colour(int32_t message) {
  if (message <= 1) return GRID_LIGHT_RED;
  if (message == 2) return GRID_LIGHT_GREEN;
  if (message == 6) return GRID_YELLOW;
  return GRID_WHITE;
}

void draw_confirmation(T_VORN_STORE_VIEW& v) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  const T_GLYX_TEXTGRID* page = v.pages[4];
  grid_blit(page, screen, 0, 0);
  // Both confirmations share this page, so the selling one puts its own word on the button. It has
  // to come before vorn_shop_choice, which draws the focused choice.
  if (v.view == VORN_STORE_SELL_CONFIRM)
    grid_print(screen, 26, 45, "Sell", GRID_DARK_GREY, GRID_BLACK, GRID_ALIGN_LEFT);
  // The current view is a confirmation and has no row in the table; back_view is the section the
  // entry was chosen from.
  vorn_shop_centred(8, section(v.back_view).title, GRID_LIGHT_GREEN);
  T_VORN_WEAPON* weapon = nullptr;
  T_VORN_ENHANCER* enhancer = nullptr;
  v.list.fetch(&weapon, &enhancer, nullptr);
  vorn_shop_details(v.list, page, v.description, weapon);
  vorn_shop_name_line(weapon ? weapon->format_name(false) : enhancer ? enhancer->format_name() : "", v.price);
  if (v.view == VORN_STORE_BUY_CONFIRM) {
    const int32_t m = vorn_clamp_index(v.afford.message, 7);
    char line[96];
    // The notice is the format and may use one %s for the kind of item; a notice without it
    // ignores the argument.
    std::snprintf(line, sizeof line, VORN_NOTICES[NOTICE_FIRST_AFFORD + m], weapon ? "weapon" : "enhancer");
    vorn_shop_centred(41, line, afford_colour(m));
  } else if (!v.can_sell) {
    vorn_shop_centred(41, "You cannot sell your only weapon!", GRID_LIGHT_RED);
  }
  vorn_shop_choice(v.focus);
}

}  // namespace

int32_t vorn_store_section_kind(int32_t view) { return section(view).kind; }

void vorn_store_draw(T_VORN_STORE_VIEW& v) {
  switch (v.view) {
    case VORN_STORE_MAIN: draw_main(v); break;
    case VORN_STORE_BUY_MENU: draw_menu(v.pages[1], v.buy_cursor); break;
    case VORN_STORE_SELL_MENU: draw_menu(v.pages[2], v.sell_cursor); break;
    case VORN_STORE_BUY_CONFIRM:
    case VORN_STORE_SELL_CONFIRM: draw_confirmation(v); break;
    // The section views have no cases of their own and all arrive here, so a new view of another
    // sort needs its own case above.
    default: draw_section(v); break;
  }
  vorn_draw_status_bar("Store");
}
