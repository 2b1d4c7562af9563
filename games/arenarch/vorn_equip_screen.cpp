// VORN_SUB_EQUIP: the weapon and the shield the player takes into battle.
#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/vorn_game.h"
#include "games/arenarch/vorn_item_pictures.h"
#include "games/arenarch/vorn_itemlist.h"
#include "games/arenarch/vorn_page_errors.h"
#include "games/arenarch/vorn_resident.h"
#include "games/arenarch/vorn_shop_panels.h"
#include "runtime/input.h"
#include "runtime/input_wait.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_highlight.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

// Lets the player choose the weapon and shield to fight with. One T_EQUIP holds the state of the
// loop: each frame runs the input handler of the current view, then the ticks, then the drawing of
// whichever view the input left behind, so a change of view shows in the same frame. A weapon goes
// from the main view through the list to a details view for confirmation, while a shield is taken
// straight from its list. Choices are written to the player at once, so leaving has nothing to
// save.
enum { VIEW_MAIN = 0, VIEW_WEAPONS, VIEW_DETAILS, VIEW_SHIELDS };
// The values must stay 0 and 1, because left and right switch panels with an exclusive or.
enum { PANEL_WEAPON = 0, PANEL_SHIELD };
constexpr int32_t CHARACTER_DOT = 250;

// The meaning of focus depends on the view: 0 is the panels, the list or the equip answer, and 1
// is the bottom button or the way back. chosen is the index of the weapon in the details view, -1
// until one is opened. leave_request only returns to the main view; leave ends the screen.
struct T_EQUIP {
  T_GLYX_TEXTGRID* main_page = nullptr;
  T_GLYX_TEXTGRID* list_page = nullptr;
  T_GLYX_TEXTGRID* detail_page = nullptr;
  int32_t view = VIEW_MAIN, panel = PANEL_WEAPON, focus = 0, chosen = -1;
  bool leave_request = false, leave = false;
  T_VORN_ITEMLIST weapons, shields;
  char description[VORN_SHOP_TEXT_BYTES] = {};
};

// The stored index can be negative or past the end of the owned weapons, which counts as no
// weapon. Code that draws the weapon or reads two_handed asks this first.
bool equipped_valid() {
  const int32_t i = vorn().player.weapon_index;
  return i >= 0 && i < int32_t(vorn().holdings.weapons.size());
}

bool up_or_down() { return input_button_pressed(BUTTON_UP) || input_button_pressed(BUTTON_DOWN); }

// Moves each list onto what the player has now. An index out of range leaves that list's selection
// where it was.
void select_equipped(T_EQUIP& e) {
  if (equipped_valid()) e.weapons.selection = vorn().player.weapon_index;
  const int32_t shield = vorn().player.shield;
  if (shield >= 0 && shield < VORN_SHIELD_COUNT) e.shields.selection = shield;
}

// Drops whatever was browsed by selecting the equipped items again. The wait for release keeps the
// button that closed the list from acting on the main view, where cancel would leave the screen.
void back_to_main(T_EQUIP& e) {
  ui_sound(UI_SOUND_MOVE);
  e.view = VIEW_MAIN;
  select_equipped(e);
  e.focus = 0;
  e.leave_request = false;
  input_wait_released();
}

void input_main(T_EQUIP& e) {
  if (input_button_pressed(BUTTON_LEFT) || input_button_pressed(BUTTON_RIGHT)) {
    ui_sound(UI_SOUND_MOVE);
    e.panel ^= 1;
  }
  if (up_or_down()) {
    ui_sound(UI_SOUND_MOVE);
    e.focus ^= 1;
  }
  if (input_button_pressed(BUTTON_CANCEL)) {
    e.leave = true;
  } else if (input_button_pressed(BUTTON_CONFIRM)) {
    if (e.focus == 1) {
      e.leave = true;
      return;
    }
    ui_sound(UI_SOUND_ACCEPT);
    if (e.panel == PANEL_WEAPON) {
      e.view = VIEW_WEAPONS;
      // With no weapons there is nothing to select, so focus starts on the bottom button.
      e.focus = e.weapons.count == 0 ? 1 : 0;
      e.weapons.fetch(nullptr, nullptr, nullptr);
    } else {
      e.view = VIEW_SHIELDS;
      e.shields.fetch(nullptr, nullptr, nullptr);
    }
    input_wait_released();
  }
}

