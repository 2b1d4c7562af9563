// VORN_SUB_STORE: the store. Weapons and enhancers change hands through a
// confirmation that judges the price; ingots and stars one per confirm.
#include "engine/grid_palette.h"
#include "games/arenarch/core/vorn_items.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/vorn_game.h"
#include "games/arenarch/vorn_page_errors.h"
#include "games/arenarch/vorn_sounds.h"
#include "games/arenarch/vorn_store_screen.h"
#include "resources/pages/arenarch/vorn_store_layout.h"
#include "runtime/input.h"
#include "runtime/input_wait.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

// Runs the store as a loop over one T_VORN_STORE_VIEW, whose view field picks the input handler
// for each frame. Control goes from the main page to the buy or sell menu and on to a section
// list. Ingots and stars trade straight from that list, while weapons and enhancers pass through a
// confirmation that remembers its list in back_view. A confirmed trade only sets trade_due;
// run_trade acts on it after the frame has ended, because it shows a message and waits for input
// of its own.
constexpr int32_t BUY_SECTIONS = 5, SELL_SECTIONS = 4;
// The view each choice of the first page opens, in the order of its cursor;
// -1 leaves the store.
constexpr T_PAGE_CHOICE k_choices[] = {
    {VORN_STORE_BUY, VORN_STORE_BUY_MENU},
    {VORN_STORE_SELL, VORN_STORE_SELL_MENU},
    {VORN_STORE_LEAVE, -1},
};
// input_main uses the button cursor as an index into k_choices, so a row out of step with the page
// would open the wrong view.
static_assert(page_buttons_match(k_choices, VORN_STORE_BUTTONS), "each store choice needs its row here");

// Relies on the cheap, standard and rare views being consecutive in the enum. run_trade asks it
// about back_view to tell a weapon trade from an enhancer trade.
bool is_weapon_view(int32_t view) {
  return (view >= VORN_STORE_BUY_CHEAP && view <= VORN_STORE_BUY_RARE) || view == VORN_STORE_SELL_WEAPONS;
}

void open_section(T_VORN_STORE_VIEW& v, int32_t view, bool selling) {
  ui_sound(UI_SOUND_ACCEPT);
  v.view = view;
  v.selling = selling;
  v.surcharge = view == VORN_STORE_BUY_RARE;
  v.list.setup(vorn_store_section_kind(view));
  // An empty list starts with the focus on the bottom button, and input_section keeps it there
  // while the count is 0.
  v.focus = v.list.count == 0 ? 1 : 0;
  input_wait_released();
  v.list.fetch(nullptr, nullptr, nullptr);
}

// The selling flag set by open_section tells which menu to return to. That menu's cursor is not
// touched, so it still points at the section just left.
void back_to_menu(T_VORN_STORE_VIEW& v) {
  ui_sound(UI_SOUND_MOVE);
  v.view = v.selling ? VORN_STORE_SELL_MENU : VORN_STORE_BUY_MENU;
  input_wait_released();
}

void input_main(T_VORN_STORE_VIEW& v) {
  v.main_cursor = vorn_take_left_right(v.main_cursor, VORN_STORE_BUTTON_COUNT);
  if (input_button_pressed(BUTTON_CANCEL)) {
    v.leave = true;
  } else if (input_button_pressed(BUTTON_CONFIRM)) {
    const int32_t view = k_choices[vorn_clamp_index(v.main_cursor, VORN_STORE_BUTTON_COUNT)].next;
    if (view < 0) {
      v.leave = true;
      return;
    }
    ui_sound(UI_SOUND_ACCEPT);
    v.view = view;
    input_wait_released();
  }
}

