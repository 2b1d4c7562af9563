// The recycler screen (KX_SUBSTATE_RECYCLER): four unequipped items picked, confirmed
// on the machine, broken up and rebuilt as one new item.
#include <cstdio>
#include <memory>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_page_errors.h"
#include "games/mazeburst/core/kx_sounds.h"
#include "games/mazeburst/kx_button.h"
#include "games/mazeburst/kx_dialogs.h"
#include "games/mazeburst/kx_event.h"
#include "games/mazeburst/kx_prompt.h"
#include "games/mazeburst/kx_recycler_particles.h"
#include "runtime/input.h"
#include "runtime/input_wait.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_draw.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

// Left columns of the four pick boxes, each 11 wide and 15 apart.
constexpr int32_t BOX_X[4] = {12, 27, 42, 57};
// Column and row of each pick. Pictures of 7 x 7 fill columns 33 to 46 and rows 14 to 27 without
// overlap, all inside the chamber that kx_particles_build reads.
constexpr int32_t MACHINE_SLOTS[4][2] = {{33, 14}, {40, 14}, {33, 21}, {40, 21}};

// A stack of inventory indexes: the first count entries are set, the rest are -1. The indexes hold
// only as long as the inventory is not reordered.
struct T_PICKS {
  int32_t entry[4] = {-1, -1, -1, -1};
  int32_t count = 0;
};

using T_GRID_PTR = std::unique_ptr<T_GLYX_TEXTGRID>;

T_GRID_PTR make_grid() {
  T_GRID_PTR g(new T_GLYX_TEXTGRID());
  g->create(80, 50, 1);
  return g;
}

// An upgrade's picture is 3 cells wide where others take 7, so a shift of 2 centres it in the same
// space (2 + 3 + 2).
void picture(const T_KX_ITEM& item, T_GLYX_TEXTGRID* grid, int32_t x, int32_t y, bool blacken) {
  const int32_t shift = item.item_class == KX_CLASS_UPGRADE ? 2 : 0;
  item.draw_picture(grid, x + shift, y + shift, blacken, false);
}

// Copies the changing areas back from the page before drawing, so the picture of an undone pick or
// of the item selected before does not stay behind.
void draw_selection(const T_KX_GAME& game, const T_GLYX_TEXTGRID* page, const T_PICKS& picks, const T_KX_BUTTON& list) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  grid_blit_rect(page, screen, 10, 3, 60, 24, 10, 3, true, true, true);
  grid_blit_rect(page, screen, 0, 44, 80, 6, 0, 44, true, true, true);
  for (int32_t i = 0; i < 4; ++i) {
    const int32_t x = BOX_X[i];
    grid_blit_rect(page, screen, x, 30, 11, 11, x, 30, true, true, true);
    if (picks.entry[i] < 0) continue;
    grid_fill_rect_fg(screen, x, 30, x + 10, 40, GRID_WHITE);
    // Has to follow the white fill, which covers these three cells too.
    grid_fill_rect_fg(screen, x + 4, 30, x + 6, 30, GRID_LIGHT_GREEN);
    picture(*game.inventory.items[picks.entry[i]], screen, x + 2, 32, false);
  }
  if (list.selection >= 0 && list.selection < game.inventory.size())
    picture(*game.inventory.items[list.selection], screen, 60, 12, false);
}

void sync_marks(const T_PICKS& picks, T_KX_BUTTON& list) {
  for (int32_t i = 0; i < 4; ++i) list.marked[i] = picks.entry[i];
}

