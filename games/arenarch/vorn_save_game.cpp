// Saving and loading the career by number, the load screen and the start
// of a new career.
#include <string>

#include "games/arenarch/core/vorn_day.h"
#include "games/arenarch/core/vorn_save.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/vorn_game.h"
#include "shell/savemgr.h"
#include "shell/system.h"
#include "shell/ui_dialog.h"

namespace {

void show_failure(const T_VORN_SAVE_RESULT& r) {
  const T_VORN_SAVE_TEXT text = vorn_save_error_text(r.kind);
  dialog_message_box(text.title, text.detail, r.code);
}

}  // namespace

bool vorn_save_game(int32_t which) {
  T_VORN_STATE& s = vorn();
  const std::string folder = system_documents_folder();
  T_VORN_SAVE_RESULT r;
  // A career that holds no number of its own (its first save found none)
  // looks for one again: the number it had belongs to another career.
  if (which < 0 || s.save_number < 0) {
    int32_t number = -1;
    r = vorn_save_new(folder.c_str(), &number);
    s.save_number = r.ok ? number : -1;
  } else {
    const std::string path = vorn_save_path(folder.c_str(), s.save_number);
    r = vorn_save_write(path.c_str());
  }
  if (!r.ok) show_failure(r);
  return r.ok;
}

bool vorn_load_game(int32_t number) {
  const std::string folder = system_documents_folder();
  const std::string path = vorn_save_path(folder.c_str(), number);
  const T_VORN_SAVE_RESULT r = vorn_load_read(path.c_str());
  if (!r.ok) {
    show_failure(r);
    return false;
  }
  vorn().save_number = number;
  return true;
}

void vorn_load_game_screen() {
  int32_t number = -1;
  T_VORN_STATE& s = vorn();
  if (!savemgr_run("Arenarch", "vorn_*.sav", &number, "VORN", BUTTON_LEFT, BUTTON_RIGHT, BUTTON_CONFIRM,
                   BUTTON_CANCEL)) {
    s.sub_state = VORN_SUB_TITLE;
    return;
  }
  s.sub_state = vorn_load_game(number) ? VORN_SUB_GAME_MENU : VORN_SUB_TITLE;
}

void vorn_start_new_game() {
  vorn_new_career();
  vorn_save_game(-1);
}
