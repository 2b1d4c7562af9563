// Saving and loading a run through the core's codec, with the messages a
// failure shows.
#include <memory>
#include <string>

#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_page_errors.h"
#include "games/mazeburst/core/kx_save.h"
#include "games/mazeburst/kx_save_preview.h"
#include "runtime/file.h"
#include "shell/system.h"
#include "shell/ui_dialog.h"
#include "shell/ui_wait.h"

namespace {

std::string save_path(int32_t number) { return file_numbered_path(system_documents_folder(), "kx_", number, ".sav"); }

// The lowest number that no file name holds, from the names alone: a
// first save never replaces another run's file. -1 when none is found.
int32_t next_free_number() { return file_free_number(system_documents_folder(), "kx_", ".sav"); }

// A new run's first save: the next free number, or the one after it when
// another program takes that number before this file is complete. slot is
// the number tried last; the run holds it only when the result is ok.
T_KX_SAVE_RESULT save_new(const T_GLYX_SAVE_HEAD& head, const T_KX_SAVE_DATA& data, int32_t* slot) {
  // The search sees the file that took a number, so each try finds another
  // one; the same number twice means there is none left.
  for (int32_t last = -1;;) {
    *slot = next_free_number();
    if (*slot < 0 || *slot == last) return {KX_SAVE_OPEN_FAILED, 1};
    last = *slot;
    const T_KX_SAVE_RESULT r = kx_save_write_file(save_path(*slot), head, data, true);
    if (r.step != KX_SAVE_NAME_TAKEN) return r;
  }
}

const char* failure_text(int32_t step) {
  switch (step) {
    case KX_SAVE_OPEN_FAILED: return "Error creating/opening save file.";
    case KX_SAVE_WRITE_FAILED: return "Error writing data to file.";
    case KX_LOAD_OPEN_FAILED: return "Error opening file. It may be corrupt or may not exist.";
    case KX_LOAD_NOT_OURS: return "File accessed is not a Mazeburst save game.";
    case KX_LOAD_BAD_VERSION: return "Save file version invalid or incompatible with game version.";
    default: return "Error reading data from file. Contents likely corrupted.";
  }
}

}  // namespace

bool T_KX_GAME::save_game(int32_t slot) {
  T_GLYX_TEXTGRID preview;
  preview.create(SAVE_PREVIEW_W, SAVE_PREVIEW_H, 1);
  std::unique_ptr<T_GLYX_TEXTGRID> digits(ui_load_page("kx_savenumbers", true, KX_PAGES_SAVE_NUMBERS));
  kx_draw_save_preview(*this, &preview, digits.get());

  T_GLYX_SAVE_HEAD head;
  head.set_magic(KX_SAVE_MAGIC);
  head.set_label(profile.name);
  head.set_preview(&preview, 0, 0);
  const T_KX_SAVE_DATA data = kx_save_snapshot(*this);
  T_KX_SAVE_RESULT r;
  if (slot < 0) {
    // A run without a number of its own looks for one at every save until
    // one is claimed; it never writes over the number it only tried.
    r = save_new(head, data, &slot);
    if (!r.ok()) slot = -1;
  } else {
    r = kx_save_write_file(save_path(slot), head, data);
  }
  save_slot = slot;
  if (r.ok()) return true;
  dialog_message_box("ERROR - Unable to save game!", failure_text(r.step), r.code);
  return false;
}

bool T_KX_GAME::load_game(int32_t slot) {
  save_slot = slot;
  T_KX_SAVE_DATA data;
  const T_KX_SAVE_RESULT r = kx_save_read_file(save_path(slot), &data);
  if (!r.ok()) {
    dialog_message_box("ERROR - Unable to load game!", failure_text(r.step), r.code);
    return false;
  }
  kx_save_commit(*this, data);
  return true;
}
