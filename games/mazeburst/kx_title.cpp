// The title screen (KX_SUBSTATE_TITLE): New Game, Continue, Quit.
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_page_errors.h"
#include "games/mazeburst/kx_button.h"
#include "games/mazeburst/kx_event.h"
#include "resources/pages/mazeburst/kx_titlescreen_layout.h"
#include "shell/screen.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

// The sub-state each option of the page leads to, in the order of its
// buttons' ids.
constexpr T_PAGE_CHOICE k_options[] = {
    {KX_TITLE_NEW_GAME, KX_SUBSTATE_NEW_GAME},
    {KX_TITLE_CONTINUE, KX_SUBSTATE_CONTINUE},
    {KX_TITLE_QUIT, KX_SUBSTATE_END},
};
// Button ids are used directly as indexes into k_options, so a table out of step with the page
// must not compile.
static_assert(page_buttons_match(k_options, KX_TITLE_BUTTONS), "each title option needs its row here");
constexpr int32_t OPTION_QUIT = page_button_index(KX_TITLE_BUTTONS, KX_TITLE_QUIT);

}  // namespace

// Shows the title page, waits for a choice and leaves the next sub-state in sub_state. The editing
// slots and preparation cursor are reset on each visit.
void T_KX_GAME::title_screen() {
  edit_weapon_slot = 0;
  edit_upgrade_slot = 0;
  prep_cursor_row = 5;
  prep_upgrade_slot = 0;
  T_GLYX_TEXTGRID* page = ui_load_page("kx_titlescreen", false, KX_PAGES_TITLE);

  auto* twinkle = static_cast<T_KX_EVENT*>(event_add(new T_KX_EVENT()));
  twinkle->set_kind(KX_EVENT_TWINKLE);
  // The event keeps a plain pointer to the page, so the page must outlive it.
  twinkle->page = page;
  static_cast<T_KX_EVENT*>(event_add(new T_KX_EVENT()))->set_kind(KX_EVENT_SHOWCASE);

  button_push_layer(true);
  for (int32_t i = 0; i < KX_TITLE_BUTTON_COUNT; ++i) {
    const T_PAGE_BUTTON& button = KX_TITLE_BUTTONS[i];
    auto* b = static_cast<T_KX_BUTTON*>(button_add(new T_KX_BUTTON()));
    b->id = i;
    // Both corners share one row, so each button covers just its label.
    b->set_geometry(button.label0, button.y, button.label1, button.y, i, 0);
    if (i == 0) b->select();
  }
  const T_GLYX_BUTTON* chosen = ui_wait_button_confirm(page, SCREEN_SYSTEM_MENU, nullptr);
  // A quit request leaves.
  const int32_t id = chosen && chosen->id >= 0 && chosen->id < KX_TITLE_BUTTON_COUNT ? chosen->id : OPTION_QUIT;
  // The id is in range here: no choice, or an unknown button, was turned into Quit above.
  sub_state = k_options[id].next;
  if (sub_state == KX_SUBSTATE_NEW_GAME) ui_sound(UI_SOUND_ACCEPT);
  else if (sub_state == KX_SUBSTATE_END) ui_sound(UI_SOUND_MOVE);
  // Events go before the page they point to is deleted.
  event_clear_all();
  button_pop_layer();
  delete page;
}
