/*
 * Serves page requests from the installed loader if there is one, and otherwise from a .gxp file
 * in a folder that is "." until it is set.
 */
#include "games/mazeburst/core/kx_page.h"

#include "engine/page_file.h"
#include "runtime/error.h"

namespace {

T_KX_PAGE_LOADER g_loader = nullptr;
std::string g_folder = ".";

}  // namespace

void kx_set_page_loader(T_KX_PAGE_LOADER loader) { g_loader = loader; }

void kx_set_page_folder(const std::string& folder) { g_folder = folder; }

T_GLYX_TEXTGRID* kx_load_page(const char* name, bool multi_page, T_GLYX_PAGE_ERROR error) {
  // A loader's result is passed on unchecked; the error handling below covers only the file path.
  if (g_loader) return g_loader(name, multi_page, error);
  std::string path = g_folder + "/" + name + ".gxp";
  int32_t code = 0;
  T_GLYX_TEXTGRID* grid = page_read_file(path.c_str(), multi_page, &code);
  if (code != 0 || !grid) {
    delete grid;  // the reader hands over what it made, also on failure
    error_fatal(error, code);
  }
  return grid;
}