// The list's bottom button and its ways back, shared by both lists.
void input_list_bottom(T_EQUIP& e, const T_VORN_ITEMLIST& list) {
  if (e.focus == 1) {
    // An empty list can never take focus back, which keeps the player on the button.
    if (up_or_down() && list.count > 0) {
      ui_sound(UI_SOUND_MOVE);
      e.focus = 0;
    } else if (input_button_pressed(BUTTON_CONFIRM)) {
      e.leave_request = true;
    }
  }
  // A confirm on the button sets leave_request just above, so it takes the same way out as cancel
  // within the same call.
  if (input_button_pressed(BUTTON_CANCEL) || e.leave_request) back_to_main(e);
}

void input_weapons(T_EQUIP& e) {
  if (e.focus == 0) {
    T_VORN_WEAPON* weapon = nullptr;
    int32_t index = -1;
    bool leave = false;
    // The null test matters because the weapon is dereferenced below for its description.
    if (e.weapons.update(&weapon, nullptr, &index, &leave) && weapon) {
      ui_sound(UI_SOUND_ACCEPT);
      e.view = VIEW_DETAILS;
      e.chosen = index;
      vorn_shop_keep_text(e.description, weapon->format_description());
      // A weapon already in use opens with focus on the way back, and input_details then refuses
      // to move it.
      e.focus = index == vorn().player.weapon_index ? 1 : 0;
      return;
    }
    if (leave) e.focus = 1;
    if (input_button_pressed(BUTTON_CANCEL)) back_to_main(e);
    return;
  }
  input_list_bottom(e, e.weapons);
}

void input_details(T_EQUIP& e) {
  const bool equipped = e.chosen == vorn().player.weapon_index;
  // For the equipped weapon left and right are ignored, so focus stays at 1 and confirm can only
  // return to the list.
  if (!equipped && (input_button_pressed(BUTTON_LEFT) || input_button_pressed(BUTTON_RIGHT))) {
    ui_sound(UI_SOUND_MOVE);
    e.focus ^= 1;
  }
  if (input_button_pressed(BUTTON_CONFIRM)) {
    if (e.focus == 0 && !equipped) {
      ui_sound(UI_SOUND_ACCEPT);
      vorn().player.weapon_index = e.chosen;
      // Comes after the new index is stored, so the refresh works on the weapon just picked and
      // not on the previous one.
      vorn().player.refresh_equipped_weapon();
      e.view = VIEW_MAIN;
    } else {
      ui_sound(UI_SOUND_MOVE);
      e.view = VIEW_WEAPONS;
    }
    // Shared by both outcomes: 0 means the panels in the main view and the list in the weapons
    // view.
    e.focus = 0;
    input_wait_released();
  } else if (input_button_pressed(BUTTON_CANCEL)) {
    ui_sound(UI_SOUND_MOVE);
    e.view = VIEW_WEAPONS;
    e.focus = 0;
    input_wait_released();
  }
}

void input_shields(T_EQUIP& e) {
  if (e.focus == 0) {
    int32_t index = -1;
    bool leave = false;
    if (e.shields.update(nullptr, nullptr, &index, &leave)) {
      ui_sound(UI_SOUND_ACCEPT);
      // Clamped before it is stored, so the player's shield is a valid index. A two-handed weapon
      // does not block the choice; the shield is merely shown as greyed.
      vorn().player.shield = vorn_clamp_index(index, VORN_SHIELD_COUNT);
      e.view = VIEW_MAIN;
      e.focus = 0;
      return;
    }
    if (leave) e.focus = 1;
    if (input_button_pressed(BUTTON_CANCEL)) back_to_main(e);
    return;
  }
  input_list_bottom(e, e.shields);
}

