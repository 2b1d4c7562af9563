// The preparation screen (KX_SUBSTATE_PREP): the autosave, the page, its buttons
// and where each leads.
#include <algorithm>
#include <memory>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_page_errors.h"
#include "games/mazeburst/core/kx_sounds.h"
#include "games/mazeburst/kx_button.h"
#include "games/mazeburst/kx_event.h"
#include "games/mazeburst/kx_prep.h"
#include "resources/pages/mazeburst/kx_prepscreen_layout.h"
#include "shell/screen.h"
#include "shell/ui_event.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

// Saves the run, draws the page, lays buttons over it and turns the confirmed one into the next
// sub_state. These ids tie add_buttons to the switch in prep_screen. The cursor row and upgrade
// slot are kept in the game object, so a later visit starts from the row last confirmed.
enum { ID_PLAY = 0, ID_RECYCLER, ID_QUIT, ID_GEAR, ID_WEAPON_0, ID_WEAPON_1, ID_SPECIAL, ID_UPGRADES };
constexpr int32_t BOTTOM_ROW = 5;  // navigation row of Play, Recycler and Quit

T_KX_BUTTON* add(int32_t id, int32_t type, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t nav_x,
                 int32_t nav_y) {
  auto* b = static_cast<T_KX_BUTTON*>(button_add(new T_KX_BUTTON()));
  if (!b) return nullptr;
  b->id = id;
  b->type = type;
  b->set_geometry(x0, y0, x1, y1, nav_x, nav_y);
  return b;
}

// A bottom bar's button over its label; the page holds the recycler's bar
// below the screen's.
void add_bar_button(int32_t id, const T_PAGE_BUTTON& b, bool recycler_bar, int32_t nav_x) {
  // kx_prep_draw copies the recycler's bar from row 50 up to row 45, so its buttons move up by the
  // same 5 rows: one listed on row 52 is placed on row 47.
  const int32_t y = recycler_bar ? b.y - (KX_PREP_RECYCLER_BAR_ROW - KX_PREP_BAR_ROW) : b.y;
  add(id, KX_BUTTON_PLAIN, b.label0, y, b.label1, y, nav_x, BOTTOM_ROW);
}

// What each button of a bottom bar is, in the bar's order: its id and its
// place on the navigation row.
struct T_BAR_BUTTON {
  T_PAGE_BUTTON button;
  int32_t id, nav_x;
};
// Without the recycler, place 1 on the navigation row stays empty and Quit keeps place 2 in both
// bars.
constexpr T_BAR_BUTTON k_bar[] = {{KX_PREP_PLAY, ID_PLAY, 0}, {KX_PREP_QUIT, ID_QUIT, 2}};
constexpr T_BAR_BUTTON k_recycler_bar[] = {
    {KX_PREP_RECYCLER_PLAY, ID_PLAY, 0}, {KX_PREP_RECYCLER, ID_RECYCLER, 1}, {KX_PREP_RECYCLER_QUIT, ID_QUIT, 2}};
static_assert(page_buttons_match(k_bar, KX_PREP_BAR_BUTTONS), "each bottom bar button needs its row here");
static_assert(page_buttons_match(k_recycler_bar, KX_PREP_RECYCLER_BAR_BUTTONS),
              "each recycler bar button needs its row here");

// False without gear or with a kind outside the model table, which must be ruled out before
// indexing.
bool second_mount(const T_KX_GAME& g) {
  const T_KX_ITEM* gear = g.profile.gear;
  return gear && gear->kind >= 0 && gear->kind < KX_GEAR_MODELS && g.gear_models[gear->kind].second_mount;
}

