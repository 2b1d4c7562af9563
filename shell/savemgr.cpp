// The saved-games manager: one game's save files as cards to load, copy or
// delete.
#include "shell/savemgr.h"

#include <cstdio>

#include "engine/grid_draw.h"
#include "runtime/input.h"
#include "runtime/sound_slots.h"
#include "shell/savemgr_list.h"
#include "shell/savemgr_view.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_button.h"
#include "shell/ui_dialog.h"
#include "shell/ui_draw.h"
#include "shell/ui_event.h"
#include "shell/ui_page_errors.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

// run_loop uses -1 for "no action yet", so these values must stay at zero or above.
enum { LEAVE, LOAD, COPY, DELETE };

struct T_SAVEMGR_BUTTONS {
  int32_t prev, next, confirm, cancel;
};

T_SAVEMGR_VIEW* g_view = nullptr;  // the view the scroll tick eases

// The tick callback takes no argument, so the view reaches it through g_view, which is set only
// while run_loop is looping.
void ease_tick() {
  if (g_view) savemgr_ease(g_view);
}

// The screen loop until an action leaves it.
int32_t run_loop(const T_SAVEMGR_LIST& list, T_SAVEMGR_VIEW* view, const char* title, const T_SAVEMGR_PAGES& pages,
                 const T_GLYX_TEXTGRID* background, const T_SAVEMGR_BUTTONS& b, bool opening) {
  const int32_t count = static_cast<int32_t>(list.entries.size());
  screen_push_mode(SCREEN_QUIET);
  if (opening) ui_sound(UI_SOUND_WINDOW);
  int32_t action = -1;
  g_view = view;
  while (action < 0) {
    screen_begin_frame();
    // With the menu closed, Confirm opens it on Load, or leaves when there are no entries. With
    // the menu open, Back closes it and any other item ends the loop with its action.
    if (input_button_pressed(b.confirm)) {
      if (view->menu < 0 && count > 0) {
        ui_sound(UI_SOUND_MOVE);
        view->menu = SAVEMGR_LOAD;
      } else if (view->menu < 0) {
        action = LEAVE;
      } else if (view->menu == SAVEMGR_BACK) {
        view->menu = -1;
      } else {
        // Back was handled above, so whatever is neither Load nor Copy here is Delete.
        action = view->menu == SAVEMGR_LOAD ? LOAD : view->menu == SAVEMGR_COPY ? COPY : DELETE;
      }
    } else if (input_button_pressed(b.cancel)) {
      // Cancel goes back one step at a time: first it closes an open menu, then it leaves the
      // manager.
      if (view->menu < 0) {
        action = LEAVE;
      } else {
        ui_sound(UI_SOUND_MOVE);
        view->menu = -1;
      }
    }
    for (int32_t dir : {-1, 1})
      while (input_button_take_press(dir < 0 ? b.prev : b.next)) {
        ui_sound(UI_SOUND_MOVE);
        // Adding the size before the remainder keeps the value from going negative: from Load, one
        // step back gives (0 - 1 + 4) % 4 = 3, which is Back. The count test on the other branch
        // prevents a remainder by zero.
        if (view->menu >= 0) view->menu = (view->menu + dir + SAVEMGR_ITEMS) % SAVEMGR_ITEMS;
        else if (count > 0) view->selection = (view->selection + dir + count) % count;
      }
    screen_run_ticks(ease_tick);
    savemgr_draw(list, *view, title, pages, background, shell().screen);
    screen_end_frame();
  }
  // The view belongs to the caller, so the pointer is dropped as soon as no tick of this loop can
  // need it.
  g_view = nullptr;
  screen_pop_mode();
  return action;
}

// What a frame of the manager shows while a listing reads its files.
struct T_SAVEMGR_READING {
  const char* title;
  const T_SAVEMGR_PAGES* pages;
  const T_GLYX_TEXTGRID* background;
  bool in_mode = false;  // the quiet mode of the reading frames is pushed
};