// Works on cells already on the screen, so the shield must be drawn first. The three rectangles
// leave out the corners: rows 18 and 37 span 46 to 63, the rows between span 45 to 64.
void grey_shield_panel(T_GLYX_TEXTGRID* screen) {
  grid_fill_rect_colours(screen, 46, 18, 63, 18, GRID_DARK_GREY, GRID_BLACK);
  grid_fill_rect_colours(screen, 45, 19, 64, 36, GRID_DARK_GREY, GRID_BLACK);
  grid_fill_rect_colours(screen, 46, 37, 63, 37, GRID_DARK_GREY, GRID_BLACK);
  for (int32_t y = 18; y <= 37; ++y)
    for (int32_t x = 45; x <= 64; ++x)
      if (grid_get_char(screen, x, y) == CHARACTER_DOT) grid_set_char(screen, x, y, 0);
  vorn_shop_centred(41, "Two-Handed Weapon is Equipped", GRID_LIGHT_GREEN);
}

void draw_main(T_EQUIP& e) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  grid_blit(e.main_page, screen, 0, 0);
  if (!equipped_valid()) {
    // Without a weapon, an 18 by 18 picture from page 0 of the shield sheet fills the panel, or
    // nothing if the sheet is not loaded.
    if (T_GLYX_TEXTGRID* shields = vorn_resident().shields) {
      // The sheet is shared through vorn_resident, so its current page is put back after the blit
      // for its other users.
      const int32_t was = shields->page;
      shields->set_page(0);
      grid_blit_rect(shields, screen, 1, 1, 18, 18, 16, 19, true, true, true);
      shields->set_page(was);
    }
  } else {
    e.weapons.draw_compact(14, 17, false, false);
  }
  e.shields.draw_compact(44, 17, false, false);
  if (equipped_valid() && vorn().player.two_handed) grey_shield_panel(screen);
  if (e.focus == 0) {
    // The panels are 30 cells apart: the blinking box spans 13 to 36 around the weapon and 43 to
    // 66 around the shield.
    const int32_t x0 = e.panel == PANEL_WEAPON ? 13 : 43;
    grid_draw_box(screen, x0, 16, x0 + 23, 39, 0, ui_blink_colour(UI_HIGHLIGHT_PERIOD, GRID_WHITE, GRID_BLACK),
                  GRID_BLACK, GRID_BOX_DOUBLE, false);
  } else {
    vorn_shop_bottom_button();
  }
}

// Uses the list's current selection; when that yields no weapon, the line is left out.
void draw_weapon_line(const T_VORN_ITEMLIST& list) {
  T_VORN_WEAPON* weapon = nullptr;
  list.fetch(&weapon, nullptr, nullptr);
  if (!weapon) return;
  vorn_shop_name_line(weapon->format_name(false), weapon->price);
}

void draw_weapons(T_EQUIP& e) {
  grid_blit(e.list_page, shell().screen, 0, 0);
  vorn_shop_centred(8, "Select a Weapon to Equip", GRID_LIGHT_CYAN);
  if (e.weapons.count == 0) {
    vorn_shop_centred(13, "You don't have any weapons!", GRID_LIGHT_RED);
  } else {
    e.weapons.draw(e.focus == 0);
    if (e.focus == 0) draw_weapon_line(e.weapons);
  }
  if (e.focus == 1) vorn_shop_bottom_button();
}

