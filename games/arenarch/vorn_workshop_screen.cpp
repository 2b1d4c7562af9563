// VORN_SUB_WORKSHOP: the workshop puts enhancers onto owned weapons and repairs
// worn ones with ingots of their material, as well as Smithing allows.
#include <cstdio>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/core/vorn_workshop.h"
#include "games/arenarch/vorn_game.h"
#include "games/arenarch/vorn_item_pictures.h"
#include "games/arenarch/vorn_itemlist.h"
#include "games/arenarch/vorn_page_errors.h"
#include "games/arenarch/vorn_shop_panels.h"
#include "games/arenarch/vorn_sounds.h"
#include "resources/pages/arenarch/vorn_workshop_layout.h"
#include "runtime/input.h"
#include "runtime/input_wait.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

// Lets the player improve an owned weapon with an enhancer or repair it, through a chain of views
// whose state sits in one T_WORKSHOP. In each pass of the loop the current view's input handler
// may change the view, and the view that results is then drawn. A question only flags a confirmed
// job; the loop carries it out after the frame has ended, because the job shows its own message
// and waits for input. Both jobs choose from the same weapon list, and the view tells them apart.
enum {
  VIEW_MAIN = 0,
  VIEW_ENHANCE_WEAPONS,
  VIEW_ENHANCE_QUESTION,
  VIEW_ENHANCERS,
  VIEW_APPLY_QUESTION,
  VIEW_REPAIR_WEAPONS,
  VIEW_REPAIR_QUESTION
};
// The view each choice of the first page opens, in the order of its cursor;
// -1 leaves the workshop.
constexpr T_PAGE_CHOICE k_choices[] = {
    {VORN_WORKSHOP_ENHANCE, VIEW_ENHANCE_WEAPONS},
    {VORN_WORKSHOP_REPAIR, VIEW_REPAIR_WEAPONS},
    {VORN_WORKSHOP_LEAVE, -1},
};
static_assert(page_buttons_match(k_choices, VORN_WORKSHOP_BUTTONS), "each workshop choice needs its row here");
// The cursor's place on a choice, where a job or a list returns to.
constexpr int32_t CURSOR_ENHANCE = page_button_index(VORN_WORKSHOP_BUTTONS, VORN_WORKSHOP_ENHANCE);
constexpr int32_t CURSOR_REPAIR = page_button_index(VORN_WORKSHOP_BUTTONS, VORN_WORKSHOP_REPAIR);
// A refusal's message number is added to this to find its text in VORN_NOTICES, so the refusals
// there must stay together and in the order of the message numbers.
constexpr int32_t NOTICE_FIRST_REFUSAL = 7;
constexpr const char* k_enhancer_title = "Now select an Enhancer to Apply to your Weapon";

// The meaning of focus depends on the view: in a list 0 is the rows and 1 the bottom button, in a
// question 0 is the accepting choice and 1 the way back.
struct T_WORKSHOP {
  T_GLYX_TEXTGRID* pages[3] = {};  // main, lists, questions
  int32_t view = VIEW_MAIN, cursor = CURSOR_ENHANCE, focus = 0;
  // back_request carries a press on a back choice to the end of the same handler, and go_back
  // clears it. allowed says whether the open question may be accepted at all.
  bool back_request = false, allowed = false, job_due = false, leave = false;
  int32_t message = VORN_WORKSHOP_NO_MESSAGE;
  // Positions among the owned items, set when a row is chosen and used by run_job; -1 means that
  // nothing has been chosen yet.
  int32_t weapon_index = -1, enhancer_index = -1;
  T_VORN_ITEMLIST weapons, enhancers;
  char description[VORN_SHOP_TEXT_BYTES] = {};
};

bool up_or_down() { return input_button_pressed(BUTTON_UP) || input_button_pressed(BUTTON_DOWN); }

// Finds the weapon again by its index at each call instead of keeping a pointer in the screen's
// state. The result is null when nothing is chosen or the index no longer fits the list, so test
// it before use.
T_VORN_WEAPON* chosen_weapon(const T_WORKSHOP& w) {
  auto& list = vorn().holdings.weapons;
  if (w.weapon_index < 0 || w.weapon_index >= int32_t(list.size())) return nullptr;
  return &list[size_t(w.weapon_index)];
}

