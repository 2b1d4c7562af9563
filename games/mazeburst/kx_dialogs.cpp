// The popup message and the yes/no question.
#include "games/mazeburst/kx_dialogs.h"

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/kx_button.h"
#include "resources/pages/mazeburst/kx_popups_layout.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_draw.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

// A button of the popups' question over its label, with the window at `row`.
T_KX_BUTTON* add_plain(int32_t id, const T_PAGE_BUTTON& button, int32_t row, int32_t nav_x) {
  auto* b = static_cast<T_KX_BUTTON*>(button_add(new T_KX_BUTTON()));
  if (!b) return nullptr;
  b->type = KX_BUTTON_PLAIN;
  b->id = id;
  // The button covers just its label, one row high; the layout's row counts from the window's top,
  // so row is added.
  b->set_geometry(button.label0, row + button.y, button.label1, row + button.y, nav_x, 0);
  return b;
}

// A frame of the popups sheet, or null before the resident pages load.
T_GLYX_TEXTGRID* popups(int32_t frame) {
  T_KX_GAME* g = kx_game();
  T_GLYX_TEXTGRID* page = g ? g->pages[KX_PAGE_POPUPS] : nullptr;
  // The page stays on the chosen frame after the return. A frame past the end leaves it on the one
  // it had.
  if (page && frame < page->page_count) page->set_page(frame);
  return page;
}

}  // namespace

void kx_darken(T_GLYX_TEXTGRID* grid) {
  if (!grid) return;
  grid_fill_rect_colours(grid, 0, 0, grid->width - 1, grid->height - 1, colour_from_rgb_bytes(43, 43, 43), GRID_BLACK);
}

// With 45 screen rows the window starts at row 20, leaving 20 rows above and 20 below.
int32_t kx_window_row(int32_t row) { return row < 0 ? (shell().rows - 5) / 2 : row; }

// This draws straight onto the shell's screen and does not restore it, so the caller has to redraw
// once the message is gone.
void T_KX_GAME::show_popup(const char* text, ALLEGRO_COLOR colour, int32_t row, T_KX_SOUND sound) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  row = kx_window_row(row);
  kx_darken(screen);
  if (T_GLYX_TEXTGRID* page = popups(2)) {
    grid_blit(page, screen, 0, row);
    // Frame 0 is the one the yes/no question uses, so the shared page goes back to it.
    page->set_page(0);
  }
  grid_print(screen, 40, row + 2, text, colour, GRID_BLUE, GRID_ALIGN_CENTRE);
  kx_sound(sound);
  // The screen's buttons are suspended while any input at all ends the message, and they resume
  // afterwards.
  button_suspend();
  ui_wait_any_input(nullptr, SCREEN_QUIET, nullptr);
  button_resume();
}

static_assert(KX_POPUP_QUESTION_BUTTON_COUNT == 2, "the question's choices are Yes and No");

// Unlike show_popup, this darkens and draws on a copy that is deleted at the end, so the shell's
// screen is not painted over here. yes_first only decides which button starts selected. Getting no
// button back counts as No.
bool T_KX_GAME::ask_yes_no(const char* question, ALLEGRO_COLOR colour, bool yes_first, int32_t row) {
  row = kx_window_row(row);
  T_GLYX_TEXTGRID* copy = ui_copy_grid(shell().screen);
  kx_darken(copy);
  if (T_GLYX_TEXTGRID* page = popups(0)) grid_blit_rect(page, copy, 0, 0, 80, 5, 0, row, true, true, true);
  grid_print(copy, 40, row, question, colour, GRID_BLUE, GRID_ALIGN_CENTRE);
  ui_sound(UI_SOUND_WINDOW);
  button_push_layer(true);
  T_KX_BUTTON* yes = add_plain(0, KX_POPUP_YES, row, 0);
  T_KX_BUTTON* no = add_plain(1, KX_POPUP_NO, row, 1);
  if (T_KX_BUTTON* first = yes_first ? yes : no) first->select();
  const T_GLYX_BUTTON* answer = ui_wait_button(copy, SCREEN_QUIET, nullptr);
  // The answer is worked out before the layer is popped, because the pointer refers to one of its
  // buttons.
  const bool said_yes = answer && answer->id == 0;
  button_pop_layer();
  delete copy;
  ui_sound(said_yes ? UI_SOUND_ACCEPT : UI_SOUND_MOVE);
  return said_yes;
}