void draw_details(T_EQUIP& e) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  grid_blit(e.detail_page, screen, 0, 0);
  grid_print(screen, 25, 45, "Equip!", GRID_DARK_GREY, GRID_BLACK, GRID_ALIGN_LEFT);
  vorn_shop_centred(8, "Select a Weapon to Equip", GRID_LIGHT_CYAN);
  T_VORN_WEAPON* weapon = nullptr;
  // Fetched again each frame from the list's selection, which input_details does not touch, so no
  // weapon pointer is kept between frames.
  e.weapons.fetch(&weapon, nullptr, nullptr);
  vorn_shop_details(e.weapons, e.detail_page, e.description, weapon);
  draw_weapon_line(e.weapons);
  if (e.chosen == vorn().player.weapon_index)
    vorn_shop_centred(41, "You have already equipped this weapon!", GRID_YELLOW);
  else vorn_shop_centred(41, "Equip this weapon and bring it into battle?", GRID_LIGHT_GREEN);
  vorn_shop_choice(e.focus);
}

void draw_shields(T_EQUIP& e) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  grid_blit(e.list_page, screen, 0, 0);
  // The flag counts only alongside a valid weapon index; without one it could describe a weapon
  // the player no longer has.
  const bool two_handed = equipped_valid() && vorn().player.two_handed;
  vorn_shop_centred(8,
                    two_handed ? "Select a Shield to Prep when Using a One-Handed Weapon" : "Select a Shield to Equip",
                    GRID_LIGHT_CYAN);
  e.shields.draw(e.focus == 0);
  if (e.focus == 1) {
    vorn_shop_bottom_button();
    return;
  }
  int32_t index = 0;
  e.shields.fetch(nullptr, nullptr, &index);
  grid_print(screen, 6, 13, VORN_SHIELDS[vorn_clamp_index(index, VORN_SHIELD_COUNT)].line, GRID_WHITE, GRID_BLACK,
             GRID_ALIGN_LEFT);
  // Tints figures inside the line just printed, so it must follow the print, which sets the whole
  // line white. The columns are fixed: the text starts at 6, so 37 and 38 are its characters 31
  // and 32, and the texts in VORN_SHIELDS must keep that alignment.
  grid_fill_rect_fg(screen, 37, 13, 38, 13, GRID_LIGHT_RED);
  grid_fill_rect_fg(screen, 56, 13, 57, 13, GRID_LIGHT_GREEN);
  grid_fill_rect_fg(screen, 70, 13, 73, 13, GRID_LIGHT_CYAN);
}

}  // namespace

void vorn_equip_screen() {
  T_EQUIP e;
  e.main_page = ui_load_page("vorn_equipscreen", false, VORN_PAGES_EQUIP);
  e.list_page = ui_load_page("vorn_store_entry4", false, VORN_PAGES_EQUIP_LIST);
  e.detail_page = ui_load_page("vorn_store_entry5", false, VORN_PAGES_EQUIP_DETAILS);
  e.weapons.setup(ITEMLIST_OWNED_WEAPONS);
  e.shields.setup(ITEMLIST_SHIELDS);
  // Runs after both setups, so the lists open on what the player has equipped.
  select_equipped(e);
  e.weapons.fetch(nullptr, nullptr, nullptr);
  e.shields.fetch(nullptr, nullptr, nullptr);
  ui_sound(UI_SOUND_ACCEPT);
  screen_push_mode(0);
  while (!e.leave) {
    screen_begin_frame();
    switch (e.view) {
      case VIEW_MAIN: input_main(e); break;
      case VIEW_WEAPONS: input_weapons(e); break;
      case VIEW_DETAILS: input_details(e); break;
      default: input_shields(e); break;
    }
    screen_run_ticks(vorn_tick_play_time);
    // Reads the view again, since the input handler may have changed it.
    switch (e.view) {
      case VIEW_MAIN: draw_main(e); break;
      case VIEW_WEAPONS: draw_weapons(e); break;
      case VIEW_DETAILS: draw_details(e); break;
      default: draw_shields(e); break;
    }
    // Drawn after the view, whose full page would otherwise cover it.
    vorn_draw_status_bar("Equip");
    screen_end_frame();
  }
  screen_pop_mode();
  vorn().sub_state = VORN_SUB_GAME_MENU;
  ui_sound(UI_SOUND_MOVE);
  e.weapons.release();
  e.shields.release();
  delete e.main_page;
  delete e.list_page;
  delete e.detail_page;
}
