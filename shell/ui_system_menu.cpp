// The system menu: resume, the manual and the settings windows, and quit,
// which only raises the quit request for the running screen to act on.
#include "engine/grid_draw.h"
#include "runtime/input.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_highlight.h"
#include "shell/ui_page_errors.h"
#include "shell/ui_popup.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"
#include "shell/ui_windows.h"

namespace {

// Runs a modal menu in its own loop: each frame turns the waiting up and down presses into moves
// of one item number, acts on confirm or cancel, then draws. That number ties the parts together,
// as it picks both the row highlight() marks and the action confirm() takes. The windows opened
// from confirm() report false, so the loop goes on with the same item when they return.
enum { ITEM_RESUME = 0, ITEM_MANUAL, ITEM_AUDIO, ITEM_CONTROLS, ITEM_MAPPINGS, ITEM_QUIT, ITEM_COUNT };

// The key label of items 1-4 blinks in light grey instead of white.
ALLEGRO_COLOR key_label_fg() { return ui_blink_colour(UI_HIGHLIGHT_PERIOD, GRID_LIGHT_GREY, ui_highlight_bg()); }

void highlight(int32_t item, int32_t left, int32_t top) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  if (item == ITEM_RESUME || item == ITEM_QUIT) {
    ui_highlight_cells(screen, left + 4, left + 27, top + (item == ITEM_RESUME ? 3 : 15));
    return;
  }
  // The four middle items stand two rows apart: ITEM_MANUAL (1) gives top + 6 and ITEM_MAPPINGS
  // (4) gives top + 12. Column left + 23, between name and key label, stays unmarked.
  const int32_t y = top + 2 * item + 4;
  ui_highlight_cells(screen, left + 4, left + 22, y);
  grid_fill_rect_colours(screen, left + 24, y, left + 27, y, key_label_fg(), ui_highlight_bg());
}

// Acts on Confirm; true when the menu closes.
bool confirm(int32_t item) {
  switch (item) {
    case ITEM_RESUME: ui_sound(UI_SOUND_MOVE); return true;
    case ITEM_MANUAL: ui_manual_window(); return false;
    case ITEM_AUDIO: ui_audio_window(); return false;
    case ITEM_CONTROLS: ui_controls_window(); return false;
    case ITEM_MAPPINGS: ui_mappings_window(); return false;
    default: shell().quit_request = 1; return true;
  }
}

}  // namespace

void ui_system_menu() {
  T_GLYX_TEXTGRID* page = ui_load_page("glyx_systemmenu", false, GLYX_PAGES_SYSTEM_MENU);
  T_GLYX_POPUP popup;
  ui_popup_open(popup, UI_SOUND_WINDOW);
  screen_push_mode(0);
  int32_t item = ITEM_RESUME;
  bool done = false;
  while (!done) {
    screen_begin_frame();
    for (int32_t n = input_button_take_press(BUTTON_UP); n > 0; --n) {
      ui_sound(UI_SOUND_MOVE);
      // Adding ITEM_COUNT first keeps the remainder from going negative: from item 0, (0 + 6 - 1)
      // % 6 is 5, the quit item.
      item = (item + ITEM_COUNT - 1) % ITEM_COUNT;
    }
    for (int32_t n = input_button_take_press(BUTTON_DOWN); n > 0; --n) {
      ui_sound(UI_SOUND_MOVE);
      item = (item + 1) % ITEM_COUNT;
    }
    if (input_button_pressed(BUTTON_CONFIRM)) {
      done = confirm(item);
    } else if (input_button_pressed(BUTTON_CANCEL) || input_button_pressed(BUTTON_MENU)) {
      ui_sound(UI_SOUND_MOVE);
      done = true;
    }
    screen_run_ticks(nullptr);
    const int32_t left = ui_popup_left(page->width), top = ui_popup_top(page->height);
    // This fresh copy of the page wipes the last frame's highlight, so it must come before
    // highlight().
    grid_blit(page, shell().screen, left, top);
    highlight(item, left, top);
    if (shell().menu_redraw_hook) shell().menu_redraw_hook();
    screen_end_frame();
  }
  screen_pop_mode();
  ui_popup_close(popup);
  delete page;
}