void input_menu(T_VORN_STORE_VIEW& v, int32_t& cursor, int32_t sections, int32_t first_view, bool selling) {
  const int32_t entries = sections + 1;
  const int32_t moves = input_button_take_press(BUTTON_DOWN) - input_button_take_press(BUTTON_UP);
  for (int32_t n = moves < 0 ? -moves : moves; n > 0; --n) ui_sound(UI_SOUND_MOVE);
  // The second modulo brings a negative remainder back into range. With 5 sections there are 6
  // entries, so one Up from 0 gives (-1 % 6 + 6) % 6 = 5, the entry that goes back.
  cursor = ((cursor + moves) % entries + entries) % entries;
  const bool back = input_button_pressed(BUTTON_CANCEL) || (input_button_pressed(BUTTON_CONFIRM) && cursor == sections);
  if (back) {
    ui_sound(UI_SOUND_MOVE);
    cursor = 0;
    v.view = VORN_STORE_MAIN;
    input_wait_released();
  } else if (input_button_pressed(BUTTON_CONFIRM)) {
    // Menu order must match the enum order of the section views: buy cursor 3 gives 3 + 3 = 6,
    // VORN_STORE_BUY_INGOTS.
    open_section(v, first_view + cursor, selling);
  }
}

// Ingots and stars are traded here and the view stays on the list. A weapon or enhancer is only
// prepared for the confirmation, with its price, its text and whether the trade is possible; no
// money moves until run_trade.
void confirm_entry(T_VORN_STORE_VIEW& v, T_VORN_WEAPON* weapon, T_VORN_ENHANCER* enhancer, int32_t index) {
  T_VORN_STATE& s = vorn();
  bool traded = false;
  switch (v.view) {
    case VORN_STORE_BUY_INGOTS: traded = vorn_store_buy_ingot(index); break;
    case VORN_STORE_SELL_INGOTS: traded = vorn_store_sell_ingot(index); break;
    case VORN_STORE_SELL_STARS: traded = vorn_store_sell_star(index); break;
    default: break;
  }
  if (traded) vorn_sound(VORN_SOUND_TRADE);
  if (!weapon && !enhancer) return;
  v.back_view = v.view;
  v.chosen = index;
  ui_sound(UI_SOUND_ACCEPT);
  // The confirmation opens on its second choice, so a Confirm pressed at once goes back to the
  // list. The player has to move to the first choice to trade.
  v.focus = 1;
  if (weapon) {
    v.price = vorn_weapon_trade_price(weapon->price, v.selling, v.surcharge);
    vorn_shop_keep_text(v.description, weapon->format_description());
  } else {
    v.price = vorn_trade_price(enhancer->price, v.selling);
    vorn_shop_keep_text(v.description, enhancer->format_description());
  }
  if (v.selling) {
    v.view = VORN_STORE_SELL_CONFIRM;
    // The last weapon cannot be sold: with one held, size() > 1 is false. Enhancers have no such
    // limit.
    v.can_sell = enhancer != nullptr || s.holdings.weapons.size() > 1;
  } else {
    v.view = VORN_STORE_BUY_CONFIRM;
    // Judged once on entry; input_confirmation then reads afford.allowed on each frame.
    v.afford =
        vorn_store_judge(v.price, s.block.money, s.block.winnings, enhancer != nullptr, !s.holdings.weapons.empty());
  }
}

void input_section(T_VORN_STORE_VIEW& v) {
  if (input_button_pressed(BUTTON_CANCEL)) {
    back_to_menu(v);
    return;
  }
  if (v.focus == 0) {
    T_VORN_WEAPON* weapon = nullptr;
    T_VORN_ENHANCER* enhancer = nullptr;
    int32_t index = -1;
    bool leave = false;
    if (v.list.update(&weapon, &enhancer, &index, &leave)) confirm_entry(v, weapon, enhancer, index);
    else if (leave) v.focus = 1;
    return;
  }
  // Up and Down both lead from the bottom button back into the list, but only when it has entries.
  if ((input_button_pressed(BUTTON_UP) || input_button_pressed(BUTTON_DOWN)) && v.list.count > 0) {
    ui_sound(UI_SOUND_MOVE);
    v.focus = 0;
  } else if (input_button_pressed(BUTTON_CONFIRM)) {
    back_to_menu(v);
  }
}

// No trade took place, so the list is still valid and needs no new setup. It also has at least the
// entry that was chosen, so the focus can go straight to it.
void back_to_list(T_VORN_STORE_VIEW& v) {
  v.view = v.back_view;
  v.focus = 0;
}