// Until four picks (true) or a cancel with none (false).
bool pick_items(T_KX_GAME& game, const T_GLYX_TEXTGRID* page, const T_GLYX_TEXTGRID* dimmed, T_PICKS& picks,
                T_KX_BUTTON& list) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  screen_push_mode(0);
  int32_t outcome = -1;
  while (outcome < 0) {
    screen_begin_frame();
    if (input_button_pressed(BUTTON_CONFIRM)) {
      const int32_t e = list.selection;
      const T_KX_ITEM* item = e >= 0 && e < game.inventory.size() ? game.inventory.items[e] : nullptr;
      bool picked = false;
      // An item already in a box is refused below; otherwise one item could count as two of the
      // four sources.
      for (int32_t i = 0; i < picks.count; ++i) picked |= picks.entry[i] == e;
      if (!item) {
      } else if (item->slot >= 0) {
        game.show_popup("Unequip this item first before you recycle it!", GRID_YELLOW, -1, KX_SOUND_REFUSE);
        // The popup drew over the screen and draw_selection repaints just parts of it, so the
        // whole dimmed picture is put back first.
        grid_blit(dimmed, screen, 0, 0);
      } else if (picked) {
        kx_sound(KX_SOUND_REFUSE);
      } else {
        picks.entry[picks.count++] = e;
        ui_sound(UI_SOUND_ACCEPT);
        if (picks.count == 4) outcome = 1;
      }
    } else if (input_button_pressed(BUTTON_CANCEL)) {
      ui_sound(UI_SOUND_MOVE);
      // Cancel undoes the latest pick, and leaves the screen once there is none: with 3 picks,
      // entry[2] becomes -1 and the count 2.
      if (picks.count == 0) outcome = 0;
      else picks.entry[--picks.count] = -1;
    }
    // Done on each frame after the input, so the list's marks match the picks before anything is
    // drawn.
    sync_marks(picks, list);
    if (outcome < 0) screen_run_ticks(kx_tick_play_time);
    // The fourth pick shows in its box before the pause that follows it.
    if (outcome != 0) draw_selection(game, page, picks, list);
    screen_end_frame();
  }
  screen_pop_mode();
  return outcome == 1;
}

T_KX_BUTTON* add_plain(int32_t id, int32_t x0, int32_t x1, int32_t y, int32_t nav_x) {
  auto* b = static_cast<T_KX_BUTTON*>(button_add(new T_KX_BUTTON()));
  b->id = id;
  b->set_geometry(x0, y, x1, y, nav_x, 0);
  return b;
}

// The machine with the four picks in it; true for Recycle. The copy keeps
// the confirmation picture on the screen.
bool confirm(const T_KX_GAME& game, const T_GLYX_TEXTGRID* machine, const T_PICKS& picks, T_GLYX_TEXTGRID* copy) {
  // The two buttons get a layer of their own, popped before the return, so the item list is the
  // active layer again if the answer is no.
  button_push_layer(false);
  grid_blit(shell().screen, copy, 0, 0);
  static_cast<T_KX_EVENT*>(event_add(new T_KX_EVENT()))->set_kind(KX_EVENT_PAUSE);
  // During the pause the copy still holds the selection screen; the machine replaces it
  // afterwards.
  ui_wait_events(copy, SCREEN_QUIET, nullptr);
  grid_blit(machine, copy, 0, 0);
  for (int32_t i = 0; i < 4; ++i)
    picture(*game.inventory.items[picks.entry[i]], copy, MACHINE_SLOTS[i][0], MACHINE_SLOTS[i][1], true);
  add_plain(0, 25, 33, 36, 0)->select();
  add_plain(1, 47, 54, 36, 1);
  // Only a press made once the machine is on the screen answers it: the
  // pick's key is let go first, however the frames fell.
  grid_blit(copy, shell().screen, 0, 0);
  input_wait_released();
  const T_GLYX_BUTTON* chosen = ui_wait_button(copy, SCREEN_QUIET, nullptr);
  // A null choice counts as a no, just like button 1, and must be tested before the id is read.
  const bool yes = chosen && chosen->id == 0;
  button_pop_layer();
  return yes;
}

void animate(T_KX_PARTICLES& particles, const T_GLYX_TEXTGRID* background) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  screen_push_mode(SCREEN_QUIET);
  bool flying = true;
  while (flying) {
    screen_begin_frame();
    while (flying && screen_run_one_tick(kx_tick_play_time)) flying = kx_particles_tick(particles);
    // The background is repainted on each frame because particles jump to new cells without
    // erasing their old ones.
    grid_blit(background, screen, 0, 0);
    kx_particles_draw(particles, screen);
    // The last frame goes without the flicker, so the machine is left as it looks in the
    // background.
    if (flying) kx_recycler_flicker(screen);
    screen_end_frame();
  }
  screen_pop_mode();
}

