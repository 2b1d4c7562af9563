// The one way the core reads a page: through an installed loader, or from
// a folder. A page that cannot be read is a fatal error.
#pragma once
#include <cstdint>
#include <string>

#include "engine/grid_textgrid.h"
#include "runtime/page_error.h"

using T_KX_PAGE_LOADER = T_GLYX_TEXTGRID* (*)(const char* name, bool multi_page, T_GLYX_PAGE_ERROR error);

// nullptr: read from the folder.
void kx_set_page_loader(T_KX_PAGE_LOADER loader);
void kx_set_page_folder(const std::string& folder);
// The caller owns the grid. Without a loader reads <folder>/<name>.gxp and
// raises error_fatal(error, reader code) on failure.
[[nodiscard]] T_GLYX_TEXTGRID* kx_load_page(const char* name, bool multi_page, T_GLYX_PAGE_ERROR error);
