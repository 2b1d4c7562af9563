// VORN_SUB_INVENTORY: everything the player owns, read-only: a summary, four tabs
// of item lists and the details of a weapon or an enhancer.
#include <cstdio>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/vorn_game.h"
#include "games/arenarch/vorn_inventory.h"
#include "games/arenarch/vorn_item_pictures.h"
#include "games/arenarch/vorn_itemlist.h"
#include "games/arenarch/vorn_page_errors.h"
#include "games/arenarch/vorn_shop_panels.h"
#include "runtime/format.h"
#include "runtime/input.h"
#include "runtime/input_wait.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_highlight.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

// Runs a read-only browser of the player's goods as a small state machine held in one T_INVENTORY.
// Each frame the input handler of the current view may change view, focus or leave, and then the
// draw function of the resulting view paints the screen, so a new view appears in the same frame.
// Confirm on a tab of the summary sets up the item list for it; a chosen weapon or enhancer goes
// on to the details, which return to the list they came from. The summary figures are taken once
// on entry, and leaving hands control back to the game menu.
enum { VIEW_SUMMARY = 0, VIEW_WEAPONS, VIEW_INGOTS, VIEW_ENHANCERS, VIEW_STARS, VIEW_DETAILS };
enum { FOCUS_TABS = 0, FOCUS_LIST = 1, FOCUS_BOTTOM = 2 };
// Tabs run in screen order, with enhancers before ingots, while the views have ingots first. One
// number can't be turned into the other by adding 1; tab_of_view searches the table instead.
enum { TAB_WEAPONS = 0, TAB_ENHANCERS, TAB_INGOTS, TAB_STARS, TAB_COUNT };

// The tab's cells are x0 to x1 on row 8. view is what Confirm opens, kind is what the item list is
// built for, and empty is printed in place of a list without entries.
struct T_TAB {
  int32_t x0, x1, view, kind;
  const char* empty;
};
// Rows must stay in the order of the TAB_ values, because the tab cursor indexes this table
// directly.
const T_TAB k_tabs[TAB_COUNT] = {
    {17, 27, VIEW_WEAPONS, ITEMLIST_OWNED_WEAPONS, "You don't have any weapons!"},
    {29, 41, VIEW_ENHANCERS, ITEMLIST_OWNED_ENHANCERS, "You don't have any enhancers!"},
    {43, 52, VIEW_INGOTS, ITEMLIST_OWNED_INGOTS, "You don't have any ingots!"},
    {54, 62, VIEW_STARS, ITEMLIST_STARS, "You don't have any stars!"},
};

// The summary and the details have no tab of their own and would come out as weapons, so
// draw_details marks its tab from back_view.
int32_t tab_of_view(int32_t view) {
  for (int32_t t = 0; t < TAB_COUNT; ++t)
    if (k_tabs[t].view == view) return t;
  return TAB_WEAPONS;
}

// State of one visit. The three pages are owned here and deleted at the end of
// vorn_inventory_screen. back_view is the tab view that opened the details, and description holds
// their text between frames.
struct T_INVENTORY {
  T_GLYX_TEXTGRID* tabs_page = nullptr;
  T_GLYX_TEXTGRID* summary_page = nullptr;
  T_GLYX_TEXTGRID* details_page = nullptr;
  T_VORN_INVENTORY_SUMMARY summary;
  int32_t view = VIEW_SUMMARY, focus = FOCUS_TABS, tab = TAB_WEAPONS, back_view = VIEW_WEAPONS;
  T_VORN_ITEMLIST list;
  char description[VORN_SHOP_TEXT_BYTES] = {};
  bool leave = false;
};

// Leaves tab as it was, so the cursor returns to the tab just closed. The wait for release comes
// last because Confirm and Cancel mean something else on the summary.
void to_summary(T_INVENTORY& v) {
  ui_sound(UI_SOUND_MOVE);
  v.view = VIEW_SUMMARY;
  v.focus = FOCUS_TABS;
  input_wait_released();
}

void input_summary(T_INVENTORY& v) {
  if (v.focus == FOCUS_TABS) v.tab = vorn_take_left_right(v.tab, TAB_COUNT);
  if (input_button_pressed(BUTTON_UP) || input_button_pressed(BUTTON_DOWN)) {
    ui_sound(UI_SOUND_MOVE);
    // There are just two stops, so Up and Down do the same thing: swap between the tabs and the
    // bottom button.
    v.focus = v.focus == FOCUS_TABS ? FOCUS_BOTTOM : FOCUS_TABS;
  }
  if (input_button_pressed(BUTTON_CANCEL)) {
    v.leave = true;
  } else if (input_button_pressed(BUTTON_CONFIRM)) {
    if (v.focus == FOCUS_BOTTOM) {
      v.leave = true;
      return;
    }
    ui_sound(UI_SOUND_ACCEPT);
    const T_TAB& tab = k_tabs[v.tab];
    v.view = tab.view;
    v.list.setup(tab.kind);
    // An empty tab has nothing to select, so the focus starts on the bottom button.
    v.focus = v.list.count > 0 ? FOCUS_LIST : FOCUS_BOTTOM;
    input_wait_released();
    v.list.update(nullptr, nullptr, nullptr, nullptr);
  }
}