// Takes the caller's own copy of the result, since the show runs after the inventory has received
// another one.
void announce(const T_KX_ITEM& result) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  ui_wait_seconds(nullptr, 2.0f, SCREEN_QUIET, nullptr);
  grid_print(screen, 40, 34, "You Obtained:", GRID_WHITE, GRID_BLACK, GRID_ALIGN_CENTRE);
  ui_sound(UI_SOUND_WINDOW);
  ui_wait_seconds(nullptr, 1.0f, SCREEN_QUIET, nullptr);
  grid_print(screen, 40, 37, result.name, result.text_colour(true), GRID_BLACK, GRID_ALIGN_CENTRE);
  kx_sound(KX_SOUND_REWARD);
  ui_wait_seconds(nullptr, 1.0f, SCREEN_QUIET, nullptr);
  auto* prompt = static_cast<T_KX_EVENT*>(event_add(new T_KX_EVENT()));
  prompt->set_kind(KX_EVENT_PROMPT);
  prompt->column = 40;
  prompt->row = 44;
  std::snprintf(prompt->text, sizeof prompt->text, "%s", kx_continue_prompt());
  ui_wait_any_input(nullptr, SCREEN_QUIET, nullptr);
  // Removes the prompt, which would otherwise outlive this screen.
  event_clear_all();
  ui_sound(UI_SOUND_ACCEPT);
}

}  // namespace

void T_KX_GAME::recycler_screen() {
  int32_t unequipped = 0;
  for (const T_KX_ITEM* item : inventory.items) unequipped += item && item->slot < 0;
  // Set before any return, so too few items, a cancel and a finished recycling all lead back to
  // the preparation screen.
  sub_state = KX_SUBSTATE_PREP;
  // An item can be picked once and equipped ones are refused, so with fewer than four the picking
  // could end in nothing but a cancel. This also means the list range below is not empty.
  if (unequipped < 4) {
    show_popup("You don't have enough unequipped items to use the recycler!", GRID_LIGHT_RED, -1, KX_SOUND_REFUSE);
    return;
  }
  std::unique_ptr<T_GLYX_TEXTGRID> page(ui_load_page("kx_recycleselect", false, KX_PAGES_RECYCLE_SELECT));
  std::unique_ptr<T_GLYX_TEXTGRID> machine(ui_load_page("kx_recycler", false, KX_PAGES_RECYCLER));
  T_GRID_PTR dimmed = make_grid(), work = make_grid();
  T_GLYX_TEXTGRID* screen = shell().screen;
  // Darkened before the copy, because dimmed is what later restores the screen after a popup or a
  // refusal.
  kx_darken(screen);
  grid_blit(screen, dimmed.get(), 0, 0);
  if (const char* key = kx_cancel_key_name())
    grid_print(page.get(), 10, 47, key, GRID_LIGHT_RED, GRID_BLUE, GRID_ALIGN_LEFT);

  button_push_layer(false);
  auto* list = static_cast<T_KX_BUTTON*>(button_add(new T_KX_BUTTON()));
  list->type = KX_BUTTON_LIST;
  list->id = 0;
  list->no_horizontal = list->no_vertical = 1;
  list->marked_on = 1;
  list->set_geometry(13, 7, 57, 24, 0, 0);
  list->set_list_range(0, inventory.size() - 1, 0, KX_LIST_BY_CLASS, false);
  list->select();
  ui_sound(UI_SOUND_ACCEPT);

  T_PICKS picks;
  bool go = false;
  while (!go) {
    if (!pick_items(*this, page.get(), dimmed.get(), picks, *list)) break;
    go = confirm(*this, machine.get(), picks, work.get());
    if (!go) {
      ui_sound(UI_SOUND_MOVE);
      // A refusal takes the fourth pick back. With four still held, the next pick would be written
      // past entry[3].
      picks.entry[--picks.count] = -1;
      sync_marks(picks, *list);
      grid_blit(dimmed.get(), screen, 0, 0);
    }
  }
  button_pop_layer();
  if (!go) return;

  grid_blit(work.get(), screen, 0, 0);  // the confirmation picture
  const T_KX_ITEM* sources[4];
  for (int32_t i = 0; i < 4; ++i) sources[i] = inventory.items[picks.entry[i]];
  T_KX_ITEM result;
  // Reads the four items through borrowed pointers, so it must run before they are deleted.
  recycle_items(result, sources);

  T_KX_PARTICLES particles;
  // Takes its particles from the confirmation picture on the screen, then fills work anew as the
  // background of the animation.
  kx_particles_build(particles, screen, work.get(), result);

  for (int32_t i = 0; i < 4; ++i) {
    delete inventory.items[picks.entry[i]];
    // Emptied in place and removed together after the loop: taking out index 2 at once would move
    // the item at index 5 to 4 and spoil the remaining picks.
    inventory.items[picks.entry[i]] = nullptr;
  }
  inventory.remove_nulls();
  // The inventory gets its own copy on the heap; the local result is still needed by announce().
  inventory.insert_sorted(new T_KX_ITEM(result));
  // Saved before the show: leaving the program during it keeps the result.
  save_game(save_slot);

  animate(particles, work.get());
  announce(result);
}
