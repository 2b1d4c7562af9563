// Resource pages by name: a page that cannot be read is a fatal error.
#include "engine/page_file.h"
#include "runtime/error.h"
#include "shell/system.h"
#include "shell/ui_wait.h"

namespace {

// The page, or nullptr with the reader's code.
T_GLYX_TEXTGRID* read_page(const char* name, bool multi_page, int32_t& code) {
  code = 0;
  T_GLYX_TEXTGRID* grid = page_read_file(system_resource_file("gxp", name, ".gxp"), multi_page, &code);
  if (code == 0 && grid) return grid;
  delete grid;  // the reader hands over what it made, also on failure
  return nullptr;
}

}  // namespace

T_GLYX_TEXTGRID* ui_load_page(const char* name, bool multi_page, T_GLYX_PAGE_ERROR error) {
  int32_t code = 0;
  T_GLYX_TEXTGRID* grid = read_page(name, multi_page, code);
  if (!grid) error_fatal(error, code);
  return grid;
}

T_GLYX_TEXTGRID* ui_load_page_or_warn(const char* name, bool multi_page, T_GLYX_PAGE_ERROR error) {
  int32_t code = 0;
  T_GLYX_TEXTGRID* grid = read_page(name, multi_page, code);
  if (!grid) error_warn(error.error, error.base + code);
  return grid;
}