// The material is clamped before it indexes the ingot counters, so an odd material number cannot
// read outside them.
int32_t owned_ingots(const T_VORN_WEAPON& weapon) {
  return vorn().block.ingots[vorn_clamp_index(weapon.material, VORN_MATERIAL_COUNT)];
}

// Opens a list at its first row. An empty list has no row to stand on, so the focus goes straight
// to the bottom button. The wait for release keeps the press that opened the list from also
// choosing something in it.
void open_list(T_WORKSHOP& w, int32_t view, T_VORN_ITEMLIST& list) {
  ui_sound(UI_SOUND_ACCEPT);
  w.view = view;
  if (list.count > 0) list.selection = 0;
  w.focus = list.count == 0 ? 1 : 0;
  w.back_request = false;
  input_wait_released();
  list.fetch(nullptr, nullptr, nullptr);
}

// Returns to an earlier view without touching the list selections, so a list is shown again at the
// row that was left. If back_request stayed set, the next list would take it as a second request
// and close at once.
void go_back(T_WORKSHOP& w, int32_t view) {
  ui_sound(UI_SOUND_MOVE);
  w.view = view;
  w.focus = 0;
  w.back_request = false;
  input_wait_released();
}

void to_main(T_WORKSHOP& w, int32_t cursor) {
  go_back(w, VIEW_MAIN);
  w.cursor = cursor;
}

// Cancel is tested before confirm and wins if both are pressed. Enhancing and repairing open the
// same weapon list here; only the view passed along differs, and choose_weapon later branches on
// it.
void input_main(T_WORKSHOP& w) {
  w.cursor = vorn_take_left_right(w.cursor, VORN_WORKSHOP_BUTTON_COUNT);
  if (input_button_pressed(BUTTON_CANCEL)) {
    w.leave = true;
  } else if (input_button_pressed(BUTTON_CONFIRM)) {
    const int32_t view = k_choices[vorn_clamp_index(w.cursor, VORN_WORKSHOP_BUTTON_COUNT)].next;
    if (view < 0) w.leave = true;
    else open_list(w, view, w.weapons);
  }
}

// A list's focus on its bottom button; true when the back request is due.
bool input_list_bottom(T_WORKSHOP& w, const T_VORN_ITEMLIST& list) {
  if (w.focus == 1) {
    // With an empty list the focus has nowhere to go, so up and down do nothing and the button
    // keeps it.
    if (up_or_down() && list.count > 0) {
      ui_sound(UI_SOUND_MOVE);
      w.focus = 0;
    } else if (input_button_pressed(BUTTON_CONFIRM)) {
      w.back_request = true;
    }
  }
  // Cancel asks to go back from the rows as well as from the button, so callers run this whatever
  // the focus is.
  return input_button_pressed(BUTTON_CANCEL) || w.back_request;
}

// Moves from a weapon list to its question and stores the verdict of the matching check, which
// decides what input_question accepts and what draw_question prints. The current view has to be
// read before it is replaced, since it alone tells which job is meant.
void choose_weapon(T_WORKSHOP& w, const T_VORN_WEAPON& weapon, int32_t index) {
  ui_sound(UI_SOUND_ACCEPT);
  w.weapon_index = index;
  vorn_shop_keep_text(w.description, weapon.format_description());
  // The question starts on the way back, so confirming a second time without moving does not start
  // the job.
  w.focus = 1;
  T_VORN_WORKSHOP_CHECK check;
  if (w.view == VIEW_ENHANCE_WEAPONS) {
    w.view = VIEW_ENHANCE_QUESTION;
    check = vorn_workshop_enhance_check(weapon);
  } else {
    w.view = VIEW_REPAIR_QUESTION;
    check = vorn_workshop_repair_check(weapon, vorn().player.traits[VORN_TRAIT_SMITHING], owned_ingots(weapon));
  }
  w.message = check.message;
  w.allowed = check.allowed;
}

