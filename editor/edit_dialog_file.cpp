// The load (F4) and save (F3) dialogs: a file name in the documents folder.
#include <cstdio>
#include <cstring>
#include <string>

#include "editor/edit_dialog_parts.h"
#include "editor/edit_dialogs.h"
#include "editor/edit_filename.h"
#include "engine/cp437.h"
#include "engine/grid_draw.h"
#include "engine/page_file.h"
#include "runtime/file.h"
#include "runtime/input.h"
#include "shell/screen.h"
#include "shell/system.h"

namespace {

constexpr int32_t NAME_CHARS = 50;

// The name entry of both dialogs; false when cancelled.
bool ask_name(char (&buffer)[EDIT_FILE_NAME_BYTES], const char* title, ALLEGRO_COLOR frame, ALLEGRO_COLOR text_colour) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  const int32_t hr = shell().rows / 2;
  grid_draw_box(screen, 10, hr - 3, 69, hr + 3, 0, frame, GRID_BLACK, GRID_BOX_DOUBLE, true);
  grid_print(screen, 13, hr - 1, title, text_colour, GRID_BLACK, GRID_ALIGN_LEFT);
  grid_print(screen, 13, hr + 1, ">", GRID_WHITE, GRID_BLACK, GRID_ALIGN_LEFT);
  buffer[NAME_CHARS] = 0;
  char text[NAME_CHARS + 8];
  return editor_entry_run(
      buffer, NAME_CHARS, 0, [] { return EDIT_ENTRY_ACCEPT; },
      [&](bool) {
        std::snprintf(text, sizeof text, "%s  ", buffer);
        grid_print(screen, 15, hr + 1, text, text_colour, GRID_BLACK, GRID_ALIGN_LEFT);
        editor_entry_cursor(15 + int32_t(std::strlen(buffer)), hr + 1, text_colour);
      });
}

// The name's file in the documents folder: its ".gxp" name in the font's
// codes as typed, or as UTF-8, the form file names take on disk. The codes
// as typed are no path when they read as UTF-8 too: the same name, or the
// spelling of another.
std::string gxp_path(const char* name, bool utf8) {
  char file[EDIT_FILE_NAME_BYTES + 8];
  char disk[4 * sizeof file];
  if (!editor_file_name_ok(name) || !editor_gxp_name(name, file, sizeof file)) return {};
  if (!utf8) return utf8_spells_cp437(file) ? std::string() : system_documents_file(file);
  if (!cp437_to_utf8(file, disk, sizeof disk)) return {};
  return system_documents_file(disk);
}

// The UTF-8 path of a typed name, or "" (after telling the user) when the
// name could reach anything else or its path is too long.
std::string checked_path(const char* name, const char* failed) {
  std::string path = gxp_path(name, true);
  if (!path.empty()) return path;
  const int32_t hr = shell().rows / 2;
  if (editor_file_name_ok(name))
    editor_message_box(18, hr - 3, 62, hr + 3, GRID_LIGHT_RED, GRID_RED, failed, "Name too long for the folder",
                       "Use a shorter name");
  else
    editor_message_box(18, hr - 3, 62, hr + 3, GRID_LIGHT_RED, GRID_RED, failed, "Not a valid file name",
                       "Use a plain name without / \\ : or ..");
  return {};
}

void copy_name(char* to, const char* from) {
  const size_t n = strnlen(from, EDIT_FILE_NAME_BYTES - 1);
  std::memcpy(to, from, n);
  to[n] = 0;
}

}  // namespace

bool editor_load_page(T_EDIT_SLOT& slot) {
  if (slot.page && !editor_overwrite_prompt()) return false;
  char buffer[EDIT_FILE_NAME_BYTES];
  copy_name(buffer, slot.file_name);
  if (!ask_name(buffer, "LOAD File...                           (ESC to Cancel)", GRID_GREEN, GRID_LIGHT_GREEN))
    return false;
  copy_name(slot.file_name, buffer);
  const std::string path = checked_path(buffer, "Unable to Load File!");
  if (path.empty()) return false;

  const int32_t hr = shell().rows / 2;
  int32_t code = 0;
  T_PAGE_ANIM anim;
  T_GLYX_TEXTGRID* grid = page_read_file(path.c_str(), false, &code, &anim);
  const std::string typed_bytes = gxp_path(buffer, false);
  if (code == PAGE_READ_OPEN && !typed_bytes.empty() && typed_bytes != path && !file_name_taken(path.c_str())) {
    // A page saved under the typed codes themselves, before names were
    // written as UTF-8, only where nothing holds the UTF-8 name.
    delete grid;
    grid = page_read_file(typed_bytes.c_str(), false, &code, &anim);
  }
  if (code != 0) {
    delete grid;
    char line[32];
    std::snprintf(line, sizeof line, "Error Code: %d", code);
    editor_message_box(18, hr - 3, 62, hr + 3, GRID_LIGHT_RED, GRID_RED, "Unable to Load File!", line,
                       editor_load_reason(code));
    return false;
  }
  delete slot.page;
  slot.page = grid;
  slot.anim = anim;
  editor_message_box(18, hr - 2, 62, hr + 2, GRID_LIGHT_GREEN, GRID_GREEN, nullptr, "File Loaded!", nullptr);
  return true;
}

void editor_save_page(const T_GLYX_TEXTGRID* page, char* file_name, const T_PAGE_ANIM& anim) {
  char buffer[EDIT_FILE_NAME_BYTES];
  copy_name(buffer, file_name);
  if (!ask_name(buffer, "SAVE File as...                        (ESC to Cancel)", GRID_CYAN, GRID_LIGHT_CYAN)) return;
  copy_name(file_name, buffer);
  const int32_t hr = shell().rows / 2;
  const std::string path = checked_path(buffer, "Unable to Save File!");
  if (path.empty()) return;
  if (anim.present) {
    // A header the reader would refuse to cut is not written.
    if (const char* fault = editor_anim_fault(anim.frame_count, anim.frame_width, anim.frame_height,
                                              anim.frame_duration, page->width, page->height)) {
      editor_message_box(18, hr - 3, 62, hr + 3, GRID_LIGHT_RED, GRID_RED, "Unable to Save File!",
                         "Animation settings are invalid:", fault);
      return;
    }
  }
  const int32_t code = page_write_file(path.c_str(), page, anim);
  if (code != 0) {
    char line[32];
    std::snprintf(line, sizeof line, "Error Code: %d", code);
    editor_message_box(18, hr - 3, 62, hr + 3, GRID_LIGHT_RED, GRID_RED, "Unable to Save File!", line,
                       editor_save_reason(code));
    return;
  }
  editor_message_box(18, hr - 2, 62, hr + 2, GRID_LIGHT_CYAN, GRID_CYAN, nullptr, "File Saved!", nullptr);
}
