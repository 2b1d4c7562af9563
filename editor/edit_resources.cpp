/*
 * Loads and frees the editor's window pages through one table, so adding a row covers both
 * operations. The title page is not in the table: it is loaded, shown and deleted within one call.
 */
#include "editor/edit_resources.h"

#include "editor/edit_page_errors.h"
#include "editor/edit_state.h"
#include "engine/grid_draw.h"
#include "runtime/error_list.h"
#include "shell/system.h"
#include "shell/ui_wait.h"

namespace {

struct T_EDIT_PAGE_ENTRY {
  const char* name;
  T_GLYX_PAGE_ERROR base;
  // Pointer to member: it names the field of T_EDIT_PAGES that owns this page.
  T_GLYX_TEXTGRID* T_EDIT_PAGES::*field;
};

const T_EDIT_PAGE_ENTRY EDIT_PAGE_TABLE[] = {
    {"edit_coloursel", EDIT_PAGES_COLOUR_SELECT, &T_EDIT_PAGES::coloursel},
    {"edit_blockactions", EDIT_PAGES_BLOCK_ACTIONS, &T_EDIT_PAGES::blockactions},
    {"edit_statusbar", EDIT_PAGES_STATUS_BAR, &T_EDIT_PAGES::statusbar},
    {"edit_helpscreen", EDIT_PAGES_HELP, &T_EDIT_PAGES::helpscreen},
    {"edit_charselect", EDIT_PAGES_CHAR_SELECT, &T_EDIT_PAGES::charselect},
    {"edit_animwindow", EDIT_PAGES_ANIM_WINDOW, &T_EDIT_PAGES::animwindow},
    {"edit_quitmsg", EDIT_PAGES_QUIT_MESSAGE, &T_EDIT_PAGES::quitmsg},
    {"edit_fontsel", EDIT_PAGES_FONT_SELECT, &T_EDIT_PAGES::fontsel},
};

}  // namespace

void editor_load_resources() {
  T_EDIT_PAGES& pages = editor_state().pages;
  // Old pointers are overwritten without being freed, so a second load needs editor_free_resources
  // first.
  for (const T_EDIT_PAGE_ENTRY& e : EDIT_PAGE_TABLE) (pages.*e.field) = ui_load_page(e.name, false, e.base);
}

void editor_free_resources() {
  T_EDIT_PAGES& pages = editor_state().pages;
  for (const T_EDIT_PAGE_ENTRY& e : EDIT_PAGE_TABLE) {
    // Deleting null does nothing and the field is cleared afterwards, so a repeated call is
    // harmless.
    delete (pages.*e.field);
    (pages.*e.field) = nullptr;
  }
}

void editor_title_screen() {
  T_GLYX_TEXTGRID* title = ui_load_page("edit_titlescreen", false, EDIT_PAGES_TITLE);
  T_GLYX_TEXTGRID* screen = shell().screen;
  grid_clear(screen, 0, GRID_BLACK, GRID_BLACK);
  // Centres a picture of 25 rows: with 50 rows it starts at row 12, and the cleared screen shows
  // above and below.
  grid_blit(title, screen, 0, (shell().rows - 25) / 2);
  ui_wait_any_input_plain();
  delete title;
}