void input_weapons(T_WORKSHOP& w) {
  if (w.focus == 0) {
    T_VORN_WEAPON* weapon = nullptr;
    int32_t index = -1;
    bool leave = false;
    if (w.weapons.update(&weapon, nullptr, &index, &leave) && weapon) {
      choose_weapon(w, *weapon, index);
      return;
    }
    if (leave) {
      ui_sound(UI_SOUND_MOVE);
      w.focus = 1;
    }
  }
  // The view still names the job at this point, so the main page's cursor returns to the choice
  // that opened the list.
  if (input_list_bottom(w, w.weapons)) to_main(w, w.view == VIEW_ENHANCE_WEAPONS ? CURSOR_ENHANCE : CURSOR_REPAIR);
}

void input_enhancers(T_WORKSHOP& w) {
  if (w.focus == 0) {
    T_VORN_ENHANCER* enhancer = nullptr;
    int32_t index = -1;
    bool leave = false;
    if (w.enhancers.update(nullptr, &enhancer, &index, &leave) && enhancer) {
      ui_sound(UI_SOUND_ACCEPT);
      w.view = VIEW_APPLY_QUESTION;
      // No check is needed here: this list is reached through an enhance question that was
      // allowed, so the weapon has already passed. The message is cleared for the same reason.
      w.allowed = true;
      w.message = VORN_WORKSHOP_NO_MESSAGE;
      vorn_shop_keep_text(w.description, enhancer->format_description());
      w.enhancer_index = index;
      w.focus = 1;
      return;
    }
    if (leave) {
      ui_sound(UI_SOUND_MOVE);
      w.focus = 1;
    }
  }
  if (!input_list_bottom(w, w.enhancers)) return;
  // With no enhancers owned, back leads past the weapon list to the main page; otherwise it goes
  // one view up, to choose another weapon.
  if (w.enhancers.count == 0) {
    to_main(w, CURSOR_ENHANCE);
  } else {
    go_back(w, VIEW_ENHANCE_WEAPONS);
    w.weapons.fetch(nullptr, nullptr, nullptr);
  }
}

// Serves all three questions. A refused question ignores left and right, and confirm then means
// back whatever the focus is. An accepted enhance question leads on to the enhancer list; the
// other two flag a job.
void input_question(T_WORKSHOP& w) {
  // Indexed by the view, so it must follow the order of the view numbers: 2 goes back to the
  // weapon list, 4 to the enhancers, 6 to the repair list. The zeros fill the views that are not
  // questions.
  static const int32_t back_views[7] = {0, 0, VIEW_ENHANCE_WEAPONS, 0, VIEW_ENHANCERS, 0, VIEW_REPAIR_WEAPONS};
  if (w.allowed && (input_button_pressed(BUTTON_LEFT) || input_button_pressed(BUTTON_RIGHT))) {
    ui_sound(UI_SOUND_MOVE);
    w.focus ^= 1;
  }
  if (input_button_pressed(BUTTON_CONFIRM)) {
    if (w.focus == 1 || !w.allowed) {
      w.back_request = true;
    } else if (w.view == VIEW_ENHANCE_QUESTION) {
      open_list(w, VIEW_ENHANCERS, w.enhancers);
      return;
    } else {
      input_wait_released();
      w.job_due = true;
      return;
    }
  }
  if (input_button_pressed(BUTTON_CANCEL) || w.back_request) go_back(w, back_views[w.view]);
}