void input_confirmation(T_VORN_STORE_VIEW& v) {
  // When the trade is not possible the focus cannot be toggled and stays on the second choice, so
  // Confirm can only go back.
  const bool possible = v.view == VORN_STORE_BUY_CONFIRM ? v.afford.allowed : v.can_sell;
  if (possible && (input_button_pressed(BUTTON_LEFT) || input_button_pressed(BUTTON_RIGHT))) {
    ui_sound(UI_SOUND_MOVE);
    v.focus ^= 1;
  }
  if (input_button_pressed(BUTTON_CANCEL)) {
    ui_sound(UI_SOUND_MOVE);
    back_to_list(v);
    input_wait_released();
  } else if (input_button_pressed(BUTTON_CONFIRM)) {
    input_wait_released();
    if (v.focus == 0 && possible) v.trade_due = true;
    else back_to_list(v);
  }
}

// The confirmed trade, its message over the confirmation, and the list
// built anew.
void run_trade(T_VORN_STORE_VIEW& v) {
  v.trade_due = false;
  // The kind comes from back_view because view now holds the confirmation, which is the same for
  // weapons and enhancers.
  const bool weapon = is_weapon_view(v.back_view);
  if (v.view == VORN_STORE_BUY_CONFIRM) {
    vorn_shop_message_box(weapon ? "You bought a new weapon!" : "You bought a new enhancer!", GRID_LIGHT_GREEN);
    vorn_sound(VORN_SOUND_TRADE);
    // The difference numbers the weapon sections from 0: cheap 0, standard 1, rare 2.
    if (weapon) vorn_store_buy_weapon(v.back_view - VORN_STORE_BUY_CHEAP, v.chosen, v.price);
    else vorn_store_buy_enhancer(v.chosen, v.price);
  } else {
    vorn_shop_message_box(weapon ? "You sold a weapon!" : "You sold an enhancer!", GRID_LIGHT_CYAN);
    vorn_sound(VORN_SOUND_TRADE);
    if (weapon) vorn_store_sell_weapon(v.chosen, v.price);
    else vorn_store_sell_enhancer(v.chosen, v.price);
  }
  ui_wait_any_input_plain();
  v.view = v.back_view;
  v.list.setup(vorn_store_section_kind(v.view));
  // Trading away the last entry leaves the list empty, so the focus moves to the bottom button as
  // in open_section.
  v.focus = v.list.count == 0 ? 1 : 0;
}

}  // namespace

void vorn_store_screen() {
  T_VORN_STORE_VIEW v;
  static const char* const names[5] = {"vorn_store_entry1", "vorn_store_entry2", "vorn_store_entry3",
                                       "vorn_store_entry4", "vorn_store_entry5"};
  for (int32_t i = 0; i < 5; ++i) v.pages[i] = ui_load_page(names[i], false, VORN_PAGES_STORE + 100 * i);
  ui_sound(UI_SOUND_ACCEPT);
  screen_push_mode(0);
  while (!v.leave) {
    screen_begin_frame();
    switch (v.view) {
      case VORN_STORE_MAIN: input_main(v); break;
      case VORN_STORE_BUY_MENU: input_menu(v, v.buy_cursor, BUY_SECTIONS, VORN_STORE_BUY_CHEAP, false); break;
      case VORN_STORE_SELL_MENU: input_menu(v, v.sell_cursor, SELL_SECTIONS, VORN_STORE_SELL_WEAPONS, true); break;
      case VORN_STORE_BUY_CONFIRM:
      case VORN_STORE_SELL_CONFIRM: input_confirmation(v); break;
      default: input_section(v); break;
    }
    screen_run_ticks(vorn_tick_play_time);
    // The frame that sets leave is not drawn, but it still reaches screen_end_frame to match its
    // screen_begin_frame.
    if (!v.leave) vorn_store_draw(v);
    screen_end_frame();
    if (v.trade_due) run_trade(v);
  }
  screen_pop_mode();
  vorn().sub_state = VORN_SUB_GAME_MENU;
  ui_sound(UI_SOUND_MOVE);
  v.list.release();
  for (T_GLYX_TEXTGRID* page : v.pages) delete page;
}
