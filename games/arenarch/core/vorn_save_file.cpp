// Save files by path: the head and payload through the save container, the
// loader that commits only a whole and valid file, and the file names.
#include <cstring>
#include <memory>
#include <string>

#include "games/arenarch/core/vorn_codec.h"
#include "games/arenarch/core/vorn_state.h"
#include "runtime/file.h"
#include "runtime/save.h"

// Writes a career to a save file and reads it back, with numbered file names and error texts on
// top. Saving builds a head with label and preview, then encodes the payload and closes the file;
// loading decodes into a separate career and commits it last. A failed step is returned as a kind
// and a code, and vorn_save_error_text turns the kind into words.
T_VORN_SAVE_RESULT vorn_save_write(const char* path, bool new_file) {
  const T_VORN_STATE& s = vorn();
  auto head = std::make_unique<T_GLYX_SAVE_HEAD>();
  head->set_magic("VORN");
  // The extra zero byte ends the label even when the name fills all its bytes.
  char label[VORN_NAME_BYTES + 1] = {};
  std::memcpy(label, s.player.name, VORN_NAME_BYTES);
  head->set_label(label);
  T_GLYX_TEXTGRID preview;
  // The preview is optional: when the grid cannot be created, the save goes on without it.
  if (preview.create(SAVE_PREVIEW_W, SAVE_PREVIEW_H, 1) == 0) {
    vorn_build_preview(&preview);
    head->set_preview(&preview, 0, 0);
  }
  const int32_t open = new_file ? save_open_write_new(path) : save_open_write(path);
  if (open != 0) return {false, VORN_SAVE_ERR_CREATE, open};
  const int32_t step = vorn_encode_payload(*head, s.player, s.block, s.holdings, vorn_wire_out_save());
  if (step != 0) {
    save_abort();
    return {false, VORN_SAVE_ERR_WRITE, step};
  }
  const int32_t close = save_close();
  // Another file may have taken the name since the open, which only shows at the close. It has its
  // own kind so that vorn_save_new can try another number.
  if (close == SAVE_CLOSE_TAKEN) return {false, VORN_SAVE_TAKEN, 0};
  if (close != 0) {
    save_abort();
    return {false, VORN_SAVE_ERR_WRITE, VORN_STEP_CLOSE};
  }
  return {true, VORN_SAVE_OK, 0};
}

T_VORN_SAVE_RESULT vorn_save_new(const char* folder, int32_t* number) {
  // The search sees the file that took a number, so each try finds another
  // one; the same number twice means there is none left.
  for (int32_t last = -1;;) {
    const int32_t n = vorn_next_free_save_number(folder);
    if (n < 0 || n == last) return {false, VORN_SAVE_ERR_CREATE, 0};
    // The number is handed out before the write, so the caller learns which one was tried even if
    // it fails.
    last = *number = n;
    // Copied into a string, so the path does not depend on the storage behind the returned
    // pointer.
    const std::string path = vorn_save_path(folder, n);
    const T_VORN_SAVE_RESULT r = vorn_save_write(path.c_str(), true);
    if (r.kind != VORN_SAVE_TAKEN) return r;
  }
}

T_VORN_SAVE_RESULT vorn_load_read(const char* path) {
  const int32_t open = save_open_read(path);
  if (open != 0) return {false, VORN_LOAD_ERR_OPEN, open};
  T_VORN_WIRE_IN in = vorn_wire_in_save(int64_t(save_read_left()));
  // A scratch career on the heap takes the data, so a file that fails halfway leaves the running
  // game untouched.
  auto career = std::make_unique<T_VORN_CAREER>();
  T_VORN_SAVE_RESULT r = vorn_decode_payload(in, *career);
  if (!r.ok) {
    save_abort();
    return r;
  }
  // A failed close rejects the file even though its payload was decoded.
  if (save_close() != 0) {
    save_abort();
    return {false, VORN_LOAD_ERR_READ, VORN_STEP_CLOSE};
  }
  // The contents are checked after the file is closed, so a failure here needs no abort.
  r = vorn_validate_career(*career);
  if (!r.ok) return r;
  vorn_commit_career(*career);
  return r;
}

const char* vorn_save_path(const char* folder, int32_t number) {
  return file_numbered_path(folder, "vorn_", number, ".sav");
}

// Prefix and suffix must match those of vorn_save_path, or the number found free would belong to
// another file name.
int32_t vorn_next_free_save_number(const char* folder) { return file_free_number(folder, "vorn_", ".sav"); }

T_VORN_SAVE_TEXT vorn_save_error_text(int32_t kind) {
  static const char* const SAVE_TITLE = "ERROR - Unable to save game!";
  static const char* const LOAD_TITLE = "ERROR - Unable to load game!";
  switch (kind) {
    case VORN_SAVE_ERR_CREATE: return {SAVE_TITLE, "Error creating/opening save file."};
    case VORN_SAVE_ERR_WRITE: return {SAVE_TITLE, "Error writing data to file."};
    case VORN_LOAD_ERR_OPEN: return {LOAD_TITLE, "Error opening file. It may be corrupt or may not exist."};
    case VORN_LOAD_ERR_MAGIC: return {LOAD_TITLE, "File accessed is not a Arenarch save game."};
    case VORN_LOAD_ERR_VERSION: return {LOAD_TITLE, "Save file version invalid or incompatible with game version."};
    case VORN_LOAD_ERR_READ: return {LOAD_TITLE, "Error reading data from file. Contents likely corrupted."};
    // Success and VORN_SAVE_TAKEN have no text; vorn_save_new retries on the latter and never
    // returns it.
    default: return {"", ""};
  }
}