// The confirmed job with its message over the question, after the frame.
void run_job(T_WORKSHOP& w) {
  w.job_due = false;
  if (w.view == VIEW_APPLY_QUESTION) {
    vorn_sound(VORN_SOUND_APPLIED);
    vorn_shop_message_box("Enhancer Applied!", GRID_LIGHT_CYAN);
    // Both indices refer to the holdings as they were when chosen, so this has to come before the
    // lists are set up again from the changed holdings.
    vorn_workshop_apply_owned(w.weapon_index, w.enhancer_index);
    w.enhancers.setup(ITEMLIST_OWNED_ENHANCERS);
    // The newly enhanced weapon's picture is coloured anew.
    const int32_t selection = w.weapons.selection;
    w.weapons.setup(ITEMLIST_OWNED_WEAPONS);
    // The cursor's former row is put back after the new setup if the list still reaches that far.
    if (selection >= 0 && selection < w.weapons.count) w.weapons.selection = selection;
    w.cursor = CURSOR_ENHANCE;
  } else {
    vorn_sound(VORN_SOUND_REPAIRED);
    vorn_shop_message_box("Weapon Repaired!", GRID_LIGHT_GREEN);
    vorn_workshop_repair_owned(w.weapon_index);
    w.cursor = CURSOR_REPAIR;
  }
  // The main view is set before the wait, but draw is not called until the loop's next pass, which
  // lets the message stand until the player presses something.
  w.view = VIEW_MAIN;
  w.focus = 0;
  ui_wait_any_input_plain();
}

void draw_main(const T_WORKSHOP& w) {
  grid_blit(w.pages[0], shell().screen, 0, 0);
  vorn_highlight_button(shell().screen, VORN_WORKSHOP_BUTTONS[vorn_clamp_index(w.cursor, VORN_WORKSHOP_BUTTON_COUNT)]);
}

void weapon_line(const T_VORN_WEAPON& weapon) { vorn_shop_name_line(weapon.format_name(false), weapon.price); }

void enhancer_line(const T_VORN_ENHANCER& enhancer) { vorn_shop_name_line(enhancer.format_name(), enhancer.price); }

// Relies on the order of the view numbers: everything up to VIEW_APPLY_QUESTION belongs to
// enhancing, and the two repair views follow. A new view must be added on the right side of that
// border.
const char* weapons_title(int32_t view) {
  return view <= VIEW_APPLY_QUESTION ? "Select a Weapon to Enhance" : "Select a Weapon to Repair";
}

// Draws any of the three lists; the flag picks the title, the colour and the text for an empty
// list. The name and price line appears only while the rows have the focus.
void draw_list(T_WORKSHOP& w, T_VORN_ITEMLIST& list, bool weapons) {
  grid_blit(w.pages[1], shell().screen, 0, 0);
  vorn_shop_centred(8, weapons ? weapons_title(w.view) : k_enhancer_title,
                    weapons ? GRID_LIGHT_GREEN : GRID_LIGHT_CYAN);
  if (list.count == 0) {
    vorn_shop_centred(13, weapons ? "You don't have any weapons!" : "You don't have any enhancers!", GRID_LIGHT_RED);
  } else {
    list.draw(w.focus == 0);
    if (w.focus == 0) {
      T_VORN_WEAPON* weapon = nullptr;
      T_VORN_ENHANCER* enhancer = nullptr;
      // Both kinds are asked for and each pointer is tested, so the same code serves weapons and
      // enhancers.
      list.fetch(&weapon, &enhancer, nullptr);
      if (weapon) weapon_line(*weapon);
      if (enhancer) enhancer_line(*enhancer);
    }
  }
  if (w.focus == 1) vorn_shop_bottom_button();
}