T_KX_BUTTON* add_buttons(const T_KX_GAME& g) {
  const bool recycler = g.profile.recycler_unlocked != 0;
  if (recycler)
    for (const T_BAR_BUTTON& b : k_recycler_bar) add_bar_button(b.id, b.button, true, b.nav_x);
  else
    for (const T_BAR_BUTTON& b : k_bar) add_bar_button(b.id, b.button, false, b.nav_x);
  add(ID_GEAR, KX_BUTTON_LOADOUT, 2, 9, 47, 9, 0, 0);
  add(ID_WEAPON_0, KX_BUTTON_LOADOUT, 2, 11, 47, 11, 0, 1);
  // Without a second mount, navigation row 2 holds no button and the rows below keep their
  // numbers. A remembered row 2 can thus be empty after a change of gear, which is when
  // prep_screen falls back to Play.
  if (second_mount(g)) add(ID_WEAPON_1, KX_BUTTON_LOADOUT, 2, 13, 47, 13, 0, 2);
  add(ID_SPECIAL, KX_BUTTON_LOADOUT, 2, 15, 47, 15, 0, 3);
  T_KX_BUTTON* cycler = add(ID_UPGRADES, KX_BUTTON_CYCLER, 1, 20, 48, 22, 0, 4);
  if (cycler) {
    cycler->no_horizontal = 1;
    // Keeps the remembered slot within the slots there are now: with 4 slots, a stored 6 becomes
    // 3. The inner max keeps the upper bound at 0 when there are no slots.
    cycler->selection = std::clamp(g.prep_upgrade_slot, 0, std::max(g.profile.upgrade_slots, 1) - 1);
  }
  return cycler;
}

}  // namespace

void T_KX_GAME::prep_screen() {
  // Saved before anything can be chosen, so the Quit branch needs no save of its own.
  save_game(save_slot);
  std::unique_ptr<T_GLYX_TEXTGRID> page(ui_load_page("kx_prepscreen", false, KX_PAGES_PREP));
  kx_prep_draw(*this, page.get());

  button_push_layer(false);
  const T_KX_BUTTON* cycler = add_buttons(*this);
  // The last confirmed button again; Play when its row holds none.
  if (!button_select_at(0, prep_cursor_row)) button_select_at(0, BOTTOM_ROW);

  // Events still running are played out over the new page before a button can be confirmed.
  if (event_count() > 0) ui_wait_events(page.get(), SCREEN_QUIET, kx_tick_play_time);
  skip = 0;
  const T_GLYX_BUTTON* chosen = ui_wait_button_confirm(page.get(), SCREEN_SYSTEM_MENU, nullptr);
  const int32_t id = chosen ? chosen->id : ID_QUIT;  // a quit request
  // The row is remembered but not the column: after Recycler the cursor comes back on Play, the
  // first of that row.
  if (chosen) prep_cursor_row = chosen->nav_y;
  // Read before the layer holding the buttons is popped, as are the id and row above. Confirming
  // any other button sets the slot back to 0.
  prep_upgrade_slot = id == ID_UPGRADES && cycler ? cycler->selection : 0;
  button_pop_layer();

  switch (id) {
    case ID_PLAY: {
      auto* fade = static_cast<T_KX_EVENT*>(event_add(new T_KX_EVENT()));
      fade->set_kind(KX_EVENT_TO_WHITE);
      fade->counter = 0;
      kx_sound(KX_SOUND_TO_PLAY);
      // Waits for the fade to finish before the play state is set.
      ui_wait_events(nullptr, SCREEN_QUIET, kx_tick_play_time);
      sub_state = KX_SUBSTATE_PLAY;
      break;
    }
    case ID_RECYCLER: sub_state = KX_SUBSTATE_RECYCLER; break;
    case ID_QUIT:
      // A no leaves sub_state as it was.
      if (ask_yes_no(" Quit the game? (Progress is automatically saved) ", GRID_YELLOW, false, -1))
        sub_state = KX_SUBSTATE_TITLE;
      break;
    case ID_GEAR: sub_state = KX_SUBSTATE_GEAR; break;
    // Both mounts lead to the same sub-state, so the slot set here tells them apart.
    case ID_WEAPON_0: edit_weapon_slot = 0, sub_state = KX_SUBSTATE_WEAPON; break;
    case ID_WEAPON_1: edit_weapon_slot = 1, sub_state = KX_SUBSTATE_WEAPON; break;
    case ID_SPECIAL: sub_state = KX_SUBSTATE_SPECIAL; break;
    case ID_UPGRADES: edit_upgrade_slot = prep_upgrade_slot, sub_state = KX_SUBSTATE_UPGRADE; break;
    default: break;
  }
}
