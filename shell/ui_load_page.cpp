// Resource pages by name: a page that cannot be read is a fatal error.
#include "engine/page_file.h"
#include "runtime/error.h"
#include "shell/system.h"
#include "shell/ui_wait.h"

T_GLYX_TEXTGRID* ui_load_page(const char* name, bool multi_page, T_GLYX_ERROR error_number, int32_t error_base) {
  int32_t code = 0;
  T_GLYX_TEXTGRID* grid = page_read_file(system_resource_file("gxp", name, ".gxp"), multi_page, &code);
  if (code != 0 || !grid) {
    delete grid;  // the reader hands over what it made, also on failure
    error_fatal(error_number, error_base + code);
  }
  return grid;
}

T_GLYX_TEXTGRID* ui_load_shell_page(const char* name, bool multi_page, int32_t error_base) {
  return ui_load_page(name, multi_page, ERROR_SHELL_PAGES, error_base);
}
