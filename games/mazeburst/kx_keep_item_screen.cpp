// The keep-item screen (KX_SUBSTATE_KEEP_ITEM): after a Hardcore game over one item
// of the lost run may go into the next.
#include <memory>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_page_errors.h"
#include "games/mazeburst/kx_button.h"
#include "games/mazeburst/kx_prompt.h"
#include "runtime/input.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

// The entry kept, or -1 for none.
int32_t choose_item(T_KX_GAME& game, const T_GLYX_TEXTGRID* page) {
  button_push_layer(false);
  auto* list = static_cast<T_KX_BUTTON*>(button_add(new T_KX_BUTTON()));
  list->type = KX_BUTTON_LIST;
  list->id = 0;
  list->no_horizontal = list->no_vertical = 1;
  list->set_geometry(13, 7, 57, 38, 0, 0);
  list->set_list_range(0, game.inventory.size() - 1, 0, KX_LIST_BY_CLASS, false);
  list->select();
  T_GLYX_TEXTGRID* screen = shell().screen;
  int32_t kept = -2;
  screen_push_mode(0);
  while (kept == -2) {
    screen_begin_frame();
    // Ends before the ticks: the item kept is the one shown.
    if (input_button_pressed(BUTTON_CONFIRM)) {
      kept = list->selection;
    } else if (input_button_pressed(BUTTON_CANCEL)) {
      kept = -1;
    } else {
      screen_run_ticks(kx_tick_play_time);
      grid_blit(page, screen, 0, 0);
      if (list->selection >= 0 && list->selection < game.inventory.size()) {
        const T_KX_ITEM* item = game.inventory.items[list->selection];
        const bool small = item->item_class == KX_CLASS_UPGRADE;
        item->draw_picture(screen, small ? 62 : 60, small ? 21 : 19, false, false);
      }
    }
    screen_end_frame();
  }
  screen_pop_mode();
  button_pop_layer();
  return kept;
}

}  // namespace

void T_KX_GAME::death_item_screen() {
  const int32_t skill = profile.skill;
  const int64_t play_ticks = profile.play_ticks;
  const int32_t highest = profile.highest_level;
  // A finished run may have no item left: nothing to choose from.
  if (inventory.size() == 0) {
    new_run(skill, play_ticks, highest, nullptr);
    sub_state = KX_SUBSTATE_NEXT_LEVEL;
    return;
  }
  std::unique_ptr<T_GLYX_TEXTGRID> page(ui_load_page("kx_deathitemselect", false, KX_PAGES_KEEP_ITEM));
  grid_clear(shell().screen, 0, GRID_WHITE, GRID_BLACK);
  if (const char* key = kx_cancel_key_name())
    grid_print(page.get(), 12, 47, key, GRID_LIGHT_RED, GRID_BLUE, GRID_ALIGN_LEFT);
  const int32_t kept = choose_item(*this, page.get());
  if (kept >= 0) {
    T_KX_ITEM copy = *inventory.items[kept];
    copy.slot = -1;
    new_run(skill, play_ticks, highest, &copy);
  } else {
    new_run(skill, play_ticks, highest, nullptr);
  }
  sub_state = KX_SUBSTATE_NEXT_LEVEL;
}