// Cancel is tested before the list is updated, so it closes the tab from either focus. While the
// list has the focus the function returns early, and a press can't reach the bottom button in the
// same frame.
void input_tab(T_INVENTORY& v) {
  if (input_button_pressed(BUTTON_CANCEL)) {
    to_summary(v);
    return;
  }
  if (v.focus == FOCUS_LIST) {
    T_VORN_WEAPON* weapon = nullptr;
    T_VORN_ENHANCER* enhancer = nullptr;
    bool leave = false;
    // The details need a weapon or an enhancer record. An update that hands back neither falls
    // through to the leave test.
    if (v.list.update(&weapon, &enhancer, nullptr, &leave) && (weapon || enhancer)) {
      v.back_view = v.view;
      ui_sound(UI_SOUND_ACCEPT);
      v.view = VIEW_DETAILS;
      // Formatted once here; draw_details then reads the kept text on each frame.
      vorn_shop_keep_text(v.description, weapon ? weapon->format_description() : enhancer->format_description());
      v.focus = FOCUS_BOTTOM;
    } else if (leave) {
      v.focus = FOCUS_BOTTOM;
    }
    return;
  }
  // The way back into the list is closed while it is empty, since there would be no entry to
  // highlight.
  if ((input_button_pressed(BUTTON_UP) || input_button_pressed(BUTTON_DOWN)) && v.list.count > 0) {
    ui_sound(UI_SOUND_MOVE);
    v.focus = FOCUS_LIST;
  } else if (input_button_pressed(BUTTON_CONFIRM)) {
    to_summary(v);
  }
}

// Goes back to the view that opened the details without setting the list up again, so its pictures
// need no rebuilding.
void input_details(T_INVENTORY& v) {
  if (!input_button_pressed(BUTTON_CANCEL) && !input_button_pressed(BUTTON_CONFIRM)) return;
  ui_sound(UI_SOUND_MOVE);
  v.view = v.back_view;
  v.focus = FOCUS_LIST;
  input_wait_released();
}

void print_figure(int32_t x, int32_t y, int64_t figure, ALLEGRO_COLOR colour) {
  grid_print(shell().screen, x, y, format_thousands(vorn_inventory_shown(figure)), colour, GRID_BLACK,
             GRID_ALIGN_RIGHT);
}

void draw_summary(const T_INVENTORY& v) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  grid_blit(v.summary_page, screen, 0, 0);
  const T_VORN_INVENTORY_SUMMARY& s = v.summary;
  // Counts print right-aligned at column 40 in the row's own colour, values at column 56. The last
  // row holds the grand totals.
  const struct {
    int32_t row;
    int64_t count, value;
    ALLEGRO_COLOR colour;
  } rows[] = {{23, s.weapons, s.weapon_value, GRID_LIGHT_RED},
              {25, s.enhancers, s.enhancer_value, GRID_LIGHT_MAGENTA},
              {27, s.ingots, s.ingot_value, GRID_LIGHT_GREEN},
              {29, s.stars, s.star_value, GRID_LIGHT_CYAN},
              {33, s.items, s.total_value, GRID_YELLOW}};
  for (const auto& r : rows) {
    print_figure(40, r.row, r.count, r.colour);
    print_figure(56, r.row, r.value, colour_from_rgb_bytes(255, 224, 0));
  }
  if (v.focus == FOCUS_TABS) ui_highlight_cells(screen, k_tabs[v.tab].x0, k_tabs[v.tab].x1, 8);
  else vorn_shop_bottom_button();
}

void mark_open_tab(int32_t view) {
  const T_TAB& tab = k_tabs[tab_of_view(view)];
  grid_fill_rect_colours(shell().screen, tab.x0, 8, tab.x1, 8, GRID_YELLOW, GRID_RED);
}

// Weapons and enhancers are named from their own records. For ingots and stars fetch gives no
// record, only an index, which is the material or star number and not the place in the list. With
// no valid selection nothing is drawn.
void draw_item_line(const T_INVENTORY& v) {
  T_VORN_WEAPON* weapon = nullptr;
  T_VORN_ENHANCER* enhancer = nullptr;
  int32_t index = -1;
  v.list.fetch(&weapon, &enhancer, &index);
  if (weapon) {
    vorn_shop_name_line(weapon->format_name(false), weapon->price);
  } else if (enhancer) {
    vorn_shop_name_line(enhancer->format_name(), enhancer->price);
  } else if (index >= 0 && v.view == VIEW_INGOTS) {
    const T_VORN_MATERIAL& m = VORN_MATERIALS[vorn_clamp_index(index, VORN_MATERIAL_COUNT)];
    char name[96];
    std::snprintf(name, sizeof name, "%s Ingot", m.name);
    vorn_shop_item_line(name, m.price_pct, true);
  } else if (index >= 0 && v.view == VIEW_STARS) {
    vorn_shop_star_line(index);
  }
}

