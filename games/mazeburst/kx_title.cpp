// The title screen (KX_SUBSTATE_TITLE): New Game, Continue, Quit.
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_page_errors.h"
#include "games/mazeburst/kx_button.h"
#include "games/mazeburst/kx_event.h"
#include "resources/pages/mazeburst/kx_titlescreen_layout.h"
#include "shell/screen.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

void T_KX_GAME::title_screen() {
  edit_weapon_slot = 0;
  edit_upgrade_slot = 0;
  prep_cursor_row = 5;
  prep_upgrade_slot = 0;
  T_GLYX_TEXTGRID* page = ui_load_page("kx_titlescreen", false, KX_PAGES_TITLE);

  auto* twinkle = static_cast<T_KX_EVENT*>(event_add(new T_KX_EVENT()));
  twinkle->set_kind(KX_EVENT_TWINKLE);
  twinkle->page = page;
  static_cast<T_KX_EVENT*>(event_add(new T_KX_EVENT()))->set_kind(KX_EVENT_SHOWCASE);

  button_push_layer(true);
  static const T_PAGE_BUTTON menu[3] = {KX_TITLE_NEW_GAME, KX_TITLE_CONTINUE, KX_TITLE_QUIT};
  for (int32_t i = 0; i < 3; ++i) {
    auto* b = static_cast<T_KX_BUTTON*>(button_add(new T_KX_BUTTON()));
    b->id = i;
    b->set_geometry(menu[i].label0, menu[i].y, menu[i].label1, menu[i].y, i, 0);
    if (i == 0) b->select();
  }
  const T_GLYX_BUTTON* chosen = ui_wait_button_confirm(page, SCREEN_SYSTEM_MENU, nullptr);
  const int32_t id = chosen ? chosen->id : 2;  // a quit request leaves
  if (id == 0) {
    ui_sound(UI_SOUND_ACCEPT);
    sub_state = KX_SUBSTATE_NEW_GAME;
  } else if (id == 1) {
    sub_state = KX_SUBSTATE_CONTINUE;
  } else {
    ui_sound(UI_SOUND_MOVE);
    sub_state = KX_SUBSTATE_END;
  }
  event_clear_all();
  button_pop_layer();
  delete page;
}