void draw_question(T_WORKSHOP& w) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  const T_GLYX_TEXTGRID* page = w.pages[2];
  grid_blit(page, screen, 0, 0);
  const char* label = w.view == VIEW_REPAIR_QUESTION ? "Repair" : w.view == VIEW_APPLY_QUESTION ? "Apply!" : "Select";
  // The three questions share one page, so the label of the accepting choice is printed onto it
  // each time.
  grid_print(screen, 25, 45, label, GRID_DARK_GREY, GRID_BLACK, GRID_ALIGN_LEFT);
  const T_VORN_WEAPON* weapon = chosen_weapon(w);
  char line[160];
  if (w.view == VIEW_APPLY_QUESTION) {
    vorn_shop_centred(8, k_enhancer_title, GRID_LIGHT_CYAN);
    T_VORN_ENHANCER* enhancer = nullptr;
    w.enhancers.fetch(nullptr, &enhancer, nullptr);
    vorn_shop_details(w.enhancers, page, w.description, nullptr);
    if (enhancer) enhancer_line(*enhancer);
    std::snprintf(line, sizeof line, "Apply to your %s?", weapon ? weapon->format_name(false) : "weapon");
    vorn_shop_centred(41, line, GRID_WHITE);
  } else {
    vorn_shop_centred(8, weapons_title(w.view), GRID_LIGHT_GREEN);
    vorn_shop_details(w.weapons, page, w.description, weapon);
    if (weapon) weapon_line(*weapon);
    // A refusal takes the place of the question. Message 2, for example, reads VORN_NOTICES[9].
    if (w.message != VORN_WORKSHOP_NO_MESSAGE) {
      vorn_shop_centred(41, VORN_NOTICES[NOTICE_FIRST_REFUSAL + vorn_clamp_index(w.message, 4)], GRID_LIGHT_RED);
    } else if (w.view == VIEW_ENHANCE_QUESTION) {
      vorn_shop_centred(41, "Do you wish to enhance this weapon?", GRID_WHITE);
    } else if (weapon) {
      // The ingots needed are worked out again from the weapon for each drawing, and the line's
      // colour compares them with what the player owns.
      const int32_t needed = vorn_workshop_repair_ingots(*weapon), owned = owned_ingots(*weapon);
      std::snprintf(line, sizeof line, "You need %d %s Ingot%s to repair this weapon; You have %d", needed,
                    VORN_MATERIALS[vorn_clamp_index(weapon->material, VORN_MATERIAL_COUNT)].name,
                    needed == 1 ? "" : "s", owned);
      vorn_shop_centred(41, line, ui_compare_colour(owned, needed, GRID_LIGHT_RED, GRID_YELLOW, GRID_LIGHT_GREEN));
    }
  }
  vorn_shop_choice(w.focus);
}

void draw(T_WORKSHOP& w) {
  switch (w.view) {
    case VIEW_MAIN: draw_main(w); break;
    case VIEW_ENHANCE_WEAPONS:
    case VIEW_REPAIR_WEAPONS: draw_list(w, w.weapons, true); break;
    case VIEW_ENHANCERS: draw_list(w, w.enhancers, false); break;
    default: draw_question(w); break;
  }
  vorn_draw_status_bar("Workshop");
}

}  // namespace

// Owns the three pages and both item lists for as long as the screen is open: the setups are
// matched by releases, the pushed mode by a pop, and the pages are deleted last.
void vorn_workshop_screen() {
  T_WORKSHOP w;
  w.pages[0] = ui_load_page("vorn_workshop_entry1", false, VORN_PAGES_WORKSHOP);
  w.pages[1] = ui_load_page("vorn_store_entry4", false, VORN_PAGES_WORKSHOP_LIST);
  w.pages[2] = ui_load_page("vorn_store_entry5", false, VORN_PAGES_WORKSHOP_DETAILS);
  w.weapons.setup(ITEMLIST_OWNED_WEAPONS);
  w.enhancers.setup(ITEMLIST_OWNED_ENHANCERS);
  w.weapons.fetch(nullptr, nullptr, nullptr);
  w.enhancers.fetch(nullptr, nullptr, nullptr);
  ui_sound(UI_SOUND_ACCEPT);
  screen_push_mode(0);
  while (!w.leave) {
    screen_begin_frame();
    switch (w.view) {
      case VIEW_MAIN: input_main(w); break;
      case VIEW_ENHANCE_WEAPONS:
      case VIEW_REPAIR_WEAPONS: input_weapons(w); break;
      case VIEW_ENHANCERS: input_enhancers(w); break;
      default: input_question(w); break;
    }
    screen_run_ticks(vorn_tick_play_time);
    // Once the player has chosen to leave, the last frame is ended without drawing the view again.
    if (!w.leave) draw(w);
    screen_end_frame();
    if (w.job_due) run_job(w);
  }
  screen_pop_mode();
  // Hands control back to the game menu, which follows as the next sub-state.
  vorn().sub_state = VORN_SUB_GAME_MENU;
  ui_sound(UI_SOUND_MOVE);
  w.weapons.release();
  w.enhancers.release();
  for (T_GLYX_TEXTGRID* page : w.pages) delete page;
}
