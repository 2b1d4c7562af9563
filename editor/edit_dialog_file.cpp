// The load (F4) and save (F3) dialogs: a file name in the documents folder.
#include <cstdio>
#include <cstring>

#include "editor/edit_dialog_parts.h"
#include "editor/edit_dialogs.h"
#include "editor/edit_filename.h"
#include "engine/grid_draw.h"
#include "engine/page_file.h"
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

// The path of a typed name in the documents folder, or nullptr (after
// telling the user) when the name could reach anything else.
const char* checked_path(const char* name, const char* failed) {
  char file[EDIT_FILE_NAME_BYTES + 8];
  if (editor_file_name_ok(name) && editor_gxp_name(name, file, sizeof file)) return system_documents_file(file);
  const int32_t hr = shell().rows / 2;
  editor_message_box(18, hr - 3, 62, hr + 3, GRID_LIGHT_RED, GRID_RED, failed, "Not a valid file name",
                     "Use a plain name without / \\ : or ..");
  return nullptr;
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
  const char* path = checked_path(buffer, "Unable to Load File!");
  if (!path) return false;

  const int32_t hr = shell().rows / 2;
  int32_t code = 0;
  T_PAGE_ANIM anim;
  T_GLYX_TEXTGRID* grid = page_read_file(path, false, &code, &anim);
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
  const char* path = checked_path(buffer, "Unable to Save File!");
  if (!path) return;
  if (anim.present) {
    // A header the reader would refuse to cut is not written.
    if (const char* fault = editor_anim_fault(anim.frame_count, anim.frame_width, anim.frame_height,
                                              anim.frame_duration, page->width, page->height)) {
      editor_message_box(18, hr - 3, 62, hr + 3, GRID_LIGHT_RED, GRID_RED, "Unable to Save File!",
                         "Animation settings are invalid:", fault);
      return;
    }
  }
  const int32_t code = page_write_file(path, page, anim);
  if (code != 0) {
    char line[32];
    std::snprintf(line, sizeof line, "Error Code: %d", code);
    editor_message_box(18, hr - 3, 62, hr + 3, GRID_LIGHT_RED, GRID_RED, "Unable to Save File!", line,
                       editor_save_reason(code));
    return;
  }
  editor_message_box(18, hr - 2, 62, hr + 2, GRID_LIGHT_CYAN, GRID_CYAN, nullptr, "File Saved!", nullptr);
}