// The page is copied first because it covers the whole previous frame; the tab mark, list and
// button go on top. The item line needs the list focus, so it disappears when the focus moves to
// the bottom button.
void draw_tab(T_INVENTORY& v) {
  grid_blit(v.tabs_page, shell().screen, 0, 0);
  mark_open_tab(v.view);
  if (v.list.count == 0) {
    vorn_shop_centred(13, k_tabs[tab_of_view(v.view)].empty, GRID_LIGHT_RED);
  } else {
    v.list.draw(v.focus == FOCUS_LIST);
    if (v.focus == FOCUS_LIST) draw_item_line(v);
  }
  if (v.focus == FOCUS_BOTTOM) vorn_shop_bottom_button();
}

void draw_details(T_INVENTORY& v) {
  grid_blit(v.details_page, shell().screen, 0, 0);
  mark_open_tab(v.back_view);
  T_VORN_WEAPON* weapon = nullptr;
  // Null when the details are those of an enhancer.
  v.list.fetch(&weapon, nullptr, nullptr);
  vorn_shop_details(v.list, v.details_page, v.description, weapon);
  draw_item_line(v);
  vorn_shop_bottom_button();
}

}  // namespace

int32_t vorn_inventory_shown(int64_t figure) {
  return figure > INT32_MAX ? INT32_MAX : figure < INT32_MIN ? INT32_MIN : int32_t(figure);
}

T_VORN_INVENTORY_SUMMARY vorn_inventory_summary() {
  const T_VORN_STATE& st = vorn();
  T_VORN_INVENTORY_SUMMARY s;
  s.weapons = int64_t(st.holdings.weapons.size());
  s.enhancers = int64_t(st.holdings.enhancers.size());
  for (const T_VORN_WEAPON& w : st.holdings.weapons) s.weapon_value += w.price;
  for (const T_VORN_ENHANCER& e : st.holdings.enhancers) s.enhancer_value += e.price;
  for (int32_t m = 0; m < VORN_MATERIAL_COUNT; ++m) {
    // The count is widened before the multiplication: 50,000 ingots at 50,000 make 2,500,000,000,
    // which 32 bits can't hold. The stars below are handled the same way.
    s.ingots += st.block.ingots[m];
    s.ingot_value += int64_t(st.block.ingots[m]) * VORN_MATERIALS[m].price_pct;
  }
  for (int32_t c = 0; c < VORN_STAR_COUNT; ++c) {
    s.stars += st.block.stars[c];
    s.star_value += int64_t(st.block.stars[c]) * VORN_STARS[c].value;
  }
  // Both totals add the full 64-bit figures; clamping happens only when a figure is printed.
  s.items = s.weapons + s.enhancers + s.ingots + s.stars;
  s.total_value = s.weapon_value + s.enhancer_value + s.ingot_value + s.star_value;
  return s;
}

void vorn_inventory_screen() {
  T_INVENTORY v;
  v.tabs_page = ui_load_page("vorn_inventory", false, VORN_PAGES_INVENTORY_TABS);
  v.summary_page = ui_load_page("vorn_inventory2", false, VORN_PAGES_INVENTORY_SUMMARY);
  v.details_page = ui_load_page("vorn_inventory3", false, VORN_PAGES_INVENTORY_DETAILS);
  v.summary = vorn_inventory_summary();
  ui_sound(UI_SOUND_ACCEPT);
  screen_push_mode(0);
  while (!v.leave) {
    screen_begin_frame();
    if (v.view == VIEW_SUMMARY) input_summary(v);
    else if (v.view == VIEW_DETAILS) input_details(v);
    else input_tab(v);
    screen_run_ticks(vorn_tick_play_time);
    if (v.view == VIEW_SUMMARY) draw_summary(v);
    else if (v.view == VIEW_DETAILS) draw_details(v);
    else draw_tab(v);
    vorn_draw_status_bar("Inventory");
    screen_end_frame();
  }
  screen_pop_mode();
  vorn().sub_state = VORN_SUB_GAME_MENU;
  ui_sound(UI_SOUND_MOVE);
  // Frees the pictures of the last opened tab; setup has already freed those of earlier ones.
  v.list.release();
  delete v.tabs_page;
  delete v.summary_page;
  delete v.details_page;
}