// One frame of the reading state, so that a long listing shows it goes on.
// The first one enters a quiet mode that the listing's end leaves; it draws
// before the push too, as the push presents the screen.
void show_reading(int32_t done, int32_t total, void* ctx) {
  T_SAVEMGR_READING& r = *static_cast<T_SAVEMGR_READING*>(ctx);
  if (!r.in_mode) {
    savemgr_draw_reading(r.title, done, total, *r.pages, r.background, shell().screen);
    screen_push_mode(SCREEN_QUIET | SCREEN_NO_RELEASE_WAIT);
  }
  r.in_mode = true;
  screen_begin_frame();
  screen_run_ticks(nullptr);
  savemgr_draw_reading(r.title, done, total, *r.pages, r.background, shell().screen);
  screen_end_frame();
}

// Builds the list with show_reading as its progress callback. A short listing never calls it and
// so pushes no mode, hence the test before the pop. Clearing in_mode lets the next listing push
// its own mode again.
void list_build(T_SAVEMGR_LIST* list, const char* folder, const char* pattern, const char* magic,
                T_SAVEMGR_READING* reading) {
  const T_SAVEMGR_PROGRESS progress{show_reading, reading};
  savemgr_list_build(list, folder, pattern, magic, &progress);
  if (reading->in_mode) screen_pop_mode();
  reading->in_mode = false;
}

// The box that tells a copy or delete went through.
void done_box(const char* text, ALLEGRO_COLOR colour) {
  T_GLYX_TEXTGRID* g = shell().screen;
  // The box is five rows high around the middle: with 50 rows mid is 25 and it covers rows 23 to
  // 27.
  const int32_t mid = shell().rows / 2;
  grid_draw_box(g, 20, mid - 2, 59, mid + 2, 0, GRID_WHITE, GRID_BLUE, GRID_BOX_SINGLE, true);
  grid_print(g, 40, mid, text, colour, GRID_BLUE, GRID_ALIGN_CENTRE);
  ui_wait_any_input_plain();
}

// Declining or failing only returns. savemgr_run then builds the list again, which is how the copy
// shows up, so its new number is not asked for here.
void copy_entry(const T_SAVEMGR_LIST& list, int32_t entry, const T_SAVEMGR_BUTTONS& b) {
  if (!dialog_yes_no("Copy this file?", GRID_YELLOW, 24, b.prev, b.next, b.confirm, b.cancel)) return;
  int32_t code = savemgr_copy(list, entry, nullptr);
  if (code != 0) {
    dialog_message_box("ERROR - Unable to Copy Save File!", "Check your read/write permissions", code);
    return;
  }
  ui_sound(UI_SOUND_SAVE_COPIED);
  done_box("Save File Copied!", GRID_YELLOW);
}

// The selection index is left alone; savemgr_run clamps it after the new listing. Deleting the
// last of 5 entries, index 4, leaves 4 entries and moves the selection to 3.
void delete_entry(const T_SAVEMGR_LIST& list, int32_t entry, const T_SAVEMGR_BUTTONS& b) {
  if (!dialog_yes_no("Permanently remove this file?", GRID_LIGHT_RED, 16, b.prev, b.next, b.confirm, b.cancel)) return;
  int32_t code = savemgr_delete(list, entry);
  if (code != 0) {
    dialog_message_box("ERROR - Problem Deleting Save File!", "It may or may not still exist", code);
    return;
  }
  ui_sound(UI_SOUND_SAVE_DELETED);
  done_box("Save File Deleted!", GRID_LIGHT_RED);
}

