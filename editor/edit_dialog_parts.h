// Pieces the page dialogs share: the overwrite question, the result boxes
// and the blinking entry cursor.
#pragma once

#include <allegro5/allegro.h>
#include <cstdint>

#include "editor/edit_state.h"
#include "runtime/input.h"
#include "shell/screen.h"

// "Page Already Exists!": true when the user answered Y.
bool editor_overwrite_prompt();

// A filled double-line box with up to three centred lines (null lines are
// left out) from row hr-1 on, then a wait for Enter or Escape.
void editor_message_box(int32_t x0, int32_t y0, int32_t x1, int32_t y1, ALLEGRO_COLOR frame, ALLEGRO_COLOR fill,
                        const char* line1, const char* line2, const char* line3);

// The entry cursor: a full block blinking between colour and black.
void editor_entry_cursor(int32_t x, int32_t y, ALLEGRO_COLOR colour);

// The largest entry length for a buffer that starts with text: the
// dialog's own limit, or the text's length when that is longer.
int32_t editor_entry_limit(const char* text, int32_t limit, int32_t buffer_size);

// What Enter does in a text entry.
enum { EDIT_ENTRY_NEXT = 0, EDIT_ENTRY_ACCEPT = 1, EDIT_ENTRY_CANCEL = 2 };

// A text entry on its own screen mode, a frame at a time: the buffer takes
// what was typed (text_entry_update with limit and mode), so that letters
// typed in a slow frame before Enter count; then Escape cancels; Enter asks
// on_enter() whether the entry goes on (with the buffer and limit it may
// have changed), is accepted or is cancelled. Then the ticks run and
// draw(ended) paints the frame. True when accepted.
template <typename ON_ENTER, typename DRAW>
bool editor_entry_run(char* buffer, const int32_t& limit, int32_t mode, ON_ENTER on_enter, DRAW draw) {
  bool done = false, accepted = false;
  // The editor is keyboard-only: its keys drive no on-screen keypad.
  screen_push_mode(SCREEN_QUIET | SCREEN_TEXT_ENTRY | SCREEN_NO_KEYPAD);
  while (!done) {
    screen_begin_frame();
    text_entry_update(buffer, limit, mode);
    if (input_button_pressed(EDIT_BUTTON_ESCAPE)) {
      done = true;
    } else if (input_button_pressed(EDIT_BUTTON_ENTER)) {
      const int32_t next = on_enter();
      done = next != EDIT_ENTRY_NEXT;
      accepted = next == EDIT_ENTRY_ACCEPT;
    }
    screen_run_ticks(nullptr);
    draw(done);
    screen_end_frame();
  }
  screen_pop_mode();
  return accepted;
}
