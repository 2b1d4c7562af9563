// The common course of the four equip screens and their entry points.
#include "games/mazeburst/core/kx_sounds.h"
#include "games/mazeburst/kx_equip_screen.h"

#include <memory>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_page_errors.h"
#include "games/mazeburst/kx_button.h"
#include "games/mazeburst/kx_dialogs.h"
#include "games/mazeburst/kx_prompt.h"
#include "runtime/input.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

// Runs one modal visit of an equip screen from its descriptor: finds the inventory range of the
// screen's class, loads the page, builds one list button over that range and loops over frames
// until confirm or cancel. The button's selection is the shared state. It is an inventory index,
// so the same number picks the item highlighted in the loop and the one passed to the descriptor's
// confirm. The screen mode is pushed and popped around the loop, the button layer around the whole
// choice.
void copy_block(const T_GLYX_TEXTGRID* page, T_GLYX_TEXTGRID* screen, const int32_t block[4]) {
  grid_blit_rect(page, screen, block[0], block[1], block[2], block[3], block[0], block[1], true, true, true);
}

// Searches by pointer from first to last inclusive. The result is an inventory index, not an
// offset into the range; -1 stands for no item or one outside the range.
int32_t index_of(const T_KX_INVENTORY& inv, const T_KX_ITEM* item, int32_t first, int32_t last) {
  if (!item) return -1;
  for (int32_t i = first; i <= last; ++i)
    if (inv.items[i] == item) return i;
  return -1;
}

const T_KX_ITEM* entry_item(const T_KX_GAME& game, const T_KX_BUTTON& b) {
  if (b.is_none(b.selection) || b.selection < 0 || b.selection >= game.inventory.size()) return nullptr;
  return game.inventory.items[b.selection];
}

// Returns true when confirmed.
bool choose(const T_KX_GAME& game, const T_KX_EQUIP_SCREEN& d, const T_GLYX_TEXTGRID* page, const T_KX_BUTTON& b) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  T_KX_EQUIP_VIEW view;
  view.screen = screen;
  view.page = page;
  view.in_use = d.in_use(game);
  int32_t shown = -1;
  bool first_frame = true;
  bool confirmed = false;
  screen_push_mode(0);
  bool done = false;
  while (!done) {
    screen_begin_frame();
    // Ends before this frame's ticks move the selection: the entry taken is
    // the one last shown.
    if (input_button_pressed(BUTTON_CONFIRM)) {
      confirmed = done = true;
    } else if (input_button_pressed(BUTTON_CANCEL)) {
      done = true;
    } else {
      screen_run_ticks(kx_tick_play_time);
      // The list block is restored from the page after the ticks have run, so it and the
      // highlighted item belong to the same selection.
      copy_block(page, screen, d.list_block);
      view.highlighted = entry_item(game, b);
      // The fill's corners are inclusive, so 7 by 7 cells are cleared; for the none entry the
      // square stays blue.
      if (d.picture_x >= 0) {
        grid_fill_rect(screen, d.picture_x, d.picture_y, d.picture_x + 6, d.picture_y + 6, 0, GRID_BLUE, GRID_BLUE);
        if (view.highlighted) view.highlighted->draw_picture(screen, d.picture_x, d.picture_y, false, false);
      }
      // first_frame forces the first panel drawing even if the selection starts at -1, which shown
      // alone would take for unchanged.
      if (first_frame || b.selection != shown) {
        // On the none entry compared keeps the last real item; it is null until an item has been
        // highlighted.
        if (view.highlighted) view.compared = view.highlighted;
        d.draw_panels(view);
        shown = b.selection;
        first_frame = false;
      }
    }
    screen_end_frame();
  }
  screen_pop_mode();
  return confirmed;
}

}  // namespace

void kx_run_equip_screen(T_KX_GAME& game, const T_KX_EQUIP_SCREEN& d) {
  int32_t first = 0, last = 0;
  // This exit comes before the page is loaded and the layer pushed, so only the sub-state needs
  // setting.
  if (!game.inventory.find_class_range(d.item_class, first, last)) {
    game.show_popup(d.no_item_text, GRID_LIGHT_RED, -1, KX_SOUND_REFUSE);
    game.sub_state = KX_SUBSTATE_PREP;
    return;
  }
  std::unique_ptr<T_GLYX_TEXTGRID> page(ui_load_page(d.page, false, d.detail_base));
  kx_darken(shell().screen);
  if (const char* prompt = kx_cancel_prompt())
    grid_print(page.get(), 67, d.prompt_row, prompt, GRID_LIGHT_RED, GRID_BLUE, GRID_ALIGN_RIGHT);

  button_push_layer(false);
  auto* b = static_cast<T_KX_BUTTON*>(button_add(new T_KX_BUTTON()));
  b->type = d.list_mode == KX_LIST_GRID ? KX_BUTTON_GRID : KX_BUTTON_LIST;
  b->id = 0;
  b->no_horizontal = b->no_vertical = 1;
  b->set_geometry(d.widget[0], d.widget[1], d.widget[2], d.widget[3], 0, 0);
  b->set_list_range(first, last, index_of(game.inventory, d.in_use(game), first, last), d.list_mode, d.with_none(game));
  b->select();
  ui_sound(UI_SOUND_ACCEPT);

  if (choose(game, d, page.get(), *b)) {
    // The button was handed to button_add and is not deleted here; its selection is read before
    // its layer is popped.
    T_KX_ITEM* chosen = b->is_none(b->selection) ? nullptr : game.inventory.items[b->selection];
    d.confirm(game, chosen);
    ui_sound(UI_SOUND_ACCEPT);
  } else {
    ui_sound(UI_SOUND_MOVE);
  }
  button_pop_layer();
  game.sub_state = KX_SUBSTATE_PREP;
}

void T_KX_GAME::gear_select_screen() { kx_run_equip_screen(*this, KX_EQUIP_SCREENS[KX_EQUIP_GEAR]); }
void T_KX_GAME::weapon_select_screen() { kx_run_equip_screen(*this, KX_EQUIP_SCREENS[KX_EQUIP_WEAPON]); }
void T_KX_GAME::special_select_screen() { kx_run_equip_screen(*this, KX_EQUIP_SCREENS[KX_EQUIP_SPECIAL]); }
void T_KX_GAME::upgrade_select_screen() { kx_run_equip_screen(*this, KX_EQUIP_SCREENS[KX_EQUIP_UPGRADE]); }