// The note about files that are not listed.
void unreadable_note(int32_t count) {
  T_GLYX_TEXTGRID* g = shell().screen;
  const int32_t mid = shell().rows / 2;
  grid_draw_box(g, 8, mid - 2, 71, mid + 2, 0, GRID_WHITE, GRID_RED, GRID_BOX_DOUBLE, true);
  // The fixed text takes 50 characters and a positive count at most 10, so the line fits with its
  // terminating zero.
  char line[64];
  std::snprintf(line, sizeof line, "NOTE: %d save files were detected which could not be", static_cast<int>(count));
  grid_print(g, 40, mid - 1, line, GRID_WHITE, GRID_RED, GRID_ALIGN_CENTRE);
  grid_print(g, 40, mid, "processed for one reason or another. Any files which", GRID_WHITE, GRID_RED,
             GRID_ALIGN_CENTRE);
  grid_print(g, 40, mid + 1, "were missing from this list are the ones causing issues.", GRID_WHITE, GRID_RED,
             GRID_ALIGN_CENTRE);
  ui_wait_any_input_plain();
}

}  // namespace

// Each pass of the loop lists the files, runs the screen and carries out a copy or delete; a load
// or a leave ends it. The function loads nothing itself: it hands back the chosen number and
// returns true.
bool savemgr_run(const char* title, const char* pattern, int32_t* out_number, const char* magic, int32_t btn_prev,
                 int32_t btn_next, int32_t btn_confirm, int32_t btn_cancel) {
  T_GLYX_TEXTGRID* menu_page = ui_load_page("glyx_savemenu", false, GLYX_PAGES_SAVE_MENU);
  T_GLYX_TEXTGRID* card_pages = ui_load_page("glyx_savefile", true, GLYX_PAGES_SAVE_CARDS);
  const T_SAVEMGR_PAGES pages{menu_page, card_pages};
  const T_SAVEMGR_BUTTONS buttons{btn_prev, btn_next, btn_confirm, btn_cancel};
  // Two copies are needed: this one stays untouched to restore the screen at the end, while the
  // other is recoloured to a dark grey backdrop.
  T_GLYX_TEXTGRID* before = ui_copy_grid(shell().screen);
  T_GLYX_TEXTGRID* dimmed = ui_copy_grid(shell().screen);
  if (dimmed)
    grid_fill_rect_colours(dimmed, 0, 0, dimmed->width - 1, dimmed->height - 1, colour_from_rgb_bytes(43, 43, 43),
                           GRID_BLACK);
  // Buttons and events of the caller's screen stay suspended until the matching resume calls near
  // the end, so an early return in between would leave them suspended.
  button_suspend();
  event_suspend();

  const char* folder = system_documents_folder();
  T_SAVEMGR_LIST list;
  T_SAVEMGR_VIEW view;
  T_SAVEMGR_READING reading{title, &pages, dimmed};
  int32_t action = LEAVE;
  // opening is true for the first pass only, so the window sound is not repeated after a copy or
  // delete.
  for (bool opening = true;; opening = false) {
    // The files are read again on every pass, so the entries, the taken numbers and the next free
    // number match the folder after a copy or delete.
    list_build(&list, folder, pattern, magic, &reading);
    savemgr_clamp_selection(&view, static_cast<int32_t>(list.entries.size()));
    // run_loop returns with the menu still on the chosen item; without this reset the next pass
    // would start with Copy or Delete open.
    view.menu = -1;
    action = run_loop(list, &view, title, pages, dimmed, buttons, opening);
    if (action == COPY) copy_entry(list, view.selection, buttons);
    else if (action == DELETE) delete_entry(list, view.selection, buttons);
    else break;
  }
  bool loaded = action == LOAD && view.selection < static_cast<int32_t>(list.entries.size());
  // The number has to be read before the entries are cleared below.
  if (loaded && out_number) *out_number = list.entries[view.selection].number;
  int32_t unreadable = list.unreadable;
  list.entries.clear();
  if (unreadable > 0) unreadable_note(unreadable);

  button_resume();
  event_resume();
  // The restore comes after the note about unreadable files, so that box is wiped from the screen
  // as well.
  if (before) grid_blit(before, shell().screen, 0, 0);
  delete before;
  delete dimmed;
  delete menu_page;
  delete card_pages;
  ui_sound(loaded ? UI_SOUND_ACCEPT : UI_SOUND_MOVE);
  return loaded;
}
